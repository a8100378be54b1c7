// A record of the calls that a fake has had, as lines such as "Open_Day 20210409 0".
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

class CallLog
{
public:
    /// Takes texts, numbers and enumerators.
    template <typename... Arguments>
    void Note(std::string call, const Arguments&... arguments)
    {
        (call.append(" ").append(Text(arguments)), ...);
        m_calls.push_back(std::move(call));
    }

    /// The calls since the last time, or those of them that begin with a text.
    std::vector<std::string> TakeCalls(std::string_view start = {})
    {
        std::erase_if(m_calls, [start](const std::string& call) { return !call.starts_with(start); });
        return std::exchange(m_calls, {});
    }

private:
    template <typename Argument>
    static std::string Text(const Argument& argument)
    {
        if constexpr (std::is_convertible_v<Argument, std::string_view>)
            return std::string(argument);
        else
            return std::to_string(static_cast<long long>(argument));
    }

    std::vector<std::string> m_calls;
};
