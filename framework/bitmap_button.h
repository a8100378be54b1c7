// An owner-drawn button that shows one bitmap for each of its states.
#pragma once

#include "framework/controls.h"

struct ButtonBitmaps
{
    UINT normal;
    UINT pressed;
    UINT focused;
    UINT disabled;
};

class BitmapButton : public Button
{
public:
    /// Also sizes the button to the normal bitmap, which stands in for any other that does not load.
    void LoadBitmaps(const ButtonBitmaps& ids);

private:
    void DrawItem(const DRAWITEMSTRUCT& item) override;

    UniqueBitmap m_normal;
    UniqueBitmap m_pressed;
    UniqueBitmap m_focused;
    UniqueBitmap m_disabled;
};
