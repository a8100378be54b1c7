// Finds and loads the burning SDK, and calls it. While it is not loaded every call does nothing and answers zero.
#pragma once

#include "foundation/records/nero_records.h"
#include "framework/handles.h"

/// Looks beside the module, then in the absolute folders of PATH, and never in the current directory. False also when
/// the library lacks one of its functions.
bool CallNeroAPIGlueConnect();
void CallNeroAPIGlueDone();
HMODULE GetNeroAPIModule();

uint32_t CallNeroGetAPIVersion();
NeroInitResult CallNeroInit(const NeroSettings& settings);
void CallNeroClearErrors();
void CallNeroDone();

void CallNeroFreeMem(void* block);
void CallNeroCloseDevice(NeroDevice* device);
void CallNeroFreeIsoTrack(NeroIsoTrack* track);

template <typename Block>
using NeroMemory = Owner<Block*, CallNeroFreeMem>;
using UniqueNeroDevice = Owner<NeroDevice*, CallNeroCloseDevice>;
using UniqueIsoTrack = Owner<NeroIsoTrack*, CallNeroFreeIsoTrack>;

/// Every drive, whatever it takes.
NeroMemory<NeroDriveList> CallNeroGetAvailableDrivesEx();
UniqueNeroDevice CallNeroOpenDevice(const NeroDriveInfo& drive);
NeroMemory<NeroDiscInfo> CallNeroGetCDInfo(NeroDevice* device, uint32_t flags);
void CallNeroEjectCD(NeroDevice* device);
UniqueIsoTrack CallNeroCreateIsoTrackEx(NeroIsoItem* root, const char* volumeName, uint32_t flags);
