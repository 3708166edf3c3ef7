/*
 * Passes loading requests on to the engine's texture store, sprite manager and thread pool, which
 * it fetches from their singletons at each call. The only decisions of its own are the pool's
 * limits and what is cleared on leaving a scene.
 */
#include "core/managers/ResourceLoader.h"

#include <array>

#include "core/base/TextureCache.h"
#include "platform/engine/animation/CSpriteManager.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/TextureStore.h"

namespace ResourceLoader {
namespace {

engine::ResourceThreadPool& pool() {
    return engine::Director::get().loader();
}

}  // namespace

void initParams() {
    constexpr int LEAST_REPORTS_A_FRAME = 1;
    constexpr int REPORTING_MILLISECONDS_A_FRAME = 5;
    // The index is the priority level: 100 for the map, 20 for each of the two UI levels, 16 for
    // roles and effects, and 16 for scene objects.
    constexpr std::array<int, PRIORITY_COUNT> LIMITS{100, 20, 20, 16, 16};
    pool().setPerFrameCount(LEAST_REPORTS_A_FRAME, REPORTING_MILLISECONDS_A_FRAME);
    for (int level = 0; level < PRIORITY_COUNT; ++level) pool().setMaxCountLimit(level, LIMITS[level]);
}

Shared<engine::Texture> loadImageSync(const std::string& path) {
    return engine::Director::get().textures().load(path);
}

void loadImageAsync(const std::string& path, int priority, Callback<void(Shared<engine::Texture>)> onLoaded) {
    engine::Director::get().textures().loadAsync(path, priority, std::move(onLoaded));
}

Shared<engine::CSprite> loadCSpriteSync(const std::string& path) {
    return engine::CSpriteManager::get().load(path);
}

void loadCSpriteAsync(const std::string& path, int priority, Callback<void(Shared<engine::CSprite>)> onLoaded) {
    engine::CSpriteManager::get().loadAsync(path, priority, std::move(onLoaded));
}

void clearWorkingQueue(int priority) {
    pool().clearWorkingQueue(priority);
}

void clearScene(bool keepMap) {
    // The exception is for PRIORITY_MAP_FRONT, not PRIORITY_MAP, so map blocks must be requested
    // at the front level to be kept. The working queues are left alone on this path.
    if (keepMap) return TextureCache::get().clearAsyncRequestListButKeepPriority(PRIORITY_MAP_FRONT);
    // Effects share their level with roles, so their queue is cleared as well. The two UI levels
    // are not in the list.
    for (const int priority : {PRIORITY_ROLE, PRIORITY_SCENE_OBJ, PRIORITY_MAP}) clearWorkingQueue(priority);
    TextureCache::get().clearAsyncRequestList();
}

void enableFastMode(bool enabled) {
    pool().enableFastMode(enabled);
}

}  // namespace ResourceLoader
