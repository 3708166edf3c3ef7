/*
 * Plays server messages into a running client and checks what the trace panels of several dungeon
 * kinds show during a run: clock, bosses, star rating, buffs and damage shares. Most tests grant a
 * dungeon, change the map, send the trace that carries the end time, move time on and then read
 * widgets by name. A pass prompt or an award list then changes what the panel allows, above all
 * whether the quit button asks first or sends the exit at once. The order of messages is part of
 * what is tested, since a trace may come before the intro ends, after it, or after the pass.
 */
#include <gtest/gtest.h>

#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "protocol/DupProtocol.h"
#include "support/GuideArrows.h"
#include "support/InWorld.h"
#include "support/LongNames.h"
#include "support/RowLook.h"
#include "texts/common.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"
#include "zelgame/dup/view/trace/DupBossFamilyTraceView.h"
#include "zelgame/dup/view/trace/DupExtraterritorialBossTraceView.h"
#include "zelgame/dup/view/trace/DupLimitTraceView.h"
#include "zelgame/dup/view/trace/DupMultiTraceView.h"
#include "zelgame/dup/view/trace/DupPressureTraceView.h"
#include "zelgame/dup/view/trace/DupStressTraceView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/view/GuideArrowView.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropUse.h"

namespace {

using namespace std::chrono_literals;

/// The player enters a sample dungeon as the server grants it, and its trace panel stands in the HUD's trace slot.
class DupStageTraces : public InWorld {
protected:
    /// In the middle of the screen, clear of the panel on its left.
    static constexpr engine::Vec2 ARRIVAL{640, 440};

    // Server time in seconds, from which the end times are offset: an end 600 ahead reads 10:00 on
    // the region stage's clock.
    static std::int64_t now() { return GameData::get().getServerTime(); }

