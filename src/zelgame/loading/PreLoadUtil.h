// Builds the loading steps that read sounds, sheets, layouts and animations ahead of their first use.
#pragma once

#include <string>

#include "core/GameHooks.h"

/// Each function but the first appends its steps to the list.
namespace PreLoadUtil {

Callback<> getLoadCspriteFunc(const std::string& path, bool isSync);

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
