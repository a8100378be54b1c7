// One move-only owner for each kind of Windows handle, so that nothing is cleaned up by hand.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <utility>

/// Owns a handle that `Close` releases. Null and INVALID_HANDLE_VALUE both mean "none" and are kept as null.
template <typename Handle, auto Close>
class Owner
{
public:
    Owner() = default;
    explicit Owner(Handle handle) : m_handle(static_cast<void*>(handle) == INVALID_HANDLE_VALUE ? nullptr : handle) {}
    Owner(Owner&& other) noexcept : m_handle(other.Release()) {}

    ~Owner()
    {
        if (m_handle)
            Close(m_handle);
    }

    Owner& operator=(Owner&& other) noexcept
    {
        Owner previous(std::exchange(m_handle, other.Release()));
        return *this;
    }

    explicit operator bool() const { return m_handle != nullptr; }
    Handle Get() const { return m_handle; }

    /// Gives the handle up without closing it.
    Handle Release() { return std::exchange(m_handle, nullptr); }

    void Reset(Handle handle = nullptr) { *this = Owner(handle); }

    /// For calls that answer through an out parameter.
    Handle* Put()
    {
        Reset();
        return &m_handle;
    }

private:
    Handle m_handle = nullptr;
};

// The address of an imported function is no constant, so each closer goes through a function of our own.
namespace closers
{
// clang-format off
inline void Kernel(HANDLE handle) { CloseHandle(handle); }
inline void Search(HANDLE handle) { FindClose(handle); }
inline void Library(HMODULE handle) { FreeLibrary(handle); }
inline void Key(HKEY handle) { RegCloseKey(handle); }
inline void Memory(HGLOBAL handle) { GlobalFree(handle); }
inline void Gdi(HGDIOBJ handle) { DeleteObject(handle); }
inline void MemoryDC(HDC handle) { DeleteDC(handle); }
inline void Icon(HICON handle) { DestroyIcon(handle); }
inline void Menu(HMENU handle) { DestroyMenu(handle); }
inline void Images(HIMAGELIST handle) { ImageList_Destroy(handle); }
inline void Hook(HHOOK handle) { UnhookWindowsHookEx(handle); }
// clang-format on
} // namespace closers

using UniqueHandle = Owner<HANDLE, closers::Kernel>;
using UniqueSearch = Owner<HANDLE, closers::Search>;
using UniqueLibrary = Owner<HMODULE, closers::Library>;
using UniqueKey = Owner<HKEY, closers::Key>;
using UniqueGlobal = Owner<HGLOBAL, closers::Memory>;
using UniqueFont = Owner<HFONT, closers::Gdi>;
using UniqueBrush = Owner<HBRUSH, closers::Gdi>;
using UniqueBitmap = Owner<HBITMAP, closers::Gdi>;
using UniqueMemoryDC = Owner<HDC, closers::MemoryDC>;
using UniqueIcon = Owner<HICON, closers::Icon>;
using UniqueMenu = Owner<HMENU, closers::Menu>;
using UniqueImageList = Owner<HIMAGELIST, closers::Images>;
using UniqueHook = Owner<HHOOK, closers::Hook>;

/// Runs an action when the scope is left, however it is left.
template <typename Action>
class [[nodiscard]] ScopeExit
{
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { m_action(); }

private:
    Action m_action;
};

/// An export of a loaded library as a pointer to `Function`; null when the library or the export is missing.
template <typename Function>
Function* FindExport(HMODULE library, const char* name)
{
    return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}
