// The shaded fill of the progress bar and of the legend swatches.
#pragma once

#include <windows.h>

#include <cstdint>

/// Only the low 8 bits of each component count.
struct KL_BarColor
{
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;

    bool operator==(const KL_BarColor&) const = default;

    static KL_BarColor From(COLORREF color) { return {GetRValue(color), GetGValue(color), GetBValue(color)}; }
    COLORREF ToColorRef() const { return RGB(red, green, blue); }
};

enum class Shading
{
    Rows,    ///< darker towards the bottom
    Columns, ///< darker towards the right
};

/// Fills with bands of two pixels, each a little darker than the last. An odd last line stays as it is.
void FillShaded(HDC dc, const RECT& area, KL_BarColor color, Shading shading);
