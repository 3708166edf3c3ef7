/*
 * Feeds pet records and bag contents in as server packets, then checks a pet's spell array at
 * three levels: the states and totals the model derives, the events the controller posts, and what
 * the page draws and sends. Progress is a triple of spell, step and level; at level 8 a pet is due
 * for a break, which moves it to the next spell at level 0. Pets and bag are shared client state,
 * so a packet affects the calls that follow it in the same test. The page tests also have to
 * advance game time before they look at widgets.
 */
#include <chrono>

#include "platform/ui/StatePicture.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/spell_array.h"
#include "support/PictureLook.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petTactical/PetTacticalController.h"
#include "zelgame/petTactical/PetTacticalEvents.h"
#include "zelgame/petTactical/model/PetTacticalDefine.h"
#include "zelgame/petTactical/model/PetTacticalModel.h"
#include "zelgame/petTactical/view/PetTacticalTipsView.h"
#include "zelgame/petTactical/view/PetTacticalUpLvlEffectView.h"
#include "zelgame/petTactical/view/PetTacticalUpLvlView.h"

using namespace std::chrono_literals;

namespace {

constexpr int MATERIAL = 2540001;
constexpr int BREAK_MATERIAL = 2540002;
using namespace PetTacticalDefine;

class SpellArray : public WithPets {
protected:
    static PetTacticalModel& model() { return PetTacticalController::getModel(); }
    // The numbers go in the order spell, step, level: 2, 1, 3 means the second spell of step 1 at
    // level 3. The answers' .info lists below use the same order.
    static PetRecord arrayPet(std::string id, int state, int spell, int step, int level) {
        PetRecord record = pet(std::move(id), state);
        record.spell_array_info = {.id = spell, .step = step, .level = level};
        return record;
    }
    // The id must belong to a pet already received, because the lookup's result is dereferenced at
    // once.
    static const PetInfoVo& shown(const std::string& id) { return *PetController::getModel().getPetInfo(id); }
    // Items get ids and bag positions counted from 1 in the order given, so {{MATERIAL, 99},
    // {BREAK_MATERIAL, 99}} becomes item 1 at position 1 and item 2 at position 2. An empty list
    // serves to take the materials away again.
    void stock(std::vector<std::pair<int, int>> items) {
        std::vector<ItemRecord> records;
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            records.push_back({.id = i + 1, .tid = items[i].first, .count = items[i].second, .pos = i + 1});
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, records});
    }

    Owner _owner;
};

TEST_F(SpellArray, TheRingStatesFollowTheSpellAndTheStep) {
    receive(SC_PET_LIST{{arrayPet("a", FIGHTING, 2, 1, 3), arrayPet("b", FIGHTING, 2, 2, 0),
                         arrayPet("c", FIGHTING, 5, 5, 0), arrayPet("d", FIGHTING, 3, 5, 0)}});
    // Pet "a" is raising spell 2 of the first step, so spell 1 lies behind it and is active, while
    // spell 2 itself does not count until it is finished.
    EXPECT_EQ(PetTacticalModel::getSpellState(1, shown("a")), Active);
    for (const int spell : {2, 3, 4}) EXPECT_EQ(PetTacticalModel::getSpellState(spell, shown("a")), NotActive) << spell;
    // From step 2 on, the four spells have been finished once, so they stay active even where the
    // new step has not reached them. Spell id 5 in step 5 stands one past the last spell and makes
    // the whole ring complete.
    for (const int spell : {1, 2, 3, 4}) {
        EXPECT_EQ(PetTacticalModel::getSpellState(spell, shown("b")), Active) << spell;
        EXPECT_EQ(PetTacticalModel::getSpellState(spell, shown("c")), Complete) << spell;
    }
    EXPECT_EQ(PetTacticalModel::getSpellState(1, shown("d")), Complete) << "finished in the last step";
    // Step 2, spell 2, level 0 gives 40: one whole step of four spells with eight levels (32),
    // plus one finished spell of the current step (8), plus 0.
    EXPECT_EQ(PetTacticalModel::totalLevelOf(shown("b")), 40);
    EXPECT_EQ(PetTacticalModel::getSpellTotalLevel("nobody"), 0);
}

