// The drives that a dialog can burn with, and the combo box that offers them.
#pragma once

#include "backup/disc/nero_glue.h"
#include "backup/disc/nero_session.h"
#include "foundation/language.h"
#include "foundation/records/device_record.h"
#include "framework/controls.h"
#include "host/libraries/disc_interface.h"

/// A pointer to one of its drives holds until the next Refresh or Close.
class OpticalDrives
{
public:
    explicit OpticalDrives(const ComboBox& combo) : m_combo(combo) {}
    ~OpticalDrives() { Close(); }

    /// Creates the burner object. A session with the burning SDK must be up by now to be of use.
    void Open();
    /// Comes before the session is shut down.
    void Close();

    /// Looks for the drives anew. The combo stays on its drive; when that is gone, on the nearest entry.
    /// The drive that the module runs from gets no entry.
    void Refresh(const KL_Language* language);

    bool HasEntries() const { return !m_entries.empty(); }
    /// Null without entries.
    KL_DeviceRecord* Selected();

    bool IsOSBurningAvailable();
    /// Null when there is none.
    KL_DeviceRecord* OSBurningDrive();

    /// Erasing is up to the burning SDK, and needs a writer.
    bool CanErase() const;

    /// Null without the disc-interface library.
    DiscBurnerObject* Burner() const { return m_burner.get(); }

private:
    KL_DeviceRecord* DriveAt(int position);
    /// The drives stay, as the system and the disc-interface library know them.
    void GiveBackNeroDrives();

    const ComboBox& m_combo;
    UniqueDiscBurner m_burner;
    NeroMemory<NeroDriveList> m_neroDrives;
    DeviceList m_drives;
    std::vector<int> m_entries; ///< for each entry of the combo, its index in m_drives
    NeroSessionWatch m_sessionWatch{[this] { GiveBackNeroDrives(); }};
};
