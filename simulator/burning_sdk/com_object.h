// IUnknown for the stand-in's components.
#pragma once

#include "simulator/discs/disc_world.h"

#include <objbase.h>

/// Each interface names its own id as kInterface. The objects stay on one thread.
template <typename First, typename... Others>
class ComObject : public First, public Others...
{
public:
    virtual ~ComObject() = default;

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IUnknown || id == First::kInterface ? static_cast<First*>(this) : nullptr;
        ((*object = id == Others::kInterface ? static_cast<Others*>(this) : *object), ...);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG WINAPI AddRef() override { return ++m_references; }

    ULONG WINAPI Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    ULONG m_references = 1;
    sim::Outstanding m_outstanding;
};
