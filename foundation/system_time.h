// Local wall-clock times with millisecond resolution, and spans of them. No time zone is known anywhere.
#pragma once

#include <windows.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// A SYSTEMTIME, and passed as one in records. All zero is the empty value; the weekday never counts.
///
/// Its compact text is the 17 digits YYYYMMDDhhmmssmmm, which sort as the times do; its day key is the number yyyymmdd.
struct KL_SystemTime : SYSTEMTIME
{
    KL_SystemTime() : SYSTEMTIME{} {}
    KL_SystemTime(const SYSTEMTIME& time) : SYSTEMTIME(time) {}
    explicit KL_SystemTime(std::string_view text) : SYSTEMTIME{} { Get_Time(text, this); }

    static KL_SystemTime Now();

    /// Reads YYYYMMDD, hhmmssmmm (on 1 January 2000), YYYYMMDDhhmmss or the compact text, going by the length alone.
    /// Any other length gives the empty value.
    static void Get_Time(std::string_view text, SYSTEMTIME* out);

    void Clear() { *this = {}; }
    void Get_Local_Time() { GetLocalTime(this); }

    bool Is_Empty() const { return Is_Date_Empty() && Is_Time_Empty(); }
    bool Is_Date_Empty() const { return (wYear | wMonth | wDay) == 0; }
    bool Is_Time_Empty() const { return (wHour | wMinute | wSecond | wMilliseconds) == 0; }

    bool operator==(const KL_SystemTime& other) const { return std::is_eq(*this <=> other); }
    std::strong_ordering operator<=>(const KL_SystemTime& other) const;
    /// Compares the compact text with `text` as strings; a null text is neither before nor after.
    std::partial_ordering operator<=>(const char* text) const;

    uint32_t Get_Date_Key() const { return wYear * 10000 + wMonth * 100 + wDay; }
    void Set_Date(uint32_t dayKey);
    void Copy_Date(const KL_SystemTime& other);
    void Set_Time(WORD hour, WORD minute, WORD second, WORD milliseconds);
    void Copy_Time(const KL_SystemTime& other);
    void Set_MilliSec(WORD milliseconds) { wMilliseconds = milliseconds; }

    // A value without a date is a clock face: it goes round and stays without one. An impossible date is logged and
    // left as it is.
    void Add_Day(int count) { Move(count * kDay, "Add_Day"); }
    void Add_Minute(int count) { Move(count * kMinute, "Add_Minute"); }
    void Add_Second(int count) { Move(count * kSecond, "Add_Second"); }
    void Add_MilliSec(int count) { Move(count, "Add_Second"); }
    void Sub_Day(int count) { Move(count * -kDay, "Sub_Day"); }
    void Sub_Minute(int count) { Move(count * -kMinute, "Sub_Minute"); }
    void Sub_Second(int count) { Move(count * -kSecond, "Sub_Second"); }
    void Sub_MilliSec(int count) { Move(-int64_t{count}, "Sub_Second"); }

    /// This minus the other.
    int64_t Diff_MilliSec(const KL_SystemTime& other) const { return ToMilliSec() - other.ToMilliSec(); }
    int64_t Diff_MilliSec(std::string_view text) const { return Diff_MilliSec(KL_SystemTime(text)); }

    std::string To_String() const;

    /// Y, M, D, H, m and S are the zero-padded fields, O and o the user's short date and 24-hour time (with dashes for
    /// digits when the value is empty); any other character stands for itself.
    std::string Get_Format_String(std::string_view pattern) const;

    static constexpr int64_t kSecond = 1000;
    static constexpr int64_t kMinute = 60 * kSecond;
    static constexpr int64_t kHour = 60 * kMinute;
    static constexpr int64_t kDay = 24 * kHour;

private:
    int64_t ToMilliSec() const;
    void Move(int64_t milliseconds, const char* operation);
};
static_assert(sizeof(KL_SystemTime) == 16);

/// Both ends are inclusive.
struct MediaSpan
{
    KL_SystemTime start;
    KL_SystemTime end;

    bool operator==(const MediaSpan& other) const = default;

    void Set(const KL_SystemTime& from, const KL_SystemTime& to) { *this = {from, to}; }
    void Clear() { *this = {}; }

    bool Is_Empty() const { return start.Is_Empty() || end.Is_Empty(); }
    /// The same two times, the earlier first.
    MediaSpan InOrder() const { return end < start ? MediaSpan{end, start} : *this; }
    bool Contains(const KL_SystemTime& time) const { return start <= time && time <= end; }

    bool Is_Overlap(const MediaSpan& other) const
    {
        return Contains(other.start) || other.Contains(start) || Contains(other.end) || other.Contains(end);
    }
};
static_assert(sizeof(MediaSpan) == 32 && offsetof(MediaSpan, end) == 16);
