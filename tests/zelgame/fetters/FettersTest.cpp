/*
 * Tests the bonds between pets, first through the model and controller, then through their
 * windows. The fixture's helpers play the server: they send the collected pets, activated effects,
 * training records and bag, and the tests read the resulting states, red dots, events and
 * requests. A bond can be trained once its effects are all activated, so training tests complete
 * one first. Window tests use the same helpers, open a window through the controller and let some
 * time pass before they look at its widgets.
 */
#include <chrono>

#include "platform/base/Numbers.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "schema/fetters.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/FettersEvents.h"
#include "zelgame/fetters/model/FettersDefine.h"
#include "zelgame/fetters/model/FettersModel.h"
#include "zelgame/fetters/view/FettersTotalAttrView.h"
#include "zelgame/fetters/view/FettersUpgradeView.h"
#include "zelgame/fetters/view/FettersView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"

using namespace std::chrono_literals;

namespace {

constexpr int MATERIAL = 2500001;
constexpr int BREAK_MATERIAL = 2500002;
using namespace FettersDefine;

// An Owner as well, because listeners are added to the event bus in the name of one, and here that
// is the test itself.
class Fetters : public InGame, public Owner {
protected:
    static FettersModel& model() { return FettersController::getModel(); }

    // The list stands for the whole collection, so a later call repeats the pets that are to stay,
    // and an empty one means that nothing is collected.
    void collect(std::vector<int> tids) {
        std::vector<PetPicRecord> pics;
        for (const int tid : tids) pics.push_back({.tid = tid});
        receive(SC_PET_PIC_LIST{pics});
    }
    // Names all activated effects of the bond, counted from 1, and not just the newest.
    void activated(int bond, std::vector<int> effects) { receive(SC_FETTER_DATA{{{bond, std::move(effects)}}}); }
    /// The bond's training as the server reports it, its power growing with its level and its breaks.
    void trained(int bond, int level, int breaks) {
        // Powers made up for the tests, rising evenly so that a gain is easy to tell. Level 3 with
        // one break has 13836 from its level and 18448 at the next, 1500 from its break and 3000
        // after another.
        constexpr int PER_LEVEL = 4612, PER_BREAK = 1500;
        receive(SC_FETTER_TRAIN_PANEL{{{.id = bond,
                                        .level = level,
                                        .break_times = breaks,
                                        .fight_level = level * PER_LEVEL,
                                        .fight_leve_next = (level + 1) * PER_LEVEL,
                                        .fight_break = breaks * PER_BREAK,
                                        .fight_break_next = (breaks + 1) * PER_BREAK}}});
    }
    // Numbers the stacks from 1 in each call, id and position alike. The first stack of a later
    // call is thus the first one of an earlier call with a new content: {MATERIAL, 2} and then
    // {MATERIAL, 3} raise the same stack by one.
    void stock(std::vector<std::pair<int, int>> items) {
        std::vector<ItemRecord> records;
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            records.push_back({.id = i + 1, .tid = items[i].first, .count = items[i].second, .pos = i + 1});
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, records});
    }
    /// Bond 1002 complete: its four pets collected and its three effects activated.
    void completeFourPetBond() {
        collect({211, 212, 213, 214});
        activated(1002, {1, 2, 3});
    }
    // The listener keeps a reference, so the caller's count has to live as long as events can
    // come. The value returned is the count at the moment of adding, before any event.
    int counted(int& count) {
        EventBus::get().addEventListener<Event::UpdateFetterTrainPanelData>(this, [&count] { ++count; });
        return count;
    }
};

TEST_F(Fetters, ActivationFollowsTheCollectedPetsAndTheActivatedEffects) {
    EXPECT_EQ(model().getFettersActiveState(1002), Waiting) << "nothing collected";
    collect({211, 212});
    EXPECT_EQ(model().getFettersActiveState(1002), CanActive) << "its first effect asks for two";
    EXPECT_EQ(model().getFettersActiveState(1004), Waiting) << "two of 108, 223, 224 are not collected";
    // With the first effect made, the next one decides: it asks for three pets and two are there,
    // so the bond waits again.
    activated(1002, {1});
    EXPECT_EQ(model().getFettersActiveState(1002), Waiting) << "the second asks for three";
    collect({211, 212, 213, 214});
    // Four pets and two effects leave the third to be activated, and its demand is met.
    activated(1002, {1, 2});
    EXPECT_EQ(model().getFettersActiveState(1002), CanActive);
    activated(1002, {1, 2, 3});
    EXPECT_EQ(model().getFettersActiveState(1002), Complete);
    // Completion rests on the activated effects, so losing every pet from the list does not undo
    // it.
    collect({});
    EXPECT_EQ(model().getFettersActiveState(1002), Complete) << "whatever the collected count";
    // An id that no bond has gives the plain answers, waiting and 0, instead of failing.
    EXPECT_EQ(model().getFettersActiveState(9999), Waiting);
    EXPECT_EQ(model().getPetActiveNum(9999), 0);
}

