/*
 * Drives the xinfa tab and the decompose window from both ends: receive plays the server's
 * messages, click presses the widgets, and sent or lastSent shows what the game asked of the
 * server in return. The pet list, and the depot where a test has one, arrive before the window
 * opens. One plain test checks the raising rules on bare numbers, without a window.
 */
#include <array>

#include "core/ui/UIUtil.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/PlayerProtocol.h"
#include "support/GuideArrows.h"
#include "support/RowLook.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/nature/XinfaTabRules.h"
#include "zelgame/pet/view/PetSkillView.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/PetXFDecomposeView.h"
#include "zelgame/tip/view/pet/TipGodXFView.h"
#include "zelgame/tip/view/pet/TipXFView.h"

namespace {

class XinfaTab : public WithPets {
protected:
    PetSkillView& openTab() {
        PetController::get().openSubView(PetConst::ViewTab::Skill, 1);
        return view<PetSkillView>();
    }

    // Wears xinfa 5011 in slot 1 at level 3, the entry that the put-on test expects to be
    // replaced.
    static PetRecord strongPet() {
        PetRecord record = pet("a", FIGHTING, 5, 60);
        record.skills = {xinfa(5011, 1, 3)};
        return withXinfaFight(record);
    }
};

TEST_F(XinfaTab, ADepotOfEveryXinfaScrollsOnWholeRows) {
    receive(SC_PET_LIST{{strongPet()}});
    // Every xinfa of the game, at several levels, more than the twelve cells in view.
    constexpr std::array XINFA{5011, 5012, 5013, 5021, 5022, 5023, 5031, 5032, 5033, 5042,
                               5052, 5062, 5072, 5081, 5084, 5091, 5095, 5101, 5104, 5131};
    SC_PET_SKILL_WAREHOUSE depot;
    // The levels run 1, 2, 3, 1 and so on, and the twenty entries overfill the twelve cells, so
    // the list has something to scroll.
    for (std::size_t at = 0; at < XINFA.size(); ++at)
        depot.skills.push_back({XINFA.at(at), static_cast<int>(1 + at % 3), 1});
    receive(depot);
    openTab();
    // The mark of a better xinfa, over its cell's corner, shows whole in the first row too.
    const engine::Rect list = widget("gvDepot").getDerivedRect();
    const engine::Rect mark = widget("gvDepot/0/best").getDerivedRect();
    EXPECT_LE(mark.top(), list.top()) << "the first row's mark is cut by the depot's top edge";
    inspectThroughList<PetSkillView>("gvDepot", "full depot");
    // The depot sorted for the other set opens at its first row, wherever it was left.
    auto& cells = widget<zel::PagedGridView>("gvDepot");
    // Without this check a list that never moved would pass the one below without proving any
    // reset.
    ASSERT_GT(cells.getBeginIndex(), 0);
    click("btnRebirth");
    EXPECT_EQ(cells.getBeginIndex(), 0);
}

TEST_F(XinfaTab, PutsADepotXinfaOnItsTypesSlotOrTheFirstFreeOne) {
    receive(SC_PET_LIST{{strongPet()}});
    receive(SC_PET_SKILL_WAREHOUSE{{{5012, 1, 1}, {5021, 2, 1}}});
    openTab();
    inspect<PetSkillView>("normal");
    EXPECT_EQ(widget<zel::PagedGridView>("gvDepot").getScrollLimit(), 0)
        << "twelve cells or fewer show whole, unscrolled";
    EXPECT_GE(contrastOf("labName"), READABLE_CONTRAST) << "the pet's name, in its quality colour, on the backdrop";
    EXPECT_GE(contrastOf("normalSlots/slot9/caption"), READABLE_CONTRAST)
        << "a locked slot's caption, which the slot's grey face must not dim";

    // A better one of the same type replaces the worn one in its slot, without asking.
    click("gvDepot/0");
    click("btn2");
    auto request = lastSent<CS_PET_SKILL_PUT_ON>();
    EXPECT_EQ(request.skill_id, 5012);
    EXPECT_EQ(request.slot, 1);
    EXPECT_EQ(request.replaced_id, 5011);
}

// Choosing another pet opens the tab afresh, as the window's opening does.
TEST_F(XinfaTab, TheDepotStartsAtItsTopWithNothingChosenOnEachOpeningAndEachPet) {
    PetRecord second = strongPet();
    second.id = "b";
    second.state = FREE;
    receive(SC_PET_LIST{{strongPet(), second}});
    std::vector<DepotSkillRecord> depot;
    // Twenty levels of one id make twenty entries, more than the twelve cells in view, so the grid
    // can be scrolled away from its top.
    for (int level = 1; level <= 20; ++level) depot.push_back({5021, level, 1});
    receive(SC_PET_SKILL_WAREHOUSE{depot});
    openTab();
    click("gvDepot/1");
    ASSERT_TRUE(isVisible("gvDepot/1/choose"));
    PetController::get().closePetView();
    openTab();
    EXPECT_FALSE(isVisible("gvDepot/1/choose"));

    // Fetched after the reopening, then kept across the change of pet: the same grid is refilled
    // for the next pet, and its offset must go back to 0.
    auto& grid = widget<zel::PagedGridView>("gvDepot");
    grid.jumpToBottom();
    ASSERT_GT(grid.getScrollOffset(), 0);
    view<PetViewMaster>().selectLeftTab(1);
    EXPECT_EQ(grid.getScrollOffset(), 0);
}

TEST_F(XinfaTab, TheSkillBoxGuideChoosesTheFirstDepotEntryAndItsTipsCarryTheNextStep) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    receive(SC_PET_LIST{{strongPet()}});
    receive(SC_PET_SKILL_WAREHOUSE{{{5012, 1, 1}, {5021, 2, 1}}});
    guide.setGuideState(true);
    guide.setCurGuideStep(Id::PET_SKILL_BOX, 4);
    openTab();
    EXPECT_TRUE(guideArrowPointsAt("depotCell"));
    inspect<PetSkillView>("skill-box-guide");

