/*
 * Keeps the radio buttons, the drive list and the icon of a dialog in step with the drives that
 * were found. Bind attaches the controls, Open reads the drives and the saved program path, and
 * Refresh then enables the radio buttons. IsOffered and IsChosen read their answers back from
 * those buttons, so the buttons themselves hold the state. Choose changes what is shown, and
 * DriveFor gives the record that belongs to the choice.
 */
#include "backup/disc/disc_controls.h"

#include "backup/disc/nero_session.h"
#include "foundation/dialogs/file_dialog.h"
#include "foundation/file.h"
#include "foundation/folders.h"
#include "foundation/path.h"
#include "foundation/profile.h"
#include "foundation/records/nero_components.h"
#include "foundation/text.h"
#include "framework/com.h"
#include "resources/resource.h"

#include <shellapi.h>

namespace
{
constexpr const char* kProgramSection = "BURNING_SOFTWARE";
constexpr const char* kProgramKey = "NAME";

ProfileFile ProgramSettings()
{
    return g_ProfileMan.SelectProfile(ProfileFolder::AppData, "KelPal.ini");
}

UINT IconOf(Medium medium)
{
    // The answer depends on the SDK's state at the time of the call, so the icon is right only
    // until a session starts or ends.
    if (medium == Medium::Disc)
        return IsNeroReady() ? IDI_NERO_BURNING : IDI_DISC;
    return medium == Medium::OSBurning ? IDI_OS_BURNING : IDI_HARD_DISK;
}
} // namespace

void DiscControls::Bind()
{
    ApplyTextRecords(m_dialog.GetLanguage(), m_dialog, true,
                     {{IDC_MEDIA_GROUP, IDS_MEDIA},
                      {IDC_USE_DISC, IDS_USING_ROM, &m_useDisc},
                      {IDC_USE_OS_BURNING, IDS_USING_BURNING, &m_useOSBurning},
                      {IDC_DISC_DEVICES, {}, &m_combo},
                      {IDC_BURN_PROGRAM_LABEL, IDS_BURN_SOFTWARE},
                      {IDC_BURN_PROGRAM},
                      {IDC_BROWSE_BURN_PROGRAM},
                      {IDC_OS_BURNING_HELP},
                      {IDC_ERASE_DISC, IDS_ERASE},
                      {IDC_MEDIA_ICON, {}, &m_icon}});
}

void DiscControls::Open()
{
    m_drives.Open();
    m_dialog.Item(IDC_ERASE_DISC).Enable(m_drives.CanErase());
    m_dialog.Item(IDC_BURN_PROGRAM).KeepLeftToRight();
    m_dialog.Item(IDC_BURN_PROGRAM).SetText(ProgramSettings().GetString(kProgramSection, kProgramKey));
}

void DiscControls::Refresh()
{
    m_drives.Refresh(m_dialog.GetLanguage());
    m_useDisc.Enable(m_drives.HasEntries());
    m_useOSBurning.Enable(m_drives.IsOSBurningAvailable());
    // This comes last because IsChosen also asks whether the button is enabled. A button that is
    // still checked but was just disabled no longer counts.
    m_combo.Enable(IsChosen(Medium::Disc));
}

bool DiscControls::IsOffered(Medium medium) const
{
    // The hard disk has to be ruled out first, since the choice after it takes everything but Disc
    // for the system's burning.
    return medium != Medium::HardDisk && (medium == Medium::Disc ? m_useDisc : m_useOSBurning).IsEnabled();
}

bool DiscControls::IsChosen(Medium medium) const
{
    return IsOffered(medium) && (medium == Medium::Disc ? m_useDisc : m_useOSBurning).IsChecked();
}

void DiscControls::Choose(Medium medium)
{
    // For the hard disk both buttons end up unchecked, and the drive list and program path are
    // disabled.
    m_useDisc.SetChecked(medium == Medium::Disc);
    m_useOSBurning.SetChecked(medium == Medium::OSBurning);
    m_combo.Enable(medium == Medium::Disc);
    m_dialog.Item(IDC_BURN_PROGRAM).Enable(medium == Medium::Disc);
    m_icon.SetIcon(IconOf(medium));
}

KL_DeviceRecord* DiscControls::DriveFor(Medium medium)
{
    if (medium == Medium::Disc)
        return m_drives.Selected();
    return medium == Medium::OSBurning ? m_drives.OSBurningDrive() : nullptr;
}

void DiscControls::OnChooseBurningProgram()
{
    KL_FileDlg picker(FilePurpose::Open, m_dialog.GetText(IDS_BURNING_SOFTWARE), m_dialog.Handle());
    if (picker.DoModal() != IDOK)
        return;
    // Saved at once, whatever button later closes the dialog; Open reads it back the next time.
    ProgramSettings().WriteString(kProgramSection, kProgramKey, picker.GetPathName());
    m_dialog.Item(IDC_BURN_PROGRAM).SetText(picker.GetPathName());
}

void DiscControls::StartBurningProgram() const
{
    const std::string program = m_dialog.Item(IDC_BURN_PROGRAM).Text();
    if (!program.empty() && KL_File::GetStatus(program))
        ShellExecuteA(nullptr, "open", program.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::string DiscControls::OSBurnLimitText() const
{
    // The limit concerns the drive that holds Windows, not the disc, so that drive's root goes
    // into the text.
    return FillPlaceholders(m_dialog.GetText(IDS_OS_BURN_LIMIT), {path::DriveRootOf(g_WindowsFolder)});
}

void DiscControls::OnEraseDisc(DriveRefresh& refresh, const KL_Callback& callback) const
{
    // Declared before the COM pointers, so that it is destroyed after them: they must be released
    // while COM is still initialized on this thread.
    const ComApartment apartment;
    ComPtr<INeroEraseComponent> component;
    component.Create(INeroEraseComponent::kClass, INeroEraseComponent::kInterface);
    const ComPtr<INeroErase> eraser = component.Query<INeroErase>(INeroErase::kInterface);
    if (!eraser)
        return;

    const NeroSessionPin pin;
    // Holds back the search for drives until EraseDisc has returned.
    const DriveRefresh::Pause pause(refresh);
    const HostOperation operation(callback);
    uint32_t outcome = 0;
    eraser->EraseDisc(m_dialog.Handle(), &outcome);
}
