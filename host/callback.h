// The object through which the module talks back to its host, and the head of the records that it offers there.
#pragma once

#include "foundation/records/boundary.h"

#include <windows.h>

#include <cstdint>

/// A record lives on its sender's stack and is valid for the length of OnCommand only.
struct KL_CMD
{
    KL_CMD(uint16_t commandGroup, uint16_t commandCode) : code(commandCode), group(commandGroup) {}

    /// The deleting destructor's slot. The sender keeps the record, so it frees nothing.
    virtual void* Destroy(uint32_t /*flags*/) { return this; }

    uint16_t code;
    uint16_t group;
};
static_assert(sizeof(KL_CMD) == 8);
KL_ASSERT_OFFSET(KL_CMD, code, 4);
KL_ASSERT_OFFSET(KL_CMD, group, 6);

struct KL_CMDEX : KL_CMD
{
    KL_CMDEX(uint16_t commandGroup, uint16_t commandCode, uint32_t bytes)
        : KL_CMD(commandGroup, commandCode), size(bytes)
    {
    }

    uint32_t size; ///< of the whole record
};
static_assert(sizeof(KL_CMDEX) == 12);
KL_ASSERT_OFFSET(KL_CMDEX, size, 8);

class IHostProgress
{
public:
    KL_UNUSED_SLOT(0)
    /// Any version: the temporary copies of the event databases that a disc backup will take.
    virtual void OnDatabaseFilesCopied(char** paths, int count) = 0; // 1

    // From version 1: a copy run, on the thread that gave the command. Sizes are the low 32 bits.
    virtual void OnBackupStart(int fileCount, uint32_t totalBytes) = 0;                                         // 2
    virtual void OnFileProgress(int fileIndex, uint32_t bytesDone, uint32_t size, const char* destination) = 0; // 3
    virtual void OnFileDone(BOOL ok) = 0;                                                                       // 4
    virtual void OnBackupDone(BOOL ok, uint32_t reserved1, uint32_t reserved2) = 0;                             // 5

    // From version 2: around a copy, a burn or a search, on the thread that starts or ends it.
    virtual void OnOperationBegin() = 0; // 6
    virtual void OnOperationEnd() = 0;   // 7

protected:
    ~IHostProgress() = default;
};

class IHostRecords
{
public:
    /// From version 3, on any thread: one of the records of host/records.h. 0 leaves the matter to the module; anything
    /// else says that the host has dealt with it and filled the record's out fields.
    virtual int OnCommand(KL_CMD* record) = 0; // 0

protected:
    ~IHostRecords() = default;
};

/// Implemented by the host. It must outlive the command that it is given to.
class IHostCallBack : public IHostProgress, public IHostRecords
{
protected:
    ~IHostCallBack() = default;
};
static_assert(sizeof(IHostCallBack) == 8);

/// The host's object with the version that it was written for, which decides what it may be told.
struct KL_Callback
{
    int32_t version = 0;
    IHostCallBack* host = nullptr;

    void Set(int32_t newVersion, IHostCallBack* newHost) { *this = {newVersion, newHost}; }

    IHostCallBack* Get_Host() const { return host; }
    IHostCallBack* Get_Host_V1() const { return version >= 1 ? host : nullptr; }
    IHostCallBack* Get_Host_V2() const { return version >= 2 ? host : nullptr; }
    IHostCallBack* Get_Host_V3() const { return version >= 3 ? host : nullptr; }

    /// True when there is a host that takes records, and it has dealt with this one.
    bool Offer(KL_CMD& record) const
    {
        IHostCallBack* receiver = Get_Host_V3();
        return receiver && receiver->OnCommand(&record) != 0;
    }
};

/// Tells a host of version 2 that a long operation lasts for as long as this does.
class [[nodiscard]] HostOperation
{
public:
    explicit HostOperation(const KL_Callback& callback) : m_host(callback.Get_Host_V2())
    {
        if (m_host)
            m_host->OnOperationBegin();
    }
    HostOperation(const HostOperation&) = delete;
    HostOperation& operator=(const HostOperation&) = delete;

    ~HostOperation()
    {
        if (m_host)
            m_host->OnOperationEnd();
    }

private:
    IHostCallBack* m_host;
};
