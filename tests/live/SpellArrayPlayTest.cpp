#include "live/support/Playing.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/petTactical/model/PetTacticalModel.h"
#include "zelgame/petTactical/view/PetTacticalUpLvlView.h"

namespace {

class SpellArrayPlay : public AgainstServer {
protected:
    static Pet fighter() { return PetModel::get().getPetInfoByIndex(1); }
};

TEST_F(SpellArrayPlay, APetsArrayIsRaisedThroughItsLevelsAndItsFirstBreakInTheSpellArrayTab) {
    gm("level 90");
    gm("pet 101");
    gm("spellkit");
    advanceUntil([] { return fighter() != nullptr; });
    PetTacticalController::get().openPetTacticalUpLvlView();
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetTacticalUpLvlView>()); });
    advance(std::chrono::milliseconds(500));

    for (int level = 1; level <= 8; ++level) {
        click("btnRaise");
        advanceUntil([level] { return fighter()->getSpellLevel() == level; });
        advance(std::chrono::milliseconds(300));
    }
    click("btnBreak");
    advanceUntil([] { return fighter()->getSpellID() == 2; });
    EXPECT_EQ(fighter()->getSpellLevel(), 0);
    advance(std::chrono::seconds(2));
    EXPECT_EQ(PetTacticalModel::totalLevelOf(*fighter()), 8);
}

}  // namespace
