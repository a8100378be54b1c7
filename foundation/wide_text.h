// Between the module's ANSI texts and the wide ones of COM and of some hosts.
#pragma once

#include <string>
#include <string_view>

/// A character that the code page lacks becomes the system's default character.
std::string WideToAnsi(std::wstring_view text);
std::wstring AnsiToWide(std::string_view text);