TEST_F(SpellArray, RedDotsNameTheFirstPetThatCanRaiseAndTheFirstThatCanBreak) {
    std::vector<Event::MODULE_OPRATE_NOTIFICATION> posted;
    // Other functions post the same event, so the filter keeps their red dots out of the counts.
    EventBus::get().addEventListener<Event::MODULE_OPRATE_NOTIFICATION>(&_owner, [&](const auto& event) {
        if (event.funId == FuncId::PetSpell) posted.push_back(event);
    });
    // The free pet could be raised too and stands first in the list, yet it must be passed over:
    // just the fighting and the fitted pet are candidates. Level 2 asks for a raise, level 8 for a
    // break.
    receive(SC_PET_LIST{
        {arrayPet("free", FREE, 1, 1, 0), arrayPet("raise", FIGHTING, 1, 1, 2), arrayPet("break", FITTED, 1, 1, 8)}});
    stock({{MATERIAL, 99}, {BREAK_MATERIAL, 99}});
    // Cleared after the packets, so that the two entries counted below come from the call to
    // isShowSpellRed alone.
    posted.clear();
    EXPECT_TRUE(PetTacticalController::get().isShowSpellRed());
    ASSERT_EQ(posted.size(), 2U);
    EXPECT_EQ(posted[0].type, LevelRaise);
    EXPECT_EQ(posted[0].params.petID, "raise");
    EXPECT_EQ(posted[1].type, BreakRaise);
    EXPECT_EQ(posted[1].params.petID, "break");

    stock({});
    posted.clear();
    EXPECT_FALSE(PetTacticalController::get().isShowSpellRed());
    // Without materials both notifications are still posted, now with show off; that is how a dot
    // lit earlier goes out.
    ASSERT_EQ(posted.size(), 2U);
    EXPECT_FALSE(posted[0].show || posted[1].show);

    // The list names the exceptions: the functions open except PetSpell.
    openAllFunctions({FuncId::PetSpell});
    posted.clear();
    EXPECT_FALSE(PetTacticalController::get().isShowSpellRed());
    EXPECT_TRUE(posted.empty()) << "nothing is posted while the function is closed";
}

TEST_F(SpellArray, AnAnswerMovesTheStateAndTellsALevelFromABreak) {
    int levels = 0;
    int steps = 0;
    EventBus::get().addEventListener<Event::SpellLevelSuccess>(&_owner, [&] { ++levels; });
    EventBus::get().addEventListener<Event::SpellStepSuccess>(&_owner, [&] { ++steps; });
    receive(SC_PET_LIST{{arrayPet("a", FIGHTING, 1, 1, 7)}});
    // Same spell and step with the level going from 7 to 8: a raise.
    receive(SC_SPELL_ARRAY_UP_LV_RETURN{.info = {1, 1, 8}, .pet_id = "a"});
    EXPECT_EQ(levels, 1);
    // A break is told by the spell moving on, here from 1 to 2 with the level back at 0. The step
    // number stays 1, although the event is called SpellStepSuccess.
    receive(SC_SPELL_ARRAY_UP_LV_RETURN{.info = {2, 1, 0}, .pet_id = "a"});
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(shown("a").getSpellID(), 2);
    receive(SC_SPELL_ARRAY_UP_LV_RETURN{.info = {3, 1, 0}, .pet_id = "nobody"});
    EXPECT_EQ(levels + steps, 2) << "an unknown pet changes nothing";
}

TEST_F(SpellArray, PowerTiersNeedSevenBusyPetsAllAtTheirLevel) {
    std::vector<PetRecord> pets;
    // One fighter and five fitted pets, each at the end of step 2: spell 4 at level 8 makes a
    // total of 32 + 24 + 8 = 64. That is enough for tier 1 and short of tier 2, so the head count
    // alone decides the first two checks.
    for (int i = 0; i < 6; ++i) pets.push_back(arrayPet(std::to_string(i), i == 0 ? FIGHTING : FITTED, 4, 2, 8));
    receive(SC_PET_LIST{pets});
    EXPECT_FALSE(model().getSpellSkillProgress(1)) << "six are not enough";
    pets.push_back(arrayPet("held", PetConst::PetState::Holdon, 4, 2, 8));
    receive(SC_PET_LIST{pets});
    EXPECT_TRUE(model().getSpellSkillProgress(1)) << "a resting fighter counts";
    EXPECT_FALSE(model().getSpellSkillProgress(2));
    EXPECT_FALSE(model().getSpellSkillProgress(9));
}

TEST_F(SpellArray, SpellNamesTakeTheFirstTwoCharactersWhateverTheirWidth) {
    // In UTF-8 a Latin letter takes one byte and these Chinese characters three, so the two wanted
    // characters are 2 bytes in the first name and 6 in the second. A cut by bytes would split 青.
    SpellArrayCfgRow row{.step = 2, .name = "Ab青木法阵"};
    EXPECT_EQ(PetTacticalModel::spellNameText(&row).substr(0, 2), "Ab");
    row.name = "青木法阵";
    // rfind with position 0 can match at the very start alone, which makes it a prefix test.
    EXPECT_EQ(PetTacticalModel::spellNameText(&row).rfind("青木", 0), 0U);
}

// Adds nothing to the fixture; its name groups the tests that open the page into a suite of their
// own.
class SpellArrayPage : public SpellArray {};

