// A window object of the host's application framework, as it is passed across the boundary.
#pragma once

#include <windows.h>

#include <cstddef>

/// Holds nothing but the handle, so whoever relies on more of the framework fails.
struct WindowObject
{
    std::byte unknown[32] = {};
    HWND handle = nullptr;
};
