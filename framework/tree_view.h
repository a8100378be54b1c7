// The tree view.
#pragma once

#include "framework/handles.h"
#include "framework/window.h"

/// A null item is "none", and as a parent it is the root.
class TreeView : public Window
{
public:
    /// The list stays the caller's.
    void SetImages(HIMAGELIST images) const { Send(TVM_SETIMAGELIST, TVSIL_NORMAL, images); }

    /// Appends an item to its parent's children.
    HTREEITEM Add(HTREEITEM parent, const std::string& text, int image = 0) const;
    void Remove(HTREEITEM item) const { Send(TVM_DELETEITEM, 0, item); }
    void Clear() const { Remove(TVI_ROOT); }
    void Expand(HTREEITEM item) const { Send(TVM_EXPAND, TVE_EXPAND, item); }

    HTREEITEM Selected() const { return Related(nullptr, TVGN_CARET); }
    /// `relation` is one of the TVGN_ values.
    HTREEITEM Related(HTREEITEM item, UINT relation) const;
    int ImageOf(HTREEITEM item) const;
};