TEST_F(Fetters, TrainingMovesBetweenUpgradeAndBreakAndEndsAtTheTop) {
    // Training stays closed while the bond's effects are not all activated.
    EXPECT_EQ(model().getFettersUpgradeState(1002), Closed);
    completeFourPetBond();
    EXPECT_EQ(model().getFettersUpgradeState(1002), Upgrade) << "level 0 without a record";
    EXPECT_EQ(model().getFettersUpgradeNeedItem(1002).itemTid, MATERIAL);
    EXPECT_EQ(model().getFettersUpgradeNeedItem(1002).needed, 3) << "the cost of level 1";
    // Level 3 asks for a break before level 4. The state compares the breaks due at this level
    // with those made: one due and none made gives Break, one made gives Upgrade again.
    trained(1002, 3, 0);
    EXPECT_EQ(model().getFettersUpgradeState(1002), Break) << "level 3 has a break due after none";
    trained(1002, 3, 1);
    EXPECT_EQ(model().getFettersUpgradeState(1002), Upgrade) << "the break of level 3 is made";
    trained(1002, 10, 3);
    EXPECT_EQ(model().getFettersUpgradeState(1002), TopLevel);
    // At the top neither a level nor a break has a price, which shows as an item id of 0.
    EXPECT_FALSE(model().getFettersUpgradeNeedItem(1002).itemTid);
    EXPECT_FALSE(model().getFettersBreakNeedItem(1002).itemTid) << "after the last break";
    // Plenty of both materials rules out poverty as the reason: the dot stays dark because there
    // is nothing left to buy.
    stock({{MATERIAL, 999}, {BREAK_MATERIAL, 999}});
    EXPECT_FALSE(model().isShowFettersUpgradeAndBreakRed(1002)) << "nothing to pay for at the top";
}

TEST_F(Fetters, RedDotsAskForActivationFirstThenTrainingAndOnlyWhileOpen) {
    auto& controller = FettersController::get();
    EXPECT_FALSE(controller.isShowFettersRed());
    // Positions count from 1, so 0 means that no bond has anything to do.
    EXPECT_EQ(model().getFettersCanActiveIndex(), 0);
    completeFourPetBond();
    // Level 1 costs 3 pieces, so 2 must not light the dot and 3, exactly the price, must.
    stock({{MATERIAL, 2}});
    EXPECT_FALSE(controller.isShowFettersRed()) << "two of the three that level 1 costs";
    stock({{MATERIAL, 3}});
    EXPECT_TRUE(controller.isShowFettersRed());
    EXPECT_TRUE(controller.isShowAllFettersTrainRed());
    EXPECT_EQ(model().getFettersCanActiveIndex(), 2) << "bond 1002 is second";
    // Of the two ids at the end only 202 is new, and it makes an activation possible in the first
    // bond. That bond is now chosen over the second, which merely has a level to train.
    collect({211, 212, 213, 214, 202, 212});
    EXPECT_EQ(model().getFettersCanActiveIndex(), 1) << "bond 1001 can be activated";

    // Everything is open except the functions named. An activation and a level are still waiting,
    // so the dark dot comes from the closed function alone.
    openAllFunctions({FuncId::Fetters});
    EXPECT_FALSE(controller.isShowFettersRed());
}

