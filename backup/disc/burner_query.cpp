#include "backup/disc/burner_query.h"

#include "backup/disc/drives.h"
#include "backup/disc/nero_glue.h"
#include "backup/disc/nero_session.h"
#include "backup/disc/recorder_detection.h"
#include "host/libraries/disc_interface.h"

bool HasBurner()
{
    const UniqueDiscBurner burner = ImapiDll_CreateBurner();
    DeviceList drives;
    const ScopeExit release([&] { ReleaseDeviceList(burner.get(), drives); });
    GetDevices(burner.get(), nullptr, &drives);

    const bool startsSession = !IsNeroReady();
    const ScopeExit endSession([startsSession] {
        if (startsSession)
            NeroShutdown();
    });
    if (startsSession)
    {
        NeroStartup(nullptr);
        NeroSetupCom("ENG");
    }

    const auto neroDrives = IsNeroReady() ? CallNeroGetAvailableDrivesEx() : NeroMemory<NeroDriveList>();
    return std::ranges::any_of(drives,
                               [&](auto& drive) { return DetectRecorder(drive, burner.get(), neroDrives.Get()); });
}
