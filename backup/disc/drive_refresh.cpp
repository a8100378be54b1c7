/*
 * Counts overlapping pauses and remembers whether a refresh message came during one. When the last
 * pause ends, the timer is armed again and a message that was held back is posted once.
 */
#include "backup/disc/drive_refresh.h"

void DriveRefresh::Arm()
{
    constexpr uint64_t kDelay = 60'000;
    m_dialog.Start_Timer(kDelay);
}

bool DriveRefresh::Admit()
{
    m_waiting = m_pauses > 0;
    return !m_waiting;
}

DriveRefresh::Pause::Pause(DriveRefresh& refresh) : m_refresh(refresh)
{
    ++m_refresh.m_pauses;
    m_refresh.m_dialog.Cancel_Timer();
}

DriveRefresh::Pause::~Pause()
{
    if (--m_refresh.m_pauses > 0)
        return;
    m_refresh.Arm();
    if (std::exchange(m_refresh.m_waiting, false))
        m_refresh.m_dialog.Post(kMessage);
}
