#include "framework/tree_view.h"

HTREEITEM TreeView::Add(HTREEITEM parent, const std::string& text, int image) const
{
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<char*>(text.c_str());
    insert.item.iImage = image;
    insert.item.iSelectedImage = image;
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, &insert));
}

HTREEITEM TreeView::Related(HTREEITEM item, UINT relation) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}

int TreeView::ImageOf(HTREEITEM item) const
{
    TVITEMA query{};
    query.mask = TVIF_IMAGE;
    query.hItem = item;
    Send(TVM_GETITEMA, 0, &query);
    return query.iImage;
}
