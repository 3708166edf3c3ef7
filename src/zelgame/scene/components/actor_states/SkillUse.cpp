/*
 * Small steps for attack states to call while a skill is used: playing a sound, showing the hit
 * effects, and moving a steering player's target to something it has just hit.
 */
#include "zelgame/scene/components/actor_states/SkillUse.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/GameMode.h"
#include "schema/skill.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/view/SceneView.h"

void SkillUse::playSound(int soundId) {
    if (soundId > 0) game().audio().playEffect(std::to_string(soundId));
}

void SkillUse::showHits(ActorSo& attacker, const SkillRow& skill, const std::vector<std::string>& targets) {
    SceneView::instance()->doPlayHitedEffect(targets, skill.hit_effect, &attacker, skill.id);
}

void SkillUse::followHitsWhileSteering(ActorSo& player, const std::vector<std::string>& targets) {
    if (targets.empty() || !HudController::get().isJoystickStartMove()) return;
    // The current target is kept while it is among those hit; otherwise the front of the list
    // replaces it.
    if (std::find(targets.begin(), targets.end(), player.getTargetID()) == targets.end()) {
        player.setTargetID(targets.front());
    }
}
