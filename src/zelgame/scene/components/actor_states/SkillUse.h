// The steps that aimed and channelled attacks share.
#pragma once

#include <string>
#include <vector>

class ActorSo;
struct SkillRow;

namespace SkillUse {

/// Nothing for 0.
void playSound(int soundId);
void showHits(ActorSo& attacker, const SkillRow& skill, const std::vector<std::string>& targets);
/// A player who is steered away from its target takes the first that it hits instead.
void followHitsWhileSteering(ActorSo& player, const std::vector<std::string>& targets);

}  // namespace SkillUse
