/*
 * Opens the SDK's device for a drive and looks at the disc, first without a window and then, if
 * that finds nothing writable, from a timer while the window asks for a disc. LookAtDisc() is the
 * one place that reads the disc, and both paths act on its answer. The information it keeps
 * outlives the window, but the device does not.
 */
#include "backup/disc/waiting_disc_dialog.h"

#include "resources/resource.h"

namespace
{
constexpr UINT_PTR kPollTimer = 1125;
constexpr UINT kPollInterval = 1500;
constexpr uint32_t kDiscInfoFlags = 2;
} // namespace

KL_WaitingDiscDlg::KL_WaitingDiscDlg(HWND parent, const KL_Language* language)
    : KL_XMLDlg(IDD_WAITING_DISC, parent, language)
{
}

bool WaitsForDiscThroughSdk(const KL_DeviceRecord& drive, bool systemBurns)
{
    return IsNeroReady() && (!systemBurns || drive.neroDrive);
}

int KL_WaitingDiscDlg::DoModalWaitDisc(const KL_DeviceRecord& drive)
{
    // The SDK can neither look at nor burn a drive that it did not list, however long the user waits.
    if (!drive.neroDrive)
    {
        LangMessageBoxIds(GetLanguage(), Parent().Handle(), IDS_DRIVE_UNKNOWN_TO_SDK, IDS_ERROR);
        return IDCANCEL;
    }
    // A device still held from an earlier call is used again; one that was released with the
    // window is opened anew.
    if (!m_device)
        m_device = CallNeroOpenDevice(*drive.neroDrive);
    if (!m_device)
    {
        LangMessageBoxIds(GetLanguage(), Parent().Handle(), IDS_DEVICE_BUSY, IDS_WARNING);
        return IDCANCEL;
    }
    if (LookAtDisc() == Tray::Writable)
        return IDOK;
    if (DoModal() == IDOK)
        return IDOK;
    // After a cancel DiscInfo() answers null.
    m_disc.Reset();
    return IDCANCEL;
}

void KL_WaitingDiscDlg::DoDataExchange()
{
    DDX_Texts({{kCaption, IDS_WAITDISC_DLG_CAPTION}, {IDCANCEL, IDS_CANCEL}, {IDC_INSERT_DISC_PROMPT, IDS_WAITDISC}});
}

void KL_WaitingDiscDlg::OnInitDialog()
{
    // DoModalWaitDisc() has just looked at the disc, so the first look from here can wait a full
    // interval.
    StartTimer(kPollTimer, kPollInterval);
}

void KL_WaitingDiscDlg::OnTimer(UINT_PTR id)
{
    // The SDK may dispatch messages while it works, and must not be entered a second time.
    StopTimer(id);
    if (id != kPollTimer)
        return;

    const Tray tray = LookAtDisc();
    if (tray == Tray::Writable)
        return EndDialog(IDOK);
    // Only a disc that was read and found unwritable is ejected. When there is no answer, the tray
    // may be empty or the drive still busy, so the dialog just waits.
    if (tray == Tray::Unwritable)
        CallNeroEjectCD(m_device.Get());
    // Started again only after the look, so the 1500 ms count from its end and a slow drive does
    // not pile up ticks.
    StartTimer(kPollTimer, kPollInterval);
}

void KL_WaitingDiscDlg::OnDestroy()
{
    // The information in m_disc is left alone, because the caller reads it through DiscInfo()
    // after IDOK.
    m_device.Reset();
    KL_XMLDlg::OnDestroy();
}

KL_WaitingDiscDlg::Tray KL_WaitingDiscDlg::LookAtDisc()
{
    m_disc = m_device ? CallNeroGetCDInfo(m_device.Get(), kDiscInfoFlags) : NeroMemory<NeroDiscInfo>();
    if (!m_disc)
        return Tray::NoAnswer;
    if (m_disc.Get()->writable)
        return Tray::Writable;
    m_disc.Reset();
    return Tray::Unwritable;
}