    // The grant goes first, so the dungeon is already named when its map arrives. Tests that need
    // a message between the two, or another arrival point, spell both steps out themselves.
    void enter(int dupId, int mapId) {
        receive(SC_DUP_APPLY{.result = 0, .dup_id = dupId});
        changeMap(mapId, ARRIVAL);
    }
    // Only changes the map, as the server does after an exit; the exit request itself has to come
    // from the panel's button.
    void leave(int mapId = VILLAGE) { changeMap(mapId, {1400, 900}); }
    /// Slides the panel aside, by its own button (the HUD has one of the same name), and looks at it.
    template <class Panel>
    void inspectCollapsed(std::string_view hide = "btnHide") {
        // The search starts at the panel, so the like-named HUD button cannot be hit. The panel
        // must be open, and the guide dungeon's passes another button name.
        click(game().ui().findView<Panel>()->getChildByPath(hide));
        // Gives the slide time to finish, so the panel is looked at in its resting place.
        advance(1s);
        inspect<Panel>("collapsed");
    }
};

TEST_F(DupStageTraces, TheBossChallengeRatesTheRunAndAsksBeforeLeavingUntilThePass) {
    enter(1001, 2201);
    receive(SC_DUP_STRESS_TRACE{.end_time = now() + 600});
    advance(5s);  // the intro
    ASSERT_TRUE(isOpen<DupStressTraceView>());
    EXPECT_EQ(textOf("blabStarRate"), "5星");
    // At most 65 seconds into the run: past the five-star band, which ends at 60, and inside the
    // four-star band, which ends at 120.
    advance(60s);
    EXPECT_EQ(textOf("blabStarRate"), "4星");
    inspect<DupStressTraceView>();

    click("panel/btnHide");
    advance(1s);
    // The title tag stands in for the panel while it is aside, so it must show now and be gone
    // again after btnShow.
    EXPECT_TRUE(isVisible("panel/wtTitleTag"));
    inspect<DupStressTraceView>("aside");
    click("panel/btnShow");
    advance(1s);
    EXPECT_FALSE(isVisible("panel/wtTitleTag"));
    click("btnQuit");
    EXPECT_TRUE(showsText("副本尚未完成"));
    // Before the pass the button only opens the question; nothing may reach the server until the
    // player confirms.
    EXPECT_TRUE(sent<CS_DUP_EXIT>().empty());
    click("btn_cancel");

    // The prompt alone turns the goal to 1/1 and drops the question, so the next click on the same
    // button sends the exit straight away.
    receive(SC_DUP_PASS_PROMPT{});
    EXPECT_TRUE(showsText("(1/1)"));
    click("btnQuit");
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    // The exit request does not close the panel in this test; the change of map does.
    leave();
    EXPECT_FALSE(isOpen<DupStressTraceView>());
}

TEST_F(DupStageTraces, TheBossChallengeClockStartsFromATraceThatComesAfterTheIntroAndStopsAtThePass) {
    enter(1001, 2201);
    advance(5s);  // the intro ends before the run's end time is known
    ASSERT_TRUE(isOpen<DupStressTraceView>());
    receive(SC_DUP_STRESS_TRACE{.end_time = now() + 600});
    advance(10s);
    // The plain difference is 600 - 10 = 590 seconds, or 09:50, and this clock stands one second
    // below it. The extraterritorial boss's clock does the same, while the tower's shows the plain
    // difference.
    EXPECT_EQ(textOf("conTrace/second"), "09:49");
    EXPECT_EQ(textOf("blabStarRate"), "5星");
    advance(60s);
    EXPECT_EQ(textOf("blabStarRate"), "4星");

    receive(SC_DUP_PASS_PROMPT{});
    // The text is kept rather than written out, since only its standing still matters here.
    const std::string atThePass = textOf("conTrace/second");
    // A late trace with a fresh end time: if it restarted the clock, ten seconds later the panel
    // would show nearly ten minutes and five stars again.
    receive(SC_DUP_STRESS_TRACE{.end_time = now() + 600});
    advance(10s);
    EXPECT_EQ(textOf("conTrace/second"), atThePass) << "the clock stays stopped at the pass";
    EXPECT_EQ(textOf("blabStarRate"), "4星");
}

TEST_F(DupStageTraces, AfterThePassAnArrowPointsAtTheLeaveButtonThoughAQuickUseCardWaitsOnTheHud) {
    constexpr int PET_CARD = 11010104;
    PromptQueue queue{{GetPropNotifiEntry{PropsController::createPropsVo({PET_CARD, 1})}}};
    enter(1001, 2201);
    receive(SC_DUP_STRESS_TRACE{.end_time = now() + 600});
    advance(5s);  // the intro
    // The card is put up before the pass, so it is already waiting when the arrow looks for its
    // target.
    open<PropUse>().setNotifiQueue(queue);
    receive(SC_DUP_PASS_PROMPT{});
    advance(5s);
    // Without the card still open, the arrow check below would pass without proving anything.
    ASSERT_TRUE(isOpen<PropUse>());
    EXPECT_TRUE(guideArrowPointsAt("btnQuit")) << "the card is a part of the HUD, not a window over it";
}

TEST_F(DupStageTraces, ATowerFloorShowsItsFirstClearAwardUntilWonAndItsClockStopsAtThePass) {
    // The tower's panel message has to precede the entry: is_first = 0 for floor 7001 marks its
    // first clear as not yet won, and the award line depends on that.
    receive(SC_DUP_STRESS2_PANEL{.dup_stress2_info = {{.dup_id = 7001, .is_first = 0}}, .next_dupid = 7001});
    enter(7001, 2202);
    receive(SC_DUP_STRESS2_TRACE{.end_time = now() + 300});
    ASSERT_TRUE(isOpen<DupPressureTraceView>());
    EXPECT_TRUE(showsText("首通奖励:"));
    EXPECT_FALSE(isVisible("PassContent02")) << "one boss on the floor";
    EXPECT_TRUE(textOf("dupTitle").starts_with(lang(text::TowerDungeonName)))
        << textOf("dupTitle") << ": the floor and the tag the slid panel leaves name one tower";
    inspect<DupPressureTraceView>();

    advance(2s);
    receive(SC_DUP_PASS_PROMPT{});
    const std::string stopped = textOf("lblTime");
    // 300 - 2 = 298 seconds, which is 4 minutes 58.
    EXPECT_EQ(stopped, "04:58") << "the clock stands where the pass found it";
    advance(3s);
    EXPECT_EQ(textOf("lblTime"), stopped);
    // Three seconds after the pass exactly one report has been asked for, so the standing clock
    // does not ask again.
    EXPECT_EQ(sent<CS_DUP_REPORT>().size(), 1U);
    inspectCollapsed<DupPressureTraceView>();
}

// Region stages share the tower's panel class but bring their own trace message, from which the
// wave number, the boss line and the title are filled.
TEST_F(DupStageTraces, ARegionStageShowsItsWaveAndItsFirstBossWhenNoGroupIsLeft) {
    enter(9002, 2205);
    // No normal group is given, only a boss, so the goal line falls back to the first boss with 0
    // of 1 beaten.
    receive(SC_DUP_REGION_TRACE{.end_time = now() + 600, .stage = 2, .boss = {{.tid = 5502}}});
    ASSERT_TRUE(isOpen<DupPressureTraceView>());
    EXPECT_TRUE(showsText("第2波"));
    EXPECT_TRUE(showsText("界域赤龙(0/1)"));
    EXPECT_TRUE(showsText("幽冥界域·深入")) << "named as at its entrance";
    EXPECT_EQ(textOf("lblTime"), "10:00");
    inspect<DupPressureTraceView>("region");
    // A stage whose time has run out stands at nought.
    receive(SC_DUP_REGION_TRACE{.end_time = now() - 10, .stage = 2, .boss = {{.tid = 5502}}});
    EXPECT_EQ(textOf("lblTime"), "00:00");
    // The question is worded for the region realm, so the shared panel must tell which kind of
    // dungeon it is showing.
    click("btnQuit");
    EXPECT_TRUE(showsText("界域秘境尚未通关"));
}

TEST_F(DupStageTraces, TheLimitClockCountsTheStageFromItsStartAndThePassResetsTheBuffs) {
    // Names the config table before the entry, because limit stages are read only from the table
    // the server names; the goal line with the boss's name needs that row.
    receive(SC_DUP_LIMIT_PANEL{.next_dupid = 8001, .cycle = 1, .dup_cfg_name = "dup_limit_config"});
    enter(8001, 2203);
    receive(SC_DUP_LIMIT_TRACE{.start_time = now() - 30, .end_time = now() + 570});
    receive(SC_DUP_LIMIT_BUFF_OVERLYING{.count = 3});
    ASSERT_TRUE(isOpen<DupLimitTraceView>());
    EXPECT_TRUE(showsText("击败血刃魔将(0/1)"));
    EXPECT_TRUE(showsText("鼓舞层数：3"));
    // The start lies 30 seconds back, yet the label reads 00:00 while no time has passed since the
    // trace. The check after the advance asks only for a change, not for a certain figure.
    EXPECT_EQ(textOf("lblClock"), "00:00");
    advance(3s);
    EXPECT_NE(textOf("lblClock"), "00:00");
    inspect<DupLimitTraceView>();

    receive(SC_DUP_PASS_PROMPT{});
    // Read from the model, since the pass must clear the count of 3 itself and not merely its line
    // on the panel.
    EXPECT_EQ(DupMainController::getModel().getDupVoAs<DupLimitVo>(DupDefine::LimitType)->_buffCount, 0);
    EXPECT_TRUE(showsText("(1/1)"));
    inspectCollapsed<DupLimitTraceView>();
}

TEST_F(DupStageTraces, TheRoomsTraceCountsBossesUpToTheFirstAliveAndSharesTheDamage) {
    enter(4009, 2204);
    // State 1 marks the first boss as beaten and the other two stand, so the label counts 1 of 3
    // and the goal line names a boss at 0/1.
    receive(SC_DUP_MULTI_TRACE{.end_time = now() + 900,
                               .dup_boss = {{.tid = 5790, .state = 1}, {.tid = 5791}, {.tid = 5792}}});
    advance(2s);
    ASSERT_TRUE(isOpen<DupMultiTraceView>());
    EXPECT_EQ(textOf("lblPass"), "通关条件(1/3):");
    EXPECT_TRUE(showsText("风谷菇王(0/1)"));
    inspect<DupMultiTraceView>();

    // The ranking arrives with the smaller damage first, so the panel has to sort it. Shares are
    // of the boss's full health, not of the damage dealt: 1500 / 10000 = 15.00% and 500 / 10000 =
    // 5.00%.
    receive(SC_DUP_MULTI_HURTRANK{.max_hp = 10000,
                                  .rank = {{.name = "沈孤鸿", .hurt = 500}, {.name = "柳如烟", .hurt = 1500}}});
    click("dupDamage");
    EXPECT_EQ(textOf("player1/damageNum"), "15.00%");
    EXPECT_EQ(textOf("player2/damageNum"), "5.00%");
    // Two fighters fill two rows, and the spare third must stay hidden.
    EXPECT_FALSE(isVisible("player3"));
    inspect<DupMultiTraceView>("damage");
    // With max_hp = 0 a share would be a division by zero; the panel must show nought instead.
    receive(SC_DUP_MULTI_HURTRANK{.max_hp = 0, .rank = {{.name = "x", .hurt = 500}}});
    advance(1s);
    EXPECT_EQ(textOf("player1/damageNum"), "0.00%") << "a boss without health gives no shares";

    // Back to the trace page first, so the quit button and the collapsed picture are tried with
    // the goals showing, not the damage.
    click("dupTrace");
    click("btnQuit");
    EXPECT_TRUE(showsText("队友仍在奋战"));
    click("btn_cancel");
    inspectCollapsed<DupMultiTraceView>();
}

TEST_F(DupStageTraces, TheGuideDungeonShowsItsBossesHealthAndReturnAndLeavesFreelyOnceAwarded) {
    enter(3001, 2206);
    ASSERT_TRUE(isOpen<DupBossFamilyTraceView>());
    // The second boss is down (state 1) and returns in 65 seconds; the first has neither state nor
    // time and counts as alive.
    receive(SC_BSFAMILY_INFOS{.list = {{.tid = 600003}, {.tid = 600004, .state = 1, .time = now() + 65}}});
    // 1 / 3 is shown with one decimal, as 33.3%.
    receive(SC_BSFAMILY_HP{.cur_hp = 1, .max_hp = 3});
    advance(1s);
    EXPECT_TRUE(showsText("33.3%"));
    // About 64 seconds are left after the advance, or 00:01:04. The last digit is left out so that
    // a second more or less in the ticking does not fail the test.
    EXPECT_TRUE(showsText("00:01:0"));
    inspect<DupBossFamilyTraceView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("bossList"))) << "both bosses whole";
    // Full health of nought must read 0.0% rather than divide by it.
    receive(SC_BSFAMILY_HP{.cur_hp = 1, .max_hp = 0});
    advance(1s);
    EXPECT_TRUE(showsText("0.0%"));

    click("btnExit");
    EXPECT_TRUE(showsText("确定要离开当前场景吗"));
    click("btn_cancel");
    // The award list makes the difference: with it the same button sends the exit without asking.
    receive(SC_BSFAMILY_INFOS{.list = {{.tid = 600003, .state = 1, .time = now() + 30}},
                              .award_list = {{.type = 1, .list = {{.tid = 10012, .num = 5}}}}});
    click("btnExit");
    EXPECT_EQ(sent<CS_DUP_EXIT>().size(), 1U);
    inspectCollapsed<DupBossFamilyTraceView>("btnClose");
    // Slid out, the body leaves the screen whole and its side column stands in it.
    const auto part = [](std::string_view path) {
        // Derived rects are places on the screen, so they can be compared with its left edge at 0
        // wherever the part hangs in the panel.
        return game().ui().findView<DupBossFamilyTraceView>()->getChildByPath(path)->getDerivedRect();
    };
    // A right edge at or below 0 means that no part of the body is left in view, while the button
    // and the tag must start at 0 or beyond.
    EXPECT_LE(part("panel/content").right(), 0);
    EXPECT_GE(part("panel/wt4/btnShow").x, 0);
    EXPECT_GE(part("panel/wt4/wtTitleTag").x, 0);
}

