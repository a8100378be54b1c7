// Binding a dialog's controls and menus to the texts, the font and the direction of its language.
#pragma once

#include "framework/window.h"
#include "resources/texts.h"

#include <initializer_list>

class KL_Language;

/// In a text record, the dialog itself.
inline constexpr int kCaption = 0;

struct KL_TextRecord
{
    static constexpr int kShowUnchanged = -1;

    int control;
    TextId text = {};          ///< without a key, or when the key yields nothing, the template's text stays
    Window* member = nullptr;  ///< attached to the control
    int show = kShowUnchanged; ///< one of the SW_ commands
};

enum class OptionLayout
{
    Label,    ///< as wide as its text
    CheckBox, ///< as wide as its text and its box
    Adjacent, ///< keeps its width and touches the previous control
    Fixed,    ///< keeps its width
};

/// A control that follows the previous one of its table in a row.
struct KL_OptionRecord
{
    KL_TextRecord record;
    OptionLayout layout;
    int buddy = 0; ///< the control starts no further left than this one does
};

struct KL_MenuRecord
{
    UINT item;
    TextId text;
    bool byPosition = false;
};

// Without a language, members are attached and shown, and nothing else changes.
void ApplyTextRecords(const KL_Language* language, WindowRef dialog, bool mirror,
                      std::initializer_list<KL_TextRecord> records);
void ApplyOptionRecords(const KL_Language* language, WindowRef dialog, bool mirror,
                        std::initializer_list<KL_OptionRecord> records);
void ApplyMenuTexts(const KL_Language* language, HMENU menu, std::initializer_list<KL_MenuRecord> records);
