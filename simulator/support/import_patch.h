// Shapes a module's world from outside, by redirecting one entry of its import table.
#pragma once

#include <windows.h>

/// While it lives, `module`'s calls of the imported function go to `replacement`. The module must outlive it.
class ImportPatch
{
public:
    /// Throws std::invalid_argument when the module does not import the function.
    template <typename Function>
    ImportPatch(HMODULE module, const char* function, Function* replacement)
        : m_slot(FindSlot(module, function)), m_previous(Exchange(m_slot, reinterpret_cast<void*>(replacement)))
    {
    }
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    ~ImportPatch() { Exchange(m_slot, m_previous); }

    /// What the module called before, for a replacement that passes some calls on.
    template <typename Function>
    Function* Previous() const
    {
        return reinterpret_cast<Function*>(m_previous);
    }

private:
    static void** FindSlot(HMODULE module, const char* function);
    static void* Exchange(void** slot, void* value);

    void** m_slot;
    void* m_previous;
};
