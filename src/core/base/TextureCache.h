// The pictures of the map and its objects: shares their loads, sorts them into groups and frees them when told to.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/managers/ResourceLoader.h"
#include "platform/base/Callback.h"
#include "platform/engine/texture/SpriteFrame.h"

/// A picture is a plain image, picture 0 of a "csprite" file, or a sprite sheet with its ".plist" frame list.
class TextureCache : public Owner {
public:
    static TextureCache& get();

    /// Empty unless loaded.
    Shared<engine::Texture> getTexture(const std::string& path) const;
    /// Adds the sheet's frames again when this one has gone. Empty unless the path is registered.
    Ptr<const engine::SpriteFrame> getSpriteFrame(const std::string& path, const std::string& plist,
                                                  const std::string& name);
    bool isSpriteFrameRelease(const std::string& path, const std::string& name) const;

    void addGTextureSync(const std::string& path, bool isCsprite = false);
    void addGTextureSyncForce(const std::string& path, bool isCsprite = false);
    void addGPlistTextureSync(const std::string& path, const std::string& plist);
    /// Calls back at once when the picture is loaded already, and never when it is removed first or is a "csprite"
    /// file that cannot be read.
    void addGTextureAsync(const std::string& path, Callback<void()> callback,
                          int priority = ResourceLoader::PRIORITY_ROLE, bool isCsprite = false);
    void addGPlistTextureAsync(const std::string& path, const std::string& plist, Callback<void()> callback,
                               int priority = ResourceLoader::PRIORITY_ROLE);

    /// A picture that is loading is freed when it lands.
    void removeTexture(const std::string& path);
    void removeSpriteFramesFromFile(const std::string& path);
    /// Spares the resident pictures and those to keep.
    void removeAllTempTexture(const std::set<std::string>& keep = {});
    void removeAllTexture();

    // These throw for a picture that is not registered, and for a group that is not there.
    void setTextureGroup(const std::string& path, const std::string& group);
    const std::string& getTextureGroup(const std::string& path);
    void removeTextureByGroup(const std::string& group);
    void removeTextureGroup(const std::string& path);

    /// Marks a registered picture as resident.
    void setGTextureMark(const std::string& path);
    void delGTextureMark(const std::string& path);
    /// The "csprite" files stay reserved in their own cache.
    void delAllGTextureMark();

    /// The loads under way still land, but call nobody.
    void clearAsyncRequestList() { _asyncRequestList.clear(); }
    void clearAsyncRequestListButKeepPriority(int priority);

private:
    enum LoadState { LOAD_STATE_NIL, LOAD_STATE_LOADING, LOAD_STATE_LOADED, LOAD_STATE_REMOVE };

    struct TextureEntry {
        LoadState loadState = LOAD_STATE_NIL;
        Shared<engine::Texture> texture;
        bool isCsprite = false;
        /// The frame list of a sprite sheet; empty for other pictures.
        std::string plist;
        std::string groupName;
        /// Resident.
        bool gTexture = false;
    };

    struct Request {
        std::vector<Callback<void()>> callbacks;
        /// Of the first request; none for a sheet.
        std::optional<int> priority;
    };

    TextureEntry& registered(const std::string& path);
    /// True for the first request, which has to start the load.
    bool joinRequest(const std::string& path, Callback<void()> callback, std::optional<int> priority);
    void startLoad(const std::string& path, int priority, bool isCsprite);
    void onLanded(const std::string& path, const Shared<engine::Texture>& texture, bool isCsprite);
    void free(const std::string& path);

    std::map<std::string, TextureEntry> _entries;
    std::map<std::string, std::set<std::string>> _groups;
    std::map<std::string, Request> _asyncRequestList;
};
