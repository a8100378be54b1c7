// SampleHost.exe: loads the module as a recorder would, and offers each command that opens a dialog.
#include "foundation/text.h"
#include "framework/controls.h"
#include "framework/dialog.h"
#include "simulator/sample_host/ids.h"
#include "simulator/sample_host/sample_commands.h"

#include <ole2.h>

namespace
{
constexpr Message<> kLinesWaiting{WM_APP};

// Each entry pairs a button with the command it runs; the constructor maps the clicks from this
// table, so a new command needs only a row here and its button in the dialog.
constexpr std::pair<int, int (SampleCommands::*)()> kButtons[] = {
    {IDC_SAMPLE_BACKUP_ADVANCED, &SampleCommands::BackUpAdvanced},
    {IDC_SAMPLE_BACKUP_CAMERA, &SampleCommands::BackUpCamera},
    {IDC_SAMPLE_BACKUP_DAYS, &SampleCommands::BackUpDays},
    {IDC_SAMPLE_BACKUP_JOB, &SampleCommands::BackUpJob},
    {IDC_SAMPLE_BACKUP_HARD_DISK, &SampleCommands::BackUpToHardDisk},
    {IDC_SAMPLE_COPY, &SampleCommands::Copy},
    {IDC_SAMPLE_COPY_HIDDEN, &SampleCommands::CopyHidden},
    {IDC_SAMPLE_BURN, &SampleCommands::Burn},
    {IDC_SAMPLE_BURN_BY_HANDLE, &SampleCommands::BurnWithWindowHandle},
    {IDC_SAMPLE_DELETE_CHOSEN, &SampleCommands::DeleteChosen},
    {IDC_SAMPLE_DELETE_CAMERA, &SampleCommands::DeleteCamera},
    {IDC_SAMPLE_DELETE_UNASKED, &SampleCommands::DeleteUnasked},
    {IDC_SAMPLE_DELETE_SPAN, &SampleCommands::DeleteSpan},
    {IDC_SAMPLE_DELETE_SPAN_CALLBACK, &SampleCommands::DeleteSpanWithCallback},
};

// Commands run on the dialog's thread, but log lines can come from any. Log therefore only stores
// the text and posts a message, and ShowLines does the writing to the control.
class HostDialog : public Dialog
{
public:
    HostDialog() : Dialog(IDD_SAMPLE_HOST, nullptr)
    {
        for (const auto& entry : kButtons)
            MapClick(entry.first, [this, entry] { Run(entry.first, entry.second); });
        for (const int source : {IDC_SAMPLE_LOCAL, IDC_SAMPLE_REMOTE})
            MapClick(source, [this] { m_loseConnection.Enable(m_remote.IsChecked()); });
        MapMessage(kLinesWaiting, [this] { ShowLines(); });
    }

private:
    void OnInitDialog() override
    {
        m_remote.Attach(Item(IDC_SAMPLE_REMOTE).Handle());
        m_loseConnection.Attach(Item(IDC_SAMPLE_LOSE_CONNECTION).Handle());
        m_loseConnection.Enable(false);
        Item(IDC_SAMPLE_LOCAL).Send(BM_SETCHECK, BST_CHECKED);
        Item(IDC_SAMPLE_LOG).Send(EM_SETLIMITTEXT, 0);
        // The constructor of m_commands has already logged its folders, before there was a window;
        // those lines are shown here.
        ShowLines();
    }

    // Left empty so that pressing Enter does not close the host.
    void OnOK() override {}

    void Run(int button, int (SampleCommands::*command)())
    {
        // The source is chosen anew before every command, so a change of the radio buttons or the
        // check box takes effect at the next click.
        if (m_remote.IsChecked())
            m_commands.UseRemoteRecorder(m_loseConnection.IsChecked());
        else
            m_commands.UseLocalArchive();
        Log("> " + Item(button).Text());
        Log(Format("The command answered %d.", (m_commands.*command)()));
    }

    /// From any thread.
    void Log(const std::string& line)
    {
        // The text goes in before the message is posted, so the handler finds it. One message may
        // show several lines, and the next then adds nothing.
        m_waitingLines->append(line + "\r\n");
        Post(kLinesWaiting);
    }

    void ShowLines()
    {
        // Takes all waiting text in one step; the lock ends with this statement, so no logging
        // thread waits for the control.
        const std::string lines = std::exchange(*m_waitingLines.Lock(), {});
        const WindowRef log = Item(IDC_SAMPLE_LOG);
        // An empty selection at the very end makes EM_REPLACESEL append instead of overwrite.
        const LRESULT end = log.Send(WM_GETTEXTLENGTH);
        log.Send(EM_SETSEL, end, end);
        log.Send(EM_REPLACESEL, FALSE, lines.c_str());
    }

    Button m_remote;
    Button m_loseConnection;
    Guarded<std::string> m_waitingLines;
    // Must stay below m_waitingLines, because its constructor already logs. The cast fixes which
    // base address is passed on, as the parameter is a void pointer.
    SampleCommands m_commands{static_cast<Window*>(this), [this](const std::string& line) { Log(line); }};
};
} // namespace

int WINAPI WinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, char* /*arguments*/, int /*show*/)
{
    OleInitialize(nullptr);
    const ScopeExit uninitialise([] { OleUninitialize(); });
    try
    {
        return HostDialog().DoModal() == Dialog::kNotCreated ? EXIT_FAILURE : EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        MessageBoxA(nullptr, failure.what(), "KLBackup Sample Host", MB_ICONERROR);
        return EXIT_FAILURE;
    }
}
