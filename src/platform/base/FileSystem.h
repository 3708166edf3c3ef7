// Finds assets by relative name: updated files in the writable "package/" folder first, then the bundled ones.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Files.h"

/// Holds no state but its folders, so every thread may use it. An unsafe name is a file that does not exist.
class FileSystem {
public:
    FileSystem(std::string assetFolder, std::string writableFolder);

    // The three folders end in "/".
    const std::string& getAssetPath() const { return _assetFolder; }
    const std::string& getWritablePath() const { return _writableFolder; }
    const std::string& getPackagePath() const { return _packageFolder; }

    /// The asset's path on disk.
    std::optional<std::string> resolve(std::string_view name) const;
    bool isFileExist(std::string_view name) const { return resolve(name).has_value(); }
    std::optional<std::string> read(std::string_view name, std::size_t mostBytes = std::string::npos) const;

private:
    std::string _assetFolder;
    std::string _writableFolder;
    std::string _packageFolder;
};
