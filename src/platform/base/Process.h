// Facts about the running program.
#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

/// The folder that holds the running program, ending in "/".
std::string programFolder();
/// Where the build bakes the sample content: "assets/" beside the programs' folder.
std::string defaultAssetFolder();
/// A program's own folder below the user's XDG data folder.
std::string defaultDataFolder(const std::string& programName);
/// The process's resident memory in bytes.
std::size_t getUsedMemory();
/// The most resident memory the process has had, in bytes, since it began or since `forgetPeakMemory`.
std::size_t getPeakMemory();
void forgetPeakMemory();
/// A type's name as the source spells it.
std::string typeName(const std::type_info& type);