    // The one guide button stands for the target of the current step: the first press chooses the
    // depot entry, moves the guide from step 4 to 5 and opens the tip, the second puts the xinfa
    // on.
    click("guideBtn");
    EXPECT_TRUE(guide.checkGuideById(Id::PET_SKILL_BOX, 5));
    ASSERT_TRUE(isOpen<TipXFView>());
    EXPECT_TRUE(guideArrowPointsAt("btn2"));
    click("guideBtn");
    EXPECT_EQ(lastSent<CS_PET_SKILL_PUT_ON>().skill_id, 5012) << "the first entry was chosen";
}

TEST_F(XinfaTab, AnEmptyDepotGivesTheSkillBoxGuideNothingToPointAt) {
    receive(SC_PET_LIST{{strongPet()}});
    GuideController::get().setGuideState(true);
    GuideController::get().setCurGuideStep(GuideDefine::GUIDE_ID::PET_SKILL_BOX, 4);
    openTab();
    EXPECT_FALSE(GuideController::get().getCurrentArrow());
    // The guide waits at step 4: it neither moves on nor ends when the depot holds no entry.
    EXPECT_TRUE(GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PET_SKILL_BOX, 4));
}

TEST_F(XinfaTab, RaisingBuysTheMissingExperienceWhenGoldAloneCoversIt) {
    // With no nimbus held, the whole price of the next level is missing and has to come out of
    // gold.
    MainPlayData::get().nimbus = 0;
    MainPlayData::get().gold = 1000;
    PetRecord raised = strongPet();
    raised.skills = {xinfa(5011, 1, 6)};
    receive(SC_PET_LIST{{raised}});
    openTab();
    click("slot1");
    click("chkAutoBuy");
    click("btn2");
    ASSERT_EQ(sent<CS_BUY_XINFA_EXP>().size(), 1U);
    EXPECT_GT(lastSent<CS_BUY_XINFA_EXP>().exp, 0);
    EXPECT_EQ(lastSent<CS_PET_SKILL_LV_UP>().slot, 1);

    // A second tap before the bought experience is told buys nothing more; once told, the tab knows what is held.
    click("btn2");
    EXPECT_EQ(sent<CS_BUY_XINFA_EXP>().size(), 1U);
    // Nimbus began at 0, so the amount bought is also the new total to report.
    receive(SC_PLAYER_UPDATE64_ATTR{{{AttributeConsts::UPDATE_NIMBUS, lastSent<CS_BUY_XINFA_EXP>().exp}}});
    click("btn2");
    EXPECT_EQ(sent<CS_BUY_XINFA_EXP>().size(), 1U);
    EXPECT_EQ(sent<CS_PET_SKILL_LV_UP>().size(), 2U);
}

