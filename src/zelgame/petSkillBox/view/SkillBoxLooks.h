// What the xinfa box windows share: their effects and the way to the model.
#pragma once

#include "zelgame/petSkillBox/PetSkillBoxController.h"

class PetSkillBoxModel;

namespace SkillBoxLooks {

constexpr int TITLE_EFFECT = 70140;
/// The title's glow lies under its words, which a glow over them washes out.
constexpr int UNDER_THE_TITLE = -1;
constexpr int APPEAR_EFFECT = 70072;

inline PetSkillBoxModel& model() {
    return PetSkillBoxController::getModel();
}

}  // namespace SkillBoxLooks
