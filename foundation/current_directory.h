// The current directory belongs to the host's whole process: whoever changes it puts it back.
#pragma once

#include <string>

/// Empty when Windows cannot tell it. A character that the code page lacks becomes the system's default character.
std::string CurrentDirectory();

/// Puts the current directory back at the end of the scope. It is kept in wide characters, so a folder of any length,
/// whose name the code page cannot write, comes back too.
class [[nodiscard]] KeepCurrentDirectory
{
public:
    KeepCurrentDirectory();
    KeepCurrentDirectory(const KeepCurrentDirectory&) = delete;
    KeepCurrentDirectory& operator=(const KeepCurrentDirectory&) = delete;
    ~KeepCurrentDirectory();

private:
    std::wstring m_kept;
};

/// Makes a folder the current directory for a scope. As a temporary, it tests whether the folder can be entered.
class [[nodiscard]] ChangeCurrentDirectory
{
public:
    explicit ChangeCurrentDirectory(const std::string& folder);

    explicit operator bool() const { return m_entered; }

private:
    KeepCurrentDirectory m_kept;
    bool m_entered;
};