TEST(XinfaTabRules, PriceTheMissingExperienceInWholeGoldAndBuyNothingWithoutARate) {
    // A part of a gold counts as a whole one: 150 at 100 per gold is 1.5 and costs 2, while 200
    // costs exactly 2. A rate of 0 gives no price at all.
    EXPECT_EQ(XinfaTabRules::autoBuyPrice(150, 100), 2);
    EXPECT_EQ(XinfaTabRules::autoBuyPrice(200, 100), 2);
    EXPECT_FALSE(XinfaTabRules::autoBuyPrice(150, 0));
    using XinfaTabRules::LevelUp;
    // 250 needed less 100 held leaves 150 missing, priced at 2. Gold of 2 covers it, but 1 gold
    // and 1 bound gold do not, although they add up to 2: bound gold does not count towards the
    // purchase.
    const auto decide = [](std::int64_t gold, std::int64_t bindGold) {
        return XinfaTabRules::decideLevelUp({.level = 1,
                                             .maxLevel = 10,
                                             .need = 250,
                                             .have = 100,
                                             .autoBuy = true,
                                             .price = 2,
                                             .gold = gold,
                                             .bindGold = bindGold});
    };
    EXPECT_EQ(decide(2, 0), LevelUp::BuyAndSend);
    EXPECT_EQ(decide(1, 1), LevelUp::OfferRecharge);
    EXPECT_EQ(XinfaTabRules::decideLevelUp({.level = 10, .maxLevel = 10}), LevelUp::AtCap);
    EXPECT_EQ(XinfaTabRules::decideLevelUp({.level = 1, .maxLevel = 10, .need = 250, .have = 100}), LevelUp::TooLittle);
    // The rebirth set's slots are told from the normal ones on the wire by their number: its slot
    // 4 goes out as 104, while the normal slot 1 above is sent as plain 1.
    EXPECT_EQ(XinfaTabRules::wireSlot(4, PetConst::RebirthXF), 104);
}

// A god pet has one god xinfa, which both sets show in their god slot.
TEST_F(XinfaTab, EitherSetShowsTheOneGodXinfaInItsGodSlot) {
    PetRecord god = ofKind(pet("a", FIGHTING, 6, 60), 106);
    god.god_step = 2;
    god.reincarnation_count = 2;
    // The only god entry on the record; there is no second one for the rebirth set, so the level 4
    // in the tip can come from nowhere else.
    god.skills = {xinfa(PetConst::GodXFId, PetConst::GodXFPos, 4)};
    receive(SC_PET_LIST{{god}});
    openTab();
    click("btnRebirth");
    advance(2s);
    ASSERT_EQ(view<PetSkillView>().getXFType(), PetConst::RebirthXF);
    click("rebirthSlots/slot10");
    ASSERT_TRUE(isOpen<TipGodXFView>());
    EXPECT_EQ(textOf("labLevel"), "Lv.4");
}

}  // namespace

