#include "foundation/path.h"

#include <windows.h>

#include <algorithm>

namespace path
{
namespace
{
constexpr std::string_view kBackslash = "\\";

bool IsAscii(char byte)
{
    return static_cast<unsigned char>(byte) < 0x80;
}

char LowerAscii(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

/// Where the character after the one at `at` begins.
size_t Next(std::string_view text, size_t at)
{
    const bool twoBytes = !IsAscii(text[at]) && at + 1 < text.size() && IsDBCSLeadByte(text[at]);
    return at + (twoBytes ? 2 : 1);
}

/// The first occurrence from `boundary` on, which must be where a character begins.
size_t FindFrom(std::string_view text, std::string_view wanted, size_t boundary)
{
    for (size_t at = boundary; at < text.size(); at = Next(text, at))
        if (text.substr(at).starts_with(wanted))
            return at;
    return npos;
}
} // namespace

size_t Find(std::string_view text, std::string_view wanted, size_t from)
{
    if (from >= text.size())
        return npos;
    const size_t boundary = Left(text, from).size();
    return FindFrom(text, wanted, boundary == from ? from : from + 1);
}

size_t FindLast(std::string_view text, std::string_view wanted)
{
    size_t last = npos;
    for (size_t at = FindFrom(text, wanted, 0); at != npos; at = FindFrom(text, wanted, Next(text, at)))
        last = at;
    return last;
}

bool Contains(std::string_view text, std::string_view wanted)
{
    return Find(text, wanted) != npos;
}

bool EndsWith(std::string_view text, std::string_view ending)
{
    const size_t before = text.size() - ending.size();
    return text.ends_with(ending) && Left(text, before).size() == before;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    for (size_t at = 0; !from.empty() && (at = Find(text, from)) != npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string_view Left(std::string_view text, size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    size_t end = 0;
    for (size_t next = 0; next <= bytes; next = Next(text, next))
        end = next;
    return text.substr(0, end);
}

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    for (size_t at = 0; at < text.size(); at = Next(text, at))
    {
        if (IsAscii(text[at]))
            lower[at] = LowerAscii(text[at]);
        else if (!IsDBCSLeadByte(text[at]))
            CharLowerBuffA(&lower[at], 1);
    }
    return lower;
}

int CompareNoCase(std::string_view left, std::string_view right)
{
    // Long lists are sorted by names that are digits throughout, so those are compared without copying.
    size_t at = 0;
    for (; at < left.size() && at < right.size() && IsAscii(left[at]) && IsAscii(right[at]); ++at)
        if (const int difference = LowerAscii(left[at]) - LowerAscii(right[at]))
            return difference;
    return ToLower(left.substr(at)).compare(ToLower(right.substr(at)));
}

bool EqualsNoCase(std::string_view left, std::string_view right)
{
    return left.size() == right.size() && CompareNoCase(left, right) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view start)
{
    return EqualsNoCase(Left(text, start.size()), start);
}

std::string WithBackslash(std::string_view folder)
{
    std::string result(folder);
    if (!folder.empty() && !EndsWith(folder, kBackslash))
        result += kBackslash;
    return result;
}

std::string WithoutBackslash(std::string_view folder)
{
    while (EndsWith(folder, kBackslash))
        folder.remove_suffix(1);
    return std::string(folder);
}

std::string Join(std::string_view folder, std::string_view name)
{
    return WithBackslash(folder).append(name);
}

std::string FolderOf(std::string_view path)
{
    const size_t last = FindLast(path, kBackslash);
    return std::string(path.substr(0, last == npos ? 0 : last + 1));
}

std::string NameOf(std::string_view path)
{
    return std::string(path.substr(FolderOf(path).size()));
}

std::string DriveRootOf(std::string_view path)
{
    return std::string(Left(path, 3));
}

bool IsUnc(std::string_view path)
{
    return path.starts_with("\\\\");
}

bool IsAbsolute(std::string_view path)
{
    const std::string levels = ReplaceAll(path, "/", "\\");
    const bool isDevicePath = levels.starts_with("\\\\.\\");
    return IsUnc(levels) ? !isDevicePath : Find(levels, ":\\") == 1;
}
} // namespace path