TEST_F(Fetters, AttributesSumLevelsAndBreaksWithTheShieldRaisedAndItsPercentageLeftOut) {
    completeFourPetBond();
    trained(1002, 0, 0);
    const auto zeroes = model().getFetterUpgradeAndBreakAttr(1002);
    // At level 0 the attributes are listed with the value 0 and not left out. The shield's
    // percentage is missing even here.
    EXPECT_FALSE(zeroes.empty());
    for (const AttrEntry& attr : zeroes) {
        EXPECT_EQ(attr.value, 0) << attr.type;
        EXPECT_NE(attr.type, AttributeConsts::PLAYER_SHIELD_RATE);
    }

    // Counted in ten-thousandths: 3333 raises the shield by 33.33 percent, a factor of 1.3333. A
    // shield of 100 would become 133, its fraction cut and not rounded.
    MainPlayData::get().shield_pro = 3333;
    trained(1002, 3, 1);
    const auto attrs = model().getFetterUpgradeAndBreakAttr(1002);
    const auto shield = std::ranges::find(attrs, AttributeConsts::PLAYER_SHIELD, &AttrEntry::type);
    ASSERT_NE(shield, attrs.end());
    // The row of level 3 gives the whole expected shield. It already holds what the lower levels
    // gave, so their rows are not added to it.
    const auto level3 = model().getFettersUpgradeLvCfgVo(1002, 3);
    const auto shieldRow = std::ranges::find(level3->attrs, AttributeConsts::PLAYER_SHIELD, &AttrEntry::type);
    EXPECT_EQ(shield->value, static_cast<std::int64_t>(shieldRow->value * 1.3333)) << "cut to its whole part";
    // 1002 is the one bond with training, so the total over the bonds lists as many attributes as
    // it does.
    EXPECT_EQ(model().getFetterUpgradeAndBreakTotalAttr().size(), attrs.size());
}

TEST_F(Fetters, AReturnToLoginForgetsTheRecordsAndAReconnectKeepsThem) {
    completeFourPetBond();
    trained(1002, 4, 1);
    // The reconnect comes first, while there is a record to lose. After the return to the login,
    // effects, level and breaks all have to read 0, or the next player would see them.
    FettersController::get().reconnect();
    EXPECT_EQ(model().getFetterUpgradeLel(1002), 4);
    FettersController::get().backLogin();
    EXPECT_EQ(model().getActiveNum(1002), 0);
    EXPECT_EQ(model().getFetterUpgradeLel(1002), 0);
    EXPECT_EQ(model().getFetterBreakLvl(1002), 0);
}

TEST_F(Fetters, EveryMaterialThatComesOrGoesAsksTheWindowsAgain) {
    int count = 0;
    counted(count);
    // Three stacks arrive, of which the level's and the break's material count and the third item
    // does not, so the event comes twice, once for each material.
    receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG,
                          .updates = {{.id = 1, .tid = MATERIAL, .count = 3, .pos = 1},
                                      {.id = 2, .tid = BREAK_MATERIAL, .count = 1, .pos = 2},
                                      {.id = 3, .tid = 2520001, .count = 1, .pos = 3}}});
    EXPECT_EQ(count, 2);
    // What the material pays for changes when it is spent too, so a removal raises the event as an
    // arrival does: 2 + 1 = 3.
    receive(SC_BAG_UPDATE{.bag_kind = BagDefine::BagType::BAG, .deletions = {{.id = 1, .tid = MATERIAL, .num = 3}}});
    EXPECT_EQ(count, 3) << "a removal counts too";
}

TEST_F(Fetters, TrainingAnswersShowTheGainsOnlyOnSuccess) {
    int succeeded = 0;
    EventBus::get().addEventListener<Event::FettersUpgradeSucc>(this, [&succeeded] { ++succeeded; });
    // A result other than 0 is a refusal, and the windows must not celebrate it.
    receive(SC_FETTER_TRAIN_UPGRADE{.result = 3});
    EXPECT_EQ(succeeded, 0);
    receive(SC_FETTER_TRAIN_UPGRADE{.result = 0, .player_fight = 120, .pet_fight = 40});
    EXPECT_EQ(succeeded, 1);
    // The same unknown bond is reported twice, and one error is expected for both. Taking the
    // errors empties the list, so the next check counts what comes after it.
    receive(SC_FETTER_ACTIVE{.fetters_id = 9999, .effect_index = 1});
    receive(SC_FETTER_ACTIVE{.fetters_id = 9999, .effect_index = 1});
    EXPECT_EQ(takeErrors().size(), 1U) << "an unknown bond is logged once and shows nothing";
    // Bond 1002 exists, but it has three effects and not nine, so the lookup fails one step later
    // and is logged on its own.
    receive(SC_FETTER_ACTIVE{.fetters_id = 1002, .effect_index = 9});
    EXPECT_EQ(takeErrors().size(), 1U) << "nor does an effect that the bond lacks";
}

class FettersWindows : public Fetters {};

