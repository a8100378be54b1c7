#include "foundation/controls/progress_bar.h"

#include "foundation/text.h"
#include "framework/application.h"
#include "framework/drawing.h"

namespace
{
/// The position's share of `whole`; all of it for an empty range. The module's ranges start at 0.
int ShareOf(int whole, int position, const PBRANGE& range)
{
    if (range.iLow >= range.iHigh)
        return whole;
    return static_cast<int>(int64_t{position} * whole / (int64_t{range.iHigh} - range.iLow));
}
} // namespace

KLProgressCtrl::KLProgressCtrl(bool singleLine) : m_singleLine(singleLine)
{
    MapMessage(WM_PAINT, [this] { OnPaint(); });
    MapMessage(WM_SIZE, [this](WPARAM first, LPARAM second) {
        Default(WM_SIZE, first, second);
        Invalidate(false);
    });
}

PBRANGE KLProgressCtrl::Range() const
{
    PBRANGE range{};
    Send(PBM_GETRANGE, TRUE, &range);
    return range;
}

void KLProgressCtrl::SetPos(int position)
{
    if (position == GetPos())
        return;
    Send(PBM_SETPOS, position);
    RefreshText();
}

void KLProgressCtrl::SetRange(int lower, int upper)
{
    if (const PBRANGE range = Range(); range.iLow == lower && range.iHigh == upper)
        return;
    Send(PBM_SETRANGE32, lower, upper);
    RefreshText();
}

void KLProgressCtrl::SetText(const std::string& caption)
{
    if (std::exchange(m_caption, caption) != caption)
        RefreshText();
}

void KLProgressCtrl::SetTextSz(UINT stringId)
{
    SetText(LoadResourceString(stringId));
}

void KLProgressCtrl::RefreshText()
{
    std::string text = m_caption;
    if (m_showPercent)
        text += Format("%s%d %%", text.empty() ? "" : " ", ShareOf(100, GetPos(), Range()));
    if (text == Text())
        return;
    Window::SetText(text);
    RedrawNow(false);
}

void KLProgressCtrl::SetBarColor(KL_BarColor color)
{
    if (std::exchange(m_barColor, color) != color)
        RedrawNow(false);
}

void KLProgressCtrl::SetTextColor(COLORREF color)
{
    if (std::exchange(m_textColor, color) != color)
        RedrawNow(false);
}

void KLProgressCtrl::OnPaint() const
{
    const PaintDC dc(m_hWnd);
    DrawBar(dc.Get(), ClientRect());
    DrawCaption(dc.Get(), ClientRect());
}

void KLProgressCtrl::DrawBar(HDC dc, const RECT& area) const
{
    RECT filled = area;
    RECT empty = area;
    const bool vertical = Style() & PBS_VERTICAL;
    if (!vertical)
        filled.right = empty.left = ShareOf(Width(area), GetPos(), Range());
    else if (const PBRANGE range = Range(); range.iLow < range.iHigh)
        filled.top = empty.bottom = Height(area) - ShareOf(Height(area), GetPos(), range);
    else
        filled.top = area.bottom;

    const Shading shading = vertical ? Shading::Columns : Shading::Rows;
    FillShaded(dc, filled, m_barColor, shading);
    FillShaded(dc, empty, m_background, shading);
}

void KLProgressCtrl::DrawCaption(HDC dc, RECT area) const
{
    const std::string text = Text();
    if (text.empty())
        return;
    const Selection font(dc, Font());
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, m_textColor);
    const bool oneLine = m_singleLine || MeasureText(Font()).cx <= Width(area);
    DrawTextA(dc, text.c_str(), -1, &area,
              DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | (oneLine ? DT_SINGLELINE : DT_WORDBREAK) |
                  ReadingOrder());
}
