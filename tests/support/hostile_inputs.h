// Damaged inputs for the tests that try them by chance: fail logs, and the texts that have led programs astray.
#pragma once

#include "foundation/path.h"
#include "tests/support/seeded_runs.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

inline constexpr size_t kFailLogHeaderSize = 264;
inline constexpr size_t kFailLogItemSize = 1324;
inline constexpr size_t kFailLogTextSize = 260;
inline constexpr size_t kTargetFolderAt = 4;
/// Server address, user, password, the library's fourth text, and the source path.
inline constexpr size_t kItemTextsAt[] = {16, 276, 536, 796, 1064};
inline constexpr size_t kBytesReceivedAt = 1056;
inline constexpr size_t kCameraAt = 1060;

/// Without the prefix that lifts the length limit, so that it compares with the files as they are listed.
inline std::string FullPath(const std::string& path)
{
    constexpr std::string_view kLongPrefix = "\\\\?\\";
    char full[MAX_PATH * 2] = "";
    const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
    const std::string_view found(full, length > 0 && length < sizeof full ? length : 0);
    return std::string(found.starts_with(kLongPrefix) ? found.substr(kLongPrefix.size()) : found);
}

/// Texts that have led programs astray, built around what the field held. Some are longer than any field. A target
/// folder that they make leads no further up than the folder of the world that is watched.
inline std::vector<std::string> HostileTexts(const std::string& genuine)
{
    const std::string folder = path::FolderOf(genuine);
    const std::string name = path::NameOf(genuine);
    return {
        "",
        genuine + "..\\outside\\",
        folder + "..\\..\\..\\..\\outside\\" + name,
        folder + "..\\" + name,
        folder + ".. \\" + name,
        folder + "...\\" + name,
        "..\\" + genuine,
        "C:",
        "C:" + name,
        genuine + ":stream",
        genuine + "::$DATA",
        folder + "CON\\" + name,
        folder + "nul.avi",
        folder + "*.avi",
        "\\\\?\\" + genuine,
        "\\\\.\\" + name,
        "\\\\192.0.2.10\\",
        path::ReplaceAll(genuine, "\\", "/") + "/../",
        // Characters whose second byte is a backslash, before a way up.
        folder + "\x95\x5c..\\" + name,
        folder + "\x83\x5c\\..\\..\\" + name,
        genuine + "\x95\x5c",
        genuine + "\x83",
        std::string(kFailLogTextSize * 2, 'a'),
        genuine + std::string(kFailLogTextSize, '\\'),
        folder + std::string(kFailLogTextSize - folder.size() - 1, 'b'),
    };
}

/// The log of files of `fileSize` bytes, changed in one to four places: texts made hostile, bytes flipped, cut short or
/// lengthened, another version, other offsets and cameras.
inline std::string DamagedFailLog(std::string log, uint32_t fileSize, Chance& chance)
{
    const size_t items =
        log.size() > kFailLogHeaderSize + kFailLogItemSize ? (log.size() - kFailLogHeaderSize) / kFailLogItemSize : 1;
    for (uint64_t changes = chance.Between(1, 4); changes-- > 0;)
    {
        const size_t item = kFailLogHeaderSize + kFailLogItemSize * chance.Between(0, items - 1);
        switch (chance.Between(0, 7))
        {
        case 0:
        case 1: {
            const size_t at = chance.OneIn(4) ? kTargetFolderAt : item + chance.PickFrom(kItemTextsAt);
            const std::string genuine(log.c_str() + std::min(at, log.size()));
            std::string text = chance.PickFrom(HostileTexts(genuine.substr(0, kFailLogTextSize - 1)));
            text.resize(chance.OneIn(3) ? kFailLogTextSize : std::min(text.size() + 1, kFailLogTextSize));
            if (at + text.size() <= log.size())
                log.replace(at, text.size(), text);
            break;
        }
        case 2:
            chance.FlipBytes(log, chance.Between(1, 8));
            break;
        case 3:
            log.resize(chance.Between(0, log.size()));
            break;
        case 4:
            log += chance.OneIn(2) ? chance.Bytes(chance.Between(1, kFailLogItemSize * 2))
                                   : log.substr(std::min(item, log.size()), kFailLogItemSize);
            break;
        case 5: {
            const uint32_t versions[] = {0, 1, 2, UINT32_MAX, static_cast<uint32_t>(chance.Between(0, UINT32_MAX))};
            const uint32_t version = chance.PickFrom(versions);
            log.replace(0, std::min(log.size(), sizeof version), reinterpret_cast<const char*>(&version),
                        std::min(log.size(), sizeof version));
            break;
        }
        case 6:
        case 7: {
            const uint32_t values[] = {0,
                                       1,
                                       fileSize / 2 - 1,
                                       fileSize / 2 + 1,
                                       fileSize - 1,
                                       fileSize,
                                       fileSize + 1,
                                       UINT32_MAX,
                                       static_cast<uint32_t>(chance.Between(0, UINT32_MAX))};
            const uint32_t value = chance.PickFrom(values);
            const size_t at = item + (chance.OneIn(2) ? kBytesReceivedAt : kCameraAt);
            if (at + sizeof value <= log.size())
                log.replace(at, sizeof value, reinterpret_cast<const char*>(&value), sizeof value);
            break;
        }
        }
    }
    return log;
}
