// A context menu: the first sub-menu of a menu resource.
#pragma once

#include "framework/application.h"
#include "framework/handles.h"

class PopupMenu
{
public:
    explicit PopupMenu(UINT menuId) : m_bar(LoadMenuA(ModuleInstance(), MAKEINTRESOURCEA(menuId))) {}

    HMENU Handle() const { return GetSubMenu(m_bar.Get(), 0); }
    void Enable(UINT command, bool enable) const { EnableMenuItem(Handle(), command, enable ? MF_ENABLED : MF_GRAYED); }

    /// The chosen command, or 0. The owner hears nothing of it.
    UINT TrackAtCursor(HWND owner) const
    {
        POINT at{};
        GetCursorPos(&at);
        return TrackPopupMenu(Handle(), TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, owner, nullptr);
    }

private:
    UniqueMenu m_bar;
};
