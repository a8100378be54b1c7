// Makes sure that a drive holds a writable disc before a burn through the burning SDK.
#pragma once

#include "backup/disc/nero_glue.h"
#include "backup/disc/nero_session.h"
#include "foundation/dialogs/xml_dialog.h"
#include "foundation/records/device_record.h"

/// Whether a burn onto the drive first waits here for a disc: while the SDK's session is up, unless the system burns
/// onto a drive that the SDK does not know.
bool WaitsForDiscThroughSdk(const KL_DeviceRecord& drive, bool systemBurns);

/// Lives until the burn is over, and keeps the SDK's session up for that long.
class KL_WaitingDiscDlg : public KL_XMLDlg
{
public:
    KL_WaitingDiscDlg(HWND parent, const KL_Language* language);

    /// IDOK when a writable disc is in the drive; if it is there already, no window is shown. IDCANCEL when the drive
    /// is busy, the SDK does not know it (both are told in a box), or the user gave up.
    int DoModalWaitDisc(const KL_DeviceRecord& drive);

    /// After IDOK; else null.
    const NeroDiscInfo* DiscInfo() const { return m_disc.Get(); }

private:
    enum class Tray
    {
        NoAnswer,
        Unwritable,
        Writable,
    };

    void DoDataExchange() override;
    void OnInitDialog() override;
    void OnTimer(UINT_PTR id) override;
    /// The dialog has no OK button, and Enter is no disc.
    void OnOK() override {}
    void OnDestroy() override;

    /// Keeps the information of a writable disc.
    Tray LookAtDisc();

    NeroSessionPin m_pin;
    UniqueNeroDevice m_device;
    NeroMemory<NeroDiscInfo> m_disc;
};
