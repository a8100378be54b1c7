/*
 * Keeps the list of optical drives in step with a combo box. Open obtains the burner and the SDK's
 * drive list, and Refresh then rebuilds the records and entries from them. An entry leads to its
 * drive through m_entries, as not every drive has one. The records may point into the SDK's list,
 * so they are released or detached before it is freed.
 */
#include "backup/disc/optical_drives.h"

#include "backup/disc/drive_description.h"
#include "backup/disc/drives.h"
#include "backup/disc/nero_session.h"
#include "backup/disc/recorder_detection.h"
#include "foundation/folders.h"
#include "foundation/path.h"

void OpticalDrives::Open()
{
    if (!m_burner)
        m_burner = ImapiDll_CreateBurner();
    if (IsNeroReady() && !m_neroDrives)
        m_neroDrives = CallNeroGetAvailableDrivesEx();
}

void OpticalDrives::Close()
{
    m_entries.clear();
    // Releasing the records takes the burner, which therefore goes last.
    ReleaseDeviceList(Burner(), m_drives);
    m_neroDrives.Reset();
    m_burner.reset();
}

void OpticalDrives::GiveBackNeroDrives()
{
    for (KL_DeviceRecord& drive : m_drives)
        drive.neroDrive = nullptr;
    m_neroDrives.Reset();
}

void OpticalDrives::Refresh(const KL_Language* language)
{
    int position = m_combo.Selection();
    const KL_DeviceRecord* selected = DriveAt(position);
    // Copied, because the record is released before the comparison below.
    const std::string selectedRoot = selected ? selected->root : std::string();

    m_combo.Clear();
    m_entries.clear();
    ReleaseDeviceList(Burner(), m_drives);
    if (!IsNeroReady())
        m_neroDrives.Reset();

    DeviceList found;
    GetDevices(Burner(), nullptr, &found);
    for (KL_DeviceRecord& drive : found)
    {
        const std::optional<std::string> text = DescribeOpticalDrive(drive, Burner(), m_neroDrives.Get(), language);
        if (!text)
        {
            // This drive never enters m_drives, whose release would otherwise clear it.
            drive.Clear(Burner());
            continue;
        }
        const int index = m_drives.Add(drive);
        // The drive stays in m_drives, so the checks for the system's burning still see it.
        if (path::EqualsNoCase(drive.root, path::DriveRootOf(g_ModuleFolder)))
            continue;
        const int entry = m_combo.Add(*text);
        if (entry < 0)
            continue;
        // The combo may place an entry in the middle: with entries 0, 2 a drive of index 3 placed
        // at 1 gives 0, 3, 2.
        m_entries.insert(m_entries.begin() + entry, index);
        if (drive.root == selectedRoot)
            position = entry;
    }
    // Position 3 with two entries left becomes 1, and -1 becomes 0. The inner max keeps the upper
    // bound from falling below 0 when the combo is empty.
    m_combo.Select(std::clamp(position, 0, std::max(m_combo.Count() - 1, 0)));
}

KL_DeviceRecord* OpticalDrives::DriveAt(int position)
{
    // A position of -1, for no selection, becomes a huge number in the cast and so gives null.
    return static_cast<size_t>(position) < m_entries.size() ? m_drives.GetAt(m_entries[position]) : nullptr;
}

KL_DeviceRecord* OpticalDrives::Selected()
{
    return DriveAt(m_combo.Selection());
}

bool OpticalDrives::IsOSBurningAvailable()
{
    return ::IsOSBurningAvailable(m_drives, Burner());
}

KL_DeviceRecord* OpticalDrives::OSBurningDrive()
{
    const auto found =
        std::ranges::find_if(m_drives, [this](auto& drive) { return IsOSBurningDrive(drive, Burner()); });
    return found == m_drives.end() ? nullptr : &*found;
}

bool OpticalDrives::CanErase() const
{
    return m_neroDrives && std::ranges::any_of(m_neroDrives.Get()->Drives(), [](const NeroDriveInfo& drive) {
               return drive.letter != '\0' && drive.IsWriter();
           });
}