// The step's dimming mask takes the taps meant for the next card's button, yet an arrow aslant beside it would seem to
// point there. Beside the card the arrow comes within the room kept round the leave button's text, not onto its
// letters: the bubble keeps that straight place, though the player by the panel's edge lies partly under it and a place
// off the card's corner would cover less.
TEST_F(DupStageTraces, TheGuideDungeonsBossGuideStandsBesideTheFirstCardWithAStraightArrow) {
    receive(SC_DUP_APPLY{.result = 0, .dup_id = 3001});
    // Arrives near the panel's edge instead of at ARRIVAL, so that the player is in the way when
    // the bubble looks for a place.
    changeMap(2206, {340, 480});
    ASSERT_TRUE(isOpen<DupBossFamilyTraceView>());
    receive(SC_BSFAMILY_INFOS{.list = {{.tid = 600003}, {.tid = 600004, .state = 1, .time = now() + 120}}});
    advance(1s);
    GuideController& guide = GuideController::get();
    // The guide is switched on and set to step 2 by hand, and only then told to go on, so the step
    // is reached without playing the one before it.
    guide.setGuideState(true);
    guide.setCurGuideStep(GuideDefine::GUIDE_ID::BOSS_FAMILY, 2);
    fireGlobalEvent(Event::GuideNextStep{});
    advance(1s);
    // Makes sure that step 2 is the one running, since the places measured below belong to its
    // arrow.
    ASSERT_TRUE(guide.checkGuideById(GuideDefine::GUIDE_ID::BOSS_FAMILY, 2));
    ASSERT_TRUE(isVisible("guideBtn"));
    const engine::Rect card = widget("guideBtn").getDerivedRect();
    const auto pointer = guide.getCurrentArrow()->getPointer();
    const engine::Rect bubble = pointer->getChild("bg")->getDerivedRect();
    EXPECT_GE(bubble.x, card.right()) << "beside the card";
    // Together with the next check, the bubble reaches from below the card's centre to above it,
    // which lets the arrow run level instead of aslant.
    EXPECT_LE(bubble.y, card.center().y);
    EXPECT_GE(bubble.top(), card.center().y);
    EXPECT_FLOAT_EQ(pointer->getChildByPath("bg/arrow")->getRotation(), 90) << "pointing straight at it";
}

