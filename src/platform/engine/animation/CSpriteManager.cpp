/*
 * Caches files by path and decides when to let go of them. Files from load() and loadAsync() are
 * marked as kept and are exempt from the memory budget, while files that were only borrowed are
 * trimmed to it before a new one is read. Use is not recorded but told from reference counts, so a
 * forgotten `Shared` keeps a file in the cache.
 */
#include "platform/engine/animation/CSpriteManager.h"

#include "platform/base/FileSystem.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/ResourceThreadPool.h"
#include "platform/engine/texture/TextureStore.h"

namespace engine {

bool CSpriteManager::Entry::isUnused() const {
    // The count of 1 is the entry's own reference. The pictures are asked as well, since an
    // AnimationSet holds those and not the file.
    return !isReserved && sprite.shared().use_count() == 1 && !sprite->isShown();
}

CSpriteManager& CSpriteManager::get() {
    return Director::get().service<CSpriteManager>();
}

Shared<CSprite> CSpriteManager::find(const std::string& path) const {
    const auto entry = findIn(_entries, path);
    return entry ? entry->sprite : nullptr;
}

Shared<CSprite> CSpriteManager::borrow(const std::string& path) {
    auto sprite = find(path);
    if (!sprite) {
        trimToBudget();
        sprite = CSprite::read(_director.files(), path);
        if (sprite) _entries[path].sprite = sprite;
    }
    if (sprite && _director.textures().isDecodingAhead()) {
        sprite->decodeAhead(_director.loader(), TextureStore::AHEAD_PRIORITY);
    }
    return sprite;
}

Shared<CSprite> CSpriteManager::load(const std::string& path) {
    return keep(path, borrow(path));
}

void CSpriteManager::loadAsync(const std::string& path, int priority, Callback<void(Shared<CSprite>)> onLoaded) {
    const auto result = std::make_shared<Shared<CSprite>>(find(path));
    const auto work = [result, path, files = _director.files(), decodes = _director.loader().hasWorkers()] {
        // A file that was found is not read again, but its callback still comes by way of the
        // pool.
        if (*result) return;
        *result = CSprite::read(files, path);
        if (*result && decodes) (*result)->decodeFrames();
    };
    _director.loader().submit(priority, work,
                              {this, [this, result, path, onLoaded] { onLoaded(keep(path, std::move(*result))); }});
}

// A failed load returns before `_entries[path]` would make an entry without a file. If another
// request for the path was finished first, its file stays and is returned, so that all share the
// same pictures.
Shared<CSprite> CSpriteManager::keep(const std::string& path, const Shared<CSprite>& sprite) {
    if (!sprite) return nullptr;
    Entry& entry = _entries[path];
    if (!entry.sprite) entry.sprite = sprite;
    entry.isKept = true;
    return entry.sprite;
}

void CSpriteManager::removeUnused() {
    // Being kept does not help here: it exempts a file from the budget alone.
    std::erase_if(_entries, [](const auto& item) { return item.second.isUnused(); });
}

void CSpriteManager::setReserved(const std::string& path, bool reserved) {
    if (const auto entry = findIn(_entries, path)) entry->isReserved = reserved;
}

void CSpriteManager::setMemoryBudgetForMB(int megabytes) {
    _budgetMegabytes = megabytes;
    trimToBudget();
}

void CSpriteManager::trimToBudget() {
    constexpr double PIXELS_IN_A_MEGABYTE = 1024.0 * 1024 / sizeof(Pixel);
    double left = _budgetMegabytes;
    // The size of a dropped file is not given back to `left`, so after the first that does not
    // fit, the other unused ones go too. Of 20, 16 and 4 megabytes against 32, the first stays and
    // both others go. The map's order decides which come first, not their age.
    std::erase_if(_entries, [&left](const auto& item) {
        const Entry& entry = item.second;
        if (entry.isKept || !entry.isUnused()) return false;
        const Size size = entry.sprite->picture->getSize();
        left -= size.width * size.height / PIXELS_IN_A_MEGABYTE;
        return left < 0;
    });
}

}  // namespace engine
