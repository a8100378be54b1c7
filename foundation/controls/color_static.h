// Statics with colours of their own.
#pragma once

#include "foundation/controls/shading.h"
#include "framework/handles.h"
#include "framework/window.h"

class CColorStatic : public Window
{
public:
    void SetTextColor(COLORREF color, bool redrawNow = true);
    void SetBkColor(COLORREF color, bool redrawNow = true);
    void SetTextById(UINT stringId);

protected:
    HBRUSH CtlColor(HDC dc) override;
    void Redraw(bool now) const;

private:
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_background = GetSysColor(COLOR_BTNFACE);
    UniqueBrush m_brush{CreateSolidBrush(m_background)};
};

/// A legend: a shaded square swatch, then the text.
class CRectColorStatic : public CColorStatic
{
public:
    /// Makes the static owner-drawn; until then it shows no swatch.
    void SetRectColor(KL_BarColor color, bool redrawNow = true);

private:
    void DrawItem(const DRAWITEMSTRUCT& item) override;

    KL_BarColor m_swatch;
};
