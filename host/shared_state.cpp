#include "host/shared_state.h"

#include "foundation/path.h"

int ListedCameraCount()
{
    for (int count = g_VideoDatabases.GetCount(); g_CameraLimit == 0 && count > 0; --count)
    {
        KL_DatabaseObject* database = g_VideoDatabases.GetValueAt(count - 1);
        if (database && database->Is_Opened())
            g_CameraLimit = count;
    }
    return g_CameraLimit;
}

std::string ServerPrefixOf(std::string_view folder)
{
    constexpr size_t kServerNameStart = 2;
    const size_t end = path::IsUnc(folder) ? path::Find(folder, "\\", kServerNameStart) : path::npos;
    return std::string(end == path::npos ? std::string_view() : folder.substr(0, end + 1));
}
