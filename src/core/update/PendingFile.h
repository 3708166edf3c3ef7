// A file that an update or a resource pack still has to download, and how far a download has come.
#pragma once

#include <cstdint>
#include <map>
#include <string>

/// A map tile carries the digest and the size of its whole folder.
struct PendingFile {
    std::string md5;
    std::int64_t size = 0;
    /// The resource pack; empty for the base package.
    std::string extName;
    int retryTime = 0;
    bool tileMap = false;
};

/// By path inside the package.
using PendingFiles = std::map<std::string, PendingFile>;

struct DownloadProgress {
    std::int64_t doneBytes = 0;
    std::int64_t totalBytes = 0;
    int doneFiles = 0;
    int totalFiles = 0;

    bool operator==(const DownloadProgress&) const = default;
};