TEST_F(FettersWindows, OpensAtTheFirstBondWithSomethingToDoAndCardsOpenAndClose) {
    // Three pets and the first effect leave the second one ready, as it asks for three. The first
    // bond lacks a pet, so the window has to pass it over and open at 2.
    collect({211, 212, 213});
    activated(1002, {1});
    FettersController::get().openFettersView();
    advance(300ms);
    auto& bonds = view<FettersView>();
    EXPECT_EQ(bonds.getSelectIndex(), 2);
    EXPECT_TRUE(isVisible("detailsItem2"));
    EXPECT_EQ(widget<zel::StateContainer>("detailsItem2/wtPets/scPets").getState(), 2) << "four places";
    inspect<FettersView>("open");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvCards"))) << "the open card and the next whole";
    click("detailsItem2/scLower/btnActive");
    EXPECT_EQ(lastSent<CS_FETTER_ACTIVE>().fetters_id, 1002);

    // Opening another card closes the one that was open, so a single details pane is shown and the
    // list scrolls to the new card.
    click("lvCards/card3/face");  // bond 1003
    advance(300ms);
    EXPECT_EQ(bonds.getSelectIndex(), 3);
    EXPECT_FALSE(isVisible("detailsItem2"));
    EXPECT_FLOAT_EQ(widget<zel::ListView>("lvCards").getScrollOffset(), 580);
    // Drops the request for bond 1002, so the empty list below speaks for bond 1003 alone.
    clearSent();
    click("detailsItem3/scLower/btnActive");
    EXPECT_TRUE(sent<CS_FETTER_ACTIVE>().empty()) << "nothing collected";
    // A tap on the open card closes it, and the selection is 0 for none.
    click("lvCards/card3/face");
    EXPECT_EQ(bonds.getSelectIndex(), 0);
    letMessagesPass();
    inspect<FettersView>("closed");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("lvCards"))) << "four whole cards at the end";
}

TEST_F(FettersWindows, AMissingPetOffersItsWaysBesideTheTouch) {
    collect({211});
    FettersController::get().openFettersView();
    advance(300ms);
    // Nothing can be activated with one pet, so the window opens at the first bond. The pets pane
    // for two places shows a way button where pet 212 is missing.
    click("detailsItem1/wtPets/scPets/pets2/place1/btnGet");
    EXPECT_TRUE(isVisible("wtWays"));
    // The box grows with its list: three ways of 52 each and 20 around them make 176.
    EXPECT_FLOAT_EQ(widget("wtWays").getHeight(), 52 * 3 + 20) << "pet 212 has three ways";
    inspect<FettersView>("ways");
}

TEST_F(FettersWindows, TrainingRaisesALevelAndABreakAndRefusesWithoutMaterial) {
    completeFourPetBond();
    trained(1002, 2, 0);
    stock({{MATERIAL, 2}});
    // The position counts from 1 in the order of the bonds, so 2 is bond 1002.
    FettersController::get().openFettersUpgrade(2);
    advance(300ms);
    EXPECT_EQ(view<FettersUpgradeView>().getCurFettersID(), 1002);
    EXPECT_EQ(widget<zel::StateContainer>("scPage").getState(), Upgrade);
    // What the player has, then what the step costs: going from level 2 to 3 takes 5 pieces. The
    // tap below must be refused here, with nothing sent.
    EXPECT_EQ(textOf("scPage/wtUpgrade/wtCost/costCount"), "2/5");
    click("scPage/wtUpgrade/btnUpgrade");
    EXPECT_TRUE(sent<CS_FETTER_TRAIN_UPGRADE>().empty());
    EXPECT_TRUE(showsText("升级材料不足"));
    // The refusal is gone by the time the materials come: the pictures below show none of it.
    letMessagesPass();
    stock({{MATERIAL, 5}});
    inspect<FettersUpgradeView>("upgrade");
    click("scPage/wtUpgrade/btnUpgrade");
    EXPECT_EQ(lastSent<CS_FETTER_TRAIN_UPGRADE>().fetters_id, 1002);

    // The new record and not the tap moves the window on. Level 3 without a break turns the open
    // page from training to breaking.
    trained(1002, 3, 0);
    EXPECT_EQ(widget<zel::StateContainer>("scPage").getState(), Break);
    stock({{BREAK_MATERIAL, 1}});
    inspect<FettersUpgradeView>("break");
    click("scPage/wtBreak/btnBreak");
    EXPECT_EQ(lastSent<CS_FETTER_TRAIN_BREAK>().fetters_id, 1002);
    trained(1002, 10, 3);
    inspect<FettersUpgradeView>("top");
    click("scPage/wtTop/btnView");
    advance(3s);  // the refusal's message, long gone when a player looks at the totals
    EXPECT_FALSE(showsText("升级材料不足"));
    inspect<FettersTotalAttrView>();
    // The totals stand clear of the attributes of the bond that they add up.
    const float panelLeft = widget("scPage").getDerivedRect().x;
    // Each part of the totals has to end at or before the left edge of the page with the single
    // bond.
    for (const std::string_view part : {"labTotalLevel", "svAttrs", "labFight"})
        EXPECT_LE(widget(part).getDerivedRect().right(), panelLeft) << part;
    // Nor does their box cut the bond's grade, levels and break stage short in the middle, or its pets above them.
    const engine::Rect box = widget("svAttrs").getParentWidget()->getDerivedRect();
    EXPECT_FALSE(box.intersects(widget("wtPets").getDerivedRect()));
    // The holders of the labels are compared and not the labels, whose own box may be smaller than
    // the plate they stand on.
    for (const std::string_view part : {"labColor", "labLevels", "spBreakStage"})
        EXPECT_FALSE(box.intersects(widget(part).getParentWidget()->getDerivedRect())) << part;
}

