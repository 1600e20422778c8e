#include "platform/ui/CTreeCtrl.h"

HTREEITEM CTreeCtrl::InsertItem(const std::wstring& text, int image, HTREEITEM parent) const
{
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    insert.item.iImage = insert.item.iSelectedImage = image;
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMW, 0, &insert));
}

HTREEITEM CTreeCtrl::HitTest(POINT point, UINT* where) const
{
    TVHITTESTINFO hit{point, 0, nullptr};
    Send(TVM_HITTEST, 0, &hit);
    if (where)
        *where = hit.flags;
    return hit.hItem;
}

RECT CTreeCtrl::GetItemRect(HTREEITEM item, bool labelOnly) const
{
    // The message takes the item in the first bytes of the rectangle.
    union {
        HTREEITEM item;
        RECT rect;
    } buffer{item};
    return Send(TVM_GETITEMRECT, labelOnly, &buffer) ? buffer.rect : RECT{};
}

std::wstring CTreeCtrl::GetItemText(HTREEITEM item) const
{
    wchar_t text[MAX_PATH] = {};
    TVITEMW wanted{};
    wanted.mask = TVIF_TEXT;
    wanted.hItem = item;
    wanted.pszText = text;
    wanted.cchTextMax = std::size(text);
    Send(TVM_GETITEMW, 0, &wanted);
    return text;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT relation) const
{
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, item));
}
