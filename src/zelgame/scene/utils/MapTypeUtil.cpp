/*
 * Answers questions about the current map by comparing the type that SceneModel reports with one
 * constant, and builds the wider questions out of the narrow ones. Nothing is kept here, so each
 * answer holds only for the moment of the call. The battle royale phases also depend on
 * PeakCompetitionModel. The checks for entering and quitting don't look at the current map at all:
 * they compare the two types they are given, so they work at whatever point of a map change they
 * are called.
 */
#include "zelgame/scene/utils/MapTypeUtil.h"

#include "schema/scene.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/MapConsts.h"
#include "zelgame/scene/model/vo/RowField.h"
#include "zelgame/scene/utils/SceneUtil.h"

namespace MapTypeUtil {
namespace {

using enum MapConsts::MapType;

bool isIn(MapConsts::MapType type) {
    return SceneModel::get().getCurMapType() == type;
}

// A change between two maps of the same type is neither an entry nor an exit, so what hangs on
// these checks is not run again by it.
bool enters(MapConsts::MapType type, int oldType, int newType) {
    return oldType != type && newType == type;
}

bool quits(MapConsts::MapType type, int oldType, int newType) {
    return oldType == type && newType != type;
}

// The mark stands in the scene's own row and is independent of the map type. A scene without a row
// reads as 0 and so is no black hole.
bool isBlackHole(int mapId) {
    return fieldOrZero(ConfigManager::getScene(mapId), &SceneRow::is_black_hole) == 1;
}

}  // namespace

// Safe maps have a type of their own and would be missed by a test for the normal type alone.
bool isInNormalMap() {
    return isIn(MAP_TYPE_NORMAL) || isInSafeMap();
}

bool isInSafeMap() {
    return isIn(MAP_TYPE_SAFE);
}

// Goes by the scene's id, not by its type, so it can be true together with one of the type checks.
bool isInMainCity() {
    return SceneModel::get().getCurSceneId() == MapConsts::MainCityID;
}

// Boss maps have types of their own and don't count here.
bool isInDup() {
    return isIn(MAP_TYPE_DUPLICATE) || isIn(MAP_TYPE_GUILD_DUPLICATE) || isInMulDup();
}

bool isInMulDup() {
    return isIn(MAP_TYPE_CROSS_MUL_DUPLICATE);
}

bool isInBoss() {
    return isIn(MAP_TYPE_BOSS);
}

bool isInBossFamily() {
    return isIn(MAP_TYPE_BOSS_FAMILY);
}

bool isInGuildHome() {
    return isIn(MAP_TYPE_GUILD_HOME);
}

bool isInDefendGoddess() {
    return isIn(MAP_TYPE_DEFENDGODDESS);
}

bool isInExam() {
    return isIn(MAP_TYPE_EXAM);
}

bool isInHuaShan() {
    return isIn(MAP_TYPE_BUEL_HUASHAN);
}

bool isInCrossMulPvp() {
    return isIn(MAP_TYPE_CROSS_MUL_PVP);
}

// Only these two types count. The war maps and the peak competition have to be asked for
// separately.
bool isInPVP() {
    return isInHuaShan() || isInCrossMulPvp();
}

bool isInAreaWarMap() {
    return isIn(MAP_TYPE_AREA_WAR);
}

bool isInExtraterritorialWar() {
    return isIn(MAP_TYPE_EXTRATERRITORIAL_WAR);
}

bool isInExtraterritorialBoss() {
    return isIn(MAP_TYPE_EXTRATERRITORIAL_BOSS);
}

bool isInPeakCompetition() {
    return isInPeakCompetitionPrepare() || isInPeakCompetitionMultiCombat() || isInPeakCompetitionSingleCombat();
}

bool isInPeakCompetitionPrepare() {
    return isIn(MAP_TYPE_PEAK_PREPARE);
}

bool isInPeakCompetitionMultiCombat() {
    return isIn(MAP_TYPE_PEAK_MULTI_COMBAT);
}

bool isInPeakCompetitionSingleCombat() {
    return isIn(MAP_TYPE_PEAK_SINGLE_COMBAT);
}

// The map type is tested first, so the model's phase counts only on the multi-combat map, and the
// model isn't asked anywhere else.
bool isInPeakCompetitionForcePKMode() {
    return isInPeakCompetitionMultiCombat() &&
           ModelManager::getModel<PeakCompetitionModel>().isInMultiCombatForcePKModel();
}

bool isInPeakCompetitionAllPKMode() {
    return isInPeakCompetitionMultiCombat() &&
           ModelManager::getModel<PeakCompetitionModel>().isInMultiCombatAllPKMode();
}

bool isInNoShowTitleMap() {
    return isInHuaShan() || isInAreaWarMap() || isInPeakCompetitionAllPKMode();
}

// The main player himself is excepted and keeps his own figure. Area war hides titles in
// isInNoShowTitleMap but leaves figures alone, so the two lists differ on purpose of use and can't
// be merged.
bool isNormalFigureMap(const std::string& playerId) {
    return (isInHuaShan() || isInPeakCompetitionAllPKMode()) && playerId != MainPlayData::get().playerId;
}

std::optional<Directions> getSpecialMapDir(engine::Vec2 position) {
    // The two of a duel face each other across the middle of the arena.
    if (!isInPeakCompetitionSingleCombat()) return std::nullopt;
    // On a map 2000 wide the middle is 1000: a figure at 999 faces right, one at exactly 1000
    // faces left.
    return position.x < SceneUtil::getMapSize().center().x ? Directions::Right : Directions::Left;
}

bool isTargetInBoss(int mapId) {
    return fieldOrZero(ConfigManager::getScene(mapId), &SceneRow::type) == MAP_TYPE_BOSS;
}

// One end is enough, so the way into a black hole counts as well as the way out.
bool isBlackHoleMapType(int newMapId, int currentMapId) {
    return isBlackHole(newMapId) || isBlackHole(currentMapId);
}

bool checkEnterPeakCompetitionMultiCombat(int oldType, int newType) {
    return enters(MAP_TYPE_PEAK_MULTI_COMBAT, oldType, newType);
}

bool checkQuitPeakCompetitionMultiCombat(int oldType, int newType) {
    return quits(MAP_TYPE_PEAK_MULTI_COMBAT, oldType, newType);
}

bool checkEnterPeakCompetitionSingleCombat(int oldType, int newType) {
    return enters(MAP_TYPE_PEAK_SINGLE_COMBAT, oldType, newType);
}

bool checkQuitPeakCompetitionSingleCombat(int oldType, int newType) {
    return quits(MAP_TYPE_PEAK_SINGLE_COMBAT, oldType, newType);
}

bool checkQuitPeakCompetitionPrepare(int oldType, int newType) {
    return quits(MAP_TYPE_PEAK_PREPARE, oldType, newType);
}

bool checkEnterExtraterritorialWar(int oldType, int newType) {
    return enters(MAP_TYPE_EXTRATERRITORIAL_WAR, oldType, newType);
}

bool checkQuitExtraterritorialWar(int oldType, int newType) {
    return quits(MAP_TYPE_EXTRATERRITORIAL_WAR, oldType, newType);
}

}  // namespace MapTypeUtil
