// Names inside a package. They are the same in the app, in the device's package folder and on the update server.
#pragma once

#include <string>

inline constexpr char VERSION_RECORD_PATH[] = "version/version.json";
inline constexpr char BASE_FILE_MAP_PATH[] = "version/fileMap.db";
inline constexpr char EXT_FILE_MAP_PREFIX[] = "ext/fileMap_";

inline std::string getExtFileMapPath(const std::string& pack) {
    return EXT_FILE_MAP_PREFIX + pack + ".db";
}

/// The map of a resource pack, or of the base package for the empty name.
inline std::string getFileMapPath(const std::string& pack) {
    return pack.empty() ? BASE_FILE_MAP_PATH : getExtFileMapPath(pack);
}

/// The record and the maps describe the content; they are never part of it.
inline bool isPackageMetadata(const std::string& path) {
    return path.starts_with(VERSION_RECORD_PATH) || path.starts_with(BASE_FILE_MAP_PATH) ||
           path.starts_with(EXT_FILE_MAP_PREFIX);
}

/// Rows and columns count from 1.
inline std::string getTilePath(const std::string& folder, int row, int col) {
    return folder + "/pic" + std::to_string(row) + "_" + std::to_string(col) + ".csprite";
}
