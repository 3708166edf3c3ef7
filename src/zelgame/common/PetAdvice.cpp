/*
 * Turns a way into a callback that opens a page of the pets' window, then runs it at once or
 * leaves it with the dungeon controller.
 */
#include "zelgame/common/PetAdvice.h"

#include "zelgame/dup/DupMainController.h"
#include "zelgame/pet/PetController.h"

namespace {

constexpr int FIRST_SKILL_SLOT = 1;

// Owned by the pets' controller, so that it outlives the window that asked for it.
Callback<> openerOf(PetAdvice::Way way) {
    PetController& pets = PetController::get();
    switch (way) {
        case PetAdvice::Way::EquipmentList: return {&pets, [&pets] { pets.openPetEquipView(); }};
        case PetAdvice::Way::SkillPage: return {&pets, [&pets] { pets.openPetSkillView(); }};
        case PetAdvice::Way::FirstSkillSlot:
            return {&pets, [&pets] { pets.openPetGrowUpView({}, {}, {}, FIRST_SKILL_SLOT); }};
    }
    return {};
}

}  // namespace

void PetAdvice::follow(Way way, When when, const Callback<>& leave) {
    Callback<> open = openerOf(way);
    if (when == When::AfterLeaving) {
        DupMainController::get().setDupFailViewCallBack(std::move(open));
    } else {
        open();
    }
    // Comes last, so the page is already open or its callback handed over when the window starts
    // to leave.
    if (leave) leave();
}
