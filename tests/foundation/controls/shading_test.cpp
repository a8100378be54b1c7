#include "foundation/controls/shading.h"

#include "framework/drawing.h"

#include <gtest/gtest.h>

namespace
{
constexpr COLORREF kUnpainted = RGB(1, 2, 3);
constexpr KL_BarColor kBarColor{120, 120, 255};

/// A canvas of one pixel by `length`, along the shading's direction.
class Strip
{
public:
    Strip(int length, Shading shading) : m_shading(shading), m_length(length)
    {
        SelectObject(m_dc.Get(), m_bitmap.Get());
        FillSolid(m_dc.Get(), {0, 0, m_length, m_length}, kUnpainted);
    }

    void Shade(KL_BarColor color) const
    {
        const RECT area = m_shading == Shading::Rows ? RECT{0, 0, 1, m_length} : RECT{0, 0, m_length, 1};
        FillShaded(m_dc.Get(), area, color, m_shading);
    }

    COLORREF At(int offset) const
    {
        return m_shading == Shading::Rows ? GetPixel(m_dc.Get(), 0, offset) : GetPixel(m_dc.Get(), offset, 0);
    }

private:
    Shading m_shading;
    int m_length;
    UniqueMemoryDC m_dc{CreateCompatibleDC(nullptr)};
    UniqueBitmap m_bitmap{CreateBitmap(m_length, m_length, 1, 32, nullptr)};
};

TEST(Shading, DarkensBandByBandAndLeavesAnOddLastLine)
{
    const struct
    {
        int length;
        KL_BarColor color;
        std::vector<COLORREF> expected;
    } cases[] = {
        {4, kBarColor, {RGB(120, 120, 255), RGB(120, 120, 255), RGB(116, 116, 251), RGB(116, 116, 251)}},
        {5, kBarColor, {RGB(120, 120, 255), RGB(120, 120, 255), RGB(116, 116, 251), RGB(116, 116, 251), kUnpainted}},
        // Once all is black, black fills the rest, over the band that was just painted.
        {5, {3, 2, 1}, {0, 0, 0, 0, kUnpainted}},
        {7, {5, 4, 6}, {RGB(5, 4, 6), RGB(5, 4, 6), 0, 0, 0, 0, kUnpainted}},
    };
    for (const Shading shading : {Shading::Rows, Shading::Columns})
    {
        for (const auto& one : cases)
        {
            const Strip strip(one.length, shading);
            strip.Shade(one.color);
            for (int at = 0; at < one.length; ++at)
                EXPECT_EQ(strip.At(at), one.expected[at]) << "case " << &one - cases << ", pixel " << at;
        }
    }
}

TEST(Shading, ATwentyPixelBarEndsInItsTenthBand)
{
    const Strip strip(21, Shading::Rows);
    strip.Shade(kBarColor);
    EXPECT_EQ(strip.At(19), RGB(84, 84, 219));
    EXPECT_EQ(strip.At(20), kUnpainted);
}
} // namespace
