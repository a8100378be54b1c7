// The tree that shows the time frames: an item for each, with the frame's rows below it.
#pragma once

#include "backup/main/frame_contents.h"
#include "framework/tree_view.h"

class FrameTree : public TreeView
{
public:
    /// Adds the frame's item when it has none yet, and replaces what is below it.
    void ShowFrame(KL_Schedule& frame, const std::vector<FrameRow>& rows) const;

    FramePart PartOf(HTREEITEM item) const { return static_cast<FramePart>(ImageOf(item)); }
    HTREEITEM FrameItemOf(HTREEITEM item) const;
    /// Its position among its siblings.
    int RowOf(HTREEITEM item) const;

private:
    void OnAttached() override;

    UniqueImageList m_images;
};
