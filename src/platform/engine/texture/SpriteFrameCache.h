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
    /// Reads which sheet holds which frame, so that a sheet is added when one of its frames is first asked for.
    bool addSheetIndex(const std::string& path);
    bool hasSheet(const std::string& plist) const { return _sheets.contains(plist); }
    void removeSpriteFrames(const std::string& plist);

    void add(const std::string& name, SpriteFrame frame);
    Ptr<const SpriteFrame> find(const std::string& name);
    /// The frame of that name, else the picture file at that path, else a logged placeholder. "" is no picture,
    /// and "plist:" before a name is skipped.
    SpriteFrame getPicture(const std::string& nameOrPath);

private:
    const FileSystem& _files;
    TextureStore& _textures;
    std::unordered_map<std::string, SpriteFrame> _frames;
    std::unordered_map<std::string, std::vector<std::string>> _sheets;
    std::unordered_map<std::string, std::string> _sheetOfFrame;
};

}  // namespace engine
