/*
 * Plays the smithy's strengthening page as a player would and checks what it shows and what it
 * sends. A test first sets the state that the server would report (worn pieces, slot levels,
 * copper, stones), then opens the smithy, clicks widgets by name and reads their texts or the
 * requests that went out. Game time moves by explicit advances, so pauses, bounces and idle waits
 * are measured exactly. Where a test counts requests or expects none, it clears the sent ones
 * after opening the page, so that the count starts from its own clicks.
 */
#include "Smithing.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Widget.h"
#include "protocol/CharacterProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/equip_data.h"
#include "schema/player_artifact_data.h"
#include "support/GuideArrows.h"
#include "texts/forging.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/topics/StrengthRules.h"
#include "zelgame/forging/view/EquipIntensifyView.h"
#include "zelgame/forging/view/EquipStrengShowView.h"
#include "zelgame/forging/view/ForgingView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"

namespace {

class StrengtheningPage : public Smithing {
protected:
    static constexpr int IMPACT = 70053;
    static constexpr int SUCCESS = 70054;
    static constexpr int FAILURE = 70055;

    // The second that passes here gives the window time to come up before a test looks for its
    // widgets.
    void openSmithy() {
        ForgingController::get().openEnter();
        advance(1s);
    }
    // The next suit level is three above the current one: suit(3, 1) reports level 3, next level 6
    // and one slot of progress.
    void suit(int current, int progress) {
        receive(SC_EQUIP_SUIT_INFO{.cur_level = current, .next_level = current + 3, .progress = progress});
    }
    // Call this only while the page is open, because the found view is dereferenced as it is.
    static EquipIntensifyView& page() { return *game().ui().findView<EquipIntensifyView>(); }
};

TEST_F(StrengtheningPage, TheSmithyOpensOnTheWeakestSlotThatCanBeStrengthenedAndSendsOneRequest) {
    wear({1, 2, 3, 4, 5, 6, 7, 8});
    // Slot 3 stands at 1 and the seven others at 4, so there is a single weakest slot; the page
    // must choose it and offer 1 + 1 = +2.
    for (int slot = 1; slot <= 8; ++slot) strengthen(slot, slot == 3 ? 1 : 4);
    suit(3, 1);
    purse(1'000'000);
    hold(STONE, 10);
    hold(GOOD_STONE, 10);
    openSmithy();
    ASSERT_TRUE(isOpen<EquipIntensifyView>());
    EXPECT_EQ(page().selectedSlot(), 3);
    EXPECT_EQ(textOf("labTarget"), "(+2)");
    EXPECT_EQ(textOf("lab12"), "1/8");
    inspect<ForgingView>("normal");

    click("streng");
    const auto request = lastSent<CS_EQUIP_STRENGTH>();
    EXPECT_EQ(request.pos, 3);
    EXPECT_EQ(request.kind, 0);
    EXPECT_EQ(request.times, 1);
    EXPECT_EQ(request.auto_buy, 0);
}

TEST_F(StrengtheningPage, TheAutoBuyTickBoxShowsItsStateAndGoesWithTheRequest) {
    wear({1});
    purse(1'000'000);
    hold(STONE, 10);
    openSmithy();
    EXPECT_TRUE(isVisible("auto"));
    EXPECT_FALSE(isVisible("yesbox"));
    click("auto");
    EXPECT_TRUE(isVisible("yesbox"));
    inspect<ForgingView>("auto-buy");
    click("streng");
    EXPECT_EQ(lastSent<CS_EQUIP_STRENGTH>().auto_buy, 1);
}

TEST_F(StrengtheningPage, AFullBlessingOffersTheOneKeyStrengtheningToTheSuitRow) {
    wear({1});
    // Level 13 with a blessing of 600 is the full case: the target jumps to +15 instead of +14,
    // and the rate reads 100%.
    strengthen(1, 13, 600);
    // With no copper at all, a press that still goes out shows that the purse is not asked here.
    purse(0);
    openSmithy();
    EXPECT_EQ(textOf("btnQuickStreng"), "一键强化至+15");
    EXPECT_EQ(textOf("labTarget"), "(+15)");
    EXPECT_EQ(textOf("labRate"), "100%");
    inspect<ForgingView>("full-blessing");
    clearSent();
    click("btnQuickStreng");
    EXPECT_EQ(sent<CS_EQUIP_STRENGTH>().size(), 1U) << "sent without the checks";
    // No answer has come since the first press, so the page itself must hold this one back. The
    // slot's next report frees the button again.
    click("btnQuickStreng");
    EXPECT_EQ(sent<CS_EQUIP_STRENGTH>().size(), 1U) << "a second press would be a paid attempt from an empty blessing";
    strengthen(1, 13, 600);  // the server kept the blessing
    click("btnQuickStreng");
    EXPECT_EQ(sent<CS_EQUIP_STRENGTH>().size(), 2U);
}

// An arrow hidden half way up its bounce goes back to its place, so that its next bounce starts from there and not a
// little higher each time.
TEST_F(StrengtheningPage, AnArrowHiddenMidBounceGoesBackToItsPlace) {
    wear({1});
    strengthen(1, 1);
    purse(1'000'000);
    hold(STONE, 10);
    openSmithy();
    zel::Widget& arrow = widget("weapon/up");
    // The arrow has to be off its place before it is hidden; otherwise the final check of a zero
    // offset would prove nothing.
    advance(250ms);
    ASSERT_NE(arrow.getBox().offset.y, 0) << "half way up";
    // The slot is reported again at the same level, so the empty purse is the only change that can
    // hide the arrow.
    purse(0);
    strengthen(1, 1);
    EXPECT_FALSE(arrow.isVisible());
    EXPECT_EQ(arrow.getBox().offset.y, 0);
}

// A blessing filled by failures in the middle of a band leads to the band's end, as the button says and the server
// reaches: the level shown and its values are that one's, not three levels on.
TEST_F(StrengtheningPage, AFullBlessingInTheMiddleOfABandShowsTheBandsEnd) {
    wear({1});
    strengthen(1, 4, 0);
    // The level stays at 4 and only the blessing grows, as it does after failures. The first
    // report must come before this line, because the full blessing is read from the slot's current
    // row. From 4 the band ends at 6, whereas three levels on would be 7.
    strengthen(1, 4, StrengthSlot::of(1).suitRow->max_bless);
    openSmithy();
    EXPECT_EQ(textOf("btnQuickStreng"), "一键强化至+6");
    EXPECT_EQ(textOf("labTarget"), "(+6)");
    const auto row = conf(table::player_equipstr_data).find(1);
    ASSERT_TRUE(row);
    // The expected combat value is read from the table at level 6, so the test keeps up with
    // changes to the table's numbers.
    EXPECT_EQ(textOf("labFight"), std::to_string(nth(row->lvs, 6).combat));
}

TEST_F(StrengtheningPage, TheHighestLevelShowsItsOwnRowAndRefusesAnotherAttempt) {
    wear({1});
    strengthen(1, 15);
    openSmithy();
    EXPECT_FALSE(isVisible("streng"));
    EXPECT_FALSE(isVisible("weapon/up"));
    inspect<ForgingView>("maximum");
    clearSent();
    // The button is hidden at level 15, so the attempt is made through the controller: the refusal
    // must hold there too, and not rest on the button being out of sight.
    ForgingController::get().guideEquipStreng();
    EXPECT_TRUE(sent<CS_EQUIP_STRENGTH>().empty());
    EXPECT_TRUE(showsText(lang(text::StrengthAtTop)));
}

TEST_F(StrengtheningPage, AnEmptySlotLeadsToItsEquipment) {
    wear({1});
    // The bag's one piece gives the necklace slot something to go and put on, hence a single
    // button. The ring finds nothing there and names places to get one, hence two.
    receive(SC_BAG_DATA{BagModel::BAG, 100, {{.id = 77, .tid = PIECES[1], .count = 1, .pos = 1}}});
    openSmithy();
    click("necklace");
    EXPECT_EQ(textOf("btn1"), "立即前往");
    EXPECT_FALSE(isVisible("btn2"));
    click("ring");
    EXPECT_EQ(textOf("btn1"), "个人BOSS");
    EXPECT_TRUE(isVisible("btn2"));
    inspect<ForgingView>("empty");
}

TEST_F(StrengtheningPage, ARefusedAttemptSaysWhyAndSendsNothing) {
    wear({1});
    // Stones are at hand and only copper is short, so the message can name no other reason.
    purse(10);
    hold(STONE, 10);
    openSmithy();
    clearSent();
    click("streng");
    EXPECT_TRUE(sent<CS_EQUIP_STRENGTH>().empty());
    EXPECT_TRUE(showsText(lang(text::StrengthCopperShort)));
}

TEST_F(StrengtheningPage, TheShowWindowOpensOnTheNextWeaponAndPutsOnAReachedOne) {
    wear({1});
    receive(SC_EQUIP_STR_SUIT{.level = 0});
    MainPlayData::get().weapon = 0;
    openSmithy();
    click("model");
    advance(1s);
    ASSERT_TRUE(isOpen<EquipStrengShowView>());
    EXPECT_EQ(textOf("txtLabel"), lang(text::WeaponOpensAt, 2));
    inspect<EquipStrengShowView>();
    // The window opens on a weapon not yet reached; one step left comes to a reached one, whose
    // figure, 0, goes with the request.
    click("left");
    clearSent();
    click("changeFigure");
    EXPECT_EQ(lastSent<CS_CHANGE_FIGURE>().figure, 0);
}

// Levels below 0, as a hostile server may send them, show the first weapons.
TEST_F(StrengtheningPage, AStrengtheningLevelBelowZeroShowsTheFirstWeapons) {
    wear({1});
    receive(SC_EQUIP_STR_SUIT{.level = -30});
    openSmithy();
    EXPECT_EQ(textOf("blabClassNum"), "二\n阶") << "the one after the first";
    ForgingController::get().openStrengShowView(-9);  // another player's level
    advance(1s);
    // Nothing comes before the first weapon, so there is no way left, however far below zero the
    // level lies.
    EXPECT_FALSE(isVisible("left"));
    click("right");
    EXPECT_EQ(textOf("txtLabel"), lang(text::WeaponOpensAt, 2)) << "one step up from the first";
}

TEST_F(StrengtheningPage, AResultLeadsInWithTheImpactAndShowsItsEffectAfterAPause) {
    wear({1});
    purse(1'000'000);
    hold(STONE, 10);
    openSmithy();
    auto& effects = widget<zel::Widget>("page/effect");
    const auto shows = [&](int effect) { return static_cast<bool>(UIUtil::findEffect(&effects, effect)); };
    receive(SC_EQUIP_STRENGTH_RES{.result = 3});
    EXPECT_TRUE(shows(IMPACT));
    // The failure is still absent at 700 ms and must be up at 850 ms. The success further down
    // must be up by 750 ms.
    advance(700ms);
    EXPECT_FALSE(shows(FAILURE));
    advance(150ms);
    EXPECT_TRUE(shows(FAILURE));

    receive(SC_EQUIP_STRENGTH_RES{.result = 1});
    EXPECT_FALSE(shows(FAILURE)) << "a new result clears the last one";
    advance(750ms);
    EXPECT_TRUE(shows(SUCCESS));

    receive(SC_EQUIP_STRENGTH_RES{.result = 2});
    // The page closes before the pause has run out. Reopening lets a whole second pass, longer
    // than the pause, so a result that had outlived the page would show by now.
    close<ForgingView>();
    openSmithy();
    EXPECT_FALSE(shows(IMPACT) || shows(FAILURE)) << "closing the page drops a pending result";
}

TEST_F(StrengtheningPage, TheTutorialOpensTheSmithyStrengthensOnceAndPointsAnIdlePlayerAtTheWayOut) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    wear({1});
    purse(1'000'000);
    hold(STONE, 10);
    // The unlock show ends with the tutorial's arrow on the HUD's smithy button.
    receive(SC_MODULE_OPEN{.func_id = FuncId::Forge_Strength});
    // Waits for the arrow itself and not for a set time, so the length of the unlock show does not
    // matter.
    advanceUntil([&guide] { return static_cast<bool>(guide.getCurrentArrow()); });
    EXPECT_TRUE(guideArrowPointsAt("btnForge"));
    click("guideBtn");
    advance(1s);
    ASSERT_TRUE(isOpen<EquipIntensifyView>());
    EXPECT_TRUE(guide.checkGuideById(Id::EQUIP_STRENGTH_GUIDE, 1));
    EXPECT_TRUE(guideArrowPointsAt("streng"));

    clearSent();
    // One press on the arrow's target does two things: it sends the attempt and moves the guide
    // from step 1 to step 2.
    click("guideBtn");
    EXPECT_EQ(sent<CS_EQUIP_STRENGTH>().size(), 1U);
    EXPECT_TRUE(guide.checkGuideById(Id::EQUIP_STRENGTH_GUIDE, 2));

    // Forty seconds pass in all, but only twenty since the click on the weapon, so the arrow must
    // not show yet. Eleven more make 31 idle seconds, and it must.
    advance(20s);
    click("weapon");
    advance(20s);
    EXPECT_FALSE(guideArrowPointsAt("btn_close")) << "a click starts the count again";
    advance(11s);
    ASSERT_TRUE(guideArrowPointsAt("btn_close"));
    click("guideBtn");
    step();
    EXPECT_FALSE(isOpen<ForgingView>());
    EXPECT_FALSE(guide.getGuideState());
}

}  // namespace
