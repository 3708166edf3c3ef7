/*
 * Raises a pet's spell array through the client's own page against the development server, then
 * checks the result on both sides. The first test notes the pet's attributes, clicks the raises
 * and the break, and compares the gain with the configured state of the array. It then lets the
 * pet gain levels and compares the client's numbers with what the server's pet store computes. The
 * second test asks for a raise on a resting pet and expects a refusal with a message. Clicks are
 * followed by waits, because the client's pet changes once the server has answered.
 */
#include <algorithm>

#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/PetTraining.h"
#include "live/support/Playing.h"
#include "platform/ui/StatePicture.h"
#include "schema/spell_array.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/petTactical/model/PetTacticalModel.h"
#include "zelgame/petTactical/view/PetTacticalTipsView.h"
#include "zelgame/petTactical/view/PetTacticalUpLvlEffectView.h"
#include "zelgame/petTactical/view/PetTacticalUpLvlView.h"

namespace {

class SpellArrayPlay : public AgainstServer {
protected:
    // Asks the model anew at each call, so a wait sees the current state. The result is null until
    // the granted pet has reached the client, which is why the tests wait for it before they read
    // it.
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
    // The baseline is read before the first raise. The later sums add the array's share to these
    // two values, so a raise that came earlier would be counted twice.
    const std::int64_t attack = fighter()->getAttrByKey(AttributeConsts::UPDATE_ATTACK);
    const std::int64_t life = fighter()->getAttrByKey(AttributeConsts::UPDATE_MAX_HP);

    // Each click waits for its own level, so that the next raise starts from a state the server
    // has confirmed.
    for (int level = 1; level <= 8; ++level) {
        click("btnRaise");
        advanceUntil([level] { return fighter()->getSpellLevel() == level; });
        advance(std::chrono::milliseconds(300));
    }
    click("btnBreak");
    advanceUntil([] { return fighter()->getSpellID() == 2; });
    // The break moves the array from id 1 to id 2 and starts its level at 0, while the total still
    // counts the 8 levels raised before it.
    EXPECT_EQ(fighter()->getSpellLevel(), 0);
    advance(std::chrono::seconds(2));
    EXPECT_EQ(PetTacticalModel::totalLevelOf(*fighter()), 8);

    // The finished spell skill's tip says it is active; the array's power, with a single pet, reaches no tier.
    click("spell1");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetTacticalTipsView>()); });
    advance(std::chrono::milliseconds(300));
    EXPECT_TRUE(showsText("已激活"));
    EXPECT_TRUE(showsText("下级效果"));
    inspect<PetTacticalTipsView>("active");
    game().ui().close<PetTacticalTipsView>();
    advance(std::chrono::milliseconds(300));
    click("btnPower");
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetTacticalUpLvlEffectView>()); });
    advance(std::chrono::milliseconds(300));
    inspect<PetTacticalUpLvlEffectView>("no-tier");
    // A sample of two tiers: both marks must show the same state, 1, when no tier is reached.
    for (const char* tier : {"tier1/mark", "tier5/mark"})
        EXPECT_EQ(widget<zel::StatePicture>(tier).getState(), 1) << tier;
    game().ui().close<PetTacticalUpLvlEffectView>();
    advance(std::chrono::milliseconds(300));

    // The array's state gives the pet its attributes, and a level of the pet keeps them.
    const auto state = PetTacticalController::getModel().getSpellArrayCfgVo(2, 1, 0);
    ASSERT_TRUE(state);
    // The share is taken from the configuration for id 2, step 1, level 0, the state that the
    // break led to, and not from the pet under test.
    const std::int64_t arrayAttack = PetTacticalModel::getSpellarrayCfgVoAttr(state, AttributeConsts::UPDATE_ATTACK);
    const std::int64_t arrayLife = PetTacticalModel::getSpellarrayCfgVoAttr(state, AttributeConsts::UPDATE_MAX_HP);
    ASSERT_GT(arrayAttack, 0);
    EXPECT_EQ(fighter()->getAttrByKey(AttributeConsts::UPDATE_ATTACK), attack + arrayAttack);
    EXPECT_EQ(fighter()->getAttrByKey(AttributeConsts::UPDATE_MAX_HP), life + arrayLife);
    const int level = fighter()->getLevel();
    gm("level 95");
    // A reference to the server's own record, so the experience gained below changes the pet that
    // the client is told about.
    PetRecord& held = dev::PetStore::petsOf(session()).front();
    server.topic<dev::PetTraining>().gainExp(session(), held, 1'000'000'000);
    advanceUntil([level] { return fighter()->getLevel() > level; });
    advance(std::chrono::milliseconds(300));
    // The copy is taken after the level has risen and its array is put back to the starting state.
    // What the store computes for it is then the pet's growth without the array's share.
    PetRecord bare = held;
    bare.spell_array_info = {.id = 1, .step = 1, .level = 0};
    const auto grown = dev::PetStore::grownAttributes(bare);
    const auto grownValue = [&](int type) { return dev::PetStore::valueOf(grown, type); };
    EXPECT_EQ(fighter()->getAttrByKey(AttributeConsts::UPDATE_ATTACK),
              grownValue(AttributeConsts::UPDATE_ATTACK) + arrayAttack);
    EXPECT_EQ(fighter()->getAttrByKey(AttributeConsts::UPDATE_MAX_HP),
              grownValue(AttributeConsts::UPDATE_MAX_HP) + arrayLife);
    // The fight is checked as two parts as well: the grown pet's own, and the array's attributes
    // rounded up.
    EXPECT_EQ(fighter()->getFight(), grownValue(AttributeConsts::PET_FIGHT) + AttrFight::roundedUp(state->attr));
}

// A companion kept in the roster waits: the server turns its raise down, and the page says why.
TEST_F(SpellArrayPlay, ARaiseForACompanionThatNeitherFightsNorIsFittedIsTurnedDown) {
    gm("level 90");
    gm("pet 101");
    gm("pet 104");
    gm("spellkit");
    advanceUntil([] { return PetModel::get().getPetInfoByIndex(2) != nullptr; });
    PetTacticalController::get().openPetTacticalUpLvlView();
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetTacticalUpLvlView>()); });
    advance(std::chrono::milliseconds(500));
    click("pgvPetList/1");
    advance(std::chrono::milliseconds(300));
    const Pet resting = game().ui().findView<PetTacticalUpLvlView>()->getShownPet();
    ASSERT_TRUE(resting);
    // Makes sure that the click chose the resting companion; with the fighting one the refusal
    // below would prove nothing.
    ASSERT_EQ(resting->getState(), PetConst::PetState::Free);
    click("btnRaise");
    advanceUntil([this] { return showsText("出战或附身中的美人才能提升法阵"); });
    // The message alone could hide a raise that went through, so both pets' levels are checked
    // too.
    EXPECT_EQ(resting->getSpellLevel(), 0);
    EXPECT_EQ(PetTacticalModel::totalLevelOf(*fighter()), 0);
}

}  // namespace
