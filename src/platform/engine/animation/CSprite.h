// The content of a ".csprite" file: one picture, and the animation frames that lie on it.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/texture/Texture.h"

class FileSystem;

namespace engine {

struct CSprite {
    struct Frame {
        /// In the picture's pixels, from its top left corner.
        Rect source;
        /// Where it is drawn from the node's position, y up.
        Rect target;
    };

    /// Picture 0, which may be shown like any texture.
    Shared<Texture> picture;
    std::vector<Frame> frames;

    /// Empty, and logged once, for a missing or corrupt file. Usable on any thread.
    static Shared<CSprite> read(const FileSystem& files, const std::string& path);
};

}  // namespace engine
