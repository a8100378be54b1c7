// Byte counts as the dialogs show them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

/// "1023 Bytes", then two decimals in KB, MB, GB or TB. Bytes beyond the last whole kilobyte do not count.
std::string FormatSizeText(uint64_t bytes);
/// A shortfall is always given in KB.
std::string FormatSizeTextSigned(int64_t bytes);
/// Rounded down to a whole number of the largest unit that fits, up to EB: "1 MB".
std::string FormatWholeSizeText(uint64_t bytes);

void SetSizeText(uint64_t bytes, HWND window);
void SetSizeTextSigned(int64_t bytes, HWND window);