TEST_F(SpellArrayPage, TheRingPutsTheRaisedSpellFirstAndRaisesOrRefuses) {
    // Level 8 puts the page into its break state, so btnBreak is there to click.
    receive(SC_PET_LIST{{arrayPet("a", FIGHTING, 3, 1, 8)}});
    PetController::get().openSubView(PetConst::ViewTab::PetTactical);
    advance(500ms);
    auto& page = view<PetTacticalUpLvlView>();
    EXPECT_EQ(page.getShownPet()->getId(), "a");
    inspect<PetTacticalUpLvlView>("break");
    EXPECT_FALSE(isVisible("labFightGain")) << "a break adds the next spell, not power: no gain of 0 is shown";
    // Opening the page may have sent requests; they are dropped so that the checks below see what
    // the clicks send.
    clearSent();
    click("btnBreak");
    EXPECT_TRUE(sent<CS_SPELL_ARRAY_UP_LV>().empty()) << "no material";
    letMessagesPass();
    stock({{BREAK_MATERIAL, 5}});
    click("btnBreak");
    // This click comes before the server has answered the first one, so it must not send a second
    // request.
    click("btnBreak");
    EXPECT_EQ(sent<CS_SPELL_ARRAY_UP_LV>().size(), 1U) << "a second tap would raise the next spell unasked";
    EXPECT_EQ(lastSent<CS_SPELL_ARRAY_UP_LV>().pet_id, "a");
    receive(SC_SPELL_ARRAY_UP_LV_RETURN{.info = {4, 1, 0}, .pet_id = "a"});
    // The two waits look at one animation twice: 300 ms after the answer during the celebration,
    // and at 1500 ms when the ring has turned.
    advance(300ms);
    inspect<PetTacticalUpLvlView>("celebration");
    advance(1200ms);
    inspect<PetTacticalUpLvlView>("turned");
    click("spell1");
    inspect<PetTacticalTipsView>();
}

// The shield's lines name it as the other lines name theirs: their words start at the same edge and stand as tall.
TEST_F(SpellArrayPage, TheShieldLinesNameTheirAttributesAsTheOtherLinesDo) {
    receive(SC_PET_LIST{{arrayPet("a", FIGHTING, 2, 1, 8)}});
    PetController::get().openSubView(PetConst::ViewTab::PetTactical);
    advance(500ms);
    // The page shows its attributes in one of two lists, depending on whether a raise or a break
    // is due; the rows are addressed alike in both.
    const std::string list = findWidget("lvLevelAttrs") ? "lvLevelAttrs/" : "lvBreakAttrs/";
    const engine::Rect attack = PictureLook::drawnArea(game().director(), widget(list + "0/caption"));
    // An empty area would give the comparisons below nothing to measure against.
    ASSERT_FALSE(attack.isEmpty());
    // Rows 2 and 3 draw their name as a picture, not as a caption. What is compared is the drawn
    // area, since two widgets can line up while the words inside them do not.
    for (const std::string shield : {"2/pic", "3/pic"}) {
        const engine::Rect words = PictureLook::drawnArea(game().director(), widget(list + shield));
        EXPECT_NEAR(words.x, attack.x, 3) << shield << ": the words stand indented";
        EXPECT_NEAR(words.height, attack.height, 3) << shield;
    }
}

// Every level light of the ring stays in sight: no spell skill's ring, icon, lock or name stands over one.
TEST_F(SpellArrayPage, TheRingsSpellSkillsLeaveItsLevelLightsInSight) {
    receive(SC_PET_LIST{{arrayPet("a", FIGHTING, 2, 1, 8)}});
    PetController::get().openSubView(PetConst::ViewTab::PetTactical);
    advance(500ms);
    constexpr int LIGHTS = 8;
    constexpr int SPELLS = 4;
    for (int light = 1; light <= LIGHTS; ++light) {
        const std::string name = "light" + std::to_string(light);
        const engine::Rect place = widget(name).getDerivedRect();
        for (int spell = 1; spell <= SPELLS; ++spell) {
            auto& skill = widget("spell" + std::to_string(spell));
            EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), skill, place), 0)
                << "spell" << spell << " over " << name;
        }
    }
}

TEST_F(SpellArrayPage, TheLastBreakSpreadsTheRingToItsCompleteLayout) {
    // Spell 4 of step 5 at level 8 has one break left; the answer with spell id 5 then takes the
    // pet past the last spell, which is the complete state.
    receive(SC_PET_LIST{{arrayPet("a", FIGHTING, 4, 5, 8)}});
    PetController::get().openSubView(PetConst::ViewTab::PetTactical);
    advance(500ms);
    receive(SC_SPELL_ARRAY_UP_LV_RETURN{.info = {5, 5, 0}, .pet_id = "a"});
    advance(1500ms);
    EXPECT_FALSE(isVisible("labTitle"));
    // Each spell skill lands on its plate, which shows round its ring as on a page drawn afresh.
    for (int spell = 1; spell <= 4; ++spell) {
        const std::string name = "spell" + std::to_string(spell);
        EXPECT_GT(widget(name + "/bg").getDerivedRect().width, widget(name + "/colorRing").getDerivedRect().width)
            << name;
    }
    inspect<PetTacticalUpLvlView>("complete");
    click("btnPower");
    inspect<PetTacticalUpLvlEffectView>();
}

}  // namespace
