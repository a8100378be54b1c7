#include "foundation/text.h"

#include "foundation/path.h"

#include <algorithm>
#include <cstdlib>

std::string Format(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string FormatList(const char* format, va_list arguments)
{
    va_list again;
    va_copy(again, arguments);
    char usual[256];
    const size_t length = std::max(0, std::vsnprintf(usual, sizeof usual, format, arguments));
    std::string text(usual, std::min(length, sizeof usual));
    if (length >= sizeof usual)
    {
        text.resize(length);
        std::vsnprintf(text.data(), length + 1, format, again);
    }
    va_end(again);
    return text;
}

std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string filled;
    size_t nextInOrder = 0;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const char mark = text[at] == '%' && at + 1 < text.size() ? text[at + 1] : '\0';
        size_t index = values.size();
        if (mark == 's' || mark == 'd')
            index = nextInOrder++;
        else if (mark >= '1' && mark <= '9')
            index = mark - '1';

        const bool hasValue = index < values.size();
        filled += hasValue ? values.begin()[index] : text.substr(at, 1);
        if (hasValue || mark == '%')
            ++at;
    }
    return filled;
}

bool SafeStrCpy(std::span<char> field, std::string_view text)
{
    const bool fits = text.size() < field.size();
    CopyCut(field, fits ? text : "");
    return fits;
}

void SafeStrCat(std::span<char> field, std::string_view text)
{
    const size_t used = FieldText(field).size();
    if (used + text.size() < field.size())
        CopyCut(field.subspan(used), text);
}

void CopyCut(std::span<char> field, std::string_view text)
{
    if (field.empty())
        return;
    const std::string_view kept = path::Left(text, field.size() - 1);
    std::char_traits<char>::move(field.data(), kept.data(), kept.size());
    std::fill(field.begin() + kept.size(), field.end(), '\0');
}

int LeadingNumber(std::string_view text)
{
    return std::atoi(std::string(text).c_str());
}
