// A progress bar that paints itself: a shaded bar under a centred caption and percentage.
#pragma once

#include "foundation/controls/shading.h"
#include "framework/handles.h"
#include "framework/window.h"

/// Every visible change is painted at once, which is dear: a caller with many steps coalesces them.
class KLProgressCtrl : public Window
{
public:
    explicit KLProgressCtrl(bool singleLine = true);

    /// The position stays within the range.
    void SetPos(int position);
    int GetPos() const { return Send(PBM_GETPOS); }
    void SetRange(int lower, int upper);

    /// Takes effect with the next change, or with RefreshText.
    void ShowPercent(bool show = true) { m_showPercent = show; }
    /// The caption before the percentage.
    void SetText(const std::string& caption);
    void SetTextSz(UINT stringId);
    void RefreshText();

    void SetBarColor(KL_BarColor color);
    void SetTextColor(COLORREF color);

private:
    PBRANGE Range() const;
    void OnPaint() const;
    void DrawBar(HDC dc, const RECT& area) const;
    void DrawCaption(HDC dc, RECT area) const;

    bool m_singleLine;
    bool m_showPercent = false;
    COLORREF m_textColor = GetSysColor(COLOR_WINDOWTEXT);
    KL_BarColor m_barColor{120, 120, 255};
    KL_BarColor m_background = KL_BarColor::From(GetSysColor(COLOR_WINDOW));
    std::string m_caption;
};