TEST_F(DupStageTraces, TheGuideDungeonsPanelDrawsTheBossesListedBeforeItOpened) {
    // The server lists them as the player arrives, while the scene still loads.
    receive(SC_DUP_APPLY{.result = 0, .dup_id = 3001});
    receive(SC_BSFAMILY_INFOS{.list = {{.tid = 600003}, {.tid = 600004, .state = 1, .time = now() + 65}}});
    changeMap(2206, ARRIVAL);
    advance(1s);
    ASSERT_TRUE(isOpen<DupBossFamilyTraceView>());
    // No boss message follows the change of map, so the names and the return time can come only
    // from what was kept before the panel existed.
    EXPECT_TRUE(showsText("魔窟守将"));
    EXPECT_TRUE(showsText("00:01:0"));
}

TEST_F(DupStageTraces, TheExtraterritorialBossesDamageRankingOfAFullRealmScrollsOnWholeRows) {
    enter(10001, 9102);
    // Naming a final boss moves the panel on from its waves, and the damage ranking opens only
    // then.
    receive(SC_DUP_REGION_MULTI_TRACE{.end_time = now() + 500, .wave_index = 5, .final_boss = {{.tid = 5602}}});
    receive(SC_BOSS_HP{.hp = 38, .max_hp = 100});
    // Thirty fighters of the longest names, damage from eight digits down.
    SC_REGION_PLAYER_HURTRANK ranks{.total = 300'000'000};
    // Damage falls by 900,000 a row, from 29,876,543 to 29,876,543 - 29 * 900,000 = 3,776,543, so
    // the list holds both eight- and seven-digit numbers and is already in falling order.
    for (int at = 0; at < 30; ++at) {
        ranks.list.push_back({.player_id = 700 + at,
                              .player_name = LongNames::player(static_cast<std::size_t>(at)),
                              .hurt = 29'876'543 - at * 900'000});
    }
    receive(ranks);
    step();
    inspectThroughList<DupExtraterritorialBossTraceView>("rankList", "many");
}

TEST_F(DupStageTraces, TheExtraterritorialBossGoesFromItsWavesToTheFinalBossAndItsRankings) {
    enter(10001, 9102);
    ASSERT_TRUE(isOpen<DupExtraterritorialBossTraceView>());
    // Before the first trace the panel is open but knows nothing, so it shows question marks and
    // says when the ranking will start.
    EXPECT_TRUE(showsText("??"));
    EXPECT_TRUE(showsText("最终首领出现后开启伤害排行"));
    receive(SC_DUP_REGION_MULTI_TRACE{
        .end_time = now() + 600, .wave_index = 2, .normal_boss = {{.tid = 5601, .count = 1, .total = 4}}});
    EXPECT_TRUE(showsText("击败域外先锋(1/4)"));
    advance(2s);
    EXPECT_EQ(textOf("lblTime"), "09:57") << "the clock runs from the first trace, which comes after the panel opens";
    inspect<DupExtraterritorialBossTraceView>();

    receive(SC_DUP_REGION_MULTI_TRACE{.end_time = now() + 500, .wave_index = 5, .final_boss = {{.tid = 5602}}});
    // More health than the full amount, 150 of 100, is held at 100%.
    receive(SC_BOSS_HP{.hp = 150, .max_hp = 100});
    EXPECT_EQ(textOf("lblHp"), "100%");
    // Here shares are of the reported total, not of the boss's health: 125 / 1000 = 12.5%.
    receive(SC_REGION_PLAYER_HURTRANK{.total = 1000,
                                      .list = {{.player_id = 7, .player_name = "林清瑶", .hurt = 300},
                                               {.player_id = 1001, .player_name = "云长风", .hurt = 125}}});
    EXPECT_TRUE(showsText("12.5%"));
    EXPECT_FALSE(isVisible("btnDropAward"));
    // Measures the right edge of the drawn text and not of its label, so shares of different
    // widths can be compared as one column.
    const auto shareEnd = [this](int row) { return textFrameOf(fmt::format("rankList/{}/lblShare", row)).right(); };
    EXPECT_NEAR(shareEnd(0), shareEnd(1), 1) << "the shares in one column, beside the first row's award button";
    EXPECT_LE(shareEnd(0), widget("rankList/0/btnRankAward").getDerivedRect().x) << "not under the button";
    inspect<DupExtraterritorialBossTraceView>("final");
    click("btnQuit");
    EXPECT_TRUE(showsText("首领尚未被击败"));
    click("btn_cancel");
    inspectCollapsed<DupExtraterritorialBossTraceView>();
}

TEST_F(DupStageTraces, TheExtraterritorialBossShowsAReportedLifeWithinNoneAndFull) {
    enter(10001, 9102);
    receive(SC_DUP_REGION_MULTI_TRACE{.end_time = now() + 500, .wave_index = 5, .final_boss = {{.tid = 5602}}});
    // 2^60 times 100 does not fit into 64 signed bits, so a percentage scaled in integers before
    // it is limited would overflow. The negative value tries the lower bound.
    for (const auto& [hp, shown] : {std::pair{std::int64_t{1} << 60, "100%"}, std::pair{std::int64_t{-500}, "0%"}}) {
        receive(SC_BOSS_HP{.hp = hp, .max_hp = 1});
        EXPECT_EQ(textOf("lblHp"), shown) << "with " << hp << " of 1";
    }
}

}  // namespace
