#include "foundation/size_text.h"

#include "foundation/text.h"

namespace
{
constexpr const char* kSizeUnits[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
constexpr int kKilobytes = 1;
constexpr int kTerabytes = 4;
constexpr int kUnitStep = 1024;

std::string KilobytesText(int64_t kilobytes)
{
    auto value = static_cast<float>(kilobytes);
    int unit = kKilobytes;
    for (; value >= kUnitStep && unit < kTerabytes; ++unit)
        value /= kUnitStep;
    return Format("%.2f %s", value, kSizeUnits[unit]);
}
} // namespace

std::string FormatSizeText(uint64_t bytes)
{
    return bytes < kUnitStep ? FormatWholeSizeText(bytes) : KilobytesText(static_cast<int64_t>(bytes / kUnitStep));
}

std::string FormatSizeTextSigned(int64_t bytes)
{
    return bytes < 0 ? KilobytesText(bytes / kUnitStep) : FormatSizeText(bytes);
}

std::string FormatWholeSizeText(uint64_t bytes)
{
    int unit = 0;
    for (; bytes >= kUnitStep; ++unit)
        bytes /= kUnitStep;
    return Format("%d %s", static_cast<int>(bytes), kSizeUnits[unit]);
}

void SetSizeText(uint64_t bytes, HWND window)
{
    SetWindowTextA(window, FormatSizeText(bytes).c_str());
}

void SetSizeTextSigned(int64_t bytes, HWND window)
{
    SetWindowTextA(window, FormatSizeTextSigned(bytes).c_str());
}
