/*
 * Shows each time frame as a top-level item with its rows as children. An item's picture number
 * doubles as its FramePart, so the picture order ties drawing and lookup together. ShowFrame keeps
 * the frame's own item and rebuilds only the children.
 */
#include "backup/main/frame_tree.h"

#include "framework/application.h"
#include "resources/resource.h"

void FrameTree::OnAttached()
{
    constexpr int kSide = 16;
    m_images.Reset(ImageList_Create(kSide, kSide, ILC_COLOR24 | ILC_MASK, 0, 1));
    // In the order of FramePart.
    for (const int id : {IDI_TIME_FRAME, IDI_CAMERA, IDI_DATABASE, IDI_OBJECT_INDEX})
    {
        // The image list keeps its own copy of the picture, so the icon can be freed after each
        // round.
        const UniqueIcon icon(
            static_cast<HICON>(LoadImageA(ModuleInstance(), MAKEINTRESOURCEA(id), IMAGE_ICON, kSide, kSide, 0)));
        ImageList_AddIcon(m_images.Get(), icon.Get());
    }
    SetImages(m_images.Get());
}

void FrameTree::ShowFrame(KL_Schedule& frame, const std::vector<FrameRow>& rows) const
{
    if (!frame.treeItem)
        frame.treeItem = Add(nullptr, FrameTitle(frame), static_cast<int>(FramePart::Whole));
    // Still null when the item could not be added; rows without a parent would land at the top
    // level.
    if (!frame.treeItem)
        return;

    // Asks for the first child afresh each time, because the one before has just been removed.
    while (const HTREEITEM old = Related(frame.treeItem, TVGN_CHILD))
        Remove(old);
    for (const FrameRow& row : rows)
        Add(frame.treeItem, row.text, static_cast<int>(row.part));
    Expand(frame.treeItem);
}

HTREEITEM FrameTree::FrameItemOf(HTREEITEM item) const
{
    const HTREEITEM parent = Related(item, TVGN_PARENT);
    return parent ? parent : item;
}

int FrameTree::RowOf(HTREEITEM item) const
{
    // The first sibling gives 0, which matches the row numbers that RemoveFramePart takes.
    int row = 0;
    while ((item = Related(item, TVGN_PREVIOUS)))
        ++row;
    return row;
}
