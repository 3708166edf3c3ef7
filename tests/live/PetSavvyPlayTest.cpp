/*
 * Plays the levelling of a pet slot's aptitude over a socket link, from the refusal of an empty
 * slot to the slot's second step. A pet is fitted between the two, and from then on each level is
 * checked twice: on the slot and on the attack of the pet fitted there.
 */
#include "live/support/Playing.h"
#include "protocol/PetProtocol.h"
#include "protocol/PetSavvyProtocol.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/savvy/PetAptitudeStepViews.h"
#include "zelgame/pet/view/savvy/PetAptitudeView.h"

namespace {

using AttributeConsts::UPDATE_ATTACK;

class PetSavvyPlay : public AgainstServer {
protected:
    PetSavvyPlay() : AgainstServer(Link::Sockets) {}

    static Ptr<const PetAptitudeVo> slotOne() { return PetModel::get().getPetAptitudeVo(1); }

    // Leaves the second pet fitted in slot 1. Both pets must be in the model before index 2 is
    // read, and the last wait makes sure that slot 1 has an entry, which the test then reads with
    // at(1).
    void fitAPet() {
        gm("level 58");
        gm("pet 101");
        gm("pet 102");
        advanceUntil([] { return PetModel::get().getPetCount() == 2; });
        sendNetMsg(CS_PET_COMBI{PetModel::get().getPetInfoByIndex(2)->getId(), 1});
        advanceUntil([] { return PetModel::get().getPetCombineList().contains(1); });
    }
};

TEST_F(PetSavvyPlay, ASlotLevelsWithItsMaterialAndStepsAtTheStepsLevel) {
    advanceUntil([] { return static_cast<bool>(slotOne()); });
    EXPECT_EQ(slotOne()->lv, 0);
    // Without a pet in the slot the server refuses.
    gm("growthmaterial");
    PetController::get().reqPetSavvyLvup(1);
    // A refusal changes nothing that could be waited for, so a second passes before the level is
    // checked.
    advance(std::chrono::seconds(1));
    EXPECT_EQ(slotOne()->lv, 0);

    fitAPet();
    // What the slot's level gives goes to the pet fitted there.
    const std::string fittedId = PetModel::get().getPetCombineList().at(1);
    // Finds the pet by its id at each call, so a wait sees the updated figure.
    const auto fittedAttack = [&] { return PetModel::get().getPetInfo(fittedId)->getAttrByKey(UPDATE_ATTACK); };
    const std::int64_t attack = fittedAttack();
    PetController::get().openPetAptitudeView(1);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAptitudeView>()); });
    const int needLevel = *PetSavvy::getStepNeedLvl(2);
    for (int lv = 1; lv <= needLevel; ++lv) {
        click("btnLvUp");
        advanceUntil([lv] { return slotOne()->lv == lv; });
        const std::int64_t gain = PetSavvy::getLvlArrValue(lv, UPDATE_ATTACK);
        ASSERT_GT(gain, 0);
        // A level's value is a total and not an increase: at level 2 the attack is the starting
        // attack plus level 2's value alone, so `attack` stays as first read.
        advanceUntil([&] { return fittedAttack() == attack + gain; });
    }
    EXPECT_GT(slotOne()->intimacy, slotOne()->value_1);
    EXPECT_EQ(PetSavvy::getSavvyAction(*slotOne()), SavvyAction::StepUp);

    click("btnStepUp");
    advanceUntil([] { return static_cast<bool>(game().ui().findView("PetAptitudeUpStepView")); });
    // Both views name their button btnStepUp. The first click opens the step view and this one
    // confirms in it, so the wait between them has to stay.
    click("btnStepUp");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAptitudeUpStepSuccessView>()); });
    EXPECT_EQ(slotOne()->step, 2);
}

}  // namespace
