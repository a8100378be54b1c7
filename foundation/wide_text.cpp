#include "foundation/wide_text.h"

#include <windows.h>

std::string WideToAnsi(std::wstring_view text)
{
    const auto convert = [text](char* out, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), out, size, nullptr, nullptr);
    };
    std::string ansi(convert(nullptr, 0), '\0');
    convert(ansi.data(), static_cast<int>(ansi.size()));
    return ansi;
}

std::wstring AnsiToWide(std::string_view text)
{
    // No byte becomes more than one wide character.
    const int size = static_cast<int>(text.size());
    std::wstring wide(size, L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
    return wide;
}
