#include "foundation/controls/color_static.h"

#include "framework/application.h"

void CColorStatic::SetTextColor(COLORREF color, bool redrawNow)
{
    m_textColor = color;
    Redraw(redrawNow);
}

void CColorStatic::SetBkColor(COLORREF color, bool redrawNow)
{
    m_background = color;
    m_brush.Reset(CreateSolidBrush(color));
    Redraw(redrawNow);
}

void CColorStatic::SetTextById(UINT stringId)
{
    SetText(LoadResourceString(stringId));
}

HBRUSH CColorStatic::CtlColor(HDC dc)
{
    ::SetBkColor(dc, m_background);
    ::SetTextColor(dc, m_textColor);
    return m_brush.Get();
}

void CColorStatic::Redraw(bool now) const
{
    if (now)
        RedrawNow();
    else
        Invalidate();
}

void CRectColorStatic::SetRectColor(KL_BarColor color, bool redrawNow)
{
    m_swatch = color;
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
    Redraw(redrawNow);
}

void CRectColorStatic::DrawItem(const DRAWITEMSTRUCT& item)
{
    constexpr int kTextGap = 2;
    FillRect(item.hDC, &item.rcItem, CtlColor(item.hDC));

    RECT swatch = item.rcItem;
    swatch.right = swatch.left + Height(swatch);
    FillShaded(item.hDC, swatch, m_swatch, Shading::Rows);

    RECT label = item.rcItem;
    label.left = swatch.right + kTextGap;
    SetBkMode(item.hDC, TRANSPARENT);
    DrawTextA(item.hDC, Text().c_str(), -1, &label, DT_LEFT | DT_TOP | DT_END_ELLIPSIS | ReadingOrder());
}
