// The controls with which a dialog lets the user choose a disc: two radio buttons, the drives, the outside burning
// program, the note on the system's burning, the erase button and the media icon.
#pragma once

#include "backup/disc/drive_refresh.h"
#include "backup/disc/optical_drives.h"
#include "host/callback.h"

enum class Medium
{
    HardDisk = 1, ///< its controls are the dialog's own
    Disc = 2,     ///< through the burning SDK, or else an outside program
    OSBurning = 3,
};

class DiscControls
{
public:
    explicit DiscControls(const KL_XMLDlg& dialog) : m_dialog(dialog) {}

    /// Part of the dialog's DoDataExchange.
    void Bind();
    /// Part of OnInitDialog, after a session with the burning SDK has had its chance to start. Refresh follows.
    void Open();
    /// Part of OnDestroy, before that session is shut down.
    void Close() { m_drives.Close(); }

    /// Looks for the drives anew, and enables the radio buttons by what it finds. Every pointer to a drive is void.
    void Refresh();

    // These two are false for the hard disk.
    bool IsOffered(Medium medium) const;
    /// Offered and checked.
    bool IsChosen(Medium medium) const;

    /// Checks the radio buttons, enables what belongs to them, and shows the medium's icon.
    void Choose(Medium medium);
    /// Null for the hard disk, and when no drive serves the medium.
    KL_DeviceRecord* DriveFor(Medium medium);
    DiscBurnerObject* Burner() const { return m_drives.Burner(); }

    void OnChooseBurningProgram();
    /// Nothing happens unless the program exists.
    void StartBurningProgram() const;

    std::string OSBurnLimitText() const;
    void OnOSBurnLimitInfo() const { m_dialog.ShowExplainText(OSBurnLimitText()); }

    /// The erase component does the rest, in a dialog of its own. Nothing happens without it.
    void OnEraseDisc(DriveRefresh& refresh, const KL_Callback& callback = {}) const;

private:
    const KL_XMLDlg& m_dialog;
    Button m_useDisc;
    Button m_useOSBurning;
    ComboBox m_combo;
    Picture m_icon;
    OpticalDrives m_drives{m_combo};
};
