#include "simulator/host/module.h"

#include "foundation/path.h"
#include "foundation/text.h"

#include <stdexcept>

namespace sim
{
namespace
{
/// Windows reads the folder of a library that it searches as a list split at ";". The host then loads the imported
/// library itself, by its full path, so that the module's import finds it loaded.
UniqueLibrary LoadImportedLibrary(const std::string& modulePath)
{
    const std::string folder = path::FolderOf(modulePath);
    return UniqueLibrary(path::Contains(folder, ";") ? LoadLibraryA(path::Join(folder, "KLLQDServer.dll").c_str())
                                                     : nullptr);
}

UniqueLibrary Load(const std::string& path)
{
    // The library that the module imports lies beside it.
    UniqueLibrary library(LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!library)
        throw std::runtime_error(Format("%s does not load: error %lu", path.c_str(), GetLastError()));
    return library;
}
} // namespace

Module::Module(const std::string& path) : m_imported(LoadImportedLibrary(path)), m_library(Load(path)) {}

void Module::UseCameras(Recorder& recorder) const
{
    for (int camera = 1; camera <= recorder.CameraCount(); ++camera)
        KelBackup_SetDatabase(recorder.Video(camera), recorder.Audio(camera), camera == 1, TRUE);
}

void* Module::Export(const char* name) const
{
    void* address = FindExport<void>(Handle(), name);
    if (!address)
        throw std::runtime_error(Format("The module does not export %s", name));
    return address;
}
} // namespace sim
