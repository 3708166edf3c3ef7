// An Ogg Vorbis file that has been found and checked.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

class FileSystem;

namespace engine {

struct SoundFile {
    /// On disk.
    std::string path;
    double seconds = 0;
    /// Its size once decoded.
    std::size_t waveBytes = 0;

    // These give nothing, and log it once, for a file that is missing or corrupt.
    static std::optional<SoundFile> findAsset(const FileSystem& files, const std::string& name);
    static std::optional<SoundFile> findOnDisk(const std::string& path);
    /// As `findOnDisk`, but quietly: for a cache that fetches again what it cannot read.
    static std::optional<SoundFile> readOnDisk(const std::string& path);
};

}  // namespace engine
