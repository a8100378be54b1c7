#include "foundation/scrambler.h"

#include "foundation/text.h"

#include <cstdint>
#include <cstdlib>

namespace
{
constexpr size_t kDigitsPerByte = 2;
constexpr int kHexBase = 16;

/// Stored fail logs depend on these amounts.
size_t ShiftAt(size_t position, size_t length)
{
    constexpr size_t kPerPosition = 37;
    constexpr size_t kPerLength = 101;
    return (position + 1) * kPerPosition + length * kPerLength;
}
} // namespace

std::string ScrambleText(std::string_view text)
{
    std::string digits;
    for (size_t at = 0; at < text.size(); ++at)
        digits += Format("%02x", static_cast<uint8_t>(text[at] + ShiftAt(at, text.size())));
    return digits;
}

std::string UnscrambleText(std::string_view digits)
{
    std::string text(digits.size() / kDigitsPerByte, '\0');
    for (size_t at = 0; at < text.size(); ++at)
    {
        const std::string pair(digits.substr(at * kDigitsPerByte, kDigitsPerByte));
        text[at] = static_cast<char>(std::strtoul(pair.c_str(), nullptr, kHexBase) - ShiftAt(at, text.size()));
    }
    return text;
}
