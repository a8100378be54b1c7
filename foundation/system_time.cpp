#include "foundation/system_time.h"

#include "foundation/path.h"
#include "foundation/trace.h"

#include <chrono>
#include <tuple>

namespace
{
namespace chrono = std::chrono;

chrono::year_month_day DateOf(const SYSTEMTIME& time)
{
    return {chrono::year(time.wYear), chrono::month(time.wMonth), chrono::day(time.wDay)};
}

WORD ReadField(std::string_view text, size_t at, size_t digits)
{
    return static_cast<WORD>(LeadingNumber(text.substr(std::min(at, text.size()), digits)));
}

void WriteField(std::string& text, unsigned value, size_t digits)
{
    const std::string number = std::to_string(value);
    text.append(digits - std::min(digits, number.size()), '0').append(number);
}

std::string LocaleText(const KL_SystemTime& time, bool date)
{
    // An empty value keeps the locale's shape: a time made of twos and zeros is formatted and its digits struck out.
    const KL_SystemTime shown = time.Is_Empty() ? KL_SystemTime("22220202020202002") : time;
    char text[MAX_PATH] = "";
    if (date)
        GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &shown, nullptr, text, sizeof text);
    else
        GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOTIMEMARKER | TIME_FORCE24HOURFORMAT, &shown, nullptr, text,
                       sizeof text);
    return time.Is_Empty() ? path::ReplaceAll(path::ReplaceAll(text, "2", "-"), "0", "-") : text;
}
} // namespace

KL_SystemTime KL_SystemTime::Now()
{
    KL_SystemTime now;
    now.Get_Local_Time();
    return now;
}

void KL_SystemTime::Get_Time(std::string_view text, SYSTEMTIME* out)
{
    *out = {};
    if (text.empty())
        DebugTrace("$$$ [ 235-KL_SystemTime ] Get_Time - %s !\n", text.data() ? "Empty" : "NULL");

    if (text.size() == 9)
        return Get_Time("20000101" + std::string(text), out);
    if (text.size() != 8 && text.size() != 14 && text.size() != 17)
        return;
    out->wYear = ReadField(text, 0, 4);
    out->wMonth = ReadField(text, 4, 2);
    out->wDay = ReadField(text, 6, 2);
    out->wHour = ReadField(text, 8, 2);
    out->wMinute = ReadField(text, 10, 2);
    out->wSecond = ReadField(text, 12, 2);
    out->wMilliseconds = ReadField(text, 14, 3);
}

std::strong_ordering KL_SystemTime::operator<=>(const KL_SystemTime& other) const
{
    const auto fields = [](const SYSTEMTIME& time) {
        return std::tie(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, time.wMilliseconds);
    };
    return fields(*this) <=> fields(other);
}

std::partial_ordering KL_SystemTime::operator<=>(const char* text) const
{
    if (!text)
        return std::partial_ordering::unordered;
    return To_String() <=> text;
}

void KL_SystemTime::Set_Date(uint32_t dayKey)
{
    wYear = static_cast<WORD>(dayKey / 10000);
    wMonth = static_cast<WORD>(dayKey / 100 % 100);
    wDay = static_cast<WORD>(dayKey % 100);
    wDayOfWeek = 0;
}

void KL_SystemTime::Copy_Date(const KL_SystemTime& other)
{
    Set_Date(other.Get_Date_Key());
}

void KL_SystemTime::Set_Time(WORD hour, WORD minute, WORD second, WORD milliseconds)
{
    wHour = hour;
    wMinute = minute;
    wSecond = second;
    wMilliseconds = milliseconds;
}

void KL_SystemTime::Copy_Time(const KL_SystemTime& other)
{
    Set_Time(other.wHour, other.wMinute, other.wSecond, other.wMilliseconds);
}

std::string KL_SystemTime::To_String() const
{
    std::string text = Get_Format_String("YMDHmS");
    WriteField(text, wMilliseconds, 3);
    return text;
}

std::string KL_SystemTime::Get_Format_String(std::string_view pattern) const
{
    constexpr std::string_view kFieldLetters = "YMDHmS";
    const WORD fields[] = {wYear, wMonth, wDay, wHour, wMinute, wSecond};

    std::string text;
    for (const char letter : pattern)
    {
        if (const size_t field = kFieldLetters.find(letter); field != std::string_view::npos)
            WriteField(text, fields[field], letter == 'Y' ? 4 : 2);
        else if (letter == 'O' || letter == 'o')
            text += LocaleText(*this, letter == 'O');
        else
            text += letter;
    }
    return text;
}

int64_t KL_SystemTime::ToMilliSec() const
{
    const int64_t days = chrono::sys_days(DateOf(*this)).time_since_epoch().count();
    return days * kDay + wHour * kHour + wMinute * kMinute + wSecond * kSecond + wMilliseconds;
}

void KL_SystemTime::Move(int64_t milliseconds, const char* operation)
{
    if (!Is_Date_Empty() && !DateOf(*this).ok())
        return DebugTrace("$$$ [ 235-KL_SystemTime ] %s - Error !", operation);

    const chrono::sys_time<chrono::milliseconds> moved{chrono::milliseconds(ToMilliSec() + milliseconds)};
    const chrono::sys_days day = chrono::floor<chrono::days>(moved);
    const int64_t ofDay = (moved - day).count();
    Set_Time(ofDay / kHour, ofDay % kHour / kMinute, ofDay % kMinute / kSecond, ofDay % kSecond);
    if (Is_Date_Empty())
        return;

    const chrono::year_month_day date(day);
    wYear = static_cast<int>(date.year());
    wMonth = static_cast<unsigned>(date.month());
    wDay = static_cast<unsigned>(date.day());
    wDayOfWeek = chrono::weekday(day).c_encoding();
}
