/*
 * Plays the server to the escort windows: a test hands in messages with receive, taps widgets by
 * name and then checks the labels, the visible parts and the requests sent. State lives in the
 * models behind the windows, so a message that arrives with a window open must change it in place,
 * and a window opened later must start from the latest state. Order therefore matters: a message
 * comes before the tap that depends on it, and step or advance lets frames pass before a window or
 * a moving bar is checked. Requests pile up in sent until clearSent, which is why several tests
 * count 1, then 2, then 3.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "core/GameMode.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "platform/base/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextWidget.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/ConvoyProtocol.h"
#include "protocol/PlayHallProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/ShopProtocol.h"
#include "schema/convoy_award_config.h"
#include "schema/item_data.h"
#include "support/InWorld.h"
#include "support/RowLook.h"
#include "support/TextLook.h"
#include "texts/common.h"
#include "texts/convoy.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/convoy/view/ConvoyNavView.h"
#include "zelgame/convoy/view/ConvoyResultViews.h"
#include "zelgame/convoy/view/ConvoyTraceView.h"
#include "zelgame/convoy/view/ConvoyView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/shop/model/constData/ShopDefine.h"

namespace {

using namespace std::chrono_literals;

// The bag message and the shop message must both carry this id: the cost label counts the bag's
// stack of it, and buying with gold needs a shop entry that sells it.
constexpr int REFRESH_ITEM = 2150001;
constexpr int START_EFFECT = 70031;
// Its Start state shows the double mark and lets an escort start at once; its End state takes both
// away.
constexpr int EARLY_DOUBLE = 113;
// With 0 escorts made the window reads 3 left; with 3 made it refuses both the refresh and the
// start.
constexpr int TIMES_LIMIT = 3;
// Bounds the wait in told, so that a message that never comes fails the test instead of hanging
// it.
constexpr int MESSAGE_FRAMES = 128;

class ConvoyWindows : public InWorld {
protected:
    // The amounts and award ids expected below are worked out for level 40, so changing the level
    // here changes them too.
    ConvoyWindows() {
        player.level = 40;
        startAt(FIELD, MEADOW);
    }

    // Takes the escorts already made, not those left: 1 made shows as 2 of 3 left.
    void escortsMade(int made) { receive(SC_PLAYER_CONVOY_TIMES_INFO{.convoy_times = made}); }
    void level(int escortLevel) { receive(SC_REFRESH_CONVOY_LEVEL{.convoy_level = escortLevel}); }
    // Each call reuses the same item id and slot, so a new count stands for the same stack and not
    // for a second one beside it.
    void refreshItems(int count) {
        receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {{.id = 7, .tid = REFRESH_ITEM, .count = count, .pos = 1}}});
    }
    /// The cost label's text without its colour.
    std::string cost() const { return zel::parseMarkup(textOf("labCost")).plainText(); }
    // State 1 is the player's own escort; the guard's test sends state 2 instead. The limit is a
    // moment in server time, in seconds, and not a duration, so callers add their seconds to
    // getServerTime().
    void escorting(int stage, int escortLevel = 2, std::int64_t limit = 0) {
        receive(SC_PLAYER_CONVOY_INFO{.state = 1, .stage = stage, .convoy_level = escortLevel, .time_limit = limit});
    }
    /// A floating message shows once the one before it has risen.
    bool told(int textId) {
        // The text is looked for before each step, so a message already showing costs no frame.
        // The check after the loop decides the result, and it also covers the last step taken.
        for (int frame = 0; frame < MESSAGE_FRAMES && !showsText(lang(textId)); ++frame) step();
        return showsText(lang(textId));
    }
};

/// How many labels showing under the widget carry the text.
int labelsShowing(zel::Widget& under, std::string_view part) {
    int count = 0;
    for (const auto child : under.getWidgets()) {
        // A hidden widget hides what lies under it, so its children are left out too, even those
        // that are marked visible themselves.
        if (!child->isVisible()) continue;
        const auto withText = child.as<zel::TextWidget>();
        // Matches a part of the text, since the words can stand in one label together with a
        // number. A matching widget is still searched further down, so a label nested in it counts
        // separately.
        if (withText && withText->getText().find(part) != std::string::npos) ++count;
        count += labelsShowing(*child, part);
    }
    return count;
}

/// Two award counts side by side read as two when this far apart at least.
constexpr float COUNTS_APART = 6;

// The window stays open while level messages arrive, so the checks after the first level also
// prove that it follows the model without being reopened. Going 1, 3, 4 and back to 2 covers both
// entering and leaving the top quality.
TEST_F(ConvoyWindows, TheWindowShowsBothStagesTogetherAndTheCostOfTheNextLevel) {
    escortsMade(0);
    level(1);
    receive(SC_CONVOY_FAVORABILITY_UPDATE{.favorability = 60, .favorability_max = 100});
    open<ConvoyView>();
    // The bar climbs to its value over time; read at once, it could still be short of 60 of 100.
    advance(1s);
    EXPECT_NEAR(widget<zel::ProgressBar>("pbFavorability").getPercent(), 0.6, 0.01) << "the bar has risen to its value";
    inspect<ConvoyView>("level1");
    // Level 40, escort level 1: the first stage's 20000 and 50000 with the second's 30000 and 75000, no bonus.
    EXPECT_EQ(textOf("wtBeauty1/wt1/lblCnt"), UIUtil::toChangeNumber(50000));
    EXPECT_EQ(textOf("wtBeauty1/wt2/lblCnt"), UIUtil::toChangeNumber(125000));
    for (int card = 1; card <= 4; ++card) {
        const std::string awards = "wtBeauty" + std::to_string(card) + "/wt";
        // Each cell is compared with the one to its right, so the loop ends at 3 and the last pair
        // is 3 and 4.
        for (int cell = 1; cell < 4; ++cell) {
            const std::string left = awards + std::to_string(cell), right = awards + std::to_string(cell + 1);
            // Cards differ in how many awards they show. Card 1 has its third cell hidden, so only
            // its pair of cells 1 and 2 is measured.
            if (!isVisible(left) || !isVisible(right)) continue;
            // The gap runs from the right edge of the left count's drawn text to the left edge of
            // the right one's. Overlapping counts give a negative gap, which fails the check as
            // well.
            const float between = TextLook::drawnTextFrame(widget<zel::Label>(right + "/lblCnt")).x -
                                  TextLook::drawnTextFrame(widget<zel::Label>(left + "/lblCnt")).right();
            EXPECT_GE(between, COUNTS_APART) << right << ": its count runs into the one beside it";
        }
    }
    EXPECT_TRUE(isVisible("wtBeauty4/wt3")) << "the goddess brings bound gold";
    EXPECT_TRUE(isVisible("wtBeauty4/wt4")) << "and favourability";
    EXPECT_FALSE(isVisible("wtBeauty1/wt3"));
    EXPECT_TRUE(isVisible("wtBeauty1/imgFocus"));
    EXPECT_FALSE(isVisible("wtBeauty2/imgFocus"));
    // The first number is what the bag holds, the second what the next refresh costs. The cost
    // follows the escort level: 1 at level 1, 3 at level 3.
    EXPECT_EQ(cost(), "刷新令0/1");
    EXPECT_EQ(textOf("labTimes"), lang(text::EscortsLeftToday, 3));

    refreshItems(5);
    EXPECT_EQ(cost(), "刷新令5/1") << "a bag change of the refresh item refreshes the cost";
    level(3);
    EXPECT_EQ(cost(), "刷新令5/3");
    EXPECT_TRUE(isVisible("wtBeauty3/imgFocus"));
    // Level 3 is the last one without the glow. The same check after the drop from 4 to 2 proves
    // that the effect is taken off again and not just left unstarted.
    EXPECT_FALSE(UIUtil::findEffect(&widget("btnConvoy"), START_EFFECT));

    level(4);
    inspect<ConvoyView>("level4");
    EXPECT_EQ(cost(), lang(text::EscortAtTopQuality));
    // Grey here is a look, not a lock: the next test taps this button at level 4 and gets a
    // message for it.
    EXPECT_TRUE(widget("btnImprove").isGrayEnabled()) << "nothing is left to refresh";
    EXPECT_FALSE(showsText("已是最高品质")) << "the cost line alone tells the top quality";
    EXPECT_TRUE(UIUtil::findEffect(&widget("btnConvoy"), START_EFFECT)) << "the goddess's start glows";
    level(2);
    EXPECT_FALSE(UIUtil::findEffect(&widget("btnConvoy"), START_EFFECT));
    EXPECT_FALSE(widget("btnImprove").isGrayEnabled());
}

// A refresh is paid with an item from the bag, or with gold if auto-buy is ticked and the shop
// sells the item. The table runs through these ways; the part after it checks the refusals that do
// not depend on payment.
TEST_F(ConvoyWindows, TheRefreshPaysWithItemsOrGoldOnlyWhereItCan) {
    escortsMade(0);
    level(1);
    open<ConvoyView>();
    struct Case {
        int items;
        bool autoBuy;
        bool soldForGold;
        // Empty means that no request may go out. Otherwise it is the expected buy field: 1 for
        // gold, 0 for an item from the bag.
        std::optional<int> buyFlag;
        // Read only where buyFlag is empty; the cases that send a request leave it at 0.
        int toldText;
    };
    // In order: no item and no auto-buy is short of items; auto-buy with a shop that sells
    // something else is refused as not sold; auto-buy with the item on sale sends buy 1; one item
    // in the bag sends buy 0, with no need for auto-buy.
    for (const Case& c :
         {Case{0, false, true, {}, text::EscortItemShort}, Case{0, true, false, {}, text::EscortItemNotSold},
          Case{0, true, true, 1, 0}, Case{1, false, false, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.items << " items, auto-buy " << c.autoBuy);
        clearSent();
        refreshItems(c.items);
        receive(SC_SHOP_DATA{{{.id = 1,
                               .item_id = std::to_string(c.soldForGold ? REFRESH_ITEM : 2150002),
                               .pay_type = ShopDefine::PayType::Gold,
                               .price = 10}}});
        // The window stays open for the whole table and keeps its tick, and a tap turns the tick
        // over. Tapping without this comparison would clear it again in the third case, which
        // wants it on like the second.
        if (view<ConvoyView>().isAutoBuy() != c.autoBuy) click("cbAutoBuy");
        click("btnImprove");
        click("btnImprove");
        if (c.buyFlag) {
            ASSERT_EQ(sent<CS_REFRESH_CONVOY_LEVEL>().size(), 1U) << "a second tap pays nothing before the answer";
            EXPECT_EQ(lastSent<CS_REFRESH_CONVOY_LEVEL>().buy, *c.buyFlag);
            // Plays the server's answer to the refresh. The next case's first tap has to send a
            // request again.
            level(1);
        } else {
            EXPECT_TRUE(sent<CS_REFRESH_CONVOY_LEVEL>().empty());
            EXPECT_TRUE(told(c.toldText));
        }
        // Gives the floating message time to go, so that the next case finds its own message and
        // not a leftover.
        advance(3s);
    }

    level(4);
    click("btnImprove");
    EXPECT_TRUE(told(text::EscortAlreadyBest));
    // The level is still 4 here, so both refusals would fit the next tap. The one about escorts
    // used up has to win over the one about the top quality.
    escortsMade(TIMES_LIMIT);
    // The two checks for empty requests at the end cover just the taps from here on, made with no
    // escorts left.
    clearSent();
    click("btnImprove");
    EXPECT_TRUE(told(text::NoEscortsToRefresh));
    advance(3s);
    click("btnConvoy");
    EXPECT_TRUE(told(text::NoEscortsToStart));
    EXPECT_EQ(textOf("labTimes"), lang(text::EscortsUsedUp, 0));
    EXPECT_TRUE(sent<CS_REFRESH_CONVOY_LEVEL>().empty());
    EXPECT_TRUE(sent<CS_CONVOY_START>().empty());
}

// Starts an escort three times without clearing the requests: in a double period, after it through
// the question, and again once the question has been waved off. The count has to reach 1, 2 and 3,
// one request for each start.
TEST_F(ConvoyWindows, OutsideTheDoublePeriodsTheStartAsksOnceADay) {
    escortsMade(1);
    level(1);
    receive(SC_ACTIVITY_DATA{.list = {{.id = EARLY_DOUBLE, .state = PlayHallDefine::ActivityNoticeState::Start}}});
    step();
    // The activity's start can bring up a notice of its own. It is closed if it did, so that the
    // taps below reach the escort window.
    if (isOpen<ActivityNoticeView>()) close<ActivityNoticeView>();
    open<ConvoyView>();
    EXPECT_TRUE(isVisible("wtBeauty4/imgDouble"));
    click("btnConvoy");
    EXPECT_EQ(sent<CS_CONVOY_START>().size(), 1U) << "in a double period it starts at once";
    // A start that goes out closes the window, so each later part has to open it again.
    EXPECT_FALSE(isOpen<ConvoyView>());

    receive(SC_ACTIVITY_DATA{.list = {{.id = EARLY_DOUBLE, .state = PlayHallDefine::ActivityNoticeState::End}}});
    open<ConvoyView>();
    EXPECT_FALSE(isVisible("wtBeauty4/imgDouble"));
    click("btnConvoy");
    EXPECT_TRUE(told(text::EscortNoDoubleAsk));
    // Still 1: the question holds the request back until it is confirmed.
    EXPECT_EQ(sent<CS_CONVOY_START>().size(), 1U);
    click("checkBox");  // not again today
    click("btn_sure");
    EXPECT_EQ(sent<CS_CONVOY_START>().size(), 2U);
    EXPECT_FALSE(isOpen<ConvoyView>());

    open<ConvoyView>();
    click("btnConvoy");
    EXPECT_EQ(sent<CS_CONVOY_START>().size(), 3U) << "the choice holds for the day";
}

// No message is sent before the window opens, so its first text comes from the model's initial
// values.
TEST_F(ConvoyWindows, TheFavourabilityBarFollowsItsMaximum) {
    open<ConvoyView>();
    EXPECT_EQ(textOf("labFavorability"), lang(text::FavorabilityFull)) << "nothing sent reads as 0 of 0";
    receive(SC_CONVOY_FAVORABILITY_UPDATE{.favorability = 60, .favorability_max = 100});
    EXPECT_EQ(textOf("labFavorability"), "60/100");
    EXPECT_EQ(textOf("wtBeauty4/labTip"), lang(text::FavorabilityMaxTip, 100));
    // Lets the bar finish its climb to 60 before the maximum changes under it.
    advance(3s);
    receive(SC_CONVOY_FAVORABILITY_UPDATE{.favorability = 30, .favorability_max = 50});
    // Read with no time passed since the message, so this is the bar's first value after the
    // change: the new maximum of 50, although the favourability sent is 30.
    EXPECT_DOUBLE_EQ(widget<zel::ProgressBar>("pbFavorability").getValue(), 50) << "set at once to the new maximum";
    receive(SC_CONVOY_FAVORABILITY_UPDATE{.favorability = 50, .favorability_max = 50});
    EXPECT_EQ(textOf("labFavorability"), lang(text::FavorabilityFull));
}

// The count-down runs only while the choice is ticked. The test ticks it, clears it and ticks it
// again in one window, then opens a second window to see that the choice was kept.
TEST_F(ConvoyWindows, TheContinueWindowGoesOnByItselfOnlyWhenChosen) {
    // The steps below advance 37.5 seconds in all, so ten minutes keep the escort's own time limit
    // from running out in the middle.
    constexpr std::int64_t ESCORT_SECONDS = 10 * 60;
    escorting(1, 4, GameData::get().getServerTime() + ESCORT_SECONDS);
    advance(1s);
    receive(
        SC_CONVOY_RESULT{.result = 1, .is_continue = 1, .convoy_level = 4, .award_level = 40, .new_convoy_level = 4});
    ASSERT_TRUE(isOpen<ConvoyNavView>());
    inspect<ConvoyNavView>("continue");
    EXPECT_FALSE(isVisible("wtBegin"));
    EXPECT_EQ(textOf("labCountDown"), lang(text::AutoContinueIn, 10));
    advance(12s);
    EXPECT_TRUE(isOpen<ConvoyNavView>()) << "without the choice it waits";

    click("cbAuto");
    // The key begins with the player's id, so players who share a device keep separate choices.
    EXPECT_TRUE(game().preferences().getBool(MainPlayData::get().getPlayerId() + "autoConvoy", false));
    advance(4500ms);
    // The 12 seconds before the tick did not count. From 10, the 4.5 seconds since then take off 4
    // whole ones, which leaves 6.
    EXPECT_EQ(textOf("labCountDown"), lang(text::AutoContinueIn, 6));
    click("cbAuto");
    advance(3s);
    EXPECT_EQ(textOf("labCountDown"), lang(text::AutoContinueIn, 6)) << "cleared, it stops where it was";
    click("cbAuto");
    // The count goes on from the 6 it stopped at, and 6.5 seconds carry it past its end. Had it
    // started again from 10, the window would still be open.
    advance(6500ms);
    EXPECT_FALSE(isOpen<ConvoyNavView>());

    receive(
        SC_CONVOY_RESULT{.result = 1, .is_continue = 1, .convoy_level = 4, .award_level = 40, .new_convoy_level = 4});
    ASSERT_TRUE(isOpen<ConvoyNavView>());
    EXPECT_TRUE(view<ConvoyNavView>().isAutoChoose()) << "the stored choice applies";
    // Nothing was tapped in this second window, so half a second more than the full count must
    // close it.
    advance(10500ms);
    EXPECT_FALSE(isOpen<ConvoyNavView>());
}

// The row lookup holds a level above the table to the last row, but has no row for a level below
// the first. The window is then opened for such a high level, where a lookup without the clamp
// would leave its award cells empty.
TEST_F(ConvoyWindows, APlayerPastTheAwardTablesLastLevelEscortsForThatLevelsAwards) {
    const auto& table = ConfigManager::getConvoyAwardConfig();
    // Searches for the highest id, so the test does not rest on the last row being stored last.
    const ConvoyAwardRow& last = *std::ranges::max_element(table, {}, &ConvoyAwardRow::id);
    const int beyond = last.id + 100;
    // Compares addresses: the lookup has to hand out the table's own row, not a copy with equal
    // fields.
    EXPECT_EQ(ConvoyAwards::rowOf(beyond).get(), &last);
    EXPECT_FALSE(ConvoyAwards::rowOf(table.begin()->id - 1)) << "below the first row the escort pays nothing";

    // Both the player's level and the result's award level lie past the table, so the window needs
    // the clamp whichever of them it reads.
    receive(SC_PLAYER_LEVELUP{.level = beyond});
    escorting(1, 1);
    advance(1s);
    receive(SC_CONVOY_RESULT{
        .result = 1, .is_continue = 1, .convoy_level = 1, .award_level = beyond, .new_convoy_level = 1});
    ASSERT_TRUE(isOpen<ConvoyNavView>());
    EXPECT_TRUE(isVisible("wtStage11/cell")) << "the first stage's award, received";
    EXPECT_TRUE(isVisible("wtStage21/cell")) << "and the second's to come";
}

// No escort message is sent here, and that is what makes the window show its begin half in place
// of the continue half.
TEST_F(ConvoyWindows, OutsideAnEscortTheContinueWindowShowsTheDoublePeriodsAndLeadsToTheStart) {
    ConvoyController::get().openNavView();
    step();
    inspect<ConvoyNavView>("begin");
    EXPECT_TRUE(isVisible("wtBegin"));
    EXPECT_FALSE(isVisible("wtContinue"));
    EXPECT_EQ(textOf("wtBegin/labTime1"), "12:00 - 14:30");
    click("btnGo");
    EXPECT_FALSE(isOpen<ConvoyNavView>());
    EXPECT_EQ(sent<CS_FLY_TO_START_NPC>().size(), 1U) << "from the field it flies to the start NPC";
}

// The limit is 65 seconds away, well beyond the five-second lock, so the lock is checked with the
// escort still running and the time left is looked at last.
TEST_F(ConvoyWindows, TheTracePanelLocksTheCallForHelpForFiveSeconds) {
    escorting(2, 3, GameData::get().getServerTime() + 65);
    step();
    ASSERT_TRUE(isOpen<ConvoyTraceView>());
    inspect<ConvoyTraceView>("escorting");
    EXPECT_FALSE(isVisible("wtProtect"));
    EXPECT_EQ(textOf("labStage"), lang(text::EscortSecondStage));
    EXPECT_NE(textOf("labTarget").find("(3761,1810)"), std::string::npos);

    click("btnHelp");
    EXPECT_EQ(sent<CS_CONVOY_PLEASE_PROTECT_ME>().size(), 1U);
    // The first count is read right after the tap and four more follow a second apart, which gives
    // the five values from 5 down to 1.
    std::vector<std::string> counts{textOf("labCd")};
    for (int second = 1; second < 5; ++second) {
        advance(1s);
        counts.push_back(textOf("labCd"));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_FALSE(view<ConvoyTraceView>().canHelp());
    // One second of the lock is left. The extra 100 ms step past its end, so the check does not
    // hang on the exact frame.
    advance(1100ms);
    EXPECT_FALSE(isVisible("labCd"));
    EXPECT_TRUE(view<ConvoyTraceView>().canHelp());
    click("btnHelp");
    EXPECT_EQ(sent<CS_CONVOY_PLEASE_PROTECT_ME>().size(), 2U);

    // With the 5.1 seconds already passed this makes 75.1, about ten seconds past the limit.
    // Without a floor the label would have a negative time to show.
    advance(70s);
    EXPECT_EQ(textOf("labTimeLeft"), "00分00秒") << "never below 0";
}

TEST_F(ConvoyWindows, TheEscortsSkillIsUsedOnceAndThenOnlySaysSo) {
    escorting(1);
    step();
    click("btnSkill");
    EXPECT_EQ(sent<CS_USE_CONVOY_SKILL>().size(), 1U);
    // The message comes with the tap, before the server has said anything; the button turns grey
    // after its message.
    EXPECT_TRUE(told(text::EscortSkillUsedNow));
    receive(SC_USE_CONVOY_SKILL{.is_use_skill = 1});
    EXPECT_TRUE(widget("btnSkill").isGrayEnabled());
    // The grey button still takes the tap and explains itself, but the number of requests must
    // stay at 1.
    click("btnSkill");
    EXPECT_TRUE(told(text::EscortSkillAlreadyUsed));
    EXPECT_EQ(sent<CS_USE_CONVOY_SKILL>().size(), 1U);
}

TEST_F(ConvoyWindows, TheTracePanelSlidesAsideAndBack) {
    escorting(1);
    step();
    // The place is read before the slide, so the checks hold wherever the layout puts the panel.
    const float home = widget("panel").getPosition().x;
    click("panel/btnHide");
    // Half a second is enough for the slide to end; sooner, the panel could be read on its way.
    advance(500ms);
    EXPECT_TRUE(view<ConvoyTraceView>().isHide());
    EXPECT_FLOAT_EQ(widget("panel").getPosition().x, home - 280);
    EXPECT_TRUE(isVisible("btnOpen"));
    inspect<ConvoyTraceView>("slid out");
    // The opening button is a child of the panel and travels with it, so it has to stay within
    // reach when the panel is 280 to the side.
    click("panel/btnOpen");
    advance(500ms);
    EXPECT_FLOAT_EQ(widget("panel").getPosition().x, home);
    EXPECT_FALSE(isVisible("btnOpen"));
}

// State 2 turns the trace panel to its guarding half, the opposite of the escort's test, where
// wtProtect is the hidden one. The label counts guards done, not left: 1 of 3.
TEST_F(ConvoyWindows, AGuardSeesTheGuardedPlayerAndTheGuardianAward) {
    receive(SC_PLAYER_CONVOY_TIMES_INFO{.protect_times = 1});
    receive(SC_PLAYER_CONVOY_INFO{.state = 2, .protect_name = "温知玉"});
    step();
    ASSERT_TRUE(isOpen<ConvoyTraceView>());
    inspect<ConvoyTraceView>("guarding");
    EXPECT_FALSE(isVisible("wtConvoy"));
    EXPECT_EQ(textOf("labName"), "温知玉");
    EXPECT_EQ(textOf("labProtectTimes"), "1/3");
    click("btnCancel");
    EXPECT_EQ(sent<CS_CANCEL_PROTECT>().size(), 1U);
}

TEST_F(ConvoyWindows, TheSuccessWindowTellsTheEscortsLeftOnceWithSomeLeftOrNone) {
    const std::string told = "剩余护送次数";
    // One made leaves two escorts and another round to offer; three made leaves none. The window
    // looks different in the two cases, and the words must show exactly once in both.
    for (const int made : {1, TIMES_LIMIT}) {
        escortsMade(made);
        ConvoyController::get().openSuccessView(2, 40, 0);
        step();
        auto& success = view<ConvoySuccessView>();
        EXPECT_EQ(labelsShowing(*success.getRootWidget(), told), 1) << made << " made";
        inspect<ConvoySuccessView>(made == TIMES_LIMIT ? "noneLeft" : "someLeft");
        // The window has to go before the next round, so that it opens anew with the new number of
        // escorts.
        close<ConvoySuccessView>();
    }
}

// With 1 of 3 escorts made the windows offer another one; once the limit is reached they offer
// just the way out. The defeat window's fourth argument is the reason: 3 is out of time, 2 is
// robbed and takes the robber's name.
TEST_F(ConvoyWindows, ResultWindowsShowTheirOwnAwardsAndTheWayOn) {
    escortsMade(1);
    ConvoyController& convoy = ConvoyController::get();
    convoy.openSuccessView(2, 40, 5000);
    step();
    inspect<ConvoySuccessView>();
    EXPECT_EQ(widget<zel::ListView>("lvAward").getItemCount(), 2);
    EXPECT_TRUE(isVisible("wtAgain"));
    EXPECT_EQ(textOf("labAgainTimes"), lang(text::EscortsLeftOf, 2, 3));
    close<ConvoySuccessView>();

    convoy.openDefeatView(2, 40, 0, 3);
    step();
    inspect<ConvoyDefeatView>("outOfTime");
    EXPECT_FALSE(isVisible("lvAward")) << "out of time brings nothing";
    EXPECT_LT(RowLook::verticalGap(widget("labTips").getDerivedRect(), widget("wtAgain").getDerivedRect()), 30)
        << "the buttons stand under the words, with no empty row of awards between";
    EXPECT_TRUE(told(text::EscortOutOfTime));
    close<ConvoyDefeatView>();

    escortsMade(TIMES_LIMIT);
    // The label reads markup, so the name has to be escaped before it goes in. Taken as tags, the
    // <i> would vanish from the plain text and the search for the name as written would fail.
    convoy.openDefeatView(2, 40, 0, 2, "<i>萧临渊</i>");
    step();
    EXPECT_NE(zel::parseMarkup(textOf("labTips")).plainText().find("<i>萧临渊</i>"), std::string::npos)
        << "the robber's name shows as he wrote it";
    close<ConvoyDefeatView>();
    convoy.openDefeatView(2, 40, 0, 2, "萧临渊");
    step();
    inspect<ConvoyDefeatView>("robbed");
    EXPECT_EQ(widget<zel::ListView>("lvAward").getItemCount(), 2);
    EXPECT_TRUE(isVisible("wtQuit/btnQuit"));
    EXPECT_FALSE(isVisible("wtAgain"));
    click("wtQuit/btnQuit");
    EXPECT_FALSE(isOpen<ConvoyDefeatView>());
}

// The result windows name their awards in the bright colours of dark panels, the continue window in the others.
TEST_F(ConvoyWindows, EachWindowNamesItsAwardsInItsOwnSetOfQualityColours) {
    // Goes from an award to its first item for one time, and from that item to the colour step its
    // name is drawn in.
    const auto qualityOf = [](int awardId) {
        const auto records = ConvoyAwards::firstRecordsOf(awardId, 1);
        return ConfigManager::getItemData(records.at(0).tid)->defaultcolor;
    };
    escortsMade(1);
    ConvoyController::get().openSuccessView(2, 40, 0);
    step();
    // The first row of the success window is checked against the second stage's award, while the
    // continue window below shows the first stage's award in its first cell.
    const int second = ConvoyAwards::awardIdAt(40, 2, ConvoyAwards::Kind::Second);
    EXPECT_EQ(widget<zel::Label>("lvAward/0/labName").getTextColor(),
              QualityLooks::getNameColorByStep(qualityOf(second), NameColors::Bag));
    close<ConvoySuccessView>();

    // Without a running escort openNavView would show the begin half, which is not the one under
    // test.
    escorting(2);
    ConvoyController::get().openNavView();
    step();
    const int first = ConvoyAwards::awardIdAt(40, 2, ConvoyAwards::Kind::First);
    EXPECT_EQ(widget<zel::Label>("wtStage11/labName").getTextColor(),
              QualityLooks::getNameColorByStep(qualityOf(first), NameColors::ExceptBag));
}

}  // namespace
