// The sample host's side of each command that opens a dialog: how a host sets the module up and fills the blocks.
#pragma once

#include "simulator/discs/simulated_discs.h"
#include "simulator/host/host_callback.h"
#include "simulator/host/installation.h"
#include "simulator/host/module.h"
#include "simulator/recorder/simulation.h"

/// Commands that take a span get yesterday, and those that take records the first camera's of that day. Each answers
/// what the module did.
class SampleCommands
{
public:
    /// `parent` is the host's window object. `log` is called on any thread.
    SampleCommands(const void* parent, const std::function<void(const std::string&)>& log);
    ~SampleCommands();

    /// Chooses the cameras for the next command.
    void UseLocalArchive();
    void UseRemoteRecorder(bool loseConnection);

    int BackUpAdvanced();
    int BackUpCamera();
    int BackUpDays();
    int BackUpJob();
    int BackUpToHardDisk();

    int Copy();
    int CopyHidden();
    int Burn();
    int BurnWithWindowHandle();

    int DeleteChosen();
    int DeleteCamera();
    int DeleteUnasked();
    int DeleteSpan();
    int DeleteSpanWithCallback();

private:
    template <typename Id, typename Block>
    int Give(Id id, Block block)
    {
        return m_headers.Give(m_module, id, &block);
    }

    void Use(sim::Recorder& recorder);
    void Prepare();
    std::vector<sim::Recording> Recordings(int camera, const MediaSpan& span) const;
    std::vector<KL_FileRecord> SampleRecords(FileKind kind) const;
    bool CopyDeviceRecordings(const KLBKCB_COMMAND_BACKUPQRVD_DATA& request) const;
    void ShowLog(const sim::ViewerRequest& request);

    sim::Simulation m_system;
    sim::Recorder& m_remote = m_system.AddRecorder();
    sim::Recorder* m_recorder = &m_system.Local();
    sim::Installation m_installation;
    TempFolder m_cache;
    sim::HostCallback m_callback;
    sim::Module m_module{m_installation / sim::Installation::kModule};
    sim::SimulatedDiscs m_discs{m_module.Handle()};
    sim::CommandHeaders m_headers;
    std::string m_copyFolder;
    std::string m_burnFolder = m_system.Local().Folder() + "Cam01\\";
    void* m_hiddenCopy = nullptr;
};
