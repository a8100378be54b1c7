// Owners for what COM hands out.
#pragma once

#include "framework/handles.h"

#include <objbase.h>
#include <oleauto.h>

namespace closers
{
// clang-format off
inline void Interface(IUnknown* object) { object->Release(); }
inline void String(BSTR text) { SysFreeString(text); }
inline void TaskMemory(void* block) { CoTaskMemFree(block); }
// clang-format on
} // namespace closers

using UniqueBstr = Owner<BSTR, closers::String>;

template <typename Block>
using TaskMemory = Owner<Block*, closers::TaskMemory>;

/// Holds one reference to an interface.
template <typename Interface>
class ComPtr : public Owner<Interface*, closers::Interface>
{
public:
    using Owner<Interface*, closers::Interface>::Owner;

    Interface* operator->() const { return this->Get(); }

    bool Create(REFCLSID classId, REFIID interfaceId)
    {
        return SUCCEEDED(
            CoCreateInstance(classId, nullptr, CLSCTX_ALL, interfaceId, reinterpret_cast<void**>(this->Put())));
    }

    /// Empty when this is empty or the object lacks the interface.
    template <typename Other>
    ComPtr<Other> Query(REFIID interfaceId) const
    {
        ComPtr<Other> other;
        if (*this)
            this->Get()->QueryInterface(interfaceId, reinterpret_cast<void**>(other.Put()));
        return other;
    }
};

/// Keeps COM usable on the calling thread. A thread that the host has put into another apartment stays there.
class ComApartment
{
public:
    explicit ComApartment(DWORD flags = COINIT_APARTMENTTHREADED) : m_entered(SUCCEEDED(CoInitializeEx(nullptr, flags)))
    {
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    ~ComApartment()
    {
        if (m_entered)
            CoUninitialize();
    }

private:
    bool m_entered;
};
