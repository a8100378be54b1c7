#include "simulator/support/import_patch.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace
{
template <typename T>
T* At(HMODULE module, DWORD offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}
} // namespace

void** ImportPatch::FindSlot(HMODULE module, const char* function)
{
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library)
    {
        const auto* names = At<DWORD>(module, library->OriginalFirstThunk);
        for (size_t i = 0; names[i]; ++i)
        {
            if (!IMAGE_SNAP_BY_ORDINAL(names[i]) &&
                std::strcmp(At<char>(module, names[i] + offsetof(IMAGE_IMPORT_BY_NAME, Name)), function) == 0)
                return At<void*>(module, library->FirstThunk) + i;
        }
    }
    throw std::invalid_argument(std::string(function) + " is not imported");
}

void* ImportPatch::Exchange(void** slot, void* value)
{
    DWORD protection = 0;
    VirtualProtect(slot, sizeof value, PAGE_READWRITE, &protection);
    void* previous = InterlockedExchangePointer(slot, value);
    VirtualProtect(slot, sizeof value, protection, &protection);
    return previous;
}
