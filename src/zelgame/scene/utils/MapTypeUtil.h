// What kind of map the player is on. Outside a scene every answer is no.
#pragma once

#include <optional>
#include <string>

#include "core/utils/Directions.h"
#include "platform/engine/math/Geometry.h"

namespace MapTypeUtil {

/// The open world: a field or a town.
bool isInNormalMap();
bool isInSafeMap();
bool isInMainCity();
/// Any dungeon.
bool isInDup();
bool isInMulDup();
bool isInBoss();
bool isInBossFamily();
bool isInGuildHome();
bool isInDefendGoddess();
bool isInExam();
bool isInHuaShan();
bool isInCrossMulPvp();
/// Either of the last two.
bool isInPVP();
bool isInAreaWarMap();
bool isInExtraterritorialWar();
bool isInExtraterritorialBoss();
bool isInPeakCompetition();
bool isInPeakCompetitionPrepare();
bool isInPeakCompetitionMultiCombat();
bool isInPeakCompetitionSingleCombat();
/// The phases of the battle royale.
bool isInPeakCompetitionForcePKMode();
bool isInPeakCompetitionAllPKMode();

bool isInNoShowTitleMap();
/// Whether that player is shown in the figure that everyone has here.
bool isNormalFigureMap(const std::string& playerId);
/// The way that a figure at the point has to face, on a map that prescribes it.
std::optional<Directions> getSpecialMapDir(engine::Vec2 position);

bool isTargetInBoss(int mapId);
bool isBlackHoleMapType(int newMapId, int currentMapId);

// These take the two types of a MapChange.
bool checkEnterPeakCompetitionMultiCombat(int oldType, int newType);
bool checkQuitPeakCompetitionMultiCombat(int oldType, int newType);
bool checkEnterPeakCompetitionSingleCombat(int oldType, int newType);
bool checkQuitPeakCompetitionSingleCombat(int oldType, int newType);
bool checkQuitPeakCompetitionPrepare(int oldType, int newType);
bool checkEnterExtraterritorialWar(int oldType, int newType);
bool checkQuitExtraterritorialWar(int oldType, int newType);

}  // namespace MapTypeUtil
