// The version record: which content a device, or the update server, holds.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

struct VersionInfo {
    double packageVersion = 0;
    std::string fileMapMd5;
    /// The resource packs present, with their versions.
    std::map<std::string, std::string> extList;
    /// On a device: the version that the app came with.
    std::optional<double> originVersion;
    /// On a device: never counts as the newest.
    bool dirty = false;

    /// Nothing for a text that is no acceptable record.
    static std::optional<VersionInfo> parse(std::string_view json);
    std::string toJson() const;
};
