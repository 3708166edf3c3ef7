// The frames of the sprite sheets that were added, by name.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/texture/SpriteFrame.h"

class FileSystem;

namespace engine {

class TextureStore;

class SpriteFrameCache {
public:
    SpriteFrameCache(const FileSystem& files, TextureStore& textures);

    /// Adds the frames of a ".plist" frame list. Their picture is the one given, else the ".png" beside the list.
    /// False, and logged, when the list cannot be read.
    bool addSpriteFrames(const std::string& plist, const std::string& picture = {});
    bool hasSheet(const std::string& plist) const { return _sheets.contains(plist); }
    void removeSpriteFrames(const std::string& plist);

    void add(const std::string& name, SpriteFrame frame);
    Ptr<const SpriteFrame> find(const std::string& name) const;
    /// The frame of that name, else the picture file at that path, else a logged placeholder. "" is no picture.
    SpriteFrame getPicture(const std::string& nameOrPath);

private:
    const FileSystem& _files;
    TextureStore& _textures;
    std::unordered_map<std::string, SpriteFrame> _frames;
    std::unordered_map<std::string, std::vector<std::string>> _sheets;
};

}  // namespace engine