// A second tap before the answer would raise or activate once more, or be refused right after the success.
TEST_F(FettersWindows, ASecondTapBeforeTheAnswerAsksNothingMore) {
    collect({211, 212, 213});
    activated(1002, {1});
    FettersController::get().openFettersView();
    advance(300ms);
    click("detailsItem2/scLower/btnActive");
    click("detailsItem2/scLower/btnActive");
    EXPECT_EQ(sent<CS_FETTER_ACTIVE>().size(), 1U);
    // The answer and the new effect list end the first round. The window is closed before the
    // second one, which is about training.
    receive(SC_FETTER_ACTIVE{.fetters_id = 1002, .effect_index = 2});
    activated(1002, {1, 2});
    close<FettersView>();

    completeFourPetBond();
    trained(1002, 2, 0);
    // Enough for several levels, so a missing request cannot be put down to a lack of material.
    stock({{MATERIAL, 50}});
    FettersController::get().openFettersUpgrade(2);
    advance(300ms);
    click("scPage/wtUpgrade/btnUpgrade");
    click("scPage/wtUpgrade/btnUpgrade");
    EXPECT_EQ(sent<CS_FETTER_TRAIN_UPGRADE>().size(), 1U);
    // The answer alone frees the button. No new training record follows, so the bond is still at
    // level 2 and the third tap asks for the same level again.
    receive(SC_FETTER_TRAIN_UPGRADE{.result = 0});
    click("scPage/wtUpgrade/btnUpgrade");
    EXPECT_EQ(sent<CS_FETTER_TRAIN_UPGRADE>().size(), 2U) << "the answer frees the next";
}

TEST_F(FettersWindows, WithoutAPositionTheFirstBondIsChosenAndShowsItsClosedPage) {
    // No position is given and nothing is collected, so the first bond is taken, and its page
    // explains with a note why there is nothing to train yet.
    FettersController::get().openFettersUpgrade();
    advance(300ms);
    EXPECT_EQ(view<FettersUpgradeView>().getCurFettersID(), 1001);
    EXPECT_EQ(widget<zel::StateContainer>("scPage").getState(), Closed);
    EXPECT_TRUE(isVisible("labNote"));
    inspect<FettersUpgradeView>("closed");
}

TEST_F(FettersWindows, TheBondCardsKeepTheirLinesClearOfTheirFrames) {
    // The card art carries its frame on its rims: the effect lines stand inside it, on plain and divine cards alike.
    constexpr float FRAME_CLEARANCE = 12;
    FettersController::get().openFettersView();
    advance(300ms);
    // Counts the lines compared, because the loops would pass without a single check if a list
    // came out empty.
    int lines = 0;
    for (const auto& card : widget<zel::ListView>("lvCards").getItems()) {
        // Gives the card's parts by name, so that a line is measured against the art of its own
        // card.
        const layout::PetRelationship::Card ui{card};
        const engine::Rect art = ui.face.imgCard->getDerivedRect();
        for (const auto& line : ui.face.lvEffects->getItems()) {
            const engine::Rect row = line->getDerivedRect();
            // With art from 100 to 300 a line has to lie between 112 and 288. A failure names the
            // card.
            EXPECT_GE(row.x, art.x + FRAME_CLEARANCE) << card->getName();
            EXPECT_LE(row.right(), art.right() - FRAME_CLEARANCE) << card->getName();
            ++lines;
        }
    }
    EXPECT_GT(lines, 0);
}

}  // namespace
