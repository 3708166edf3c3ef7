/*
 * Keeps one entry per picture path and takes it from loading to loaded, or to removal. The
 * synchronous calls fill the entry themselves; the asynchronous ones queue a callback in
 * joinRequest, start a load for the first of them, and finish in onLanded. Entries, groups and
 * waiting requests are three separate maps tied by path, so freeing an entry does not take it off
 * its group's list. Freeing also removes the picture from the engine's own store.
 */
#include "core/base/TextureCache.h"

#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/engine/animation/CSpriteManager.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/SpriteFrameCache.h"
#include "platform/engine/texture/TextureStore.h"

namespace {

/// Turn on to follow every picture in the debug log.
constexpr bool TRACE_TEXTURES = false;

void traceTexture(std::string_view step, std::string_view path = {}) {
    if (TRACE_TEXTURES) log_debug("{}{}", step, path);
}

engine::SpriteFrameCache& sheetFrames() {
    return engine::Director::get().spriteFrames();
}

Shared<engine::Texture> pictureOf(const Shared<engine::CSprite>& sprite) {
    return sprite ? sprite->picture : nullptr;
}

void dropFromEngine(const std::string& path, bool isCsprite) {
    isCsprite ? engine::CSpriteManager::get().remove(path) : engine::Director::get().textures().remove(path);
}

void reserveCsprite(const std::string& path, bool reserved) {
    if (path.ends_with(".csprite")) engine::CSpriteManager::get().setReserved(path, reserved);
}

}  // namespace

TextureCache& TextureCache::get() {
    return engine::Director::get().service<TextureCache>();
}

// A load that failed is marked loaded but has no texture, so it too gives null, and the add calls
// try it again.
Shared<engine::Texture> TextureCache::getTexture(const std::string& path) const {
    const auto entry = findIn(_entries, path);
    return entry && entry->loadState == LOAD_STATE_LOADED ? entry->texture : nullptr;
}

Ptr<const engine::SpriteFrame> TextureCache::getSpriteFrame(const std::string& path, const std::string& plist,
                                                            const std::string& name) {
    if (!_entries.contains(path)) return {};
    if (isSpriteFrameRelease(path, name)) sheetFrames().addSpriteFrames(plist, path);
    return sheetFrames().find(name);
}

bool TextureCache::isSpriteFrameRelease(const std::string& path, const std::string& name) const {
    return _entries.contains(path) && !sheetFrames().find(name);
}

void TextureCache::addGTextureSync(const std::string& path, bool isCsprite) {
    if (getTexture(path)) return;
    addGTextureSyncForce(path, isCsprite);
    traceTexture("同步小图 ", path);
}

void TextureCache::addGTextureSyncForce(const std::string& path, bool isCsprite) {
    // Reuses an entry that exists, so its group, resident mark and frame list outlast a reload.
    TextureEntry& entry = _entries[path];
    entry.texture = isCsprite ? pictureOf(ResourceLoader::loadCSpriteSync(path)) : ResourceLoader::loadImageSync(path);
    entry.loadState = LOAD_STATE_LOADED;
    entry.isCsprite = isCsprite;
}

void TextureCache::addGPlistTextureSync(const std::string& path, const std::string& plist) {
    if (getTexture(path)) return;
    addGTextureSyncForce(path);
    _entries[path].plist = plist;
    sheetFrames().addSpriteFrames(plist, path);
    traceTexture("同步大图 ", path);
}

void TextureCache::addGTextureAsync(const std::string& path, Callback<void()> callback, int priority, bool isCsprite) {
    if (getTexture(path)) return callback();
    _entries[path].isCsprite = isCsprite;
    if (joinRequest(path, std::move(callback), priority)) startLoad(path, priority, isCsprite);
}

void TextureCache::addGPlistTextureAsync(const std::string& path, const std::string& plist, Callback<void()> callback,
                                         int priority) {
    if (getTexture(path)) return callback();
    _entries[path].plist = plist;
    if (joinRequest(path, std::move(callback), std::nullopt)) startLoad(path, priority, false);
}

bool TextureCache::joinRequest(const std::string& path, Callback<void()> callback, std::optional<int> priority) {
    // Set back to loading even if the entry was marked for removal, which revives it. The removal
    // had dropped its request, so this one counts as first and starts another load. Whichever load
    // lands first answers the callbacks, and the other finds nobody waiting.
    _entries[path].loadState = LOAD_STATE_LOADING;
    const auto [request, isFirst] = _asyncRequestList.try_emplace(path, Request{{}, priority});
    request->second.callbacks.push_back(std::move(callback));
    return isFirst;
}

void TextureCache::startLoad(const std::string& path, int priority, bool isCsprite) {
    if (isCsprite) {
        const auto land = [this, path](Shared<engine::CSprite> sprite) { onLanded(path, pictureOf(sprite), true); };
        ResourceLoader::loadCSpriteAsync(path, priority, {this, land});
    } else {
        const auto land = [this, path](Shared<engine::Texture> texture) { onLanded(path, texture, false); };
        ResourceLoader::loadImageAsync(path, priority, {this, land});
    }
}

