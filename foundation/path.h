// Splitting, joining, searching and case folding of paths and names.
//
// Texts are in the ANSI code page, where the second byte of a character can be a backslash or a letter. Everything here
// goes by whole characters, which std::string's own searches and the C library's case functions do not.
#pragma once

#include <string>
#include <string_view>

namespace path
{
inline constexpr size_t npos = std::string_view::npos;

/// The first occurrence at or after byte `from`, or npos.
size_t Find(std::string_view text, std::string_view wanted, size_t from = 0);
size_t FindLast(std::string_view text, std::string_view wanted);
bool Contains(std::string_view text, std::string_view wanted);
bool EndsWith(std::string_view text, std::string_view ending);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// As many whole characters as fit into `bytes`.
std::string_view Left(std::string_view text, size_t bytes);

/// Keeps the length, so a position found in the result holds for the text too.
std::string ToLower(std::string_view text);
int CompareNoCase(std::string_view left, std::string_view right);
bool EqualsNoCase(std::string_view left, std::string_view right);
bool StartsWithNoCase(std::string_view text, std::string_view start);

/// An empty text stays empty: it never becomes the current drive's root.
std::string WithBackslash(std::string_view folder);
std::string WithoutBackslash(std::string_view folder);
std::string Join(std::string_view folder, std::string_view name);

/// Up to and including the last backslash; empty when there is none.
std::string FolderOf(std::string_view path);
/// After the last backslash; the whole text when there is none.
std::string NameOf(std::string_view path);
/// The first three characters, which are "C:\" for a path on drive C.
std::string DriveRootOf(std::string_view path);
/// Begins with two backslashes.
bool IsUnc(std::string_view path);
/// A drive's root and what follows it, or a share's path; slashes count as backslashes. Anything else would be taken
/// from a current directory, and a device's path names no file.
bool IsAbsolute(std::string_view path);
} // namespace path
