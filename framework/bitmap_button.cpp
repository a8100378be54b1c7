#include "framework/bitmap_button.h"

#include "framework/application.h"
#include "framework/drawing.h"

void BitmapButton::LoadBitmaps(const ButtonBitmaps& ids)
{
    const auto load = [](UINT id) { return UniqueBitmap(LoadBitmapA(ModuleInstance(), MAKEINTRESOURCEA(id))); };
    m_normal = load(ids.normal);
    m_pressed = load(ids.pressed);
    m_focused = load(ids.focused);
    m_disabled = load(ids.disabled);

    BITMAP info{};
    if (GetObjectA(m_normal.Get(), sizeof info, &info))
        Resize({info.bmWidth, info.bmHeight});
}

void BitmapButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    HBITMAP bitmap = m_normal.Get();
    if ((item.itemState & ODS_SELECTED) && m_pressed)
        bitmap = m_pressed.Get();
    else if ((item.itemState & ODS_DISABLED) && m_disabled)
        bitmap = m_disabled.Get();
    else if ((item.itemState & ODS_FOCUS) && m_focused)
        bitmap = m_focused.Get();

    const UniqueMemoryDC source(CreateCompatibleDC(item.hDC));
    const Selection selected(source.Get(), bitmap);
    const RECT& area = item.rcItem;
    BitBlt(item.hDC, area.left, area.top, Width(area), Height(area), source.Get(), 0, 0, SRCCOPY | NOMIRRORBITMAP);
}
