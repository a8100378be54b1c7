// The records and functions of the burning SDK, as far as the module uses them.
#pragma once

#include "foundation/records/boundary.h"

#include <windows.h>

#include <cstdint>
#include <span>

/// Bits of a drive's media mask, which are also the values of a disc's medium type.
namespace nero_media
{
inline constexpr uint32_t kCD = 0x1;
inline constexpr uint32_t kDoubleLayerDVD = 0xC0000;
inline constexpr uint32_t kDVD = 0x1C | kDoubleLayerDVD;
inline constexpr uint32_t kRewritableBD = 0x400000;
inline constexpr uint32_t kBD = 0x200000 | kRewritableBD | 0x3000000;
} // namespace nero_media

/// The other values are drives that only read.
enum class NeroDriveType : uint32_t
{
    Writer = 1,
    OtherWriter = 3,
};

struct NeroDriveInfo
{
    char name[80];
    NeroDriveType type;
    char letter; ///< 0 for a drive that has none
    uint8_t reserved85[1375];
    uint32_t mediaMask;
    uint8_t reserved1464[256];

    bool IsWriter() const { return type == NeroDriveType::Writer || type == NeroDriveType::OtherWriter; }
};
static_assert(sizeof(NeroDriveInfo) == 1720);
KL_ASSERT_OFFSET(NeroDriveInfo, type, 80);
KL_ASSERT_OFFSET(NeroDriveInfo, letter, 84);
KL_ASSERT_OFFSET(NeroDriveInfo, mediaMask, 1460);

/// The head of a block in which the entries follow.
struct NeroDriveList
{
    uint32_t count;

    std::span<const NeroDriveInfo> Drives() const { return {reinterpret_cast<const NeroDriveInfo*>(this + 1), count}; }
};
static_assert(sizeof(NeroDriveList) == 4);

/// The head of a longer record.
struct NeroDiscInfo
{
    uint32_t reserved0;
    BOOL writable;
    uint8_t reserved8[144];
    uint32_t mediumType;
};
KL_ASSERT_OFFSET(NeroDiscInfo, writable, 4);
KL_ASSERT_OFFSET(NeroDiscInfo, mediumType, 152);

/// One file or folder of the disc to be written.
struct NeroIsoItem
{
    char name[252];
    uint32_t reserved252;
    BOOL isDirectory;
    uint32_t reserved260;
    char sourcePath[252];
    uint32_t reserved516;
    NeroIsoItem* firstChild;
    NeroIsoItem* next;
    uint8_t reserved528[8];
    uint64_t itemSize;
    uint8_t reserved544[48];
};
static_assert(sizeof(NeroIsoItem) == 592);
KL_ASSERT_OFFSET(NeroIsoItem, isDirectory, 256);
KL_ASSERT_OFFSET(NeroIsoItem, sourcePath, 264);
KL_ASSERT_OFFSET(NeroIsoItem, firstChild, 520);
KL_ASSERT_OFFSET(NeroIsoItem, next, 524);
KL_ASSERT_OFFSET(NeroIsoItem, itemSize, 536);

// What only the SDK looks into.
struct NeroDevice;
struct NeroIsoTrack;

/// A data disc to be written.
struct NeroWriteBlock
{
    const char* firstLabel;
    const char* secondLabel;
    NeroIsoTrack* track;
    uint8_t reserved12[12];
    uint32_t mediumType;
    uint8_t reserved28[928];
};
static_assert(sizeof(NeroWriteBlock) == 956);
KL_ASSERT_OFFSET(NeroWriteBlock, track, 8);
KL_ASSERT_OFFSET(NeroWriteBlock, mediumType, 24);

/// The SDK keeps a pointer to it until it is shut down.
struct NeroSettings
{
    const char* filesPath;
    const char* vendor;
    const char* software;
    const char* languageFile;
    /// Called all through a long operation; non-zero asks the SDK to abort it.
    BOOL(__cdecl* onIdle)(void* userData);
    void* idleUserData;
    int(__cdecl* onUserDialog)(void* userData, int type, void* data);
    void* dialogUserData;
    BOOL overburn;
    uint32_t overburnSize;
};
static_assert(sizeof(NeroSettings) == 40);

/// The other values are failures.
enum class NeroInitResult : int
{
    Done = 0,
    AlreadyInitialised = 5,
};

// The exports of NeroAPI.dll. The module never links to them: it takes their types from here and finds them by name.
extern "C"
{
    uint32_t __cdecl NeroGetAPIVersion();
    NeroInitResult __cdecl NeroInit(const NeroSettings* settings, const char* reserved);
    void __cdecl NeroClearErrors();
    void __cdecl NeroDone();
    void __cdecl NeroFreeMem(void* block);
    NeroDriveList* __cdecl NeroGetAvailableDrivesEx(uint32_t mediumType, uint32_t flags);
    NeroDevice* __cdecl NeroOpenDevice(const NeroDriveInfo* entry);
    void __cdecl NeroCloseDevice(NeroDevice* device);
    NeroDiscInfo* __cdecl NeroGetCDInfo(NeroDevice* device, uint32_t flags);
    int __cdecl NeroEjectLoadCD(NeroDevice* device, BOOL eject);
    NeroIsoTrack* __cdecl NeroCreateIsoTrackEx(NeroIsoItem* root, const char* volumeName, uint32_t flags);
    void __cdecl NeroFreeIsoTrack(NeroIsoTrack* track);
}
