// The file types that a file picker offers, and the rule that a name carries the extension of the selected one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the picker has to do about the name in its name box.
struct NameChange
{
    std::string listPattern; ///< when not empty, the files to list first
    std::string name;
};

class FileTypes
{
public:
    /// The filter has the form "description|pattern|description|pattern|". The first type is selected.
    explicit FileTypes(std::string_view filter);

    /// The filter in the common dialog's form; empty without any type.
    const std::string& Filter() const { return m_filter; }

    int Selected() const { return m_selected; }
    void Select(int index) { m_selected = index; }

    /// The name or path with the selected extension, added or in place of its own. A type whose pattern stands for
    /// several extensions, such as "*.*", leaves every name as it is.
    std::string Complete(std::string_view name) const;
    /// As Complete, but a name without an extension stays without.
    std::string ReplaceExtension(std::string_view name) const;

    /// A name with the extension of another type selects that type. Nothing when the name can stay.
    std::optional<NameChange> Follow(std::string_view name);

private:
    /// -1 when there is none.
    int FindExt(std::string_view extension) const;
    std::string SelectedExtension() const;

    std::string m_filter;
    std::vector<std::string> m_extensions; ///< in lower case; empty for a type without a single one
    int m_selected = 0;
};
