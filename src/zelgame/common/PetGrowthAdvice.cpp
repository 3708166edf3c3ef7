#include "zelgame/common/PetGrowthAdvice.h"

#include "zelgame/pet/PetController.h"

namespace PetGrowthAdvice {
namespace {

/// The merge advice opens the attribute page with this skill slot chosen.
constexpr int MERGE_SKILL_SLOT = 1;

}  // namespace

void open(Page page) {
    switch (page) {
        case Page::Equipment: return PetController::get().openPetEquipView();
        case Page::Skill: PetController::get().openPetSkillView(); return;
        case Page::Merge: PetController::get().openPetGrowUpView({}, {}, {}, MERGE_SKILL_SLOT); return;
    }
}

}  // namespace PetGrowthAdvice
