#include "backup/medium/safe_path.h"

#include "foundation/path.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace
{
bool HasForbiddenCharacter(std::string_view text)
{
    constexpr std::array kForbidden = {":", "*", "?", "\"", "<", ">", "|"};
    return std::ranges::any_of(kForbidden, [&](const char* character) { return path::Contains(text, character); });
}

/// Windows drops trailing dots and blanks, so ".. " leads up just as ".." does.
bool IsOnlyDotsAndBlanks(std::string_view level)
{
    return level.find_first_not_of(". ") == std::string_view::npos;
}

/// A device answers to its name in every folder and with every extension, and swallows what is written to it.
bool IsDeviceName(std::string_view level)
{
    std::string stem = path::ToLower(level.substr(0, level.find('.')));
    stem.erase(stem.find_last_not_of(' ') + 1);
    if (stem.starts_with("com") || stem.starts_with("lpt"))
        return stem.size() == sizeof "com1" - 1 && stem.back() >= '1' && stem.back() <= '9';
    return stem == "con" || stem == "prn" || stem == "aux" || stem == "nul" || stem == "conin$" || stem == "conout$";
}

/// Windows drops a lead byte that has no second byte behind it, so that ".." with one at its end still leads up.
bool EndsInWholeCharacter(std::string_view level)
{
    if (level.empty())
        return true;
    const bool lastByteStandsAlone = path::Left(level, level.size() - 1).size() == level.size() - 1;
    return !lastByteStandsAlone || !IsDBCSLeadByte(static_cast<BYTE>(level.back()));
}

/// Windows drops a trailing dot or blank, so that "van.jpg." would be stored as, and over, "van.jpg".
bool EndsInDotOrBlank(std::string_view level)
{
    return level.ends_with('.') || level.ends_with(' ');
}

bool IsOrdinaryName(std::string_view level)
{
    return EndsInWholeCharacter(level) && !IsOnlyDotsAndBlanks(level) && !EndsInDotOrBlank(level) &&
           !IsDeviceName(level);
}
} // namespace

bool StaysInsideFolder(std::string_view relativePath)
{
    if (HasForbiddenCharacter(relativePath))
        return false;

    const std::string levels = path::ReplaceAll(relativePath, "/", "\\");
    std::string_view rest = levels;
    for (size_t end = 0; (end = path::Find(rest, "\\")) != path::npos; rest.remove_prefix(end + 1))
    {
        const std::string_view folder = rest.substr(0, end);
        if (!folder.empty() && folder != "." && !IsOrdinaryName(folder))
            return false;
    }
    return IsOrdinaryName(rest);
}
