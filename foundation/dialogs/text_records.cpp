#include "foundation/dialogs/text_records.h"

#include "foundation/language.h"

#include <algorithm>

namespace
{
constexpr int kLabelPadding = 4;
constexpr int kCheckBoxPadding = 24;
constexpr int kGap = 6;

WindowRef Bind(WindowRef dialog, const KL_TextRecord& record)
{
    if (record.control == kCaption)
        return dialog;
    const HWND control = GetDlgItem(dialog.Handle(), record.control);
    if (record.member)
        record.member->Attach(control);
    if (record.show != KL_TextRecord::kShowUnchanged)
        ShowWindow(control, record.show);
    return WindowRef(control);
}

WindowRef Apply(const KL_Language* language, WindowRef dialog, bool mirror, const KL_TextRecord& record)
{
    const WindowRef window = Bind(dialog, record);
    if (!language || !window.Exists())
        return window;
    if (mirror && language->IsRightToLeft())
        window.ModifyExStyle(0, kMirroredStyles);
    if (HFONT font = language->GetFont())
        window.SetFont(font);
    if (const std::string text = *record.text.key ? GetLangText(language, record.text) : ""; !text.empty())
        window.SetText(text);
    return window;
}

int WidthFor(WindowRef control, OptionLayout layout)
{
    if (layout == OptionLayout::Adjacent || layout == OptionLayout::Fixed)
        return Width(control.ScreenRect());
    return control.MeasureText(control.Font()).cx + (layout == OptionLayout::Label ? kLabelPadding : kCheckBoxPadding);
}

LONG LeftAfter(const RECT& previous, WindowRef dialog, const KL_OptionRecord& option)
{
    if (option.layout == OptionLayout::Adjacent)
        return previous.right;
    const WindowRef buddy(option.buddy ? GetDlgItem(dialog.Handle(), option.buddy) : nullptr);
    return std::max(previous.right + kGap, buddy.Exists() ? buddy.RectInParent().left : 0);
}
} // namespace

void ApplyTextRecords(const KL_Language* language, WindowRef dialog, bool mirror,
                      std::initializer_list<KL_TextRecord> records)
{
    for (const KL_TextRecord& record : records)
        Apply(language, dialog, mirror, record);
}

void ApplyOptionRecords(const KL_Language* language, WindowRef dialog, bool mirror,
                        std::initializer_list<KL_OptionRecord> records)
{
    RECT previous{};
    for (const KL_OptionRecord& option : records)
    {
        const WindowRef control = Apply(language, dialog, mirror, option.record);
        if (!control.Exists())
            continue;
        RECT place = control.RectInParent();
        if (!IsRectEmpty(&previous))
            place.left = LeftAfter(previous, dialog, option);
        place.right = place.left + WidthFor(control, option.layout);
        control.MoveTo(place);
        previous = place;
    }
}

void ApplyMenuTexts(const KL_Language* language, HMENU menu, std::initializer_list<KL_MenuRecord> records)
{
    if (!language)
        return;
    for (const KL_MenuRecord& record : records)
    {
        std::string text = GetLangText(language, record.text);
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING;
        item.dwTypeData = text.data();
        if (!text.empty())
            SetMenuItemInfoA(menu, record.item, record.byPosition, &item);
    }
}
