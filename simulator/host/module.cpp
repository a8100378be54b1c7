#include "simulator/host/module.h"

#include "foundation/text.h"

#include <stdexcept>

namespace sim
{
namespace
{
UniqueLibrary Load(const std::string& path)
{
    // The library that the module imports lies beside it.
    UniqueLibrary library(LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!library)
        throw std::runtime_error(Format("%s does not load: error %lu", path.c_str(), GetLastError()));
    return library;
}
} // namespace

Module::Module(const std::string& path) : m_library(Load(path)) {}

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
