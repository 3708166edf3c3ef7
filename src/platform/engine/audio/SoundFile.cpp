/*
 * Checks an Ogg Vorbis file and measures it through libvorbisfile, without decoding all its
 * samples. An asset name is first resolved to a path, and the logging lookups wrap the quiet one.
 */
#include "platform/engine/audio/SoundFile.h"

#include <cstdint>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/base/FileSystem.h"
#include "platform/base/Log.h"

namespace engine {

std::optional<SoundFile> SoundFile::findAsset(const FileSystem& files, const std::string& name) {
    if (const auto path = files.resolve(name)) return findOnDisk(*path);
    log_error_once("cannot read the sound {}", name);
    return std::nullopt;
}

std::optional<SoundFile> SoundFile::findOnDisk(const std::string& path) {
    auto sound = readOnDisk(path);
    if (!sound) log_error_once("cannot read the sound {}", path);
    return sound;
}

std::optional<SoundFile> SoundFile::readOnDisk(const std::string& path) {
    std::optional<SoundFile> sound;
    if (OggVorbis_File file; ov_fopen(path.c_str(), &file) == 0) {
        // An error gives a negative count, so it is refused along with an empty file.
        if (const auto samples = ov_pcm_total(&file, -1); samples > 0) {
            // Samples are counted per channel: a second of stereo at 44100 Hz takes 44100 * 2 * 2
            // = 176400 bytes.
            const auto bytes = static_cast<std::size_t>(samples) * ov_info(&file, -1)->channels * sizeof(std::int16_t);
            sound = {path, ov_time_total(&file, -1), bytes};
        }
        ov_clear(&file);
    }
    return sound;
}

}  // namespace engine
