// The objects that the disc-interface library hands out, and the blocks that they fill.
#pragma once

#include "foundation/records/boundary.h"

#include <windows.h>

#include <cstdint>

/// An opened drive; 0 is none.
using DiscHandle = uint32_t;

enum class DiscObjectKind : uint32_t
{
    Query = 0,
    Burner = 1,
};

struct DiscCapacityInfo
{
    static constexpr uint64_t kSectorBytes = 2048;

    uint8_t reserved0 = 0;
    uint8_t full = 0; ///< from a burner object: the disc has no room for a burn
    uint8_t reserved2[6] = {};
    uint32_t usedSectors = 0; ///< from a query object, anything above 0 means the same
    uint32_t freeSectors = 0;

    uint64_t Bytes() const { return (uint64_t{usedSectors} + freeSectors) * kSectorBytes; }
};
static_assert(sizeof(DiscCapacityInfo) == 16);
KL_ASSERT_OFFSET(DiscCapacityInfo, full, 1);
KL_ASSERT_OFFSET(DiscCapacityInfo, usedSectors, 8);
KL_ASSERT_OFFSET(DiscCapacityInfo, freeSectors, 12);

struct DiscDescriptionInfo
{
    char first[260] = {};
    char second[260] = {};
    char reserved[260] = {};
};
static_assert(sizeof(DiscDescriptionInfo) == 780);
KL_ASSERT_OFFSET(DiscDescriptionInfo, second, 260);

/// wParam is a BurnStage; while writing, lParam points to a BurnProgressInfo.
inline constexpr UINT kBurnStageMessage = WM_USER + 1111;

enum class BurnStage : WPARAM
{
    Validating,
    Formatting,
    Initializing,
    Optimizing,
    Writing,
    Finalizing,
    Completed,
};

struct BurnProgressInfo
{
    uint32_t reserved0;
    int32_t secondsLeft;
    int32_t estimatedSeconds;
    uint32_t firstSector;
    uint32_t sectorCount;
    uint32_t reserved20;
    uint32_t lastWrittenSector;
    int32_t bufferSize;
    int32_t bufferInUse;
};
static_assert(sizeof(BurnProgressInfo) == 36);
KL_ASSERT_OFFSET(BurnProgressInfo, secondsLeft, 4);
KL_ASSERT_OFFSET(BurnProgressInfo, estimatedSeconds, 8);
KL_ASSERT_OFFSET(BurnProgressInfo, firstSector, 12);
KL_ASSERT_OFFSET(BurnProgressInfo, sectorCount, 16);
KL_ASSERT_OFFSET(BurnProgressInfo, lastWrittenSector, 24);
KL_ASSERT_OFFSET(BurnProgressInfo, bufferSize, 28);
KL_ASSERT_OFFSET(BurnProgressInfo, bufferInUse, 32);

/// Stays with a dialog until it closes.
class DiscBurnerObject
{
public:
    // clang-format off
    KL_UNUSED_SLOT(0)
    virtual DiscHandle OpenDevice(const char* root) = 0; // 1
    /// Also takes a handle of 0.
    virtual void CloseDevice(DiscHandle* device) = 0; // 2
    virtual void NotifyBurnDone(DiscHandle device) = 0; // 3
    virtual BOOL GetCapacity(DiscHandle device, DiscCapacityInfo* info) = 0; // 4
    virtual BOOL GetDescription(DiscHandle device, DiscDescriptionInfo* info) = 0; // 5
    KL_UNUSED_SLOT(6) KL_UNUSED_SLOT(7)
    /// Blocks for the whole write, reporting kBurnStageMessage to the window. 0 when written, else an error code.
    virtual int Burn(DiscHandle device, const char* job, const char* folder, const char* label, HWND window,
                     BOOL flag) = 0; // 8
    virtual void CancelBurn() = 0; // 9
    // clang-format on

protected:
    ~DiscBurnerObject() = default;
};

/// Serves one query.
class DiscQueryObject
{
public:
    // clang-format off
    KL_UNUSED_SLOT(0)
    /// The handle is never closed.
    virtual DiscHandle OpenDevice(const char* dosDeviceName) = 0; // 1
    KL_UNUSED_SLOT(2)
    virtual BOOL GetCapacity(DiscHandle device, DiscCapacityInfo* info) = 0; // 3
    virtual BOOL GetDescription(DiscHandle device, DiscDescriptionInfo* info) = 0; // 4
    /// Burns the system's CD burning area.
    virtual BOOL BurnWithSystem(HWND owner) = 0; // 5
    virtual BOOL HasSystemRecorder() = 0; // 6
    virtual BOOL IsSystemRecorder(const char* root) = 0; // 7
    // clang-format on

protected:
    ~DiscQueryObject() = default;
};
