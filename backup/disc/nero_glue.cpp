/*
 * Loads the SDK's library at run time and forwards calls to it by name. CallNeroAPIGlueConnect
 * finds the file, loads it and keeps it in g_library only if each listed function is present. The
 * wrappers go through Call, which looks the function up anew and answers a zero value when it is
 * not there. Whatever the SDK allocates comes back in an owner that frees it through these same
 * wrappers, so owners have to go before CallNeroAPIGlueDone.
 */
#include "backup/disc/nero_glue.h"

#include "foundation/file.h"
#include "foundation/folders.h"
#include "foundation/path.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr const char* kLibraryName = "NeroAPI.dll";
constexpr const char* kFunctionNames[] = {
    "NeroGetAPIVersion",        "NeroInit",        "NeroClearErrors", "NeroDone",      "NeroFreeMem",
    "NeroGetAvailableDrivesEx", "NeroOpenDevice",  "NeroCloseDevice", "NeroGetCDInfo", "NeroEjectLoadCD",
    "NeroCreateIsoTrackEx",     "NeroFreeIsoTrack"};

UniqueLibrary g_library;

/// The module's folder, then those of PATH.
std::vector<std::string> FoldersToSearch()
{
    std::vector<std::string> folders{g_ModuleFolder};
    // The first call returns the size with the terminating null, or 0 when PATH is not set; the
    // second returns the length without it. If PATH grew in between, the second returns a larger
    // size, which min holds to the buffer.
    std::string list(GetEnvironmentVariableA("PATH", nullptr, 0), '\0');
    list.resize(std::min<size_t>(GetEnvironmentVariableA("PATH", list.data(), list.size()), list.size()));
    // "C:\A;D:\B" is cut at 4 and at its end, 9; start then becomes 10 and the loop stops. Empty
    // entries are passed on too, and left to FindLibrary to judge.
    for (size_t start = 0; start <= list.size();)
    {
        const size_t end = std::min(path::Find(list, ";", start), list.size());
        folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

/// The copy beside the module comes first, looked at by its full path: the module's folder is one folder even when its
/// name holds a ";". Never in the current directory, which may be a folder of recordings that someone else can write
/// to, so a relative folder of PATH is passed over.
std::string FindLibrary()
{
    for (const std::string& folder : FoldersToSearch())
    {
        std::string file = path::Join(folder, kLibraryName);
        // A relative folder is never even looked up on the disk.
        const std::optional<FileStatus> status = path::IsAbsolute(folder) ? KL_File::GetStatus(file) : std::nullopt;
        if (status && !status->IsFolder())
            return file;
    }
    return {};
}

// The function type comes from the SDK's declaration, so arguments and result are checked against
// it. The fallback is a value-initialised result, which also compiles for functions that return
// void. No function pointer is stored, so none can outlive the library.
template <typename Function, typename... Arguments>
auto Call(const char* name, Arguments... arguments)
{
    Function* function = FindExport<Function>(g_library.Get(), name);
    return function ? function(arguments...) : decltype(function(arguments...))();
}
} // namespace

bool CallNeroAPIGlueConnect()
{
    const std::string file = FindLibrary();
    // With this flag Windows looks for the library's own dependencies in the library's folder
    // instead of the program's. It needs the full path that FindLibrary returns.
    g_library.Reset(file.empty() ? nullptr : LoadLibraryExA(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    // A library that lacks even one function is unloaded again, so callers never work with half an
    // SDK.
    if (!std::ranges::all_of(kFunctionNames, [](const char* name) { return FindExport<void>(g_library.Get(), name); }))
        g_library.Reset();
    return bool(g_library);
}

// Anything still owned after this would not be freed: CallNeroFreeMem and its like do nothing once
// the library is gone.
void CallNeroAPIGlueDone()
{
    g_library.Reset();
}

HMODULE GetNeroAPIModule()
{
    return g_library.Get();
}

uint32_t CallNeroGetAPIVersion()
{
    return Call<decltype(NeroGetAPIVersion)>("NeroGetAPIVersion");
}

NeroInitResult CallNeroInit(const NeroSettings& settings)
{
    // A zero result here can also mean that nothing was called, so callers connect first.
    return Call<decltype(NeroInit)>("NeroInit", &settings, nullptr);
}

void CallNeroClearErrors()
{
    Call<decltype(NeroClearErrors)>("NeroClearErrors");
}

void CallNeroDone()
{
    Call<decltype(NeroDone)>("NeroDone");
}

void CallNeroFreeMem(void* block)
{
    Call<decltype(NeroFreeMem)>("NeroFreeMem", block);
}

void CallNeroCloseDevice(NeroDevice* device)
{
    Call<decltype(NeroCloseDevice)>("NeroCloseDevice", device);
}

void CallNeroFreeIsoTrack(NeroIsoTrack* track)
{
    Call<decltype(NeroFreeIsoTrack)>("NeroFreeIsoTrack", track);
}

NeroMemory<NeroDriveList> CallNeroGetAvailableDrivesEx()
{
    return NeroMemory<NeroDriveList>(Call<decltype(NeroGetAvailableDrivesEx)>("NeroGetAvailableDrivesEx", 0U, 0U));
}

UniqueNeroDevice CallNeroOpenDevice(const NeroDriveInfo& drive)
{
    return UniqueNeroDevice(Call<decltype(NeroOpenDevice)>("NeroOpenDevice", &drive));
}

NeroMemory<NeroDiscInfo> CallNeroGetCDInfo(NeroDevice* device, uint32_t flags)
{
    return NeroMemory<NeroDiscInfo>(Call<decltype(NeroGetCDInfo)>("NeroGetCDInfo", device, flags));
}

void CallNeroEjectCD(NeroDevice* device)
{
    Call<decltype(NeroEjectLoadCD)>("NeroEjectLoadCD", device, TRUE);
}

UniqueIsoTrack CallNeroCreateIsoTrackEx(NeroIsoItem* root, const char* volumeName, uint32_t flags)
{
    return UniqueIsoTrack(Call<decltype(NeroCreateIsoTrackEx)>("NeroCreateIsoTrackEx", root, volumeName, flags));
}
