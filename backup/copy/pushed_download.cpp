// The route on which the server sends a file by itself, while the worker watches the connection and the user.
#include "backup/copy/download.h"

#include "backup/copy/pushed_data.h"
#include "host/remote/client.h"
#include "host/remote/connection.h"

namespace
{
constexpr DWORD kWatchInterval = 500;
/// After a refused halt: a server that keeps the connection but sends nothing for so long will not send again soon.
constexpr DWORD kSilenceAfterRefusal = 3000;

class PushedTransfer
{
public:
    PushedTransfer(const Download& download, DownloadFile& local)
        : m_file(download.file), m_control(download.control), m_observer(download.observer),
          m_data(m_file.source, m_file.size, local, m_control.WakeEvent())
    {
    }

    bool Start(uint64_t offset)
    {
        NetFileBlock block(m_file.server);
        block.transfer = {0, m_file.source.c_str(), m_data.Receiver(), 0, offset};
        m_sending = QDSvrDll_NetFile_Command(NetFileCommand::Transfer, &block);
        return m_sending;
    }

    /// True when all of the file has arrived.
    bool Watch()
    {
        while (m_sending && m_control.MayDownload() && IsRunning())
        {
            if (m_control.IsCancelRequested())
                HaltAndAsk();
            else if (WaitForSingleObject(m_control.WakeEvent(), kWatchInterval) != WAIT_OBJECT_0)
                m_sending = IsConnectionAlive(m_file.server);
            if (m_refusal && IsRunning())
                AfterRefusal();
            ReportProgress();
        }

        const PushedData::State state = m_data.Detach();
        ReportProgress();
        if (m_sending && (state == PushedData::State::Running || state == PushedData::State::WriteFailed))
            Halt();
        if (m_givenUp)
        {
            m_control.RequestCancel();
            m_control.Checkpoint(m_observer, true);
        }
        return state == PushedData::State::Complete;
    }

private:
    bool IsRunning() const { return m_data.CurrentState() == PushedData::State::Running; }

    void ReportProgress()
    {
        if (const auto bytes = m_data.TakeProgress())
            m_observer.OnFileProgress(*bytes, m_file.size);
    }

    /// When the file ends meanwhile, the request stays for the checkpoint before the next one.
    void HaltAndAsk()
    {
        if (!Halt())
        {
            if (IsRunning())
            {
                m_control.DropCancelRequest();
                if (!m_refusal)
                    m_refusal = Refusal{GetTickCount(), m_data.Received()};
            }
            return;
        }

        m_sending = false;
        m_refusal.reset();
        if (const auto offset = m_data.AfterHalt())
        {
            m_control.Checkpoint(m_observer, true);
            m_sending = m_control.MayDownload() && Restart(*offset);
        }
    }

    /// While data flows, the server has its way and the transfer goes on. One that stays silent is given up, with what
    /// arrived kept for a resume, and the user is asked about the cancel.
    void AfterRefusal()
    {
        if (m_data.Received() != m_refusal->received)
        {
            m_refusal.reset();
        }
        else if (GetTickCount() - m_refusal->time >= kSilenceAfterRefusal)
        {
            m_sending = false;
            m_givenUp = true;
        }
    }

    bool Halt() const
    {
        NetFileHead target{m_file.server};
        NetHaltBlock block{m_data.RequestId(), m_file.source.c_str()};
        return QDSvrDll_NetFile_Command2(NetFileCommand::Halt, &target, &block);
    }

    bool Restart(uint64_t offset) const
    {
        NetFileHead target{m_file.server};
        NetRestartBlock block{m_data.RequestId(), m_file.source.c_str(), m_data.Receiver(), 0, offset};
        return QDSvrDll_NetFile_Command2(NetFileCommand::Transfer, &target, &block);
    }

    const FileStart& m_file;
    CopyControl& m_control;
    CopyObserver& m_observer;
    PushedData m_data;
    bool m_sending = false; ///< more data can be expected of the server

    struct Refusal
    {
        DWORD time;
        uint64_t received; ///< at the time
    };
    std::optional<Refusal> m_refusal; ///< of the user's cancel, while it is not known whether data still flows
    bool m_givenUp = false;           ///< after a refusal, for silence; the cancel then still stands
};
} // namespace

std::optional<DownloadResult> DownloadPushed(const Download& download)
{
    // Only the record's size tells a whole transfer from a broken one, so a record without a size will not do.
    const FileStart& file = download.file;
    if (file.size == 0 || ServerVersion(file.server) < kFirstTransferVersion)
        return std::nullopt;

    uint64_t offset = 0;
    if (download.StartOffset(file.size) > 0)
    {
        // Read back by the other route, which every server understands, and closed before the transfer starts.
        RemoteFile remote(file);
        offset = download.VerifiedOffset(remote, file.size);
    }
    DownloadFile local(file.destination, offset, file.size, download.created);
    if (!local.IsOpen())
        return DownloadResult{false, offset};

    PushedTransfer transfer(download, local);
    if (!transfer.Start(offset))
        return std::nullopt;
    return DownloadResult::Of(local, transfer.Watch(), download.control);
}
