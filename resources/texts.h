// The keys under which code asks for a text that the user sees.
#pragma once

/// A key of the language file, and the string-table text that stands in when the file has none.
struct TextId
{
    const char* key = "";
    unsigned fallback = 0; ///< 0: the string table has no such text
};

#define KL_TEXT(key) inline constexpr TextId key{#key, 0};
#define KL_TEXT_WITH_FALLBACK(key, id, text) inline constexpr TextId key{#key, id};
#include "resources/texts.inc"
#undef KL_TEXT
#undef KL_TEXT_WITH_FALLBACK
