// The stand-in's three small components, and the class factory of all four.
#include "foundation/text.h"
#include "simulator/burning_sdk/burn_component.h"
#include "simulator/burning_sdk/sdk.h"

using namespace sim;

namespace
{
class ClientSetup : public ComObject<INeroClientSetup>
{
    static HRESULT Note(std::string call)
    {
        NoteDiscCall(std::move(call));
        return S_OK;
    }

    HRESULT WINAPI SetNeroModule(HMODULE library) override { return Note(library ? "SetNeroModule" : "No module"); }
    HRESULT WINAPI SetLanguage(const char* code) override { return Note(Format("SetLanguage %s", code)); }
    HRESULT WINAPI SetClientName(const char* name) override { return Note(Format("SetClientName %s", name)); }
};

class CallbackHandler : public ComObject<INeroCallbackHandler>
{
    /// The stand-in never asks.
    HRESULT WINAPI AnswerUserDialog(int, void*, int*) override { return E_NOTIMPL; }

    HRESULT WINAPI QueryAbort(BOOL* abort) override
    {
        *abort = g_abortAsked;
        return S_OK;
    }
};

class Eraser : public ComObject<INeroEraseComponent, INeroErase>
{
    HRESULT WINAPI EraseDisc(HWND owner, uint32_t* outcome) override
    {
        constexpr const char* kCaption = "Erase Rewritable Disc";
        *outcome = 0;
        for (const SimulatedDrive& drive : HostDiscWorld().Copy().drives)
        {
            if (drive.disc == DiscState::Absent || !drive.rewritable)
                continue;
            if (MessageBoxA(owner, Format("Erase the disc in %c:?", drive.letter).c_str(), kCaption, MB_YESNO) == IDYES)
                HostDiscWorld()->InsertBlankDisc(drive.letter);
            return S_OK;
        }
        MessageBoxA(owner, "There is no rewritable disc.", kCaption, MB_ICONWARNING);
        return E_FAIL;
    }
};

struct FactoryInterface : IClassFactory
{
    static inline const IID& kInterface = IID_IClassFactory;
};

template <typename Object>
HRESULT HandOut(REFIID id, void** result)
{
    auto* object = new Object;
    const HRESULT found = object->QueryInterface(id, result);
    object->Release();
    return found;
}

template <typename Component>
class Factory : public ComObject<FactoryInterface>
{
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID id, void** object) override
    {
        return outer ? CLASS_E_NOAGGREGATION : HandOut<Component>(id, object);
    }

    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }
};
} // namespace

HRESULT WINAPI DllGetClassObject(REFCLSID classId, REFIID id, void** factory)
{
    if (classId == INeroClientSetup::kClass)
        return HandOut<Factory<ClientSetup>>(id, factory);
    if (classId == INeroCallbackHandler::kClass)
        return HandOut<Factory<CallbackHandler>>(id, factory);
    if (classId == INeroBurnWindow::kClass)
        return HandOut<Factory<BurnComponent>>(id, factory);
    if (classId == INeroEraseComponent::kClass)
        return HandOut<Factory<Eraser>>(id, factory);
    return CLASS_E_CLASSNOTAVAILABLE;
}
