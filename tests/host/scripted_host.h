// A host's callback object, and a fixture that gives the module scripted cameras.
#pragma once

#include "host/day_ranges.h"
#include "host/records.h"
#include "host/shared_state.h"
#include "tests/support/scripted_database.h"

#include <gmock/gmock.h>

#include <functional>

class ScriptedHost : public IHostCallBack, public CallLog
{
public:
    std::function<int(KL_CMD*)> onCommand = [](KL_CMD*) { return 0; };

    KL_Callback Callback(int version = 3) { return {version, this}; }

    // clang-format off
    int OnCommand(KL_CMD* record) override { Note("OnCommand", record->group, record->code); return onCommand(record); }
    void OnDatabaseFilesCopied(char**, int count) override { Note("OnDatabaseFilesCopied", count); }
    void OnBackupStart(int fileCount, uint32_t totalBytes) override { Note("OnBackupStart", fileCount, totalBytes); }
    void OnFileProgress(int index, uint32_t done, uint32_t size, const char* path) override { Note("OnFileProgress", index, done, size, path); }
    void OnFileDone(BOOL ok) override { Note("OnFileDone", ok); }
    void OnBackupDone(BOOL ok, uint32_t first, uint32_t second) override { Note("OnBackupDone", ok, first, second); }
    void OnOperationBegin() override { Note("OnOperationBegin"); }
    void OnOperationEnd() override { Note("OnOperationEnd"); }
    // clang-format on
};

/// Camera 0 has both databases.
class ScriptedCameras : public testing::Test
{
protected:
    ScriptedCameras()
    {
        g_VideoDatabases = {&video};
        g_AudioDatabases = {&audio};
    }

    ~ScriptedCameras() override
    {
        g_VideoDatabases = g_AudioDatabases = {};
        g_VideoFocusDates = g_AudioFocusDates = {};
        g_CameraLimit = 0;
    }

    ScriptedDatabase video;
    ScriptedDatabase audio;
    ScriptedHost host;
};

/// A time text on 9 April 2021, from "hhmmss" or "hhmmssmmm".
inline std::string At(std::string clock, std::string_view day = "20210409")
{
    clock.resize(9, '0');
    return std::string(day) + clock;
}

inline MediaSpan Between(const std::string& start, const std::string& end)
{
    return {KL_SystemTime(start), KL_SystemTime(end)};
}
