#include "simulator/driver/pickers.h"

#include "foundation/path.h"

#include <dlgs.h>
#include <shlobj.h>

namespace driver
{
Window WaitForFilePicker()
{
    return WaitForWindow("a file picker", [](const Window& window) { return window.Has(cmb1) && window.Has(cmb13); });
}

Window NameBoxOf(const Window& filePicker)
{
    return Window(reinterpret_cast<HWND>(filePicker[cmb13].Send(CBEM_GETEDITCONTROL)));
}

void ChooseFile(const std::string& path)
{
    const Window picker = WaitForFilePicker();
    NameBoxOf(picker).Type(path);
    picker[IDOK].Click();
}

Window WaitForFolderPicker()
{
    constexpr int kFolderTree = 0x3741;
    return WaitForWindowWith(kFolderTree);
}

void SelectFolder(const Window& folderPicker, const std::string& folder)
{
    const std::string name = folder == path::DriveRootOf(folder) ? folder : path::WithoutBackslash(folder);
    folderPicker.Send(BFFM_SETSELECTIONA, TRUE, name.c_str());
}

void ChooseFolder(const std::string& folder)
{
    const Window picker = WaitForFolderPicker();
    SelectFolder(picker, folder);
    picker[IDOK].Click();
}
} // namespace driver
