#include "simulator/discs/simulated_discs.h"

#include "foundation/path.h"
#include "foundation/records/nero_components.h"
#include "foundation/text.h"
#include "framework/com.h"
#include "simulator/support/import_patch.h"

#include <shlobj.h>

#include <algorithm>
#include <map>
#include <optional>

namespace sim
{
namespace
{
constexpr const char* kSdkLibrary = "NeroAPI.dll";

Guarded<DiscWorld> g_world;
// The keys only view the names, so a name must outlive the map, as a literal does.
std::map<std::string_view, ImportPatch> g_patches;
/// The drive that each handle was opened for. A closed handle's entry stays until its value is used again.
Guarded<std::map<HANDLE, char>> g_openDrives;

// The type and the name must belong to the same function; a name that was not patched throws.
template <typename Function>
Function* Real(const char* name)
{
    return g_patches.at(name).Previous<Function>();
}

/// For a text such as "R:" or "R:\".
std::optional<SimulatedDrive> DriveOf(const char* text)
{
    // The result is a copy, so the caller can go on to the real function without holding the
    // world's lock.
    const auto world = g_world.Lock();
    const SimulatedDrive* drive = text && text[0] != '\0' && text[1] == ':' ? world->Drive(text[0]) : nullptr;
    return drive ? std::optional(*drive) : std::nullopt;
}

DWORD WINAPI ListDrives(DWORD size, char* texts)
{
    DWORD length = Real<decltype(GetLogicalDriveStringsA)>("GetLogicalDriveStringsA")(size, texts);
    const auto world = g_world.Lock();
    for (const SimulatedDrive& drive : world->drives)
    {
        const std::string root = drive.Root() + '\0';
        // A root takes 4 characters with its null, and the list ends with one more. After a real
        // "C:\" the length is 4, so "R:\" needs a buffer of at least 9: the copy fills 4 to 8, and
        // the new length is 8.
        if (length + root.size() < size)
            std::memcpy(texts + length, root.c_str(), root.size() + 1);
        // Counted even if it did not fit, so that the caller learns of the longer list.
        length += root.size();
    }
    return length;
}

UINT WINAPI TypeOfDrive(const char* root)
{
    return DriveOf(root) ? DRIVE_CDROM : Real<decltype(GetDriveTypeA)>("GetDriveTypeA")(root);
}

DWORD WINAPI NameOfDevice(const char* name, char* target, DWORD size)
{
    const auto drive = DriveOf(name);
    if (!drive)
        return Real<decltype(QueryDosDeviceA)>("QueryDosDeviceA")(name, target, size);
    // The length includes the terminating null: 15 for "\Device\CdRomR".
    return SafeStrCpy({target, size}, drive->DeviceName()) ? drive->DeviceName().size() + 1 : 0;
}

HANDLE WINAPI OpenFileOrDrive(const char* name, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                              DWORD disposition, DWORD flags, HANDLE model)
{
    constexpr std::string_view kDevicePrefix = R"(\\.\)";
    const auto drive =
        std::string_view(name).starts_with(kDevicePrefix) ? DriveOf(name + kDevicePrefix.size()) : std::nullopt;
    // A simulated drive is opened as the NUL device, which yields a genuine system handle that the
    // module can close in the ordinary way.
    const HANDLE handle = Real<decltype(CreateFileA)>("CreateFileA")(drive ? "NUL" : name, access, sharing, security,
                                                                     disposition, flags, model);
    // The system reuses the values of closed handles. Without the removal, a file that gets the
    // value of a former drive handle would be taken for that drive.
    if (drive)
        g_openDrives->insert_or_assign(handle, drive->letter);
    else
        g_openDrives->erase(handle);
    return handle;
}

BOOL WINAPI ControlDevice(HANDLE device, DWORD code, void* in, DWORD inSize, void* out, DWORD outSize, DWORD* length,
                          OVERLAPPED* overlapped)
{
    if (!g_openDrives->contains(device))
        return Real<decltype(DeviceIoControl)>("DeviceIoControl")(device, code, in, inSize, out, outSize, length,
                                                                  overlapped);
    const auto world = g_world.Lock();
    // Looked up anew by its letter, so a drive that was changed or removed since it was opened
    // answers accordingly. The world is locked before the handles here; code that needs both
    // should keep that order.
    const SimulatedDrive* drive = world->Drive(g_openDrives->at(device));
    // Only this one query is answered, and only with its first field, the device type. Anything
    // else fails, as does a drive whose type is 0.
    if (!drive || drive->deviceType == 0 || code != IOCTL_STORAGE_GET_MEDIA_TYPES_EX || outSize < sizeof(DWORD))
        return FALSE;
    *static_cast<DWORD*>(out) = drive->deviceType;
    *length = sizeof(DWORD);
    return TRUE;
}

BOOL WINAPI SpecialFolder(HWND owner, char* folder, int which, BOOL create)
{
    if (which != CSIDL_CDBURN_AREA)
        return Real<decltype(SHGetSpecialFolderPathA)>("SHGetSpecialFolderPathA")(owner, folder, which, create);
    if (!g_world->hasBurningArea)
        return FALSE;
    // Takes a copy of the path, so the world is not locked while the folders are made.
    const std::string area = g_world->BurningArea();
    if (create)
        CreateFolders(area);
    return SafeStrCpy({folder, MAX_PATH}, path::WithoutBackslash(area));
}

/// A machine without the SDK has no such file anywhere.
BOOL WINAPI StatusOfFile(const char* file, GET_FILEEX_INFO_LEVELS level, void* status)
{
    // Only the file's name counts, whatever folder the module looks in.
    if (path::EqualsNoCase(path::NameOf(file), kSdkLibrary) && !g_world->sdkInstalled)
    {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    return Real<decltype(GetFileAttributesExA)>("GetFileAttributesExA")(file, level, status);
}

HRESULT WINAPI CreateComObject(REFCLSID classId, IUnknown* outer, DWORD context, REFIID interfaceId, void** object)
{
    // These classes are not registered with the system, so their factory is taken straight from
    // the SDK's library.
    constexpr CLSID kSdkClasses[] = {INeroClientSetup::kClass, INeroCallbackHandler::kClass, INeroBurnWindow::kClass,
                                     INeroEraseComponent::kClass};
    if (std::ranges::count(kSdkClasses, classId) == 0)
        return Real<decltype(CoCreateInstance)>("CoCreateInstance")(classId, outer, context, interfaceId, object);

    *object = nullptr;
    // Going past CoCreateInstance also skips its check that COM is initialised on this thread.
    // This call fails in that case, and its error is passed on.
    APTTYPE apartment{};
    APTTYPEQUALIFIER qualifier{};
    if (const HRESULT result = CoGetApartmentType(&apartment, &qualifier); FAILED(result))
        return result;

    // This finds the library only if it is loaded already; it does not load it.
    const auto getFactory = FindExport<decltype(DllGetClassObject)>(GetModuleHandleA(kSdkLibrary), "DllGetClassObject");
    ComPtr<IClassFactory> factory;
    if (!getFactory || std::ranges::count(g_world.Copy().missingClasses, classId) > 0 ||
        FAILED(getFactory(classId, IID_IClassFactory, reinterpret_cast<void**>(factory.Put()))))
        return REGDB_E_CLASSNOTREG;
    return factory->CreateInstance(outer, interfaceId, object);
}

char FirstFreeLetter()
{
    char letter = SimulatedDrive().letter;
    // Bit 0 stands for A, so R is bit 17. If R is taken and S is not, the result is S; the search
    // ends at Z.
    while (letter < 'Z' && GetLogicalDrives() & 1 << (letter - 'A'))
        ++letter;
    return letter;
}
} // namespace

/// How the stand-ins find the world; see HostDiscWorld.
extern "C" __declspec(dllexport) Guarded<DiscWorld>* SimulatedDiscWorld()
{
    // The C linkage keeps the exported name plain, as HostDiscWorld looks it up by that text. The
    // result must not be null, because it is dereferenced there unchecked.
    return &g_world;
}

SimulatedDiscs::SimulatedDiscs(HMODULE module) : m_letter(FirstFreeLetter())
{
    // The world has to be ready before the first patch, since redirected calls read it from then
    // on.
    g_world->drives = {{.letter = m_letter}};
    g_world->folder = m_temporary.Path();

    // The patch is built in place under the same name by which Real later asks for the previous
    // function.
    const auto patch = [module](const char* name, auto* replacement) {
        g_patches.try_emplace(name, module, name, replacement);
    };
    patch("CreateFileA", OpenFileOrDrive);
    patch("DeviceIoControl", ControlDevice);
    patch("GetLogicalDriveStringsA", ListDrives);
    patch("GetDriveTypeA", TypeOfDrive);
    patch("QueryDosDeviceA", NameOfDevice);
    patch("SHGetSpecialFolderPathA", SpecialFolder);
    patch("GetFileAttributesExA", StatusOfFile);
    patch("CoCreateInstance", CreateComObject);
}

SimulatedDiscs::~SimulatedDiscs()
{
    // First of all, so that the replacements do not go on answering from a world that is already
    // empty.
    g_patches.clear();
    g_openDrives->clear();
    *g_world.Lock() = {};
}
} // namespace sim
