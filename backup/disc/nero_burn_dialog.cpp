/*
 * Runs one modal burn inside a frame whose content belongs to the SDK's component. Run lays out
 * the disc as an IsoTree and opens the dialog, OnInitDialog creates the component's window, and a
 * posted message then starts OnBurn. WriteDisc blocks there until the burn returns, while the
 * timer and the cancel button are handled by messages dispatched in the meantime. Its result is
 * kept in m_done, which decides how the dialog ends.
 */
#include "backup/disc/nero_burn_dialog.h"

#include "foundation/wide_text.h"
#include "resources/resource.h"

namespace
{
constexpr Message<> kBurnMessage{WM_USER + 100};
constexpr Message<WPARAM, MINMAXINFO*> kGetMinMaxInfo{WM_GETMINMAXINFO};
constexpr UINT_PTR kElapsedTimer = 1125;
constexpr uint32_t kIsoFlags = 9;

// Unattended wins when both options are set: it gives 0x1 | 0xD8 = 0xD9, closeWhenOver alone gives
// 0xD1, and neither gives 0x1.
uint32_t ComponentOptions(NeroBurnOptions options)
{
    constexpr uint32_t kAlways = 0x1;
    constexpr uint32_t kUnattended = 0xD8;
    constexpr uint32_t kCloseWhenOver = 0xD0;
    return kAlways | (options.unattended ? kUnattended : options.closeWhenOver ? kCloseWhenOver : 0);
}

// For example, burnFlag10 with a rewritable BD gives 0x144 | 0x10 | 0x8 = 0x15C.
uint32_t BurnFlags(NeroBurnOptions options, uint32_t mediumType)
{
    constexpr uint32_t kAlways = 0x144;
    constexpr uint32_t kFlag10 = 0x10;
    constexpr uint32_t kFlag200 = 0x200;
    constexpr uint32_t kForRewritableBD = 0x8;
    return kAlways | (options.burnFlag10 ? kFlag10 : 0) | (options.burnFlag200 ? kFlag200 : 0) |
           (mediumType == nero_media::kRewritableBD ? kForRewritableBD : 0);
}
} // namespace

KL_NeroBurnDlg::KL_NeroBurnDlg(HWND parent, const KL_Language* language, const KL_Callback& callback)
    : KL_XMLDlg(IDD_NERO_BURN, parent, language), m_callback(callback)
{
    MapMessage(kBurnMessage, [this] { OnBurn(); });
    MapMessage(WM_SIZE, [this] { m_hosted.MoveTo(ClientRect()); });
    MapMessage(kGetMinMaxInfo, [this](WPARAM, MINMAXINFO* limits) { OnGetMinMaxInfo(*limits); });
}

int KL_NeroBurnDlg::Run(const FileList& sources, const FileList& targets)
{
    const HostOperation operation(m_callback);
    if (!m_disc)
        return IDCANCEL;
    if (!m_tree.Build(sources, targets))
    {
        // The component, which explains its own failures, never gets to see this one.
        LangMessageBoxIds(GetLanguage(), Parent().Handle(), IDS_FAIL, IDS_ERROR);
        return IDCANCEL;
    }
    // Both must hold, so a dialog that closes without a completed burn counts as cancelled.
    return DoModal() == IDOK && m_done ? IDOK : IDCANCEL;
}

void KL_NeroBurnDlg::OnInitDialog()
{
    m_done = false;
    if (!m_component.Create(INeroBurnWindow::kClass, INeroBurnWindow::kInterface))
        return EndDialog(IDCANCEL);

    const RECT area = ClientRect();
    HWND hosted = nullptr;
    m_component->CreateProgressWindow(Handle(), &area, &hosted);
    m_hosted = WindowRef(hosted);
    m_hosted.Show(true);

    if (!m_caption.empty())
        SetText(m_caption);
    // Posted rather than called, because the burn blocks and OnInitDialog has to return first.
    Post(kBurnMessage);
}

void KL_NeroBurnDlg::OnBurn()
{
    if (const ComPtr<INeroBurn> burn = BurnInterface())
    {
        Show(true);
        // Paints the frame now, as the blocking call below may leave no time for it.
        UpdateWindow(Handle());
        m_done = WriteDisc(*burn.Get());
    }
    // Without either option the dialog stays open, and OnOK or OnCancel ends it later.
    if (m_options.unattended || m_options.closeWhenOver)
        EndWithOutcome();
}

