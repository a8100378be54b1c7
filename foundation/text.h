// Formatting, and moving texts into and out of the fixed character fields of records.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#define KL_PRINTF_LIKE __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)))
#define KL_VPRINTF_LIKE __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 0)))

/// printf into a string. The format is always a literal; a text from the language file goes to FillPlaceholders.
KL_PRINTF_LIKE std::string Format(const char* format, ...);
KL_VPRINTF_LIKE std::string FormatList(const char* format, va_list arguments);

/// Fills "%s" and "%d" in their order and "%1" to "%9" by their number; "%%" is a percent sign. A translation may be
/// wrong: a placeholder without a value, and anything else after a percent sign, stays as it is written.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);

/// The text of a fixed field, also when whoever filled it left it unterminated.
inline std::string_view FieldText(std::span<const char> field)
{
    return {field.data(), strnlen(field.data(), field.size())};
}

/// Copies a text that must stay whole, such as a path. False, and an empty field, when it does not fit.
/// Like CopyCut, it zeroes the rest of the field.
bool SafeStrCpy(std::span<char> field, std::string_view text);

/// Appends a text; when the result would not fit, the field stays as it is.
void SafeStrCat(std::span<char> field, std::string_view text);

/// Copies a text that is only shown or logged, cutting it between two characters when it is too long.
void CopyCut(std::span<char> field, std::string_view text);

/// The decimal number at the start of a text, as atoi reads it.
int LeadingNumber(std::string_view text);
