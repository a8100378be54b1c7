#include "foundation/dialogs/file_types.h"

#include "foundation/path.h"

#include <algorithm>

namespace
{
/// The dot before the extension; one in a folder's name does not count.
size_t FindDot(std::string_view name)
{
    const size_t dot = path::FindLast(name, ".");
    return dot != path::npos && dot >= path::FolderOf(name).size() ? dot : path::npos;
}

std::string ExtensionOfPattern(std::string_view pattern)
{
    constexpr std::string_view kNotInAnExtension = "*?;. \t\n\\/:\"<>";
    const size_t dot = path::Find(pattern, ".");
    const std::string_view extension = dot == path::npos ? pattern : pattern.substr(dot + 1);
    const auto occurs = [extension](const char& sign) { return path::Contains(extension, {&sign, 1}); };
    return std::ranges::any_of(kNotInAnExtension, occurs) ? std::string() : path::ToLower(extension);
}
} // namespace

FileTypes::FileTypes(std::string_view filter)
{
    for (;;)
    {
        const size_t middle = path::Find(filter, "|");
        const size_t end = middle == path::npos ? path::npos : path::Find(filter, "|", middle + 1);
        if (end == path::npos)
            return;
        const std::string_view pattern = filter.substr(middle + 1, end - middle - 1);
        m_filter.append(filter.substr(0, middle)).append(1, '\0').append(pattern).append(1, '\0');
        m_extensions.push_back(ExtensionOfPattern(pattern));
        filter.remove_prefix(end + 1);
    }
}

std::string FileTypes::Complete(std::string_view name) const
{
    const bool lacksExtension = FindDot(name) == path::npos && !path::NameOf(name).empty();
    return ReplaceExtension(std::string(name) + (lacksExtension && !SelectedExtension().empty() ? "." : ""));
}

std::string FileTypes::ReplaceExtension(std::string_view name) const
{
    const size_t dot = FindDot(name);
    const std::string extension = SelectedExtension();
    if (dot == path::npos || extension.empty() || path::EqualsNoCase(name.substr(dot + 1), extension))
        return std::string(name);
    return std::string(name.substr(0, dot + 1)) + extension;
}

std::optional<NameChange> FileTypes::Follow(std::string_view name)
{
    const bool asksForList = name == "*" || name == "*.";
    const std::string replaced = asksForList ? Complete(name) : ReplaceExtension(name);
    if (replaced == name)
        return std::nullopt;
    if (asksForList)
        return NameChange{replaced, replaced};

    const size_t afterDot = FindDot(name) + 1;
    const std::string typed = path::ToLower(name.substr(afterDot));
    const int other = FindExt(typed);
    if (other < 0)
        return NameChange{{}, replaced};
    m_selected = other;
    return NameChange{"*." + typed, std::string(name.substr(0, afterDot)) + typed};
}

int FileTypes::FindExt(std::string_view extension) const
{
    const auto found = std::ranges::find(m_extensions, extension);
    return extension.empty() || found == m_extensions.end() ? -1 : static_cast<int>(found - m_extensions.begin());
}

std::string FileTypes::SelectedExtension() const
{
    return static_cast<size_t>(m_selected) < m_extensions.size() ? m_extensions[m_selected] : std::string();
}