bool KL_NeroBurnDlg::WriteDisc(INeroBurn& burn)
{
    // The track must outlive BurnWriteCD, since the block below only borrows its pointer, as it
    // does the volume name's.
    const UniqueIsoTrack track = CallNeroCreateIsoTrackEx(m_tree.Root(), m_volumeName.c_str(), kIsoFlags);
    if (!track)
        return false;

    NeroWriteBlock disc{};
    disc.firstLabel = disc.secondLabel = m_volumeName.c_str();
    disc.track = track.Get();
    disc.mediumType = m_disc->mediumType;

    m_elapsed.Clear();
    StartTimer(kElapsedTimer, KL_SystemTime::kSecond);
    burn.SetBurnOptions(ComponentOptions(m_options));
    const HRESULT result = burn.BurnWriteCD(m_drive, 0, &disc, BurnFlags(m_options, disc.mediumType), 0, 0);
    StopTimer(kElapsedTimer);
    // Stricter than SUCCEEDED: another success code, such as S_FALSE, does not count as a finished
    // disc.
    return result == S_OK;
}

// Counts ticks instead of reading the clock, so the time shown advances only when a timer message
// gets through during the burn.
void KL_NeroBurnDlg::OnTimer(UINT_PTR id)
{
    if (id != kElapsedTimer)
        return StopTimer(id);

    m_elapsed.Add_Second(1);
    if (const ComPtr<INeroBurn> burn = BurnInterface())
        burn->SetElapsedText(UniqueBstr(SysAllocString(AnsiToWide(m_elapsed.Get_Format_String("m:S")).c_str())).Get());
}

void KL_NeroBurnDlg::OnOK()
{
    // Enter neither abandons nor aborts a burn.
    if (m_done)
        EndWithOutcome();
}

// During a burn this only asks for an abort. The dialog stays, because WriteDisc is still on the
// stack; once it has returned, OnBurn closes the dialog if an option says so, or else the next
// cancel does.
void KL_NeroBurnDlg::OnCancel()
{
    if (m_options.unattended)
        return;

    const ComPtr<INeroBurn> burn = BurnInterface();
    // Without the interface there is nothing to abort, so the dialog may close.
    BOOL finished = !burn;
    if (burn)
        burn->IsFinished(&finished);
    if (finished)
        EndWithOutcome();
    else
        burn->AbortBurn();
}

void KL_NeroBurnDlg::OnDestroy()
{
    // The component destroys its own window, so the reference is dropped first and the component
    // released last.
    m_hosted = {};
    if (m_component)
        m_component->DestroyProgressWindow();
    m_component.Reset();
    KL_XMLDlg::OnDestroy();
}

bool KL_NeroBurnDlg::PreTranslateMessage(MSG& message)
{
    return m_component && m_component->PreTranslate(&message) == S_OK;
}

void KL_NeroBurnDlg::OnGetMinMaxInfo(MINMAXINFO& limits) const
{
    // Windows can ask for the limits while the frame is still being created, before there is a
    // hosted window.
    if (!m_hosted.Exists())
        return;
    MINMAXINFO inner{};
    m_hosted.Send(kGetMinMaxInfo, 0, &inner);
    // The hosted window's minimum is a client size, to which the frame's borders are added. With
    // borders of 8 and a top edge of 31, 400 x 300 becomes 416 x 339.
    RECT frame{0, 0, inner.ptMinTrackSize.x, inner.ptMinTrackSize.y};
    AdjustWindowRectEx(&frame, Style(), FALSE, ExStyle());
    limits.ptMinTrackSize = {Width(frame), Height(frame)};
}

bool BurnWithNero(HWND parent, const KL_DeviceRecord& drive, const KL_WaitingDiscDlg& waiting, const FileList& sources,
                  const FileList& targets, const KL_Language* language, const KL_Callback& callback)
{
    // Without the SDK's entry for the drive, and the disc that it found there, there is nothing to burn onto.
    if (!drive.neroDrive || !waiting.DiscInfo())
        return false;
    KL_NeroBurnDlg dialog(parent, language, callback);
    dialog.SetVolumeName(KL_SystemTime::Now().Get_Format_String("YMD"));
    dialog.SetDriveInfo(drive.neroDrive);
    dialog.SetDiscInfo(waiting.DiscInfo());
    return dialog.Run(sources, targets) == IDOK;
}
