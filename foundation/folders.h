// The folders in which the module finds its INI files, its language file and its sibling libraries. Each ends with a
// backslash, or is empty when Windows cannot tell it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

std::string GetWindowsFolder();

/// Null stands for the host program.
std::string ModuleFolderOf(HMODULE module);

/// The maker's folder below the application data of all users. It is created when missing.
std::string GetAppDataFolder();

/// The subfolder of `base` that the nearest KelAppSetting.ini in or above `start` names; without one, `base` itself.
std::string GetSettingFolder(std::string_view base, std::string_view start);

// Being inline, these are built in this order and before the globals of any file that includes this one. They are
// written only while the module loads, so any thread may read them.
inline std::string g_WindowsFolder = GetWindowsFolder();
/// The host program's folder until the application's start-up puts the module's own here.
inline std::string g_ModuleFolder = ModuleFolderOf(nullptr);
inline std::string g_AppDataFolder = GetAppDataFolder();
inline std::string g_SettingFolder = GetSettingFolder(g_AppDataFolder, g_ModuleFolder);
