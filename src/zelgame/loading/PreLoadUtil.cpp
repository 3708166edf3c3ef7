/*
 * Builds the lists of preload steps for the game's start-up, for entering the game and for a
 * scene. Building a list mostly just appends callbacks; the loading itself happens when the steps
 * run. Animations load in one of two ways: a synchronous step ends with its file loaded, while an
 * asynchronous one only asks for it.
 */
#include "zelgame/loading/PreLoadUtil.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/ResourceLoader.h"
#include "platform/base/FileSystem.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/ResUtil.h"

namespace PreLoadUtil {

namespace {

// clang-format off
constexpr const char* SOUNDS[] = {
    "ui_open", "ui_close", "ui_click", "skill_2_nan", "skill_3_nan", "skill_2_nv", "skill_3_nv",
    "skill_hit_1", "skill_hit_2", "skill_hit_3", "skill_attack_1", "skill_attack_2", "skill_attack_3", "skill_attack_4",
    "skill_guaidie_1", "skill_guaidie_2", "skill_guaidie_3", "skill_guaidie_4"};
constexpr const char* SHEETS[] = {"common1", "common2", "common3", "common4", "common5", "social"};
constexpr const char* LAYOUTS[] = {
    "pet_attribute.ui", "welfareHallSignIn.ui", "nature.ui",
    "fullscreenmaster_roster.ui", "fullscreenmaster_pet.ui", "fullscreenmaster.ui"};
// clang-format on

void addAnimations(const std::vector<std::string>& paths, bool isSync, LoadingSteps& steps) {
    for (const std::string& path : paths) steps.push_back(getLoadCspriteFunc(path, isSync));
}

// How a game's pictures are spread over sheets and windows is up to its content, so a missing one is no fault.

void preloadSheet(const std::string& name) {
    const std::string path = "ui/plist/" + name + ".plist";
    if (game().files().isFileExist(path)) zel::WidgetManager::get().preloadResources(path);
}

void preloadLayout(const std::string& name) {
    const std::string path = "ui/" + name;
    if (game().files().isFileExist(path)) zel::WidgetManager::get().preloadResourcesForUI(path);
}

}  // namespace

// The path is copied into the callback, because it runs later, when the caller's list of paths may
// be gone.
Callback<> getLoadCspriteFunc(const std::string& path, bool isSync) {
    if (isSync) return {game(), [path] { ResourceLoader::loadCSpriteSync(path); }};
    return {game(), [path] { ResourceLoader::loadCSpriteAsync(path, ResourceLoader::PRIORITY_HIGHEST); }};
}

// Takes the paths by value, since the coroutine outlives the call and a reference to a temporary
// list would dangle. It requests one file, then pauses, also after the last.
Coroutine loadCSpritesOneAFrame(std::vector<std::string> paths) {
    for (const std::string& path : paths) {
        getLoadCspriteFunc(path, false)();
        co_await Async::pause();
    }
}

void preLoadAudio(LoadingSteps& steps) {
    // Capturing the bare pointer is enough, as the names are string literals and live as long as
    // the program.
    for (const char* id : SOUNDS) steps.emplace_back(game(), [id] { game().audio().preloadEffect(id); });
}

void preloadForUI(LoadingSteps& steps) {
    for (const char* name : SHEETS) steps.emplace_back(game(), [name] { preloadSheet(name); });
    for (const char* name : LAYOUTS) steps.emplace_back(game(), [name] { preloadLayout(name); });
    // Runs at once while the list is being built, unlike the steps queued above.
    preloadSheet("social");
}

void preloadForCommonEffect(LoadingSteps& steps) {
    const std::vector effects{30001, 30002, 30003, 30004, 30140, 70015, 70017, 30099, 34094, 4082};
    addAnimations(ResUtil::getEffectResPathList(effects), false, steps);
}

void addPerloadFuncsForGameInit(LoadingSteps& steps) {
    preLoadAudio(steps);
    preloadForUI(steps);
    preloadForCommonEffect(steps);
}

void preloadMainPlayerModels(LoadingSteps& steps) {
    // A player without a mount or a weapon is soon given these.
    constexpr int FIRST_MOUNT = 10001;
    constexpr int FIRST_WEAPON = 1300;
    const MainPlayData& player = MainPlayData::get();
    addAnimations(ResUtil::getDressResList(player.dress), true, steps);
    addAnimations(ResUtil::getRideResList(player.ride != 0 ? player.ride : FIRST_MOUNT), true, steps);
    addAnimations(ResUtil::getWeaponResList(player.weapon != 0 ? player.weapon : FIRST_WEAPON), true, steps);
    if (player.wing != 0) addAnimations(ResUtil::getWingResList(player.wing), true, steps);
}

void preloadForSkillEffect(LoadingSteps& steps, int sex) {
    // Any value other than SEX_MAN gets the second set.
    const auto effects =
        sex == GameConsts::SEX_MAN ? std::vector{30020, 30021, 30030, 30031} : std::vector{30120, 30121, 30130, 30131};
    addAnimations(ResUtil::getEffectResPathList(effects), false, steps);
}

void preloadNearMapBlocks(int mapId, int x, int y, bool isSync, LoadingSteps& steps) {
    addAnimations(ResUtil::getNearMapBlockResList(mapId, {x, y}), isSync, steps);
}

// The player's sex, looks and position are read while the list is built, not when its steps run,
// so MainPlayData must be filled before this call. Skill effects are only requested, while the
// models and the nearby map blocks are loaded by the time their steps end.
void addPerloadFuncsForGameStart(LoadingSteps& steps) {
    const MainPlayData& player = MainPlayData::get();
    preloadForSkillEffect(steps, player.sex);
    preloadMainPlayerModels(steps);
    preloadNearMapBlocks(player.mapId, player.pos_x, player.pos_y, true, steps);
}

// Needs only the map blocks around the given point; the caller chooses whether the steps wait for
// them.
void addPerloadFuncsForScene(int mapId, int x, int y, bool isSync, LoadingSteps& steps) {
    preloadNearMapBlocks(mapId, x, y, isSync, steps);
}

}  // namespace PreLoadUtil
