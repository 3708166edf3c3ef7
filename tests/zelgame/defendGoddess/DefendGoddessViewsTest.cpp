/*
 * Opens the defence's windows on made-up server messages and checks what they show, what a tap
 * sends and how their parts lie on the screen. The main window is reached through openMain, the
 * trace panel through a panel message that names the tables and a fight message that gives level,
 * power and health. Several taps change the model before an answer comes, so tests look for the
 * effect at once and for a second tap that sends nothing. Time is moved by advance for counts and
 * cool-downs, and by moveToHour where the hour of the day decides.
 */
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/engine/animation/AnimationData.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/scroll/ListView.h"
#include "protocol/DefendGoddessProtocol.h"
#include "protocol/GuildProtocol.h"
#include "protocol/LoopActivityProtocol.h"
#include "support/InGame.h"
#include "support/PictureLook.h"
#include "zelgame/defendGoddess/DefendGoddessController.h"
#include "zelgame/defendGoddess/DefendGoddessDefine.h"
#include "zelgame/defendGoddess/model/DefendGoddessModel.h"
#include "zelgame/defendGoddess/view/DefendGoddessResultViews.h"
#include "zelgame/defendGoddess/view/DefendGoddessView.h"
#include "zelgame/defendGoddess/view/traceView/DefendGoddessTraceView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/tip/view/TipDialogView.h"
#include "zelgame/tip/view/pet/TipPetShowViews.h"

namespace {

using namespace std::chrono_literals;
using namespace DefendGoddessDefine;

// The state that opens the guild activity within its cycle; openCycle sends it after the cycle
// itself.
constexpr int OPEN = 2;
constexpr int GODDESS = 400001;
// The guild job the tests give the player where he has to start the defence or call the members.
constexpr int MASTER = 1;
// The two hours lie on either side of the rule for calling the members: refused at noon, allowed
// in the evening.
constexpr int NOON = 12;
constexpr int EVENING = 20;

class GoddessWindows : public InGame {
protected:
    static std::int64_t now() { return GameData::get().getServerTime(); }
    static DefendGoddessModel& model() { return DefendGoddessController::getModel(); }
    /// The same day at that hour of the device's clock.
    static void moveToHour(int hour) {
        const std::time_t time = now();
        std::tm local{};
        localtime_r(&time, &local);
        // Shifts the server time by whole hours, forwards or back, and keeps the minutes. From
        // 9:30, hour 20 adds 11 * 3600 seconds and gives 20:30. The date stays the same because
        // the difference is taken within one day.
        GameData::get().serverTimeOffset += static_cast<std::int64_t>(hour - local.tm_hour) * 3600;
    }

