#include "backup/disc/burning_area.h"

#include "foundation/dialogs/folder_dialog.h"
#include "foundation/path.h"
#include "foundation/profile.h"

#include <shlobj.h>

namespace
{
constexpr const char* kPickerCaption = "Sel CD-ROM";
constexpr UINT_PTR kPickerTimer = 1225;
constexpr UINT kPickerInterval = 100;

void CALLBACK ClosePicker(HWND, UINT, UINT_PTR, DWORD)
{
    if (const HWND picker = FindWindowA(nullptr, kPickerCaption))
        PostMessageA(picker, WM_CLOSE, 0, 0);
}
} // namespace

std::string GetCDBurnAreaFolder(HWND owner)
{
    char folder[MAX_PATH];
    return SHGetSpecialFolderPathA(owner, folder, CSIDL_CDBURN_AREA, TRUE) ? path::WithBackslash(folder)
                                                                           : std::string();
}

void FlashDrivePickerOnKiosk(HWND owner, const std::string& root)
{
    if (g_ProfileMan.SelectProfile(ProfileFolder::Module, "Panelix.ini").GetInt("UserSetting", "Panelix_model") == 0)
        return;

    CDirDialog picker(root);
    picker.SetCaption(kPickerCaption);
    SetTimer(owner, kPickerTimer, kPickerInterval, ClosePicker);
    picker.DoBrowse(owner);
    KillTimer(owner, kPickerTimer);
}
