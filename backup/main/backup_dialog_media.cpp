// The Backup dialog's choice of a medium and of a player, and the gauge that tells whether the backup fits.
#include "backup/main/backup_dialog.h"

#include "backup/disc/nero_session.h"
#include "backup/main/hard_disks.h"
#include "backup/main/target_folder.h"
#include "foundation/dialogs/folder_dialog.h"
#include "foundation/path.h"
#include "foundation/trace.h"
#include "resources/resource.h"

namespace
{
// FillPlayerChoice() adds this entry first, and IncludedPlayer() takes any other selection for the
// solo player. The two must agree on the order.
constexpr int kFullPlayerEntry = 0;
} // namespace

void KL_BackupDlg::FillMediaControls()
{
    // The copy shares a handle with an optical drive, so it is dropped before the drives are
    // listed again.
    m_focusDevice.reset();
    m_hardDisks = ListHardDisks();
    m_useHardDisk.Enable(!m_hardDisks.IsEmpty());
    m_discs.Refresh();

    // A refresh keeps the user's medium where it can: a checked hard disk first, then OS burning,
    // then disc. With no hard disk and no disc offered, OS burning is taken if it is on offer;
    // when nothing is, the choice ends at HardDisk.
    if (m_useHardDisk.IsEnabledAndChecked())
        EnableMediaControls(Medium::HardDisk);
    else if (m_discs.IsChosen(Medium::OSBurning))
        EnableMediaControls(Medium::OSBurning);
    else if (m_discs.IsOffered(Medium::Disc))
        EnableMediaControls(Medium::Disc);
    else
        EnableMediaControls(m_hardDisks.IsEmpty() && m_discs.IsOffered(Medium::OSBurning) ? Medium::OSBurning
                                                                                          : Medium::HardDisk);
}

void KL_BackupDlg::EnableMediaControls(Medium medium)
{
    m_useHardDisk.SetChecked(medium == Medium::HardDisk);
    for (const int control : {IDC_BROWSE_FOLDER, IDC_TARGET_FOLDER, IDC_FOLDER_NAME})
        Item(control).Enable(medium == Medium::HardDisk);
    // The hard disk button and the disc controls are set separately, so both must be told of every
    // change to keep a single medium chosen.
    m_discs.Choose(medium);
    SetMediaType(medium);
}

void KL_BackupDlg::SetMediaType(Medium medium)
{
    m_medium = medium;
    // Stays empty when the medium has no optical drive to show, and the gauge then gets a null
    // device.
    m_focusDevice.reset();
    if (const KL_DeviceRecord* drive = m_discs.DriveFor(medium); drive && drive->Is_Optical())
    {
        m_focusDevice.emplace(*drive);
    }
    else if (medium == Medium::HardDisk)
    {
        // Used when no folder was remembered: with "C:\" as the first disk's root, the backup
        // folder goes directly under it.
        if (m_hardDiskPath.empty() && !m_hardDisks.IsEmpty())
            m_hardDiskPath = m_hardDisks.GetFirst()->root;
        m_focusDevice = FindDriveEntry(m_hardDisks, m_hardDiskPath);
        OnChangedBackupFolder();
    }
    // Comes last because the check reads both m_medium and m_focusDevice.
    ReCheckTotalSize();
}

void KL_BackupDlg::OnBrowseHDPath()
{
    // A network path is not passed on as the starting folder.
    CDirDialog picker(path::IsUnc(m_hardDiskPath) ? "" : m_hardDiskPath);
    bool chosen = picker.DoBrowse(Handle());
    // The second attempt is for a picker that never appeared, and uses its initial folder as the
    // root. A picker that was shown and cancelled is not opened again.
    if (!chosen && !picker.WasShown())
    {
        picker.SetRootFolder(picker.InitialFolder());
        chosen = picker.DoBrowse(Handle());
    }
    if (!chosen)
        return;
    m_hardDiskPath = path::WithBackslash(picker.SelectedFolder());
    // Browsing also selects the hard disk. The path is stored first, since SetMediaType() looks up
    // the drive from it.
    EnableMediaControls(Medium::HardDisk);
}

void KL_BackupDlg::OnChangedBackupFolder() const
{
    if (!m_hardDiskPath.empty() &&
        !Item(IDC_TARGET_FOLDER).SetText(MakeTargetFolder(m_hardDiskPath, m_folderName.Text())))
        DebugTrace("$$$ [ 235-BackupDll ] KL_BackupDlg::OnChangedBackupFolder - Fail !\n");
}

void KL_BackupDlg::FillPlayerChoice(bool offerSoloPlayer) const
{
    // The selection survives a refill if its index still exists. With the solo player at index 1
    // and a refill that leaves one entry, 1 < 1 fails and the full player is selected; so it is
    // when nothing was selected (-1).
    const int previous = m_playerChoice.Selection();
    m_playerChoice.Clear();
    if (m_playerChoice.Add(GetText(IDS_PLAYDECK)) < 0)
        DebugTrace("$$$ [ 235-BackupDll ] KL_BackupDlg::OnInitDialog - AddString ! ( Playdeck )\n");
    if (offerSoloPlayer && m_playerChoice.Add(GetText(IDS_SOLO_DECK)) < 0)
        DebugTrace("$$$ [ 235-BackupDll ] KL_BackupDlg::OnInitDialog - AddString ! ( Solodeck )\n");
    m_playerChoice.Select(previous >= 0 && previous < m_playerChoice.Count() ? previous : kFullPlayerEntry);
}

void KL_BackupDlg::OnIncludePlayer()
{
    m_playerChoice.Enable(m_includePlayer.IsChecked());
    ReCheckTotalSize();
}

const PlayerFiles* KL_BackupDlg::IncludedPlayer() const
{
    // A box that is checked but disabled does not count, so a remembered check adds no player when
    // the options forbid one.
    if (!m_includePlayer.IsEnabledAndChecked())
        return nullptr;
    return m_playerChoice.Selection() == kFullPlayerEntry ? &m_fullPlayer : &m_soloPlayer;
}

void KL_BackupDlg::ReCheckTotalSize()
{
    if (!m_focusDevice)
        DebugTrace("$$$ [ 235-BackupDll ] KL_BackupDlg::ReCheckTotalSize - FocusDevice !\n");
    const PlayerFiles* player = IncludedPlayer();
    const CapacityUse use =
        m_gauge.Show(BytesOf(m_frames) + (player ? player->bytes : 0), m_focusDevice ? &*m_focusDevice : nullptr);
    // Only the SDK's session can spread a backup over several discs, and only for the Disc medium
    // with no more than one frame. An empty list passes this test too, which is why the presence
    // of frames is handed over as a condition of its own.
    const bool canSpanDiscs = IsNeroReady() && m_medium == Medium::Disc && m_frames.GetCount() <= 1;
    Item(IDOK).Enable(use.AllowsStart(!m_frames.IsEmpty(), canSpanDiscs));
}
