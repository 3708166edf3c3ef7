// Builds the loading steps that read sounds, sheets, layouts and animations ahead of their first use.
#pragma once

#include <string>
#include <vector>

#include "core/Async.h"
#include "core/GameHooks.h"

/// Each function but the first appends its steps to the list.
namespace PreLoadUtil {

Callback<> getLoadCspriteFunc(const std::string& path, bool isSync);
/// Starts one background animation load at the highest priority a frame, the first at once. A failing load is
/// ignored.
Coroutine loadCSpritesOneAFrame(std::vector<std::string> paths);

void preLoadAudio(LoadingSteps& steps);
void preloadForUI(LoadingSteps& steps);
void preloadForCommonEffect(LoadingSteps& steps);
void addPerloadFuncsForGameInit(LoadingSteps& steps);

void preloadMainPlayerModels(LoadingSteps& steps);
void preloadForSkillEffect(LoadingSteps& steps, int sex);
void preloadNearMapBlocks(int mapId, int x, int y, bool isSync, LoadingSteps& steps);
void addPerloadFuncsForGameStart(LoadingSteps& steps);
void addPerloadFuncsForScene(int mapId, int x, int y, bool isSync, LoadingSteps& steps);

}  // namespace PreLoadUtil