void TextureCache::onLanded(const std::string& path, const Shared<engine::Texture>& texture, bool isCsprite) {
    // Taken out before anything is called, so a callback may ask for the same path again without
    // changing the list being walked.
    const auto request = _asyncRequestList.extract(path);
    const auto entry = findIn(_entries, path);
    // The entry was freed during the load, for example by removeAllTexture, but the engine's store
    // may have the picture by now.
    if (!entry) return dropFromEngine(path, isCsprite);
    if (entry->loadState == LOAD_STATE_REMOVE) {
        traceTexture("[加载完立刻移除]异步小图 ", path);
        return free(path);
    }

    entry->loadState = LOAD_STATE_LOADED;
    entry->texture = texture;
    // The loader has already named the file in the log.
    if (!texture) return traceTexture("texture is nil, path = ", path);
    if (!entry->plist.empty()) sheetFrames().addSpriteFrames(entry->plist, path);
    traceTexture(entry->plist.empty() ? "异步小图 " : "异步大图 ", path);
    if (!request) return;
    for (const auto& callback : request.mapped().callbacks) guarded(callback);
}

void TextureCache::free(const std::string& path) {
    // Extraction keeps the node, and with it the key, alive to the end; callers such as
    // removeAllTexture pass the key itself as `path`. The group lists are left alone because
    // removeTextureByGroup may be walking one.
    const auto entry = _entries.extract(path);
    if (!entry) return;
    sheetFrames().removeSpriteFrames(entry.mapped().plist);
    dropFromEngine(entry.key(), entry.mapped().isCsprite);
    _asyncRequestList.erase(entry.key());
    traceTexture("移除纹理 ", entry.key());
}

void TextureCache::removeTexture(const std::string& path) {
    _asyncRequestList.erase(path);
    // A load under way is not stopped here; onLanded frees the entry when it arrives. Removing the
    // path a second time frees the entry at once, and onLanded then finds none.
    if (const auto entry = findIn(_entries, path); entry && entry->loadState == LOAD_STATE_LOADING) {
        entry->loadState = LOAD_STATE_REMOVE;
    } else {
        free(path);
    }
}

void TextureCache::removeSpriteFramesFromFile(const std::string& path) {
    if (!_entries.contains(path)) return;
    // Names the frame list after the picture, "map/a.png" giving "map/a.plist", whatever list the
    // entry holds; free then handles the entry's own.
    sheetFrames().removeSpriteFrames(path.substr(0, path.rfind('.')) + ".plist");
    free(path);
}

void TextureCache::removeAllTempTexture(const std::set<std::string>& keep) {
    for (auto next = _entries.begin(); next != _entries.end();) {
        // Steps on before free, which takes the current node out of the map and would leave the
        // iterator dangling.
        const auto& [path, entry] = *next++;
        if (!entry.gTexture && !keep.contains(path)) free(path);
    }
    // Rebuilds the lists from the survivors, as free leaves stale paths in them.
    _groups.clear();
    for (const auto& [path, entry] : _entries) {
        if (!entry.groupName.empty()) _groups[entry.groupName].insert(path);
    }
}

void TextureCache::removeAllTexture() {
    while (!_entries.empty()) {
        traceTexture("remove ALL Texture: ", _entries.begin()->first);
        free(_entries.begin()->first);
    }
    _groups.clear();
    traceTexture("====removeAllTexture finish====");
}

TextureCache::TextureEntry& TextureCache::registered(const std::string& path) {
    ensure(!path.empty(), "imagePath is nil");
    ensure(_entries.contains(path), path + "没有缓存");
    return _entries.at(path);
}

void TextureCache::setTextureGroup(const std::string& path, const std::string& group) {
    ensure(!group.empty(), "groupName is nil");
    TextureEntry& entry = registered(path);
    if (entry.groupName == group) return;
    // Has to come before the new name is stored, since it finds the old list by the name in the
    // entry.
    removeTextureGroup(path);
    entry.groupName = group;
    _groups[group].insert(path);
}

const std::string& TextureCache::getTextureGroup(const std::string& path) {
    const std::string& group = registered(path).groupName;
    ensure(!group.empty(), "groupName is nil");
    return group;
}

void TextureCache::removeTextureGroup(const std::string& path) {
    const auto group = _groups.find(std::exchange(registered(path).groupName, {}));
    if (group == _groups.end()) return;
    group->second.erase(path);
    // An emptied group disappears, and removeTextureByGroup then throws for it.
    if (group->second.empty()) _groups.erase(group);
}

void TextureCache::removeTextureByGroup(const std::string& group) {
    ensure(!group.empty(), "groupName is nil");
    ensure(_groups.contains(group), "group is nil");
    for (const std::string& path : _groups.at(group)) {
        // A path stays listed after its removal, and may since have been loaded again for another use.
        if (const auto entry = findIn(_entries, path); !entry || entry->groupName != group) continue;
        traceTexture("移除组" + group + "纹理", path);
        removeTexture(path);
    }
}

// The mark holds only against removeAllTempTexture; removeTexture, its group's removal and
// removeAllTexture drop the entry all the same.
void TextureCache::setGTextureMark(const std::string& path) {
    registered(path).gTexture = true;
    log_info("设置常驻缓存 {}", path);
    reserveCsprite(path, true);
}

void TextureCache::delGTextureMark(const std::string& path) {
    const auto entry = findIn(_entries, path);
    if (!entry) return;
    log_info("取消常驻缓存 {}", path);
    entry->gTexture = false;
    reserveCsprite(path, false);
}

void TextureCache::delAllGTextureMark() {
    for (auto& [path, entry] : _entries) entry.gTexture = false;
}

void TextureCache::clearAsyncRequestListButKeepPriority(int priority) {
    // A joined request shares the first one's priority: after requests at 1 and then 5 for one
    // path, keeping 5 drops both. Sheets have no priority, which differs from any number, so their
    // callbacks go too.
    std::erase_if(_asyncRequestList, [priority](const auto& request) { return request.second.priority != priority; });
}