    // The default of 183600 seconds is what the main window shows as 2 days and 3 hours.
    void openCycle(std::int64_t secondsLeft = 2 * 86400 + 3 * 3600) {
        receive(
            SC_CYCLE_ACTIVITY_INFO{.loop = 1, .round = 1, .startTime = now() - 100, .endTime = now() + secondsLeft});
        receive(SC_CYCLE_ACTIVITY_STATE{.list = {{.type = LoopActivityDefine::TypeGuildDup, .state = OPEN}}});
    }
    static SC_PANEL_INFO panel(int stage, int attempts, std::vector<int> received = {}) {
        SC_PANEL_INFO info{.cur_stage = stage,
                           .rank = 3,
                           .residueTime = attempts,
                           .awardCfgName = "guild_goddess_config",
                           .monsterCfgName = "goddess_monster_config",
                           .skillCfgName = "goddess_skill_config"};
        for (const int id : received) info.awardList.push_back({.id = id, .state = 1});
        return info;
    }
    // The way in asks the server for the panel and the window opens on the reply, so the panel
    // message must follow openEnter. The cycle has to be open before that.
    void openMain(const SC_PANEL_INFO& info) {
        openCycle();
        DefendGoddessController::get().openEnter();
        receive(info);
        step();
        advance(0.5s);
    }
    // A start of 0 stands for now, so a test that cares about the fight's length passes a moment
    // in the past. The goddess's full health is 10000, of which 5000 is left by default.
    void fight(int level, std::int64_t power, std::int64_t hp = 5000, std::int64_t start = 0) {
        receive(SC_TRACE_PANEL{.state = StateType::Fighting,
                               .guardBoss = {.boss_tid = GODDESS, .boss_lv = level, .cur_hp = hp, .max_hp = 10000},
                               .power = power,
                               .mon_stage = 2,
                               .start_time = start == 0 ? now() : start});
    }
    // Pages count from 0, the boxes on a page from 1. The picture's state is 0 for a box received,
    // 1 for one to claim and 2 for one still locked.
    int boxState(int page, int slot) {
        const auto& list = widget<zel::ListView>("pgvBox");
        const auto item = list.getItem(page);
        return item->getChild<zel::StatePicture>("wtBoxItem" + std::to_string(slot) + "/imgBox")->getState();
    }
};

/// In the goddess's sanctuary (map 9401), at her altar, where her fight, its notices and its end windows show.
class GoddessSanctuary : public GoddessWindows {
protected:
    // The place is set in the constructor, before the fixture's game starts, so the player begins
    // on this map.
    GoddessSanctuary() { startAt(9401, {5048, 3156}); }
};

TEST_F(GoddessWindows, TheMainWindowShowsTheRecordAndTheBoxesByPagesOfThree) {
    openMain(panel(5, 2, {2}));
    ASSERT_TRUE(isOpen<DefendGoddessView>());
    EXPECT_EQ(textOf("PassRecord"), "第5波");
    EXPECT_EQ(textOf("Rank"), "3");
    EXPECT_TRUE(showsText("2天3小时"));
    EXPECT_EQ(widget<zel::ListView>("pgvBox").getItemCount(), 2) << "six box rows";
    EXPECT_EQ(boxState(0, 1), 0) << "stage 2, received";
    EXPECT_EQ(boxState(0, 2), 1) << "stage 4, to claim";
    EXPECT_EQ(boxState(0, 3), 2) << "stage 6, locked";
    EXPECT_FALSE(widget("btnLeft").isEnabled());
    EXPECT_TRUE(widget("bntRight").isEnabled());
    // The bar is filled by where the boxes stand and not by the stage number. The second of the
    // page's three boxes lies at 330 of 660, so the bar reads 50 percent, although 5 of the page's
    // 6 stages are passed.
    EXPECT_NEAR(widget<zel::ProgressBar>("barAccAward").getValue(), 330.0 / 660 * 100, 0.5)
        << "two boxes of the page reached";
    // The companion's stars have lit one by one, and their bursts have gone.
    advance(std::chrono::seconds(2));
    inspect<DefendGoddessView>("first");

    click("bntRight");
    advance(1s);
    EXPECT_TRUE(widget("btnLeft").isEnabled());
    EXPECT_FALSE(widget("bntRight").isEnabled());
    EXPECT_TRUE(isVisible("wtAwardPreview3")) << "a page turned by its arrow opens its third box";
    auto& rewards = widget<zel::ListView>("wtAwardPreview3/pgvAccAward");
    EXPECT_EQ(rewards.getItemCount(), 4);
    // A limit of 0 means that the list has nothing to scroll: all four rewards fit in full.
    EXPECT_EQ(rewards.getScrollLimit(), 0) << "the box's pop-up cut its last reward in half";
    inspect<DefendGoddessView>("last");
}

// Her bubble beside her, and her name just under her feet.
TEST_F(GoddessWindows, TheGoddesssBubbleAndNameStandBesideHerFigure) {
    openMain(panel(5, 2));
    ASSERT_TRUE(isVisible("wtDia"));
    const auto& showcase = widget("wtModel").getWidgets();
    ASSERT_EQ(showcase.size(), 1U);
    const auto figure = showcase.front().as<zel::SpriteWidget>();
    const auto frames = figure->getAnimation().getCurrentAnimationData();
    ASSERT_TRUE(frames);
    // The animation's box is relative to the figure's own point. It is moved by the centre of the
    // widget, so that it can be compared with the frames of the bubble and the name.
    engine::Rect drawn = frames->getBoundingBox();
    const engine::Vec2 at = figure->getDerivedRect().center();
    drawn.x += at.x;
    drawn.y += at.y;
    EXPECT_FALSE(widget("wtDia").getDerivedRect().intersects(drawn)) << "the bubble lay over her face";
    constexpr float CLOSE_UNDER = 40;
    const engine::Rect name = widget("wtPetName").getDerivedRect();
    EXPECT_FALSE(name.intersects(drawn)) << "her name lay over her";
    // Here y grows upwards, so drawn.y is the figure's lower edge and name.top() the upper edge of
    // the name. Their difference is the gap between the two, and the check before this one makes
    // sure that they do not overlap.
    EXPECT_LT(drawn.y - name.top(), CLOSE_UNDER) << "her name stood apart from her";
}

// The companion the defence wins is 灵鸾, the goddess's own guardian: a tap on her figure shows her card.
TEST_F(GoddessWindows, ATapOnTheGuardianShowsHerOwnCard) {
    openMain(panel(5, 2));
    click("wtModel");
    ASSERT_TRUE(isOpen<TipSeniorPetShowView>());
    EXPECT_TRUE(showsText("灵鸾"));
    inspect<TipSeniorPetShowView>("goddess guardian");
    // Her wings spread wide: they keep clear of her upright name and its stars, and of the line at the foot.
    const auto& shown = widget("left/modelArea").getWidgets();
    ASSERT_EQ(shown.size(), 1U);
    for (const char* mark : {"left/labName", "left/barStars", "left/labOrigin"}) {
        // Counts the pixels really drawn over each mark. The figure's frame alone would say
        // little, since spread wings leave much of it empty.
        EXPECT_EQ(PictureLook::pixelsDrawnOver(game().director(), *shown.front(), widget(mark).getDerivedRect()), 0)
            << mark;
    }
}

// The ? beside a window's title is of its frame: under a card that dims the window it hides with the ✕, so that one
// frame shows; the ? beside a heading inside a window is of its body and stays.
TEST_F(GoddessWindows, TheHelpBesideTheTitleHidesWithTheCloseButtonUnderTheGuardiansCard) {
    openMain(panel(5, 2));
    const auto& window = view<DefendGoddessView>();
    // Both widgets are kept from here on, so the same two are checked before the card, under it
    // and after it is closed.
    const auto titleHelp = window.getChildByPath("btnHelp");
    const auto closeButton = window.getChildByPath("btn_close_master");
    ASSERT_TRUE(titleHelp->isVisible() && closeButton->isVisible());
    click("wtModel");
    const auto& card = view<TipSeniorPetShowView>();
    EXPECT_FALSE(closeButton->isVisible());
    EXPECT_FALSE(titleHelp->isVisible()) << "the window's ? stood beside the card's title";
    const auto fightHelp = card.getChildByPath("fightBlock/btnHelp");
    EXPECT_TRUE(fightHelp->isVisible()) << "the card's own ? beside its fight power";

    // The dialog has to be one that dims what lies under it, or the check on the card's own button
    // would prove nothing.
    ASSERT_TRUE(open<TipDialogView>().dimsWhatLiesUnder());
    EXPECT_TRUE(fightHelp->isVisible()) << "a ? beside a heading is of the body, which a question over it dims";
    // The windows close from the top down, which brings back the main window with both buttons of
    // its frame.
    close<TipDialogView>();
    close<TipSeniorPetShowView>();
    EXPECT_TRUE(titleHelp->isVisible() && closeButton->isVisible());
}

TEST_F(GoddessWindows, AClaimedBoxOpensItsRewardsAndALockedOneSendsNothing) {
    // At stage 5 with nothing received, the boxes at 2 and 4 can be claimed and the one at 6 is
    // locked.
    openMain(panel(5, 2));
    click("pgvBox/0/wtBoxItem3");
    EXPECT_TRUE(sent<CS_FETCH_STAGE_AWARD>().empty());
    EXPECT_TRUE(isVisible("wtAwardPreview3"));
    click("awardBg");
    EXPECT_FALSE(isVisible("wtAwardPreview3"));

    click("pgvBox/0/wtBoxItem2");
    click("pgvBox/0/wtBoxItem2");
    ASSERT_EQ(sent<CS_FETCH_STAGE_AWARD>().size(), 1U) << "a second tap before the answer claims nothing more";
    // The request carries the stage and not the box's place: the second box of the first page
    // stands for stage 4.
    EXPECT_EQ(lastSent<CS_FETCH_STAGE_AWARD>().stage, 4);
    receive(SC_FETCH_STAGE_AWARD{.stage = 4});
    step();
    advance(0.2s);
    EXPECT_EQ(boxState(0, 2), 0);
    EXPECT_TRUE(isVisible("wtAwardPreview2")) << "the claimed box shows what it gave";
}

TEST_F(GoddessWindows, BeforeItsFunctionOpensTheWayInAsksNothing) {
    // Opens every function but this one, so the refusal can only come from the defence's own
    // condition.
    openAllFunctions({FuncId::DefendGoddess});
    openCycle();
    DefendGoddessController::get().openEnter();
    EXPECT_TRUE(sent<CS_PANEL_INFO>().empty());
    advanceUntil([this] { return showsText("级开启"); });
}

TEST_F(GoddessWindows, WithoutAttemptsTheWayInIsClosed) {
    // One attempt too many gives -1, which the label has to hold at 0.
    openMain(panel(5, -1));
    EXPECT_FALSE(widget("btnGo").isEnabled());
    EXPECT_EQ(textOf("rlab1"), "剩余次数：<font color = '#ff0000'>0</font>") << "a count past its limit shows 0 left";
    // The button is disabled, yet a tap on it still has to say why nothing happens.
    click("btnGo");
    EXPECT_TRUE(showsText("今日帮派守护次数已用完"));
    EXPECT_TRUE(sent<CS_APPLY_ENTER_MAP>().empty());
}

TEST_F(GoddessSanctuary, SkillsArePaidWithGodPowerAndCoolDown) {
    receive(panel(0, 1));
    // Level 3 and 150 power sit right at a limit: skill 3 costs exactly 150 at this level, while
    // skill 2 costs 200 and has to look out of reach.
    fight(3, 150);
    open<DefendGoddessTraceView>();
    EXPECT_FALSE(widget("wtSkill1/skill1").isGrayEnabled());
    EXPECT_TRUE(widget("wtSkill2/skill1").isGrayEnabled()) << "200 costs more than 150";
    EXPECT_EQ(textOf("wtSkill3/second"), "150");

    click("wtSkill2");
    EXPECT_TRUE(showsText("神力不足"));
    EXPECT_TRUE(sent<CS_GODDNESS_USE_SKILL>().empty());

    click("wtSkill1");
    EXPECT_EQ(lastSent<CS_GODDNESS_USE_SKILL>().skill_id, 101);
    advance(2s);
    // No cool-down message has come yet, so this refusal shows that the cool-down begins with the
    // tap itself and not with the server's answer.
    click("wtSkill1");
    EXPECT_TRUE(showsText("技能冷却中"));
    EXPECT_EQ(sent<CS_GODDNESS_USE_SKILL>().size(), 1U);

    // Used 90 seconds ago, the skill has 90 of its 180 seconds left.
    receive(SC_SKILL_CD{{{.index = 101, .time = now() - 90}}});
    EXPECT_TRUE(isVisible("wtSkill1/wtCount"));
    EXPECT_EQ(textOf("wtSkill1/labCount"), "90");
    advanceUntil([this] { return !showsText("技能冷却中"); });  // the refusal goes before the picture
    inspect<DefendGoddessTraceView>("fighting");
    // One second more than the count that was left, after which its label has to go.
    advance(91s);
    EXPECT_FALSE(isVisible("wtSkill1/wtCount"));
}

TEST_F(GoddessWindows, TheLevelUpRaisesTheGoddessAtOnceUpToItsTop) {
    receive(panel(0, 1));
    fight(3, 500);
    open<DefendGoddessTraceView>();
    click("wtSkill3");
    EXPECT_EQ(lastSent<CS_GODDNESS_USE_SKILL>().skill_id, 103);
    // Level 4 shows right after the tap, with no answer from the server: the panel raises the
    // goddess by itself.
    EXPECT_TRUE(showsText("4级"));
    EXPECT_TRUE(showsText("伤害减免+20%"));

    // Level 10 is the top. There is power enough at 500, so the grey look and the refusal come
    // from the level alone.
    fight(10, 500);
    advance(3s);
    EXPECT_TRUE(isVisible("wtSkill3/imgMax"));
    EXPECT_TRUE(widget("wtSkill3/skill1").isGrayEnabled());
    click("wtSkill3");
    EXPECT_TRUE(showsText("女神已达最高等级"));
    EXPECT_EQ(sent<CS_GODDNESS_USE_SKILL>().size(), 1U);
}

TEST_F(GoddessWindows, BeforeAnyTraceTheLevelUpHasNoCostAndHealthOfNothingIsEmpty) {
    receive(panel(0, 1));
    fight(0, 500, 0);
    // Leaves out level and health, so the panel has to cope with their default values. The 500
    // power makes sure that the grey button is not a matter of too little power.
    receive(SC_TRACE_PANEL{.state = StateType::Fighting, .guardBoss = {.boss_tid = GODDESS}, .power = 500});
    open<DefendGoddessTraceView>();
    EXPECT_EQ(textOf("wtSkill3/second"), "");
    EXPECT_TRUE(widget("wtSkill3/skill1").isGrayEnabled());
    click("wtSkill3");
    EXPECT_TRUE(sent<CS_GODDNESS_USE_SKILL>().empty());
    EXPECT_EQ(textOf("hurtPro"), "0%") << "a maximum of 0 divides nothing";
}

TEST_F(GoddessWindows, TheFightTimeShowsHoursOnlyFromTheFirstHour) {
    receive(panel(0, 1));
    // 725 seconds are 12 minutes and 5 seconds, so no hours are shown.
    fight(1, 0, 5000, now() - (12 * 60 + 5));
    open<DefendGoddessTraceView>();
    EXPECT_TRUE(showsText("12:05"));
    fight(1, 0, 5000, now() - 3723);
    advance(1s);
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds. The last digit is left out of the search
    // because another second has passed by the time it is read.
    EXPECT_TRUE(showsText("01:02:0"));
}

TEST_F(GoddessSanctuary, TheMasterStartsAndConvenesOnceEveryFiveSeconds) {
    receive(SC_PLAYER_GUILD{.guild_id = "7", .job = MASTER});
    receive(panel(0, 1));
    open<DefendGoddessTraceView>();
    inspect<DefendGoddessTraceView>("waiting");
    const engine::TextStyle& start = widget<zel::Label>("imgStart").getTextStyle();
    const engine::TextStyle& convene = widget<zel::Label>("btn_Assemble/lab4").getTextStyle();
    EXPECT_TRUE(convene.size == start.size && convene.bold == start.bold) << "the two buttons' words are alike";
    click("imgStart");
    ASSERT_TRUE(isOpen<TipDialogView>());
    click("btn_sure");
    EXPECT_EQ(sent<CS_REQUEST_START>().size(), 1U);

    // The refusal at noon must not start the five-second lock, or the first call in the evening
    // would be held back too.
    moveToHour(NOON);
    click("btn_Assemble");
    EXPECT_TRUE(sent<CS_CONVENE_GUILD_MEMBERS>().empty()) << "at noon";
    moveToHour(EVENING);
    click("btn_Assemble");
    click("btn_Assemble");
    EXPECT_EQ(sent<CS_CONVENE_GUILD_MEMBERS>().size(), 1U) << "the second click counts down";
    // Six seconds are past the lock, so the label shows its word again in place of the count and
    // the next tap sends a second request.
    advance(6s);
    EXPECT_EQ(textOf("lab4"), "召集");
    click("btn_Assemble");
    EXPECT_EQ(sent<CS_CONVENE_GUILD_MEMBERS>().size(), 2U);
}

TEST_F(GoddessWindows, ThePanelIsAsTallAsThePageItShows) {
    constexpr float FRAME_BELOW = 24;  // the panel's own padding under its last row
    receive(SC_PLAYER_GUILD{.guild_id = "7", .job = MASTER});
    receive(panel(0, 1));
    open<DefendGoddessTraceView>();
    // Reads the lower edge anew at each call, because the panel changes its height when the fight
    // begins.
    const auto panelBottom = [this] { return widget("panel").getDerivedRect().y; };
    EXPECT_LE(widget("btn_Assemble").getDerivedRect().y - panelBottom(), FRAME_BELOW)
        << "no room is kept below the start for the hidden fight";

    fight(1, 0);
    step();
    EXPECT_LE(widget("wtSkill1").getDerivedRect().y - panelBottom(), FRAME_BELOW) << "the fight's skills end it";
    // The check above would also pass if the skills hung out below the panel, so this one holds
    // them inside it.
    EXPECT_GE(widget("wtSkill1").getDerivedRect().y, panelBottom());
}

TEST_F(GoddessWindows, LeavingAFightAsksFirst) {
    receive(panel(0, 1));
    open<DefendGoddessTraceView>();
    click("btnQuit");
    EXPECT_EQ(sent<CS_APPLY_LEAVE_MAP>().size(), 1U) << "no fight: at once";
    fight(1, 0);
    step();
    click("btnQuit");
    // Still the one request from before the fight: the tap has only opened the question, and
    // confirming it sends the second.
    EXPECT_EQ(sent<CS_APPLY_LEAVE_MAP>().size(), 1U);
    click("btn_sure");
    EXPECT_EQ(sent<CS_APPLY_LEAVE_MAP>().size(), 2U);
}

// Both questions rest on a state that the server can change while they are open. The test turns
// that state once in each direction and never answers a question itself.
TEST_F(GoddessWindows, AFightThatBeginsOrEndsBehindAQuestionClosesIt) {
    receive(SC_PLAYER_GUILD{.guild_id = "7", .job = MASTER});
    receive(panel(0, 1));
    open<DefendGoddessTraceView>();
    click("imgStart");
    ASSERT_TRUE(isOpen<TipDialogView>());
    fight(1, 0);
    step();
    EXPECT_FALSE(isOpen<TipDialogView>()) << "the deputy started the defence behind the start question";
    EXPECT_TRUE(sent<CS_REQUEST_START>().empty());

    click("btnQuit");
    ASSERT_TRUE(isOpen<TipDialogView>());
    receive(SC_TRACE_PANEL{.state = StateType::ActivityEnd});
    step();
    EXPECT_FALSE(isOpen<TipDialogView>()) << "the fight is over: nothing is left to leave in its midst";
}

TEST_F(GoddessSanctuary, TheResultShowsTheExperienceApartAndLeavesOnClosing) {
    receive(panel(4, 1));
    receive(SC_CALC_PANEL{.passStage = 4,
                          .is_record = 1,
                          .awardList = {{.tid = 10006, .num = 300}, {.tid = 10036, .num = 2}, {.tid = 10012, .num = 1}},
                          .fightTime = 65});
    step();
    ASSERT_TRUE(isOpen<DefendGoddessSuccessView>());
    EXPECT_EQ(textOf("blabValue"), "300");
    EXPECT_EQ(widget<zel::ListView>("pgAwardList").getItemCount(), 2);
    EXPECT_TRUE(isVisible("newRecord"));
    // 65 seconds of fight, shown as minutes and seconds.
    EXPECT_TRUE(showsText("01:05"));
    // Its title is the lettered caption on the ribbon of the other results, not a line of text.
    EXPECT_FALSE(showsText("守护成功"));
    EXPECT_TRUE(isVisible("imgTitle"));
    inspect<DefendGoddessSuccessView>();
    click("btnContinue");
    EXPECT_EQ(sent<CS_APPLY_LEAVE_MAP>().size(), 1U);

    open<DefendGoddessSuccessView>();
    // The new result has no stage passed. The window is closed and opened again so that it is
    // built from this result and not from the one before.
    receive(SC_CALC_PANEL{.passStage = 0});
    close<DefendGoddessSuccessView>();
    open<DefendGoddessSuccessView>();
    EXPECT_FALSE(isVisible("wtPetAssist"));
}

TEST_F(GoddessWindows, TheResultsBoxNoticeStandsItsRedDotBeforeItsWords) {
    // Stage 4 is reached and no box is listed as received, so there are boxes left to claim and
    // the notice has a reason to show.
    receive(panel(4, 1));
    receive(SC_CALC_PANEL{.passStage = 4, .awardList = {{.tid = 10006, .num = 300}}, .fightTime = 65});
    step();
    ASSERT_TRUE(isVisible("wtHaveAward"));
    const engine::Rect dot = widget("wtHaveAward/imgHaveAward").getDerivedRect();
    const engine::Rect words = textFrameOf("wtHaveAward/labHaveAward");
    EXPECT_FALSE(dot.intersects(words));
    EXPECT_LE(dot.right(), words.x) << "the dot comes first";
}

TEST_F(GoddessSanctuary, AFirstWaveNoticeTurnsToItsCountdownAtFiveSeconds) {
    // The guard has begun: the side panel stands at its first wave.
    receive(panel(0, 1));
    // The notice below is about this same first wave, so the side panel and the notice agree in
    // the pictures.
    receive(SC_TRACE_PANEL{.state = StateType::Fighting,
                           .guardBoss = {.boss_tid = GODDESS, .boss_lv = 1, .cur_hp = 10000, .max_hp = 10000},
                           .mon_stage = 1,
                           .start_time = now()});
    // The arguments are the wave, the length in milliseconds and the kind of notice.
    open<DefendGodessWarnningView>(1, 10000, NoticeType::fight);
    EXPECT_TRUE(isVisible("wt2"));
    inspect<DefendGodessWarnningView>("first");
    // Half of the ten seconds are gone: the opening words give way to the count, which starts at
    // 5. Four seconds later the notice is still there, and the tenth closes it.
    advance(5s);
    EXPECT_FALSE(isVisible("wt2"));
    EXPECT_EQ(textOf("wt1/blabTime"), "5");
    advance(4s);
    EXPECT_TRUE(isOpen<DefendGodessWarnningView>());
    advance(1s);
    EXPECT_FALSE(isOpen<DefendGodessWarnningView>());

    fight(1, 0);
    advance(1s);
    open<DefendGodessWarnningView>(3, 10000, NoticeType::fight);
    EXPECT_FALSE(isVisible("wt2")) << "a later wave counts down from the start";
    EXPECT_EQ(textOf("wt1/blabWave"), "3");
    inspect<DefendGodessWarnningView>("wave");
    // The same window is opened again over itself. The parts of the wave notice must go, and its
    // longer time must not carry over: this one closes after 3 seconds.
    open<DefendGodessWarnningView>(3, 3000, NoticeType::bomb);
    EXPECT_TRUE(isVisible("wt3"));
    EXPECT_FALSE(isVisible("wt1/blabWave")) << "a new notice replaces the open one";
    EXPECT_EQ(textOf("wt3/blabTime"), "3");
    inspect<DefendGodessWarnningView>("explosion");
    advance(3s);
    EXPECT_FALSE(isOpen<DefendGodessWarnningView>());
}

TEST_F(GoddessWindows, AWindowOpenedDuringAWavesCountdownStandsOverIt) {
    open<DefendGodessWarnningView>(3, 10000, NoticeType::fight);
    open<DefendGoddessView>();
    // The window with the higher order stands in front.
    EXPECT_LT(view<DefendGodessWarnningView>().getOrder(), view<DefendGoddessView>().getOrder())
        << "the count-down stays with the HUD, under the window the player turned to";
}

TEST_F(GoddessSanctuary, TheCountdownRunsItsCallbackASecondAfterShowingNought) {
    // The callback is bound to this owner and writes to ended by reference, so both have to last
    // until the count-down is over.
    Owner owner;
    int ended = 0;
    game().ui().open<GoddessEndTipView>(Callback<>{owner, [&ended] { ++ended; }}, 3);
    step();
    EXPECT_EQ(textOf("blabNum"), "3");
    inspect<GoddessEndTipView>();
    // Started at 3, the window shows 0 after three seconds, and the callback waits one more. A
    // caller thus gets its call one second later than the number it passed in.
    advance(3s);
    EXPECT_EQ(textOf("blabNum"), "0");
    EXPECT_EQ(ended, 0);
    advance(1s);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(isOpen<GoddessEndTipView>());
}

}  // namespace
