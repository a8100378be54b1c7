// A window whose messages pass through an object of ours.
#pragma once

#include "framework/window_ref.h"

#include <functional>
#include <vector>

/// Where a window object keeps its handle. MFC 9 is understood to keep it there; that is untried against a real host.
inline constexpr size_t kWindowHandleOffset = 32;

/// The handle in a window object of the host, of which nothing else is ever read. Null for a null object.
HWND HandleOfHostWindow(const void* windowObject);

/// Fills the start of a Window, so that the host and the sibling libraries find our handle where they find their own.
class WindowObjectHead
{
public:
    virtual ~WindowObjectHead() = default;

private:
    [[maybe_unused]] char m_unused[kWindowHandleOffset - sizeof(void*)] = {};
};

/// A class maps the messages that it wants in its constructor; the last mapping of a message wins. A handler may leave
/// out its parameters and its result, which is then 0.
class Window : public WindowObjectHead, public WindowRef
{
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    /// Lets go of the window without destroying it.
    ~Window() override { Detach(); }

    /// Takes over an existing window of this thread until that is destroyed.
    void Attach(HWND window);
    void DestroyWindow();

    /// Null for a window that is not attached to an object of this module.
    static Window* FromHandle(HWND window);

protected:
    virtual void OnAttached() {}
    // A parent hands these two back to the control that they are about.
    virtual void DrawItem(const DRAWITEMSTRUCT&) {}
    /// Null leaves the colours to the parent.
    virtual HBRUSH CtlColor(HDC) { return nullptr; }

    /// What the window would do with a message if it were not attached.
    LRESULT Default(UINT message, WPARAM first, LPARAM second) const;

    template <typename First, typename Second, typename Handler>
    void MapMessage(Message<First, Second> message, Handler handler)
    {
        Map({message.id}, [handler](WPARAM first, LPARAM second) {
            return Invoke(handler, ParameterCast<First>(first), ParameterCast<Second>(second));
        });
    }

    template <typename Handler>
    void MapMessage(UINT message, Handler handler)
    {
        MapMessage(Message<>{message}, handler);
    }

    template <typename Handler>
    void MapCommand(int control, UINT code, Handler handler)
    {
        Map({WM_COMMAND, control, code}, [handler](WPARAM, LPARAM) { return Invoke(handler); });
    }

    /// For buttons, and for statics with SS_NOTIFY.
    template <typename Handler>
    void MapClick(int control, Handler handler)
    {
        MapCommand(control, BN_CLICKED, handler);
    }

    template <typename Block = NMHDR, typename Handler>
    void MapNotify(int control, UINT code, Handler handler)
    {
        Map({WM_NOTIFY, control, code},
            [handler](WPARAM, LPARAM block) { return Invoke(handler, *reinterpret_cast<Block*>(block)); });
    }

private:
    struct Key
    {
        UINT message;
        int control = 0;
        UINT code = 0;

        bool operator==(const Key&) const = default;
    };
    using RawHandler = std::function<LRESULT(WPARAM, LPARAM)>;

    template <typename Handler, typename... Arguments>
    static LRESULT Invoke(const Handler& handler, Arguments&&... arguments)
    {
        if constexpr (sizeof...(Arguments) > 0 && std::is_invocable_v<Handler>)
            return Invoke(handler);
        else if constexpr (std::is_void_v<std::invoke_result_t<Handler, Arguments...>>)
            return handler(std::forward<Arguments>(arguments)...), 0;
        else
            return handler(std::forward<Arguments>(arguments)...);
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM first, LPARAM second);
    LRESULT Dispatch(UINT message, WPARAM first, LPARAM second);
    RawHandler FindHandler(const Key& key) const;
    void Map(const Key& key, RawHandler handler) { m_map.emplace(m_map.begin(), key, std::move(handler)); }
    void Detach();

    WNDPROC m_defaultProcedure = nullptr;
    std::vector<std::pair<Key, RawHandler>> m_map;
};
