#include "foundation/controls/shading.h"

#include "framework/drawing.h"

namespace
{
constexpr int kBand = 2;
constexpr int kStep = 4;

uint16_t Darker(uint16_t component)
{
    return component < kStep ? 0 : component - kStep;
}
} // namespace

void FillShaded(HDC dc, const RECT& area, KL_BarColor color, Shading shading)
{
    RECT band = area;
    LONG& from = shading == Shading::Rows ? band.top : band.left;
    LONG& to = shading == Shading::Rows ? band.bottom : band.right;

    for (const LONG end = to; from + kBand <= end; from += kBand)
    {
        to = from + kBand;
        FillSolid(dc, band, color.ToColorRef());
        color = {Darker(color.red), Darker(color.green), Darker(color.blue)};
        if (color == KL_BarColor{})
        {
            to = end - 1;
            return FillSolid(dc, band, color.ToColorRef());
        }
    }
}
