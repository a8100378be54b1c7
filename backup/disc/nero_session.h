// The process's one session with the burning SDK. All of it runs on the host's user-interface thread.
//
// Nothing is shown or logged: a session that does not come up is simply not ready, and callers take another route.
#pragma once

#include <functional>

class Dialog;

/// `owner` is the dialog that will shut the session down when it closes; it may be null.
void NeroStartup(Dialog* owner);
/// Creates the two COM objects of a ready session. Without them the session is shut down.
void NeroSetupCom(const char* languageCode);
/// Ends the session in whatever state it is, unless it is pinned.
void NeroShutdown();
/// As the process ends: the session is left to the system. Its COM objects and apartment belong to a thread that may be
/// gone, and the SDK's libraries have been shut down.
void AbandonNeroSession();

bool IsNeroReady();
const Dialog* NeroOwner();

/// Kept by whoever holds what the SDK handed out for as long as the session is up, whoever ends it: `giveBack` is
/// called before the session ends, while it can still be given back.
class [[nodiscard]] NeroSessionWatch
{
public:
    explicit NeroSessionWatch(std::function<void()> giveBack);
    NeroSessionWatch(const NeroSessionWatch&) = delete;
    NeroSessionWatch& operator=(const NeroSessionWatch&) = delete;
    ~NeroSessionWatch();

    void GiveBack() const { m_giveBack(); }

private:
    std::function<void()> m_giveBack;
};

/// Held by whoever has the SDK's code on the stack, or its records in hand, while messages are dispatched: a command
/// that the host issues from one of those must not unload the library.
class [[nodiscard]] NeroSessionPin
{
public:
    NeroSessionPin();
    NeroSessionPin(const NeroSessionPin&) = delete;
    NeroSessionPin& operator=(const NeroSessionPin&) = delete;
    ~NeroSessionPin();
};
