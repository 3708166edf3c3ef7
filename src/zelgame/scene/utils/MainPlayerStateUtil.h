// What the main player is doing and may do. Without a main player in the scene, the answers are no and nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"

namespace MainPlayerStateUtil {

constexpr int FLY_SHOES_ITEM_ID = 10034;

bool getHasMainPlayer();
bool getPlayerIsIdle();
bool getPlayerIsMove();
bool getPlayerIsRush();
bool getPlayerIsAttack();
bool getPlayerIsGather();
bool getPlayerIsDied();
bool getPlayerIsFly();
bool getPlayerIsJumpClassfyState();
bool getPlayerIsChangingMap();
bool getPlayerIsCloaking();
bool getPlayerIsHooking();
bool getPlayerIsAutoFinding();

bool getPlayerIsInSafeArea();
bool getPlayerIsInHideArea();
bool getPlayerIsInAnswerA();
bool getPlayerIsInAnswerB();
/// Outside the poison circle's safe ring.
bool getPlayerIsInPoison();

/// Empty for none.
std::string getPlayerTargetId();
/// From where the player stands to where it is walking; empty while it walks no path.
std::vector<engine::Vec2> getPlayerMovePath();

/// Where a jump lands: ahead, or towards a point.
engine::Vec2 getPlayerJumpPointByDir();
engine::Vec2 getPlayerJumpPointByPt(engine::Vec2 point);

/// Whether a move that asks to fly does. A map id of 0 is the current map.
bool getPlayerCanFlyMap(engine::Vec2 point, int mapId, bool wantsToFly, bool isFlyGranted = false);
/// Whether the VIP's free flight can be used here and now.
bool getPlayerVipCanFly();

/// The best skill that is ready during auto-battle; otherwise the normal attack.
std::optional<int> getPlayerCurSkillId();
/// `tell` shows the player why not.
bool getXpSkillCanPlay(bool tell = false);
bool getSkill4CanPlay(bool tell = false);

}  // namespace MainPlayerStateUtil
