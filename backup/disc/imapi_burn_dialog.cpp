/*
 * Asks for a volume label, burns a folder on a worker thread and shows the progress in the dialog.
 * OnOK stores the label and sets the event for which the worker waits; the worker then calls Burn
 * and posts its result back. Success needs both the Completed stage and the return of Burn, in
 * either order, which m_completed and m_returned keep track of. Success, failure and cancel each
 * ask TakeEnding first and do nothing when it refuses.
 */
#include "backup/disc/imapi_burn_dialog.h"

#include "foundation/system_time.h"
#include "foundation/text.h"
#include "resources/resource.h"

namespace
{
constexpr Message<BurnStage, const BurnProgressInfo*> kProgressMessage{kBurnStageMessage};
constexpr Message<> kReturnedMessage{WM_USER + 101};
constexpr Message<int> kFailMessage{WM_USER + 102};

constexpr int kBurnEvent = 0;
constexpr int kLongestLabel = 32;
constexpr KL_BarColor kBarColor{105, 165, 245};

// Writing has no text of its own, so the one from the stage before it stays while the bars move.
constexpr std::pair<BurnStage, TextId> kStageTexts[] = {
    {BurnStage::Validating, IDS_VALIDATING},    {BurnStage::Formatting, IDS_FORMATTING},
    {BurnStage::Initializing, IDS_INITIALZING}, {BurnStage::Optimizing, IDS_OPTIMIZING},
    {BurnStage::Finalizing, IDS_FINALIZING},    {BurnStage::Completed, IDS_COMPLETED},
};

std::string TimeText(int seconds)
{
    constexpr int kMinute = 60;
    // A negative time shows as zero. Minutes run on past 59: 125 seconds give "02 : 05", and 3725
    // give "62 : 05".
    seconds = std::max(seconds, 0);
    return Format("%02d : %02d", seconds / kMinute, seconds % kMinute);
}
} // namespace

KL_IMAPI2BurnDlg::KL_IMAPI2BurnDlg(HWND parent, const KL_Language* language)
    : KL_ThreadXMLDlg(IDD_IMAPI_BURN, parent, language)
{
    MapCommand(IDC_VOLUME_NAME, EN_CHANGE, [this] { OnLabelChange(); });
    MapMessage(kProgressMessage,
               [this](BurnStage stage, const BurnProgressInfo* progress) { OnBurnProgress(stage, progress); });
    MapMessage(kReturnedMessage, [this] { OnBurnReturned(); });
    MapMessage(kFailMessage, [this] { OnBurnFail(); });
}

int KL_IMAPI2BurnDlg::DoModal(DiscBurnerObject& burner, DiscHandle device, const std::string& folder)
{
    // Only the address is kept, so the burner must outlive the dialog and its worker.
    m_burner = &burner;
    m_device = device;
    m_folder = folder;
    // With 0 here, the first real range of a new burn is sure to reach the bar.
    m_progressRange = 0;
    m_completed = m_returned = m_ending = false;
    return Dialog::DoModal();
}

void KL_IMAPI2BurnDlg::DoDataExchange()
{
    DDX_Texts({{kCaption, IDS_IMAPI2BURN_DLG_CAPTION},
               {IDOK, IDS_BURN},
               {IDCANCEL, IDS_CANCEL},
               {IDC_VOLUME_NAME_LABEL, IDS_VOLUME},
               {IDC_ESTIMATED_TIME_LABEL, IDS_ESTIMATED},
               {IDC_TIME_LEFT_LABEL, IDS_TIMELEFT},
               {IDC_VOLUME_NAME, {}, &m_labelEdit},
               {IDC_ESTIMATED_TIME},
               {IDC_TIME_LEFT},
               {IDC_BUFFER_STATUS},
               {IDC_BURN_STATUS},
               {IDC_BURN_PROGRESS, {}, &m_progressBar},
               {IDC_BUFFER_BAR, {}, &m_bufferBar}});
}

void KL_IMAPI2BurnDlg::OnInitDialog()
{
    StartThread(kBurnEvent + 1, false);
    Item(IDC_BURN_STATUS).SetText({});
    Item(IDC_BUFFER_STATUS).SetText({});
    ShowTimes(0, 0);
    m_labelEdit.LimitText(kLongestLabel);
    m_labelEdit.SetText("ZAVI_" + KL_SystemTime::Now().Get_Format_String("YMD"));
    m_progressBar.SetBarColor(kBarColor);
    m_bufferBar.SetBarColor(kBarColor);
}

void KL_IMAPI2BurnDlg::OnLabelChange() const
{
    // OnOK disables the edit, and the first test then keeps a late change message from enabling
    // the burn button again.
    Item(IDOK).Enable(m_labelEdit.IsEnabled() && !m_labelEdit.Text().empty());
}

