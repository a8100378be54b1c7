#include "framework/controls.h"

#include "framework/application.h"

void Picture::SetIcon(UINT iconId) const
{
    Send(STM_SETICON, LoadIconA(ModuleInstance(), MAKEINTRESOURCEA(iconId)));
}

std::optional<SYSTEMTIME> DateTimePicker::Value() const
{
    SYSTEMTIME time{};
    if (!Exists() || Send(DTM_GETSYSTEMTIME, 0, &time) != GDT_VALID)
        return std::nullopt;
    return time;
}

void Animation::Start(UINT aviId) const
{
    KeepLeftToRight();
    if (Send(ACM_OPENA, ModuleInstance(), MAKEINTRESOURCEA(aviId)))
        Play();
}

void Animation::Play() const
{
    constexpr int kForEver = -1;
    constexpr WORD kLastFrame = 0xFFFF;
    Send(ACM_PLAY, kForEver, MAKELPARAM(0, kLastFrame));
}
