/*
 * Finds the system's file and folder pickers by the controls they contain, not by their titles,
 * and chooses in them. A file's path is typed into the name box. A folder is reached by walking
 * down the tree label by label, and is confirmed only after the picker has dealt with the
 * selection.
 */
#include "simulator/driver/pickers.h"

#include "foundation/path.h"

#include <commctrl.h>
#include <dlgs.h>

namespace driver
{
namespace
{
constexpr int kFolderTree = 0x3741;

std::string LabelOf(const Window& tree, LPARAM item)
{
    char label[MAX_PATH] = "";
    TVITEMA query{};
    query.mask = TVIF_TEXT;
    query.hItem = reinterpret_cast<HTREEITEM>(item);
    query.pszText = label;
    query.cchTextMax = sizeof label;
    tree.Send(TVM_GETITEMA, 0, &query);
    return label;
}

/// A drive, named as "C:", has that in brackets at the end of its label.
LPARAM ChildNamed(const Window& tree, LPARAM parent, const std::string& name)
{
    // A picker may fill a branch only when it is opened, so this comes before the search for
    // children.
    tree.Send(TVM_EXPAND, TVE_EXPAND, parent);
    for (LPARAM item = tree.Send(TVM_GETNEXTITEM, TVGN_CHILD, parent); item;
         item = tree.Send(TVM_GETNEXTITEM, TVGN_NEXT, item))
    {
        const std::string label = LabelOf(tree, item);
        // "C:" thus matches a label such as "Windows (C:)", whatever the volume is called.
        if (path::EqualsNoCase(label, name) || label.ends_with("(" + name + ")"))
            return item;
    }
    throw Failure("The folder picker does not offer " + name);
}

// Goes by the labels: Wine's own search by path compares access times too, and so misses fresh folders now and then.
LPARAM ItemOf(const Window& tree, std::string_view folder)
{
    const std::string bare = path::WithoutBackslash(folder);
    // The recursion ends above the drive. "C:\Evidence" therefore looks for "My Computer" below
    // the root first, then for "C:" and last for "Evidence".
    if (bare.empty())
        return ChildNamed(tree, tree.Send(TVM_GETNEXTITEM, TVGN_ROOT), "My Computer");
    return ChildNamed(tree, ItemOf(tree, path::FolderOf(bare)), path::NameOf(bare));
}
} // namespace

Window WaitForFilePicker()
{
    // Both controls must be there, as one of the ids alone could occur in another dialog.
    return WaitForWindow("a file picker", [](const Window& window) { return window.Has(cmb1) && window.Has(cmb13); });
}

Window NameBoxOf(const Window& filePicker)
{
    // The name box is an extended combo box, and the edit control that takes the typing is nested
    // in it.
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
    const Window tree = folderPicker[kFolderTree];
    // Selecting the item makes the tree notify the picker, which needs to know the folder before
    // OK is clicked.
    tree.Send(TVM_SELECTITEM, TVGN_CARET, ItemOf(tree, folder));
    folderPicker.Settle();
}

void ChooseFolder(const std::string& folder)
{
    const Window picker = WaitForFolderPicker();
    SelectFolder(picker, folder);
    picker[IDOK].Click();
}
} // namespace driver
