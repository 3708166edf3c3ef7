// Loads pictures and "csprite" files, at once or in the background by priority.
#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "platform/engine/texture/ResourceThreadPool.h"

namespace engine {
class Texture;
struct CSprite;
}  // namespace engine

namespace ResourceLoader {

// A lower level is served first.
constexpr int PRIORITY_COUNT = engine::ResourceThreadPool::PRIORITY_COUNT;
constexpr int PRIORITY_HIGHEST = 0;
constexpr int PRIORITY_HIGH = 1;
constexpr int PRIORITY_COMMON = 2;
constexpr int PRIORITY_LOW = 3;
constexpr int PRIORITY_LOWEST = 4;

constexpr int PRIORITY_MAP = PRIORITY_HIGHEST;
constexpr int PRIORITY_UI_HIGH = PRIORITY_HIGH;
constexpr int PRIORITY_UI = PRIORITY_COMMON;
constexpr int PRIORITY_ROLE = PRIORITY_LOW;
constexpr int PRIORITY_EFFECT = PRIORITY_LOW;
constexpr int PRIORITY_SCENE_OBJ = PRIORITY_LOWEST;

// These go ahead of what already waits at their level.
constexpr int PRIORITY_HIGHEST_FRONT = PRIORITY_HIGHEST - PRIORITY_COUNT;
constexpr int PRIORITY_HIGH_FRONT = PRIORITY_HIGH - PRIORITY_COUNT;
constexpr int PRIORITY_COMMON_FRONT = PRIORITY_COMMON - PRIORITY_COUNT;
constexpr int PRIORITY_LOW_FRONT = PRIORITY_LOW - PRIORITY_COUNT;
constexpr int PRIORITY_LOWEST_FRONT = PRIORITY_LOWEST - PRIORITY_COUNT;

constexpr int PRIORITY_MAP_FRONT = PRIORITY_HIGHEST_FRONT;
constexpr int PRIORITY_UI_HIGH_FRONT = PRIORITY_HIGH_FRONT;
constexpr int PRIORITY_UI_FRONT = PRIORITY_COMMON_FRONT;
constexpr int PRIORITY_ROLE_FRONT = PRIORITY_LOW_FRONT;
constexpr int PRIORITY_SCENE_OBJ_FRONT = PRIORITY_LOWEST_FRONT;
constexpr int PRIORITY_EFFECT_FRONT = PRIORITY_LOWEST_FRONT;

/// Sets the loading pool's limits.
void initParams();

Shared<engine::Texture> loadImageSync(const std::string& path);
void loadImageAsync(const std::string& path, int priority, Callback<void(Shared<engine::Texture>)> onLoaded = {});
/// Empty for a file that is missing or corrupt.
Shared<engine::CSprite> loadCSpriteSync(const std::string& path);
void loadCSpriteAsync(const std::string& path, int priority, Callback<void(Shared<engine::CSprite>)> onLoaded = {});

void clearWorkingQueue(int priority);
/// On leaving a scene: its pictures no longer report. With `keepMap`, the map's blocks still do.
void clearScene(bool keepMap = false);
void enableFastMode(bool enabled);

}  // namespace ResourceLoader
