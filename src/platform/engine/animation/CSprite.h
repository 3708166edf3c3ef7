// The content of a ".csprite" file: one picture, and the animation frames that lie on it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/texture/Texture.h"

class FileSystem;

namespace engine {

class ResourceThreadPool;

struct CSprite {
    struct Sheet;
    struct Frame {
        /// The frame's own part of the picture, so that only frames that are drawn take room on the device. Frames on
        /// the same part share it.
        Shared<Texture> picture;
        /// In the picture's pixels, from its top left corner.
        Rect source;
        /// Where it is drawn from the node's position, y up.
        Rect target;
    };

    /// Picture 0, which may be shown like any texture.
    Shared<Texture> picture;
    std::vector<Frame> frames;
    /// Reads picture 0 again from the file.
    Texture::Decoder decodePicture;
    /// What the frames' textures share, when they are several.
    std::shared_ptr<const Sheet> sheet;

    /// Empty, and logged once, for a missing or corrupt file. Usable on any thread.
    static Shared<CSprite> read(const FileSystem& files, const std::string& path);
    /// Decodes the picture once for all frames. A worker may call it before it hands the file over.
    void decodeFrames() const;
    /// Has a worker decode what the first draw of a frame would, if there are workers.
    void decodeAhead(ResourceThreadPool& pool, int priority) const;
    /// Whether anything outside the file holds one of its pictures.
    bool isShown() const;
};

}  // namespace engine
