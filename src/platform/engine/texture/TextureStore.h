// The textures read from picture files, by path.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/Callback.h"
#include "platform/engine/texture/Texture.h"

class FileSystem;

namespace engine {

class ResourceThreadPool;

/// A file that is missing or corrupt is logged once and gives a placeholder. It is tried again at the next load,
/// since it may arrive with a download.
class TextureStore : public Owner {
public:
    TextureStore(const FileSystem& files, ResourceThreadPool& pool);

    /// Never empty.
    Shared<Texture> load(const std::string& path);
    /// Always calls back between frames, once the texture is stored, unless the request is dropped from its queue.
    void loadAsync(const std::string& path, int priority, Callback<void(Shared<Texture>)> onLoaded = {});
    /// Empty unless loaded.
    Shared<Texture> find(const std::string& path) const;

    /// While one lives, whatever picture is asked for starts decoding on the workers at once, so that the frame
    /// that first shows it waits less: the pictures of a window that is being opened, or of a list being filled.
    class DecodingAhead {
    public:
        explicit DecodingAhead(TextureStore& store) : _store(store) { ++store._aheadScopes; }
        DecodingAhead(const DecodingAhead&) = delete;
        DecodingAhead& operator=(const DecodingAhead&) = delete;
        ~DecodingAhead() { --_store._aheadScopes; }

    private:
        TextureStore& _store;
    };
    /// The most urgent level, at its front: the logic thread needs the pixels within the frame.
    static constexpr int AHEAD_PRIORITY = -5;
    bool isDecodingAhead() const { return _aheadScopes > 0; }
    /// Called by whatever hands out textures to be drawn.
    void noteAsked(Texture& texture);

    /// Whoever still shows the texture keeps it.
    void remove(const std::string& path);
    /// Drops every texture that nothing else holds.
    void removeUnused();
    /// What the stored textures take once they are decoded.
    double getMegabytes() const;
    /// A comma-separated table of the stored textures and their sizes, for developers.
    std::string describeUse() const;

private:
    Shared<Texture> keep(const std::string& path, const Shared<Texture>& opened);

    const FileSystem& _files;
    ResourceThreadPool& _pool;
    std::unordered_map<std::string, Shared<Texture>> _textures;
    int _aheadScopes = 0;
};

}  // namespace engine
