#include "simulator/driver/pickers.h"

#include "foundation/path.h"

#include <dlgs.h>
#include <shlobj.h>

namespace driver
{
namespace
{
constexpr int kFolderTree = 0x3741;

std::string SelectedLabel(const Window& tree)
{
    char label[MAX_PATH] = "";
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(tree.Send(TVM_GETNEXTITEM, TVGN_CARET));
    item.pszText = label;
    item.cchTextMax = sizeof label;
    tree.Send(TVM_GETITEMA, 0, &item);
    return label;
}
} // namespace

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
    return WaitForWindowWith(kFolderTree);
}

void SelectFolder(const Window& folderPicker, const std::string& folder)
{
    const std::string bare = path::WithoutBackslash(folder);
    folderPicker.Send(BFFM_SETSELECTIONA, TRUE, (folder == path::DriveRootOf(folder) ? folder : bare).c_str());
    if (!path::Contains(path::ToLower(SelectedLabel(folderPicker[kFolderTree])), path::ToLower(path::NameOf(bare))))
        throw Failure("The folder picker does not offer " + folder);
    folderPicker.Settle();
}

void ChooseFolder(const std::string& folder)
{
    const Window picker = WaitForFolderPicker();
    SelectFolder(picker, folder);
    picker[IDOK].Click();
}
} // namespace driver
