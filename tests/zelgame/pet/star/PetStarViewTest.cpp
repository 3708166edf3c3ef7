/*
 * Exercises the star page of the companions' window, the level-up window it leads to and their
 * popups. Pets, stars and bag arrive as messages, game time is moved on, and then widget states,
 * positions, texts or the last request are checked. A tap on a locked star may send an unlock,
 * while one on an unlocked star plays the page out before the level-up window opens. The server's
 * updates in turn open the unlock popup, float the gains, or change counts and red dots. The page
 * moves as it opens, so stars are tapped only after settle().
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/GameScene.h"
#include "core/ui/UIUtil.h"
#include "platform/engine/animation/CSpriteManager.h"
#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Picturebox.h"
#include "protocol/PropsProtocol.h"
#include "protocol/StarPulseProtocol.h"
#include "texts/common.h"
#include "texts/pet_star.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/star/PetStarDevView.h"
#include "zelgame/pet/view/star/PetStarPopups.h"
#include "zelgame/pet/view/star/PetStarView.h"
#include "zelgame/scene/utils/ResUtil.h"

namespace {

class PetStarPage : public WithPets {
protected:
    static constexpr int UNLOCK_STONE = 2350002;
    static constexpr int LEVEL_STONE = 2350001;

    // Each star entry is its id and level. All data is received before the page opens, so its
    // first drawing already has the pets, stars and bag. The page may still be moving on return,
    // so call settle() before tapping or measuring it.
    void openTab(std::vector<StarPulseEntry> stars, std::vector<ItemRecord> bag = {}) {
        openAllFunctions();
        receive(SC_PET_LIST{{pet("a", FIGHTING, 3, 30), pet("b", FITTED, 4, 30, 1)}});
        receive(SC_STAR_PULSE_DATA{std::move(stars)});
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, std::move(bag)});
        PetController::get().openSubView(PetConst::ViewTab::PetStar);
        step();
    }

    // The slot serves as both item id and position, so a later removal message names the item by
    // the same number.
    static ItemRecord held(int slot, int tid, int count) {
        return {.id = slot, .tid = tid, .count = count, .pos = slot};
    }
    bool hasRedDot(std::string_view path) const { return UIUtil::isRedDocVisible(&widget<zel::Widget>(path)); }
    Ptr<PetStarView> page() { return game().ui().findView<PetStarView>(); }
    // Needs the page to be open, as page() is dereferenced on every check.
    void settle() {
        advanceUntil([this] { return !page()->motion().isRunning(); });
    }
};

TEST_F(PetStarPage, WithNothingUnlockedTheFirstStarCanBeUnlockedAndTheOthersWaitForTheirPredecessors) {
    openTab({}, {held(1, UNLOCK_STONE, 3)});
    ASSERT_TRUE(page());
    settle();
    inspect<PetViewMaster>("star-pulse");
    const engine::Rect overview = widget("btnCheck").getDerivedRect();
    // The stars keep clear of the window's tab column, with room for a tab's red dot.
    constexpr float TAB_MARGIN = 40;
    const float tabsLeft = widget("lvTabs").getDerivedRect().x;
    for (int star = 1; star <= 8; ++star) {
        const std::string node = fmt::format("wtStar0{}", star);
        EXPECT_FALSE(overview.intersects(widget(node).getDerivedRect())) << node << ": the overview covers its bar";
        EXPECT_LE(widget(node).getDerivedRect().right() + TAB_MARGIN, tabsLeft) << node << " crowds the tabs";
    }
    // State 1 is a star that can be unlocked now, and state 4 one that waits for its predecessor.
    // A star that lacks only its material has state 2, as a later test shows.
    EXPECT_EQ(widget<zel::StateContainer>("wtStar01/state").getState(), 1);
    EXPECT_TRUE(hasRedDot("wtStar01/redDot"));
    EXPECT_EQ(widget<zel::StateContainer>("wtStar02/state").getState(), 4);
    click("wtStar01/click");
    EXPECT_EQ(lastSent<CS_UNLOCK_STAR_PULSE>().star_id, 1);

    // A star whose predecessor is too low sends nothing; the predecessor blinks twice and is whole again.
    click("wtStar03/click");
    // The count is still the one request from star 1, so the tap on star 3 added none.
    EXPECT_EQ(sent<CS_UNLOCK_STAR_PULSE>().size(), 1U);
    // The samples follow the two blinks: faint at 0.2 s, back at 0.4 s, faint again at 0.6 s and
    // fully opaque by 0.9 s. Changing the blink's timing means moving these moments too.
    advance(0.2s);
    EXPECT_LT(widget<zel::Widget>("wtStar02").getAlpha(), 0.3F);
    // The tapped star itself must not blink; only star 2, which holds it back, does.
    EXPECT_FLOAT_EQ(widget<zel::Widget>("wtStar03").getAlpha(), 1);
    advance(0.2s);
    EXPECT_GT(widget<zel::Widget>("wtStar02").getAlpha(), 0.8F);
    advance(0.2s);
    EXPECT_LT(widget<zel::Widget>("wtStar02").getAlpha(), 0.3F);
    advance(0.3s);
    EXPECT_FLOAT_EQ(widget<zel::Widget>("wtStar02").getAlpha(), 1);
}

// The page is shown without the pet list: reached from a tab that shows the list or from one that does not, the
// constellation stands in the middle of the page, clear of the overview button.
TEST_F(PetStarPage, TheConstellationKeepsItsPlaceWhicheverTabLeadsToIt) {
    for (const int from : {PetConst::ViewTab::Attr, PetConst::ViewTab::Merge}) {
        SCOPED_TRACE(from);
        openTab({}, {held(1, UNLOCK_STONE, 3)});
        // The page is left for the other tab and entered again, so that it is placed by the switch
        // of tabs and not by its first opening.
        PetController::get().openSubView(from);
        step();
        PetController::get().openSubView(PetConst::ViewTab::PetStar);
        settle();
        const engine::Rect stage = widget("stage").getDerivedRect();
        const engine::Rect centre = widget("wtStar08").getDerivedRect();
        // The eighth star stands at the constellation's centre, so its middle is compared with the
        // stage's, within 2 units.
        EXPECT_NEAR(centre.x + centre.width / 2, stage.x + stage.width / 2, 2);
        const engine::Rect overview = widget("btnCheck").getDerivedRect();
        for (int star = 1; star <= 8; ++star) {
            const std::string node = fmt::format("wtStar0{}", star);
            EXPECT_FALSE(overview.intersects(widget(node).getDerivedRect())) << node;
        }
        // Closing the window lets the next tab's pass begin with a new one.
        close<PetViewMaster>();
    }
}

TEST_F(PetStarPage, OnlyTheFirstUnlockedStarBelowItsLimitCarriesTheUpgradeRedDot) {
    // Star 1 is at its limit of 60 and is passed over. Stars 2 and 3 could both rise, but only the
    // first of them, star 2, gets the dot.
    openTab({{1, 60}, {2, 5}, {3, 3}}, {held(1, LEVEL_STONE, 50)});
    settle();
    EXPECT_EQ(page()->getUpgradeRedDotStar(), 2);
    EXPECT_EQ(textOf("wtStar01/labLevel"), lang(text::StarAtLimit));
    EXPECT_TRUE(hasRedDot("wtStar02/redDot"));
    EXPECT_FALSE(hasRedDot("wtStar03/redDot"));

    // The material leaving the bag whole rewrites the cost panel and takes the dot away.
    receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {}, {{1, LEVEL_STONE, 50}}});
    EXPECT_EQ(textOf("cost1/labCount"), "0");
    // With no star to mark, the result is empty rather than a star number.
    EXPECT_FALSE(page()->getUpgradeRedDotStar());
    EXPECT_FALSE(hasRedDot("wtStar02/redDot"));
}

// A locked star's count of its unlock material follows the bag, and so does whether it can be unlocked now.
TEST_F(PetStarPage, ALockedStarsMaterialCountFollowsTheBag) {
    openTab({});
    settle();
    // Nothing else holds star 1 back, so state 2 here means that only the material is missing.
    ASSERT_EQ(widget<zel::StateContainer>("wtStar01/state").getState(), 2);
    const std::string before = textOf("wtStar01/labCount");
    receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {{1, UNLOCK_STONE, 3, 1}}});
    EXPECT_EQ(widget<zel::StateContainer>("wtStar01/state").getState(), 1);
    EXPECT_TRUE(hasRedDot("wtStar01/redDot"));
    EXPECT_NE(textOf("wtStar01/labCount"), before);
    // The held count stands before the slash, so only the first two characters are compared and
    // the needed amount may change freely.
    EXPECT_EQ(textOf("wtStar01/labCount").substr(0, 2), "3/");
    receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {}, {{1, UNLOCK_STONE, 3}}});
    EXPECT_EQ(widget<zel::StateContainer>("wtStar01/state").getState(), 2);
    EXPECT_FALSE(hasRedDot("wtStar01/redDot"));
}

TEST_F(PetStarPage, AnUnlockedStarGoesOutToItsLevelUpViewAndComesBackWhenItCloses) {
    openTab({{1, 12}}, {held(1, LEVEL_STONE, 50)});
    settle();
    click("wtStar01/click");
    // The preview is asked for at the tap, before the level-up window exists.
    EXPECT_EQ(lastSent<CS_PREVIEW_STAR_PULSE_FIGHT>().star_id, 1);
    // The window opens only after the page has played out, so the test waits for it to appear; a
    // single step would be too short.
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetStarDevView>()); });
    receive(SC_PREVIEW_STAR_PULSE_FIGHT{.star_id = 1, .fight = 300, .next_fight = 330});
    advance(1s);
    inspect<PetStarDevView>("level-12");
    EXPECT_EQ(textOf("cur/labFight"), "300");
    EXPECT_EQ(textOf("next/labFight"), "330");
    EXPECT_TRUE(hasRedDot("btnLvUp"));
    click("btnLvUp");
    EXPECT_EQ(lastSent<CS_UP_STAR_PULSE_LV>().star_id, 1);

    click("btnBack");
    // Going back plays the page in again, and the direction is checked as well because a motion
    // going out would also count as running.
    EXPECT_TRUE(page()->motion().isRunning());
    EXPECT_TRUE(page()->motion().isComingIn());
    settle();
}

TEST_F(PetStarPage, AnUnlockOpensThePopupWhichLeadsToTheLevelUpView) {
    openTab({}, {held(1, UNLOCK_STONE, 3)});
    settle();
    // The chosen star's preview, which the page asked for, comes before the unlock.
    receive(SC_PREVIEW_STAR_PULSE_FIGHT{.star_id = 1, .fight = 480, .next_fight = 720});
    // Star 1 was not in the data before, so its arrival at level 1 counts as an unlock and opens
    // the popup. An update to a star already held floats its gains instead.
    receive(SC_UPDATE_STAR_PULSE_DATA{{{1, 1}}});
    ASSERT_TRUE(isOpen<PetStarUnlockView>());
    advance(1s);
    inspect<PetStarUnlockView>("star-1");
    // The popup shows the preview's fight of 480, not the 720 of the next level, and keeps it
    // although the preview came before the unlock.
    EXPECT_EQ(textOf("labPower"), "480");
    click("btnClose");
    EXPECT_TRUE(isOpen<PetStarDevView>());
}

TEST_F(PetStarPage, TheOverviewsListWhatEachPetGetsAndTheStepsOfAStar) {
    openTab({{1, 20}, {2, 10}});
    settle();
    receive(SC_SHOW_STAR_PULSE_ATTR{.fight = 900, .attrs = {{201, 100}}});
    game().ui().open<PetStarAttrView>();
    step();
    inspect<PetStarAttrView>("two-pets");
    EXPECT_EQ(textOf("labPower"), "900");
    // Entries count from 0, so this is the second pet's: the fighting pet and the fitted one each
    // have their own.
    EXPECT_TRUE(isVisible("lvPets/1"));
    close<PetStarAttrView>();

    game().ui().open<PetStarAttrAddView>(1);
    step();
    inspect<PetStarAttrAddView>("level-20");
    // At level 20 the second step is reached (state 0) and the third is not (state 1), which puts
    // the boundary between two neighbouring lines.
    EXPECT_EQ(widget<zel::StatePicture>("step2/imgMark").getState(), 0);
    EXPECT_EQ(widget<zel::StatePicture>("step3/imgMark").getState(), 1);
    // The sample's fifth step goes to every slot; reached and locked lines read in one column.
    EXPECT_THAT(textOf("step5/labText"), testing::HasSubstr("全部贴身位"));
    EXPECT_THAT(textOf("step4/labText"), testing::HasSubstr("4号贴身位"));
    EXPECT_EQ(textFrameOf("step2/labText").x, textFrameOf("step3/labText").x);
}

TEST_F(PetStarPage, TheLevelUpViewExplainsLockedTabsAndItsSlots) {
    // Level 60 opens the first five slots, so the tap on slot 1 below answers with its bonus and
    // not with an opening level.
    MainPlayData::get().level = 60;
    openTab({{1, 12}}, {held(1, LEVEL_STONE, 1)});
    game().ui().open<PetStarDevView>(1);
    advance(1s);
    // A single level stone is too little for the next level, which the refused level-up at the end
    // relies on.
    EXPECT_FALSE(view<PetStarDevView>().isMoneyEnough());
    // Tabs count from 0, so this is star 2, which is not unlocked. The window explains and stays
    // on star 1.
    click("tabs/1");
    EXPECT_TRUE(showsText(lang(text::StarTabLocked)));
    EXPECT_EQ(view<PetStarDevView>().getStarId(), 1);
    // The wait lets the message fade, so that the next check cannot be met by an old text.
    advance(5s);
    // Slot 1 holds a pet and star 1 has reached its first step.
    click("slot1");
    EXPECT_TRUE(showsText(lang(text::StarSlotBonus, 1, "")));
    advance(5s);
    click("btnLvUp");
    EXPECT_TRUE(sent<CS_UP_STAR_PULSE_LV>().empty());
    EXPECT_TRUE(showsText(lang(text::ItemShortage)));
}

TEST_F(PetStarPage, AStarAtItsLimitShowsOneColumnAndTheLastStepNext) {
    // The 50 stones are there to show that the limit alone, and not a shortage, takes the level-up
    // button away.
    openTab({{1, 60}, {2, 3}}, {held(1, LEVEL_STONE, 50)});
    game().ui().open<PetStarDevView>(1);
    receive(SC_PREVIEW_STAR_PULSE_FIGHT{.star_id = 1, .fight = 1800, .next_fight = 1800});
    advance(1s);
    inspect<PetStarDevView>("limit");
    EXPECT_EQ(widget<zel::StateContainer>("attrs").getState(), 1);
    EXPECT_EQ(widget<zel::StateContainer>("cost").getState(), 1);
    EXPECT_FALSE(isVisible("btnLvUp"));
    // Only the start of the line is compared: at the limit there is no later step, so the last
    // one, at level 60, stays named.
    EXPECT_EQ(textOf("labNextBonus").substr(0, lang(text::LevelN, 60).size()), lang(text::LevelN, 60));
}

// A bonus of slot 0 goes to every fit slot, and the window says so rather than naming a slot 0.
TEST_F(PetStarPage, TheNextBonusOfEverySlotNamesThemAll) {
    openTab({{1, 42}});
    game().ui().open<PetStarDevView>(1);
    receive(SC_PREVIEW_STAR_PULSE_FIGHT{.star_id = 1, .fight = 1260, .next_fight = 1290});
    advance(1s);
    inspect<PetStarDevView>("level-42");
    // From level 42 the next step is the one at 50, so the line gives that level and not 43.
    EXPECT_EQ(textOf("labNextBonus"), lang(text::LevelN, 50) + " 全部贴身位 防御 +150");
}

TEST_F(PetStarPage, TheLevelUpViewsLockedSlotsTellTheirOpeningAndAnEmptySlotLeadsToFitting) {
    // Slots open at levels 1, 15, 30, 45 and 60; the sixth at 80 or with enough skills.
    MainPlayData::get().level = 20;
    openTab({{1, 12}}, {held(1, LEVEL_STONE, 1)});
    receive(SC_PET_LIST{{pet("a", FIGHTING, 3, 30), pet("b", FITTED, 4, 30, 1)}});
    game().ui().open<PetStarDevView>(1);
    advance(1s);
    // At player level 20 slots 1 and 2 are open; slot 3 needs 30 and says so.
    click("slot3");
    EXPECT_TRUE(showsText(lang(text::UnlockedAtLevel, 30)));
    advance(5s);
    click("slot6");
    EXPECT_TRUE(showsText(lang(text::StarSlotSixLocked, 80)));
    advance(5s);
    // Slot 2 opened at level 15 but holds no pet, as "b" is fitted in slot 1. The tap only asks;
    // the window stays until the question is confirmed.
    click("slot2");
    EXPECT_TRUE(showsText(lang(text::StarSlotFitAsk)));
    EXPECT_TRUE(isOpen<PetStarDevView>());
    click("btn_sure");
    step();
    EXPECT_FALSE(isOpen<PetStarDevView>());
    ASSERT_TRUE(isOpen<PetViewMaster>());
    // Confirming closes the level-up window and leads to the tab where pets are fitted.
    EXPECT_EQ(view<PetViewMaster>().getChosenTab(), PetConst::ViewTab::Combine);
}

// A star's level-up floats over its window: what the star gives, and what it gives the companion fitted in a slot.
// At a tenth level the sample's aptitude for every slot rises by a whole percent, which the fit line says as such.
TEST_F(PetStarPage, AStarsLevelUpShowsItsGainsAndTheSlotsGainOverItsWindow) {
    // One level below a tenth level, so that the update to 20 crosses a step and brings a slot
    // gain besides the star's own.
    openTab({{1, 19}});
    game().ui().open<PetStarDevView>(1);
    receive(SC_UPDATE_STAR_PULSE_DATA{{{1, 20}}});
    advance(1200ms);
    inspect<PetStarDevView>("levelup");
    // The gains hang on the scene's effect layer, not inside the window, so they are looked up
    // there by name.
    const auto panel = game().scene().uiEffectLayer->getChild("playLvupEffectNode1");
    ASSERT_TRUE(panel);
    // The expected attribute gain is taken from the controller for the same star and level, so the
    // check compares the drawing with the data and not with a fixed number.
    const LevelUpGains gains = PetController::get().getPlayLvupEffectData({1, 20});
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(gains.attrs.empty());
    EXPECT_EQ(panel->getChild<zel::BitmapLabel>("blab1")->getText(), fmt::format("+{}", gains.attrs.front().value));
    EXPECT_EQ(panel->getChild<zel::Picturebox>("combiImg")->getPictureName(), "img_typequanbufushenwei.png");
    EXPECT_FALSE(panel->getChild("blabPos")) << "no slot number stands before every slot's caption";
    EXPECT_EQ(panel->getChild<zel::BitmapLabel>("blabTxt")->getText(), "资质+1%");
    // The caption must end before the text begins, so its right edge is compared with the text's
    // left edge.
    const engine::Rect caption = panel->getChild("combiImg")->getDerivedRect();
    EXPECT_LT(caption.right(), panel->getChild("blabTxt")->getDerivedRect().x) << "the caption runs into its text";
    for (const std::string& warning : takeWarnings())
        EXPECT_EQ(warning.find("lacks"), std::string::npos)
            << "a letter of the gains is not in their font: " << warning;
}

TEST_F(PetStarPage, TheLevelUpViewLoadsItsLevelUpAnimationsInTheBackground) {
    const auto paths = ResUtil::getEffectResPathList({70196, 70197, 70198, 70199, 70200});
    ASSERT_EQ(paths.size(), 5u);
    auto& sprites = engine::CSpriteManager::get();
    // Animations loaded earlier would still be found in the shared manager, so they are removed
    // first; otherwise the wait below could end without this view having loaded anything.
    for (const auto& path : paths) sprites.remove(path);
    openTab({{1, 12}});
    game().ui().open<PetStarDevView>(1);
    // The window is closed without a step in between, so the loads must not depend on it staying
    // open.
    close<PetStarDevView>();
    // The loads go on after the view has closed.
    advanceUntil([&] {
        // Each path is found once its animation has loaded, and the wait ends when all five are
        // there.
        return std::ranges::all_of(paths, [&](const std::string& path) { return sprites.find(path) != nullptr; });
    });
}

}  // namespace
