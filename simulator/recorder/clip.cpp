/*
 * Converts between a clip and the file name that spells it. Name and RelativePath build the text,
 * and FromPath takes it apart and then builds it again to see whether it was a clip's name at all.
 */
#include "simulator/recorder/clip.h"

#include "foundation/path.h"
#include "foundation/text.h"

#include <iterator>

namespace sim
{
namespace
{
constexpr size_t kTimeDigits = 17;
constexpr size_t kSecondDigits = 14;

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}
} // namespace

KL_SystemTime At(std::string_view text)
{
    std::string digits;
    std::ranges::copy_if(text, std::back_inserter(digits), IsDigit);
    // Pads or cuts to 17 digits: "2021-04-09 10:05" gives 202104091005 and becomes
    // 20210409100500000.
    digits.resize(kTimeDigits, '0');
    return KL_SystemTime(digits);
}

KL_SystemTime Clip::End() const
{
    KL_SystemTime end = start;
    end.Add_MilliSec(milliseconds);
    return end;
}

std::string Clip::Name() const
{
    KL_SystemTime named = start;
    // The camera takes the place of the milliseconds, which has room for 0 to 999; the start's own
    // milliseconds are lost.
    named.Set_MilliSec(camera);
    return named.To_String();
}

std::string Clip::RelativePath() const
{
    const bool audio = kind == FileKind::Audio;
    return Format("%s%02d\\%u\\%s%s.%s", audio ? "Aud" : "Cam", camera, start.Get_Date_Key(),
                  daylightSaving ? "KLDST" : "Event", Name().c_str(), audio ? "wav" : "avi");
}

std::optional<Clip> Clip::FromPath(std::string_view file)
{
    // "KLDST" is just as long, so the digits begin at the same place in both forms.
    constexpr size_t kPrefixLength = std::string_view("Event").size();
    const std::string name = path::ToLower(path::NameOf(file));
    if (name.size() < kPrefixLength + kTimeDigits)
        return {};

    const std::string digits = name.substr(kPrefixLength, kTimeDigits);
    const Clip clip{.camera = LeadingNumber(digits.substr(kSecondDigits)),
                    .start = At(digits.substr(0, kSecondDigits)),
                    .kind = name.ends_with(".wav") ? FileKind::Audio : FileKind::Video,
                    .daylightSaving = name.starts_with("kldst")};
    // Rejects a wrong prefix, ending or digit in one comparison. Duration, state and size are not
    // in the name and keep their defaults.
    if (!path::EqualsNoCase(path::NameOf(clip.RelativePath()), name))
        return {};
    return clip;
}
} // namespace sim
