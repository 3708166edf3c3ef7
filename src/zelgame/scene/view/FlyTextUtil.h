// The numbers and words that float up from a fight: damage, healing, misses, buffs and gains.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

class BuffVo;
struct HitRecord;

namespace engine {
class Node;
}

namespace FlyTextUtil {

/// Of a skill's hits.
enum Kind : int { PLAIN = 0, XP_SKILL = 1 };

/// Where the scene's texts are drawn, in map coordinates. Without a layer there are none.
void setLayer(Ptr<engine::Node> layer);
void update(double seconds);
void clear();

/// The numbers rise over each target that is in the scene, and drift away from the attacker's point.
void createPlayerFlyText(const std::string& attackerId, engine::Vec2 from, const std::vector<HitRecord>& hits,
                         int kind = PLAIN);
void createPetFlyText(const std::string& attackerId, engine::Vec2 from, const std::vector<HitRecord>& hits,
                      int kind = PLAIN);

// Over the main player.
void createShieldFlyText(std::int64_t rise);
/// A ratio is in hundredths of a percent.
void createAttackChangeText(std::int64_t value, bool isRatio);
void createBuffFlyText(const BuffVo& buff);
void createAddExpFlyText(const std::string& amount);
void createScoreGetFlyText(std::int64_t gain);

// The turn-based battle of pets. These run by themselves, in the node that is given.
void createTurnBuff(const std::string& text, engine::Vec2 position, Ptr<engine::Node> parent);
void createTurnFlyText(Ptr<engine::Node> fightArea, engine::Vec2 position, int hurtType, std::int64_t value);
void clearTurn();

}  // namespace FlyTextUtil