namespace {

class XinfaDecompose : public WithPets {};

TEST_F(XinfaDecompose, AListOfEveryXinfaHeldScrollsOnWholeRows) {
    receive(SC_PET_LIST{{pet("a", FIGHTING)}});
    // Every xinfa of the game at three levels, in copies.
    constexpr std::array XINFA{5011, 5012, 5013, 5021, 5022, 5023, 5031, 5032, 5033, 5042,
                               5052, 5062, 5072, 5081, 5084, 5091, 5095, 5101, 5104, 5131};
    SC_PET_SKILL_WAREHOUSE depot;
    for (const int id : XINFA) {
        // Copies are 2, 1 and 2 for levels 1 to 3, which gives sixty stacks and one hundred
        // copies.
        for (int level = 1; level <= 3; ++level) depot.skills.push_back({id, level, 1 + level % 2});
    }
    receive(depot);
    PetController::get().openPetXFDecomposeView();
    step();
    inspectThroughList<PetXFDecomposeView>("gvSkills", "every xinfa");
}

TEST_F(XinfaDecompose, AColourBoxChoosesItsCopiesAndTheListGroupsThemByIdAndLevel) {
    receive(SC_PET_LIST{{pet("a", FIGHTING)}});
    receive(SC_PET_SKILL_WAREHOUSE{{{5011, 2, 3}, {5011, 3, 1}, {5022, 1, 1}}});
    PetController::get().openPetXFDecomposeView();
    click("boxGreen");
    inspect<PetXFDecomposeView>();
    click("btnDecompose");
    const auto request = lastSent<CS_PET_DECOMPOSE_LIST>();
    // Green takes both stacks of 5011 and leaves 5022 out. The two records are its levels 2 and 3,
    // and the four copies are 3 and 1.
    ASSERT_EQ(request.skills.size(), 2U);
    int copies = 0;
    for (const auto& record : request.skills) {
        EXPECT_EQ(record.id, 5011);
        copies += record.num;
    }
    EXPECT_EQ(copies, 4);

    // Busy until the answer: another press sends nothing.
    click("btnDecompose");
    EXPECT_EQ(sent<CS_PET_DECOMPOSE_LIST>().size(), 1U);
    receive(SC_PET_DECOMPOSE_LIST_SUCC{600});
    advance(std::chrono::seconds(2));
    // The answer has ended the wait, yet the count stays at 1 because nothing is chosen any more:
    // the press only brings up the message asking for a choice.
    click("btnDecompose");
    EXPECT_EQ(sent<CS_PET_DECOMPOSE_LIST>().size(), 1U);
    EXPECT_TRUE(showsText("请选择需要需要分解的心法"));
}

TEST_F(XinfaDecompose, TheChosenCellsShowTheirEffectWhenTheServerTookTheCopiesBeforeItAnswers) {
    constexpr int DONE_EFFECT = 70049;
    receive(SC_PET_LIST{{pet("a", FIGHTING)}});
    receive(SC_PET_SKILL_WAREHOUSE{{{5011, 2, 1}, {5022, 1, 1}}});
    PetController::get().openPetXFDecomposeView();
    click("boxGreen");
    click("btnDecompose");
    // The copies leave the depot first: their stacks come with their new totals.
    receive(SC_UPDATE_PET_SKILL_WAREHOUSE{{{5011, 2, 0}}});
    // The update just received set the total of the chosen stack to 0. Its cell must outlast that,
    // since the effect still has to be found on it after this answer.
    receive(SC_PET_DECOMPOSE_LIST_SUCC{200});
    EXPECT_TRUE(UIUtil::findEffect(findWidget("iconBox"), DONE_EFFECT));
    EXPECT_FALSE(showsText("分解成功"));
    advance(std::chrono::seconds(2));
    EXPECT_TRUE(showsText("分解成功，获得心法经验200"));
    EXPECT_FALSE(UIUtil::findEffect(findWidget("iconBox"), DONE_EFFECT));
}

}  // namespace
