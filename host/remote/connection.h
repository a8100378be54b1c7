// Connections to remote recorders: what can be asked about one, and an owner for those that the module makes itself.
#pragma once

#include "host/remote/connection_blocks.h"

#include <utility>

bool IsConnectionAlive(uint32_t server);
uint32_t ServerVersion(uint32_t server);
/// The password in it is in plain text.
KL_FailLogEntry DescribeConnection(uint32_t server);

class UniqueConnection
{
public:
    /// Blocks while it connects. Test the result.
    explicit UniqueConnection(const KL_FailLogEntry& description);
    UniqueConnection(UniqueConnection&& other) noexcept : m_server(std::exchange(other.m_server, 0)) {}
    ~UniqueConnection();

    UniqueConnection& operator=(UniqueConnection other) noexcept
    {
        std::swap(m_server, other.m_server);
        return *this;
    }

    explicit operator bool() const { return m_server != 0; }
    /// The server value.
    uint32_t Get() const { return m_server; }

private:
    uint32_t m_server = 0;
};
