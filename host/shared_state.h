// What the host has told the module, for every command and dialog to read.
//
// The set-up exports change these under g_GlobalLock. Everyone else reads them without it, on any thread: the host
// does not call a set-up export while a command runs.
#pragma once

#include "foundation/mutex.h"
#include "foundation/records/database_object.h"

#include <string>

using DatabaseList = KL_Array<KL_DatabaseObject*>;

inline KL_Mutex g_GlobalLock;

/// By camera index; entries may be null, and GetValueAt gives null beyond the end. The lists own nothing.
inline DatabaseList g_VideoDatabases;
inline DatabaseList g_AudioDatabases;
/// 0 until the host sets it or a dialog first asks for ListedCameraCount.
inline int g_CameraLimit = 0;

inline std::string g_CacheFolder;
inline std::string g_LoginUser;
/// "\\server\" when the module runs from a network path, else empty.
inline std::string g_ServerPrefix;
/// For controls that act as links.
inline HCURSOR g_HandCursor = nullptr;

/// How many cameras a dialog lists. Unless the host has said, the list ends with the last open video database.
int ListedCameraCount();

/// The value for g_ServerPrefix.
std::string ServerPrefixOf(std::string_view folder);
