// The current directory belongs to the host's whole process: whoever changes it puts it back.
#pragma once

#include <string>

/// Empty when Windows cannot tell it.
std::string CurrentDirectory();

/// Makes a folder the current directory for a scope. As a temporary, it tests whether the folder can be entered.
class [[nodiscard]] ChangeCurrentDirectory
{
public:
    explicit ChangeCurrentDirectory(const std::string& folder);
    ChangeCurrentDirectory(const ChangeCurrentDirectory&) = delete;
    ChangeCurrentDirectory& operator=(const ChangeCurrentDirectory&) = delete;
    ~ChangeCurrentDirectory();

    explicit operator bool() const { return m_entered; }

private:
    std::string m_previous;
    bool m_entered;
};
