/*
 * Keeps the process's single SDK session in g_session. NeroStartup connects the library, checks
 * its version and initialises it; NeroSetupCom then adds the COM objects, of which the callback
 * handler answers the SDK's questions. NeroShutdown undoes this in reverse, after each watch has
 * given back what it holds, and does nothing while a pin is held. Calls into the SDK during
 * startup and shutdown run through Survives, so that an error there does not reach the host.
 */
#include "backup/disc/nero_session.h"

#include "backup/disc/nero_glue.h"
#include "foundation/records/nero_components.h"
#include "framework/com.h"
#include "framework/dialog.h"
#include "framework/exception_guard.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
constexpr uint32_t kOldestApiVersion = 6601;
constexpr int kNoAnswer = -1;

// Members are destroyed in reverse order, so the COM objects must stay declared after the
// apartment that they need.
struct NeroSession
{
    bool ready = false;
    bool glueConnected = false;
    bool initDone = false; ///< NeroDone is due
    Dialog* owner = nullptr;
    std::unique_ptr<ComApartment> apartment; ///< the host need not have initialised COM
    ComPtr<INeroClientSetup> clientSetup;
    ComPtr<INeroCallbackHandler> callbackHandler;
};

NeroSession g_session;
int g_pins = 0;
std::vector<const NeroSessionWatch*> g_watches;

// The SDK calls this while it works, which keeps the windows alive during a blocking burn. The
// peek leaves the message in the queue, so PumpMessage is entered only when there is one to take.
// The answer is TRUE only when the callback handler asks for an abort.
BOOL __cdecl NeroIdleCallback(void*)
{
    return ContainExceptions("NeroIdleCallback", [] {
        for (MSG waiting; PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE) && Dialog::PumpMessage();)
        {
        }
        BOOL abort = FALSE;
        if (g_session.callbackHandler)
            g_session.callbackHandler->QueryAbort(&abort);
        return abort;
    });
}

int __cdecl NeroUserDialogCallback(void* owner, int type, void* data)
{
    int answer = kNoAnswer;
    // The answer of a failed call is dropped. Without an owner there is nobody to ask, which also
    // gives -1.
    if (!owner || !g_session.callbackHandler ||
        FAILED(g_session.callbackHandler->AnswerUserDialog(type, data, &answer)))
        return kNoAnswer;
    return answer;
}

// Static, as the SDK gets its address. NeroStartup fills in the two user data fields.
NeroSettings g_settings{.filesPath = "NeroFiles",
                        .vendor = "Ahead",
                        .software = "Nero - Burning Rom",
                        .languageFile = "Nero.txt",
                        .onIdle = NeroIdleCallback,
                        .idleUserData = nullptr,
                        .onUserDialog = NeroUserDialogCallback,
                        .dialogUserData = nullptr,
                        .overburn = FALSE,
                        .overburnSize = 0};

bool Survives(const std::function<void()>& call)
{
    return RunGuarded(call, Catching::AllErrors);
}
} // namespace

void NeroStartup(Dialog* owner)
{
    g_session = {};
    Survives([] { g_session.glueConnected = CallNeroAPIGlueConnect(); });

    uint32_t apiVersion = 0;
    if (!g_session.glueConnected || !Survives([&] { apiVersion = CallNeroGetAPIVersion(); }))
        return;
    // Initialisation has not run yet, so this only unloads the library and does not call NeroDone.
    if (apiVersion < kOldestApiVersion)
        return NeroShutdown();

    g_session.owner = owner;
    // Set before NeroInit, since the callbacks receive these pointers.
    g_settings.idleUserData = owner;
    g_settings.dialogUserData = owner;

    NeroInitResult result{};
    const bool answered = Survives([&] { result = CallNeroInit(g_settings); });
    // Whoever initialised the SDK before us also ends it.
    const bool borrowed = answered && result == NeroInitResult::AlreadyInitialised;
    // NeroDone is due even when NeroInit failed or did not answer; only a borrowed session is left
    // running for its first user.
    g_session.initDone = !borrowed;
    g_session.ready = borrowed || (answered && result == NeroInitResult::Done);
    if (!g_session.ready)
        NeroShutdown();
}

void NeroSetupCom(const char* languageCode)
{
    // Calling this again is harmless: an existing callback handler means that the work is done.
    if (!g_session.ready || g_session.callbackHandler)
        return;

    g_session.apartment = std::make_unique<ComApartment>();
    if (g_session.clientSetup.Create(INeroClientSetup::kClass, INeroClientSetup::kInterface))
    {
        g_session.clientSetup->SetLanguage(languageCode);
        g_session.clientSetup->SetNeroModule(GetNeroAPIModule());
        g_session.clientSetup->SetClientName("KLBackup");
        g_session.callbackHandler.Create(INeroCallbackHandler::kClass, INeroCallbackHandler::kInterface);
    }
    if (!g_session.callbackHandler)
        NeroShutdown();
}

void NeroShutdown()
{
    // The request is dropped, not postponed: releasing the last pin does not end the session, so
    // somebody has to ask again.
    if (g_pins > 0)
        return;
    // A watch may go while the others give back.
    for (const NeroSessionWatch* watch : std::vector(g_watches))
    {
        // The loop runs over a copy, whose pointers may have gone stale, so each is looked up in
        // the live list before it is used.
        if (std::ranges::find(g_watches, watch) != g_watches.end())
            watch->GiveBack();
    }
    if (g_session.glueConnected)
    {
        Survives([] {
            // The COM objects go while the library they were given is still loaded, and the
            // unloading comes last.
            g_session.callbackHandler.Reset();
            g_session.clientSetup.Reset();
            CallNeroClearErrors();
            if (g_session.initDone)
                CallNeroDone();
            CallNeroAPIGlueDone();
        });
    }
    // Destroyed as a whole, so that any COM object still held goes before its apartment.
    const NeroSession ended = std::exchange(g_session, {});
}

void AbandonNeroSession()
{
    // The session moves to the heap and is deliberately never deleted, so no destructor runs. The
    // g_session left behind is empty and has nothing to release.
    std::ignore = std::make_unique<NeroSession>(std::exchange(g_session, {})).release();
}

bool IsNeroReady()
{
    return g_session.ready;
}

const Dialog* NeroOwner()
{
    return g_session.owner;
}

NeroSessionWatch::NeroSessionWatch(std::function<void()> giveBack) : m_giveBack(std::move(giveBack))
{
    g_watches.push_back(this);
}

NeroSessionWatch::~NeroSessionWatch()
{
    std::erase(g_watches, this);
}

NeroSessionPin::NeroSessionPin()
{
    // A count, not a flag, so that pins can be nested.
    ++g_pins;
}

NeroSessionPin::~NeroSessionPin()
{
    --g_pins;
}