void KL_IMAPI2BurnDlg::OnOK()
{
    // Copied before the event is set, so the worker finds the label in a member and need not touch
    // a control.
    m_label = m_labelEdit.Text();
    // A disabled control that keeps the focus would swallow Escape.
    SetFocus(Item(IDCANCEL).Handle());
    m_labelEdit.Enable(false);
    Item(IDOK).Enable(false);
    Set_Event(kBurnEvent);
}

void KL_IMAPI2BurnDlg::OnCancel()
{
    if (!TakeEnding())
        return;
    // The thread is told to quit before the burn is cancelled. If Burn starts only after
    // CancelBurn, the next stage message finds the quit flag and cancels again.
    Stop_Thread(kDoNotWait, false);
    m_burner->CancelBurn();
    EndDialog(IDCANCEL);
}

void KL_IMAPI2BurnDlg::Thread_Body()
{
    // When the wait ends for another reason, such as a cancel before OK, nothing is burned.
    if (Wait({kBurnEvent}) != kBurnEvent)
        return;
    // Holds this thread until the burn is over. The window handle goes along so that the stages
    // can reach OnBurnProgress as messages.
    const int error = m_burner->Burn(m_device, "Burning", m_folder.c_str(), m_label.c_str(), Handle(), TRUE);
    if (error == 0)
        Post(kReturnedMessage);
    else
        Post(kFailMessage, error);
}

void KL_IMAPI2BurnDlg::OnBurnProgress(BurnStage stage, const BurnProgressInfo* progress)
{
    // The user's cancel came just before the burn began, when the burner had nothing to cancel yet.
    if (Is_Quit_Set())
        return m_burner->CancelBurn();

    for (const auto& [textStage, text] : kStageTexts)
    {
        if (textStage == stage)
            Item(IDC_BURN_STATUS).SetText(GetText(text));
    }

    if (stage == BurnStage::Writing && progress)
    {
        ShowTimes(progress->estimatedSeconds, progress->secondsLeft);
        ShowBuffer(progress->bufferInUse, progress->bufferSize);
        // Sectors are counted from the start of this write: with first sector 1000, last written
        // 1500 and a count of 2000, the bar stands at 500 of 2000.
        ShowProgress(progress->lastWrittenSector - progress->firstSector, progress->sectorCount);
    }
    else if (stage == BurnStage::Finalizing)
    {
        // Cancel is blocked while the disc is being finalized, unless Burn has already returned.
        Item(IDCANCEL).Enable(m_returned);
    }
    else if (stage == BurnStage::Completed)
    {
        m_completed = true;
        // Burn returned before this stage arrived, so its message is posted a second time and now
        // finds both flags set. Posting lets this handler finish before the success box opens.
        if (m_returned)
            Post(kReturnedMessage);
    }
}

void KL_IMAPI2BurnDlg::OnBurnReturned()
{
    m_returned = true;
    if (m_completed)
        OnBurnSuccess();
    else
        Item(IDCANCEL).Enable(true); // the last stage may never come
}

void KL_IMAPI2BurnDlg::OnBurnSuccess()
{
    // Taken before the box opens, because the box handles messages while it is shown, and another
    // ending could arrive among them.
    if (!TakeEnding())
        return;
    MessageBoxIds(IDS_OS_BURNING_SUCCESS, IDS_CONGRATULATION);
    m_burner->NotifyBurnDone(m_device);
    EndDialog(IDOK);
}

void KL_IMAPI2BurnDlg::OnBurnFail()
{
    if (!TakeEnding())
        return;
    MessageBoxIds(IDS_FAIL, IDS_ERROR);
    EndDialog(IDCANCEL);
}

void KL_IMAPI2BurnDlg::ShowTimes(int estimatedSeconds, int secondsLeft) const
{
    Item(IDC_ESTIMATED_TIME).SetText(TimeText(estimatedSeconds));
    Item(IDC_TIME_LEFT).SetText(TimeText(secondsLeft));
}

void KL_IMAPI2BurnDlg::ShowBuffer(int inUse, int size)
{
    const bool empty = inUse < 1 || size < 1;
    // An empty buffer keeps the old range and only moves the bar to 0.
    if (!empty)
        m_bufferBar.SetRange(0, size);
    m_bufferBar.SetPos(empty ? 0 : inUse);
    // The LL keeps the product from overflowing an int: 50,331,648 of 67,108,864 bytes gives 75%,
    // though the product is above 5 billion. The division is not reached when size is 0.
    Item(IDC_BUFFER_STATUS)
        .SetText(empty ? "Buffer Empty" : Format("Buffer: %d%%", static_cast<int>(inUse * 100LL / size)));
}

void KL_IMAPI2BurnDlg::ShowProgress(int position, int range)
{
    // The range is set only when it changes; a count of 0 leaves the last one in place.
    if (range != 0 && range != m_progressRange)
    {
        m_progressRange = range;
        m_progressBar.SetRange(0, range);
    }
    m_progressBar.SetPos(position);
}
