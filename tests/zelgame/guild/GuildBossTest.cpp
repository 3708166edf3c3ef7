/*
 * Checks the guild boss from its bare rules up to its windows and the trace panel beside the
 * fight. The rules are called as plain functions; everything else runs in a game that is fed
 * server messages through receive, is worked by taps, and is judged by its widgets and by the
 * requests it sends. A test usually joins a guild first, opens the window, sends the boss's data
 * and then steps, so that the widgets have taken the values before they are read. The fixtures
 * build on each other: one supplies the messages, the next puts the player on the guild's home
 * with the boss in sight, and others change the player's level or looks.
 */
#include <array>
#include <string>

#include "core/ui/UIUtil.h"
#include "core/utils/Directions.h"
#include "core/utils/Lang.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayHallProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/monster.h"
#include "support/LongNames.h"
#include "support/NamePlate.h"
#include "support/PictureLook.h"
#include "texts/common.h"
#include "texts/guild.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/model/boss/GuildBossRules.h"
#include "zelgame/guild/view/boss/GuildBossPopups.h"
#include "zelgame/guild/view/boss/GuildBossView.h"
#include "zelgame/guild/view/trace/GuildBossTask.h"
#include "zelgame/guild/view/trace/GuildTask.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/tip/view/rewards/TipPreviewViews.h"

namespace {

using namespace std::chrono_literals;
using namespace GuildBossRules;

// The two ids follow each other, which panel() relies on: it names tid + 1 as the next boss.
constexpr int FIRST_BOSS = 540001;
constexpr int SECOND_BOSS = 540002;

// 57149 of 100000 is 0.57149, kept as 0.571 and written as 57.1%. 4 of 10000 is 0.0004, too small
// for a tenth of a percent, so it reads 0%. Whole percentages carry no decimal.
TEST(GuildBossRulesTest, ValuesStagesAndShares) {
    // 100000 is still written out in full. Larger values are shortened to ten-thousands, as the
    // ranking test further down shows with 123456.
    EXPECT_EQ(rankValueText(100000), "100000");
    EXPECT_EQ(stageText(3), UIUtil::toChineseNumber(3) + "阶");
    EXPECT_EQ(percentText(truncatedRatio(57149, 100000)), "57.1%");
    EXPECT_EQ(percentText(truncatedRatio(1, 1)), "100%");
    EXPECT_EQ(percentText(truncatedRatio(4, 10000)), "0%");
    // The case is real: the panel of the top stage comes with a maximum of 0, and the ratio must
    // not divide by it.
    EXPECT_EQ(truncatedRatio(5, 0), 0) << "a maximum of 0 gives no share";
    // The break goes between the characters only, none after the last, so the text stands upright
    // without an empty line.
    EXPECT_EQ(downwards("一二"), "一<br/>二");
}

// The first argument tells whether the activity runs and the second whether the boss is summoned.
// The third affects only the dot in the cases tried here. Feeding is allowed before the activity
// starts, but ends, like the normal summon, once the boss is out and the damage page takes over.
TEST(GuildBossRulesTest, TheButtonsFollowTheActivityAndTheSummon) {
    const ButtonStates waiting = buttonStates(true, 0, true);
    EXPECT_EQ(waiting.page, RankPage::Feed);
    EXPECT_TRUE(waiting.normalSummon && waiting.feed && waiting.summonDot);
    EXPECT_FALSE(buttonStates(true, 0, false).summonDot);
    const ButtonStates before = buttonStates(false, 0, true);
    EXPECT_FALSE(before.normalSummon);
    EXPECT_TRUE(before.feed);
    const ButtonStates out = buttonStates(true, 1, true);
    EXPECT_EQ(out.page, RankPage::Damage);
    EXPECT_FALSE(out.feed || out.normalSummon);
    // The last two arguments are the price and the gold held: 100 of 100 passes, 101 of 100 does
    // not. Without the activity even a price of 1 is refused.
    EXPECT_TRUE(maySuperSummon(true, 2, 0, 100, 100)) << "a price equal to the gold is affordable";
    EXPECT_FALSE(maySuperSummon(true, 2, 0, 101, 100));
    EXPECT_FALSE(maySuperSummon(false, 2, 0, 1, 100));
}

// Supplies the two server messages that most of these tests start from.
class GuildBossWindows : public GuildTest {
protected:
    // Only hands the message over. The caller must step before reading widgets, which leaves room
    // to send more messages first. A summonState of 0 means that the boss is not out yet.
    void panel(int tid, std::int64_t exp, std::int64_t maxExp, int summonState = 0) {
        receive(SC_GUILD_BOSS_PANEL{.cur_exp = exp,
                                    .max_exp = maxExp,
                                    .cur_boss_tid = tid,
                                    .summon_state = summonState,
                                    .next_boss_tid = tid + 1});
    }
    // 107 is the id of the boss's activity. The step comes before the close because the notice
    // opens as the message is worked through.
    void activity(int state) {
        receive(SC_ACTIVITY_DATA{.list = {{.id = 107, .state = state}}});
        step();
        // The HUD announces the start in a notice of its own, which the player puts aside here.
        game().ui().close("ActivityNoticeView");
    }
};

/// The trace panels where they show: on the guild's home, where the boss stands before the player while it is fought.
class GuildBossTrace : public GuildBossWindows {
protected:
    static constexpr int GUILD_HOME = 8001;
    static constexpr int HOME_X = 600, HOME_Y = 760, BOSS_AHEAD = 160;
    // Set in the constructor, so the player already stands on the home when SetUp and the test
    // body run.
    GuildBossTrace() {
        player.map_id = GUILD_HOME;
        player.pos_x = HOME_X;
        player.pos_y = HOME_Y;
    }
    // Puts the boss at x 760, which is 600 + 160, on the player's own height. The health given
    // should match that of the ranking message when a test sends both.
    void seeBoss(std::int64_t hp, std::int64_t maxHp) {
        see("boss", FIRST_BOSS, {HOME_X + BOSS_AHEAD, HOME_Y}, hp, maxHp);
    }
    /// The chests the killed boss leaves, one either side of the player.
    void seeChests() {
        // With the offsets 100 and 150 the chests stand at (500, 610) and (700, 610), around the
        // player at (600, 760).
        see("chest1", SILVER_CHEST, {HOME_X - CHEST_ASIDE, HOME_Y - CHEST_BELOW}, 1, 1);
        see("chest2", GOLD_CHEST, {HOME_X + CHEST_ASIDE, HOME_Y - CHEST_BELOW}, 1, 1);
    }

private:
    static constexpr int SILVER_CHEST = 540102, GOLD_CHEST = 540103, CHEST_ASIDE = 100, CHEST_BELOW = 150;
    // The type is read from the monster table, so tid has to be a row of it: the result is
    // dereferenced without a check.
    void see(std::string id, int tid, std::array<int, 2> point, std::int64_t hp, std::int64_t maxHp) {
        receive(SC_MAP_SEEMONSTER{{.id = std::move(id),
                                   .pos_x = point.at(0),
                                   .pos_y = point.at(1),
                                   .hp = hp,
                                   .max_hp = maxHp,
                                   .tid = tid,
                                   .type = ConfigManager::getMonster(tid)->type,
                                   .dir = static_cast<int>(Directions::Left),
                                   .is_attacked = 1}});
        step();
        step();
    }
};

TEST_F(GuildBossWindows, AFeedThatRaisesTheStageOpensTheStageUpWindow) {
    join(5);
    open<GuildBossView>();
    // Opening the window asks the server for the panel once. Until the answer comes there is no
    // boss to show.
    EXPECT_EQ(sent<CS_GUILD_BOSS_PANEL>().size(), 1U);
    panel(FIRST_BOSS, 190, 200);
    // The 190 fed so far, by the master and the player.
    receive(SC_FEED_BOSS_RANK_LIST{.list = {{.player_id = "m1", .value = 110}, {.player_id = SELF, .value = 80}}});
    step();
    inspect<GuildBossView>("feeding");
    EXPECT_EQ(textOf("feedRate"), "190/200");
    // The answer to a feed opens the stage-up window only if the panel has changed its boss since
    // an earlier one. After a single panel there is nothing to compare with.
    receive(SC_GUILD_BOSS_FEED{.exp = 5, .total = 5});
    step();
    EXPECT_FALSE(isOpen<GuildBossLvUpView>()) << "the first panel saved no earlier boss";
    // The order matters: the panel with the new boss comes first, then the feed's answer, which
    // finds the boss changed and opens the window.
    panel(SECOND_BOSS, 0, 400);
    receive(SC_GUILD_BOSS_FEED{.exp = 10, .total = 15});
    step();
    EXPECT_TRUE(isOpen<GuildBossLvUpView>());
    // Lets the floating messages go, so that they do not lie over the window when it is inspected.
    letMessagesPass();
    inspect<GuildBossLvUpView>();
    expectTitleClearOfTheCurrencyBar(view<GuildBossLvUpView>());
    // The boss fills the middle of the light that turns behind it, between the stage and the name.
    const engine::Rect light = widget("imgLight").getDerivedRect();
    // Where the drawn pixels can't be read, only the comparison of the widgets' frames below is
    // made.
    if (PictureLook::READS_PIXELS) {
        const engine::Rect boss = PictureLook::drawnArea(game().director(), widget("showBody"));
        EXPECT_NEAR(boss.center().x, light.center().x, 8);
        // The soft shadow under it draws too.
        EXPECT_NEAR(boss.center().y, light.center().y, 30);
        EXPECT_GT(boss.height, light.height / 2) << "small in its light";
    }
    for (const char* side : {"blabClasssNum", "imgMountName"})
        EXPECT_FALSE(widget(side).getDerivedRect().intersects(light)) << side;
    close<GuildBossLvUpView>();
    // A summon state of 1 means that the boss is out. A feed answered with 0 then tells the player
    // why nothing was gained.
    panel(SECOND_BOSS, 0, 400, 1);
    receive(SC_GUILD_BOSS_FEED{.exp = 0});
    advance(1s);
    EXPECT_TRUE(showsText(lang(text::GuildBossFeedWhileOut)));
}

TEST_F(GuildBossWindows, EachBossFigureOpensItsDetailTip) {
    join(5);
    open<GuildBossView>();
    // Tapped before any panel has arrived: the tap must open nothing and log no error.
    click("bossClickPanel");
    EXPECT_FALSE(isOpen<TipBossDetail>()) << "no boss to tell of before the server names one";
    EXPECT_TRUE(takeErrors().empty());
    panel(FIRST_BOSS, 10, 200);
    step();
    for (const char* figure : {"bossClickPanel", "superBossClickPanel"}) {
        click(figure);
        EXPECT_TRUE(isOpen<TipBossDetail>()) << figure;
        // Closed between the two taps, or the second figure's check would pass on the tip that the
        // first one opened.
        close<TipBossDetail>();
    }
}

// The summoner is known only from the panel message. His id is not in the member list, and he
// bears another guild's name, so the menu must leave the guild's actions out although the player
// could use them on members.
TEST_F(GuildBossWindows, TheLastSuperSummonerFromElsewhereGetsAMenuWithoutGuildActions) {
    join(1);
    open<GuildBossView>();
    receive(SC_GUILD_BOSS_PANEL{.cur_exp = 10,
                                .max_exp = 200,
                                .cur_boss_tid = FIRST_BOSS,
                                .next_boss_tid = SECOND_BOSS,
                                .summon_player_name = "外人",
                                .summon_player_id = "x7",
                                .summon_player_icon = 1001,
                                .summon_player_guild_name = "别帮"});
    step();
    click("labPlayerName");
    ASSERT_TRUE(isOpen<FriendOperationView>());
    EXPECT_TRUE(showsText("外人"));
    for (const auto button : {text::MenuKickFromGuild, text::MenuGuildPosition, text::MenuDemise})
        EXPECT_FALSE(showsText(lang(button)))
            << "he is no member whom the master could move or expel: " << lang(button);
}

TEST_F(GuildBossWindows, AFullFeedingRankingScrollsOnWholeRows) {
    join(1, 3, SELF);
    // Thirty members of the longest names, each of whom fed the boss, from seven digits down.
    SC_GUILD_MMEBER_LIST members{.members = {member(SELF, 1)}};
    // The ranking carries only ids and values. The names come from the member list, so both are
    // filled in the same loop with the same ids.
    SC_FEED_BOSS_RANK_LIST ranking{.list = {{.player_id = SELF, .value = 9'876'543}}};
    SC_HURT_BOSS_RANK_LIST damage{.list = {{.player_id = SELF, .hurt = 8'765'432}}};
    // The player and 29 others make thirty. The last one's feed is 9,876,543 - 29 * 300,000 =
    // 1,176,543 and the damage 8,765,432 - 29 * 200,000 = 2,965,432, so each value keeps its seven
    // digits and tests the full width of the column.
    for (int at = 1; at < 30; ++at) {
        GuildMemberRecord one = member("f" + std::to_string(at), 5);
        one.player_name = LongNames::player(static_cast<std::size_t>(at));
        members.members.push_back(one);
        ranking.list.push_back({.player_id = one.player_id, .value = 9'876'543 - at * 300'000});
        damage.list.push_back({.player_id = one.player_id, .hurt = 8'765'432 - at * 200'000});
    }
    receive(members);
    // The damage list arrives before the window opens, so it has to be kept until the damage page
    // is chosen.
    receive(damage);
    open<GuildBossView>();
    panel(540005, 0, 0);
    receive(ranking);
    step();
    inspectThroughList<GuildBossView>("pgvRank", "many");
    // A new count keeps the place the feeding ranking was scrolled to; the damage ranking opens at its first.
    auto& list = widget<zel::PagedGridView>("pgvRank");
    const int place = list.getBeginIndex();
    // A guard: had the walk through the list left it at the top, the next check would prove
    // nothing about keeping the place.
    ASSERT_GT(place, 0);
    receive(ranking);
    step();
    EXPECT_EQ(list.getBeginIndex(), place);
    // Changing the page swaps the ranking within the same list widget, so the place kept from the
    // feeding page must not carry over.
    click("damagePage");
    EXPECT_EQ(textOf("labValueName"), lang(text::GuildBossDamageHeading));
    EXPECT_EQ(list.getBeginIndex(), 0);
}

TEST_F(GuildBossWindows, TheTopStageTheRankingAndTheCountdown) {
    join(1, 3, SELF);
    receive(SC_GUILD_MMEBER_LIST{.members = {member(SELF, 1), member("m2", 4), member("m3", 5), member("m4", 5)}});
    open<GuildBossView>();
    // A maximum of 0 marks the top stage. The window then shows a text in place of 0/0 and hides
    // the feed button.
    panel(540005, 0, 0);
    receive(SC_FEED_BOSS_RANK_LIST{.list = {{.player_id = SELF, .value = 123456},
                                            {.player_id = "m2", .value = 100000},
                                            {.player_id = "m3", .value = 46800},
                                            {.player_id = "m4", .value = 12500}}});
    receive(SC_GUILD_BOSS_STATE{.cur_boss_tid = 540005, .next_boss_tid = 540006});
    step();
    EXPECT_EQ(textOf("feedRate"), lang(text::GuildBossAtTop));
    EXPECT_TRUE(isVisible("wtMaxLevel"));
    EXPECT_FALSE(isVisible("btnFeed"));
    EXPECT_TRUE(isVisible("imgSuperBoss")) << "the fixed picture of the top stage";
    // 123456 holds twelve whole ten-thousands, so it reads 12 and the rest is dropped, while
    // 100000 in the next row stays in full.
    EXPECT_EQ(textOf("pgvRank/0/labValue"), lang(text::GuildBossTenThousands, "12"));
    EXPECT_EQ(textOf("pgvRank/1/labValue"), "100000");
    // Rows are numbered from 0 in the path and from 1 on the screen.
    EXPECT_EQ(textOf("pgvRank/3/labRank"), "4");
    EXPECT_EQ(textOf("pgvRank/2/labName"), memberName("m3"));
    EXPECT_TRUE(isVisible("rlabTime"));
    inspect<GuildBossView>("top");
    // The shorter list replaces the former four rows. The second row now belongs to x9, who is in
    // no member list, and its name is left blank rather than kept from the row's earlier player.
    receive(SC_FEED_BOSS_RANK_LIST{.list = {{.player_id = SELF, .value = 123456}, {.player_id = "x9", .value = 3}}});
    step();
    EXPECT_EQ(textOf("pgvRank/1/labName"), "") << "a row whose player is not a member";
}

TEST_F(GuildBossWindows, TheSuperSummonIsRefusedUntilTheBossIsOver) {
    join(1, 3, SELF);
    open<GuildBossView>();
    // The boss is known but not summoned, and no activity runs, so the first tap meets the first
    // of the two refusals.
    panel(FIRST_BOSS, 0, 200, 0);
    step();
    click("btnSpuerCall");
    advance(0.3s);
    EXPECT_TRUE(showsText(lang(text::GuildBossOutsideActivity)));
    // With the activity on, the reason changes: the super summon has to wait for the normal one.
    activity(1);
    click("btnSpuerCall");
    advance(0.3s);
    EXPECT_TRUE(showsText(lang(text::GuildBossNotSummonedYet)));
    // Both refusals are decided on the client; no request has gone out so far.
    EXPECT_TRUE(sent<CS_GUILD_BOSS_SUMMON>().empty());
    click("btnNormalCall");
    // The normal summon is sent as kind 0 as soon as the activity runs.
    EXPECT_EQ(lastSent<CS_GUILD_BOSS_SUMMON>().kind, 0);
    panel(FIRST_BOSS, 0, 200, 1);
    // The two refusals have passed by the time the beast is summoned, and the window, opened again, counts down to
    // no activity that is already running.
    letMessagesPass();
    close<GuildBossView>();
    open<GuildBossView>();
    step();
    EXPECT_FALSE(isVisible("rlabTime"));
    inspect<GuildBossView>("summoned");
}

// The activity runs and the boss is not summoned, so the panel waits. This member may summon and
// gets the button for it, and the one for reminding the master stays hidden.
TEST_F(GuildBossTrace, TheTraceWaitsForTheSummonWithTheButtonForOfficersOnly) {
    join(1, 3, SELF);
    activity(1);
    open<GuildBossTask>();
    receive(SC_GUILD_BOSS_STATE{
        .list = {{.boss_tid = FIRST_BOSS, .state = 1}}, .cur_boss_tid = FIRST_BOSS, .begin_time = now()});
    step();
    EXPECT_TRUE(isVisible("btnCallBoss"));
    EXPECT_FALSE(isVisible("btnRemindMaster"));
    EXPECT_FALSE(isVisible("wtFightBoss"));
    inspect<GuildBossTask>("waiting");
}

TEST_F(GuildBossTrace, TheChestCountdownClosesAtZero) {
    join(5);
    seeChests();
    receive(SC_BOX_DISAPPEAR_TIME{.time = now() - 5});
    step();
    EXPECT_FALSE(isOpen<GuildBossCutDownView>()) << "a time in the past opens nothing";
    // The message carries the moment of the end, not a duration. Two seconds ahead, the first
    // number shown is 2.
    receive(SC_BOX_DISAPPEAR_TIME{.time = now() + 2});
    step();
    EXPECT_EQ(textOf("blabNum"), "2");
    inspect<GuildBossCutDownView>();
    // Longer than the two seconds counted down, so the window has had time to close by itself.
    advance(3.5s);
    EXPECT_FALSE(isOpen<GuildBossCutDownView>());
}

/// A titled guild member on a winged horse: the tallest plate that stands over the player.
class GuildBossChestsBeforeARider : public GuildBossTrace {
protected:
    // Runs after the base constructor and adds to its player, who still stands at the same place
    // on the guild's home.
    GuildBossChestsBeforeARider() {
        player.ride = player.wing = WINGED_HORSE;
        player.ride_status = RIDING;
        player.title_id = TITLE;
    }

private:
    static constexpr int WINGED_HORSE = 10001, RIDING = 1, TITLE = 3;
};

// The chests' count-down stands with the HUD's timers, under the radar: not over the plate of the player who stands
// among the chests, his title, guild and name.
TEST_F(GuildBossChestsBeforeARider, TheChestCountdownLeavesHisPlateAndTheRadarInSight) {
    join(5);
    seeChests();
    // A minute, so the countdown cannot run out while the places are compared.
    receive(SC_BOX_DISAPPEAR_TIME{.time = now() + 60});
    advance(0.1s);
    ASSERT_TRUE(isOpen<GuildBossCutDownView>());
    const engine::Rect countdown = view<GuildBossCutDownView>().getChildByPath("panel")->getDerivedRect();
    // Without a plate there would be nothing to measure, and the comparison below could pass for
    // that reason alone.
    ASSERT_FALSE(mainPlayerPlate().isEmpty());
    EXPECT_FALSE(countdown.intersects(mainPlayerPlate())) << "over his plate";
    EXPECT_FALSE(countdown.intersects(widget("wt1").getDerivedRect())) << "over the radar";
    inspect<GuildBossCutDownView>("over a rider");
}

TEST_F(GuildBossTrace, TheFightPanelsDamageOfAWholeGuildScrollsOnWholeRows) {
    join(5);
    open<GuildBossTask>();
    // Thirty fighters of the longest names, damage from seven digits down, the player among them.
    SC_GUILD_BOSS_HURT_RANK ranks{.boss_tid = FIRST_BOSS, .max_hp = 100'000'000, .cur_hp = 57'149'000};
    // The player takes the row with index 7 under his own name, with 9,876,543 - 7 * 300,000 =
    // 7,776,543. The last row has 1,176,543, still seven digits.
    for (int at = 0; at < 30; ++at) {
        ranks.list.push_back(
            {.player_id = at == 7 ? SELF : "h" + std::to_string(at),
             .player_name = at == 7 ? memberName(SELF) : LongNames::player(static_cast<std::size_t>(at)),
             .hurt = 9'876'543 - at * 300'000});
    }
    receive(ranks);
    // The boss in the scene gets the same health as the ranking message, so the panel is not given
    // two different values.
    seeBoss(ranks.cur_hp, ranks.max_hp);
    inspectThroughList<GuildBossTask>("lvHurtList", "many");
}

// Shares are taken of the boss's full health: 12000 of 100000 gives the player 12%, and 57149
// leaves the boss at 57.1%. That is below the shield's 60, so the shield shows, with 500 of 1000
// left as 50%.
TEST_F(GuildBossTrace, TheFightPanelShowsSharesTheShieldAndTheOwnLine) {
    join(5);
    open<GuildBossTask>();
    receive(SC_GUILD_BOSS_HURT_RANK{.boss_tid = FIRST_BOSS,
                                    .max_hp = 100000,
                                    .cur_hp = 57149,
                                    .shield_progress = 60,
                                    .list = {{.player_id = "a", .player_name = "林清瑶", .hurt = 30000},
                                             {.player_id = SELF, .player_name = "云长风", .hurt = 12000}}});
    receive(SC_GUILD_BOSS_BUFF{.total = 1000, .left = 500});
    seeBoss(57149, 100000);
    EXPECT_EQ(textOf("hurtPro"), "57.1%");
    EXPECT_TRUE(isVisible("wtShiedl")) << "the health is below the shield's ratio and some shield is left";
    EXPECT_EQ(textOf("buffPro"), "50%");
    EXPECT_TRUE(isVisible("wtPlayerRank"));
    EXPECT_EQ(textOf("myHurt"), "12%");
    inspect<GuildBossTask>("fighting");
    // The damage list takes the room of its two rows: the player's own line follows them.
    auto& damages = widget<zel::ListView>("lvHurtList");
    EXPECT_LT(damages.getItem(1)->getDerivedRect().y - damages.getDerivedRect().y, 8.0F);
    // The health falls to 0 and the list comes empty. The panel then shows the tag of the kill,
    // drops the player's own line and asks the server for the boss's new state.
    receive(SC_GUILD_BOSS_HURT_RANK{.boss_tid = FIRST_BOSS, .max_hp = 100000, .cur_hp = 0, .shield_progress = 60});
    step();
    EXPECT_TRUE(isVisible("imgKilledTag"));
    EXPECT_EQ(sent<CS_GUILD_BOSS_PANEL>().size(), 1U) << "a dead boss asks for the panel";
    EXPECT_FALSE(isVisible("wtPlayerRank"));
}

TEST_F(GuildBossWindows, TheBossesGiftWaitsForTheBoss) {
    join(5);
    open<GuildBossTask>();
    step();
    ASSERT_TRUE(isVisible("btnGift")) << "the fight's block shows before the boss is known";
    click("btnGift");
    EXPECT_FALSE(isOpen<TipBossDetail>());
    // The ranking message names the boss, which is what the gift's tip needs. No boss has to stand
    // in the scene for it.
    receive(SC_GUILD_BOSS_HURT_RANK{.boss_tid = FIRST_BOSS, .max_hp = 100000, .cur_hp = 100000});
    step();
    click("btnGift");
    EXPECT_TRUE(isOpen<TipBossDetail>());
}

TEST_F(GuildBossTrace, TheBonfireTakesThreePlaysAndItsLabelsQueue) {
    join(5);
    open<GuildBossTask>();
    // The activity has not been announced yet, so the tab does not change.
    click("btnBonfire");
    EXPECT_FALSE(isVisible("wtBonfire")) << "only during the activity";
    activity(1);
    click("btnBonfire");
    inspect<GuildBossTask>("bonfire");
    // The server reports the plays already used. At 3 the next one is refused with a message; at 2
    // the last one is still open, and it is sent only after the player confirms it.
    receive(SC_GUILD_BONFIRE_TIMES{.times = 3});
    click("btnWine");
    advance(0.3s);
    EXPECT_TRUE(showsText(lang(text::BonfireUsedUp)));
    receive(SC_GUILD_BONFIRE_TIMES{.times = 2});
    click("btnGrill");
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_GUILD_BONFIRE_PLAY>().kind, 2);
    for (int gain = 0; gain < 30; ++gain) receive(SC_GUILD_BONFIRE_EXP{.total = 100 + gain, .gained = 1});
    // The total reads 129, the 100 + 29 of the last message, at once. Only the floating labels
    // take their turn, not the sum.
    EXPECT_EQ(textOf("labExp"), "129");
    click("btnHide");
    advance(0.3s);
    EXPECT_TRUE(isVisible("wtTitleTag_Fire")) << "the tag of the tab chosen";
    EXPECT_TRUE(isVisible("btnQuit2"));
    inspect<GuildBossTask>("slid-out");

    // The queue is driven directly, without the server. Of the 30 pushed, the first starts and
    // leaves the waiting line, which then holds no more than its limit.
    ExpLabelQueue queue(&widget<zel::Label>("addExp"));
    for (int gain = 0; gain < 30; ++gain) queue.push("+1");
    EXPECT_EQ(queue.waiting(), ExpLabelQueue::MOST_WAITING) << "one has started; the surplus is dropped";
}

TEST_F(GuildBossTrace, TheHomeTraceTucksAwayToItsPlaceAndGivesWayToTheBossTrace) {
    join(5);
    open<GuildTask>();
    inspect<GuildTask>("home");
    // The panel's own buttons: on the home the HUD's fold button bears the name of its hide button.
    const auto own = [this](std::string_view name) { return view<GuildTask>().getRootWidget()->getChildByPath(name); };
    // Taken before the first tap, as the place to which the panel has to return.
    const engine::Vec2 home = own("panel")->getPosition();
    // The panel is hidden again only 0.1 s after it was told to come back, so the movements can
    // overlap. If each started from wherever the panel happened to be, it would drift further with
    // each round.
    for (int toggle = 0; toggle < 3; ++toggle) {
        click(own("btnHide"));
        advance(0.25s);
        click(own("btnShow"));
        advance(0.1s);
    }
    advance(0.5s);
    EXPECT_EQ(own("panel")->getPosition().x, home.x);
    click(own("btnHide"));
    advance(0.3s);
    EXPECT_TRUE(own("btnQuit1")->isVisibleInTree());
    inspect<GuildTask>("tucked");
    click(own("btnQuit1"));
    // The quit button that shows while the panel is tucked away sends the request to leave the
    // home, once per tap.
    EXPECT_EQ(sent<CS_GUILD_LEAVEMAP>().size(), 1U);
}

TEST_F(GuildBossWindows, ABossTraceTuckedAwayWhenItWentComesBackInView) {
    join(5);
    open<GuildBossTask>();
    const engine::Vec2 home = widget("panel").getPosition();
    click("btnHide");
    advance(0.3s);
    ASSERT_TRUE(isVisible("btnOpen"));
    game().ui().close<GuildBossTask>();
    // Lets the close be worked through before the panel is opened again.
    step();

    open<GuildBossTask>();
    // The reopened panel has to start from its full state: at its place, with the buttons and the
    // tag of the tucked state hidden.
    EXPECT_EQ(widget("panel").getPosition().x, home.x);
    EXPECT_FALSE(isVisible("btnOpen"));
    EXPECT_FALSE(isVisible("btnQuit2"));
    EXPECT_FALSE(isVisible("wtTitleTag_Boss"));
    // Shows that the panel also remembers correctly that it is out: the first tap hides it instead
    // of being spent on a stale state.
    click("btnHide");
    advance(0.3s);
    EXPECT_TRUE(isVisible("btnOpen")) << "its first tap tucks it away again";
    EXPECT_LT(widget("panel").getPosition().x, home.x);
}

// A member of the tower's level: the tower, which runs from 19:00, leads the hall's notices when the boss's half hour
// begins.
class GuildBossWindowsAtTheTowersLevel : public GuildBossWindows {
protected:
    // The level is set before the game begins, so the tower's activity concerns this player from
    // the start.
    GuildBossWindowsAtTheTowersLevel() { player.level = 60; }
};

TEST_F(GuildBossWindowsAtTheTowersLevel, TheBossActivityReplacesTheHomeTraceThoughAnotherActivityLeadsTheNotices) {
    constexpr int TOWER = 106;
    join(5);
    // Brings the home's trace into the HUD's slot, from which the boss's trace later has to push
    // it out.
    HudController::get().showTraceView("GuildTask");
    receive(SC_ACTIVITY_DATA{.list = {{.id = TOWER, .state = 1}}});
    step();
    game().ui().close("ActivityNoticeView");
    ASSERT_TRUE(isOpen<GuildTask>());

    // The boss's activity comes second in the list, behind the tower. The trace must be changed by
    // the activity's id, not by whichever entry stands first.
    receive(SC_ACTIVITY_DATA{.list = {{.id = TOWER, .state = 1}, {.id = 107, .state = 1}}});
    step();
    EXPECT_TRUE(isOpen<GuildBossTask>());
    EXPECT_FALSE(isOpen<GuildTask>());
}

TEST_F(GuildBossWindowsAtTheTowersLevel, TheBossTraceGoesBackToTheBossTabWhenTheBossEndsWhileTheTowerRuns) {
    constexpr int TOWER = 106;
    join(5);
    receive(SC_ACTIVITY_DATA{.list = {{.id = TOWER, .state = 1}, {.id = 107, .state = 1}}});
    step();
    game().ui().close("ActivityNoticeView");
    open<GuildBossTask>();
    click("btnBonfire");
    ASSERT_TRUE(isVisible("wtBonfire"));

    // Only the entry of the boss goes from 1 to 2, its end, while the tower keeps running. The
    // bonfire must follow the boss's own entry.
    receive(SC_ACTIVITY_DATA{.list = {{.id = TOWER, .state = 1}, {.id = 107, .state = 2}}});
    step();
    EXPECT_FALSE(isVisible("wtBonfire")) << "the bonfire is lit only while the boss's activity runs";
}

TEST_F(GuildBossWindows, ABossTraceAwayFromTheHomeGivesTheSlotBackToTheTasksWhenTheFightEnds) {
    // This fixture does not place the player on the guild's home, so the slot belongs to the tasks
    // until the fight claims it.
    join(2);
    receive(SC_TASK_INFO{.accept_tasks = {{.task_id = 20003}}});
    step();
    ASSERT_TRUE(game().ui().isOpened("HudTaskView"));
    // The answer to a summon made on the home comes when the player stands outside it.
    receive(SC_GUILD_BOSS_SUMMON{.code = 0});
    step();
    ASSERT_TRUE(isOpen<GuildBossTask>());

    // The panel reports the fight as over. Away from the home there is no guild trace to go back
    // to, so the slot returns to the tasks.
    receive(SC_GUILD_BOSS_PANEL{.cur_boss_tid = FIRST_BOSS, .summon_state = 2, .is_fight_over = 1});
    step();
    EXPECT_FALSE(isOpen<GuildBossTask>());
    EXPECT_TRUE(game().ui().isOpened("HudTaskView"));
}

TEST_F(GuildBossWindows, TheGuideArrowsOfTheFirstTwoEntriesGoAfterTwoSeconds) {
    join(5);
    // The argument asks for the guide's arrow along with the window. The wait of 2.1 s is just
    // over the two seconds that the arrow's text stands.
    GuildController::get().openGuildDonateView(true);
    step();
    EXPECT_TRUE(showsText(lang(text::GuideDonateTokens)));
    advance(2.1s);
    EXPECT_FALSE(showsText(lang(text::GuideDonateTokens)));
    GuildController::get().openEnterBossView(true);
    step();
    EXPECT_TRUE(showsText(lang(text::GuideFeedBoss)));
    advance(2.1s);
    EXPECT_FALSE(showsText(lang(text::GuideFeedBoss)));
}

// No join() here. The same call that opens the window with its arrow for a member must open
// neither, even though the arrow is asked for.
TEST_F(GuildBossWindows, WithoutAGuildTheBossEntryOnlySaysSo) {
    GuildController::get().openEnterBossView(true);
    advance(0.3s);
    EXPECT_FALSE(isOpen<GuildBossView>());
    EXPECT_FALSE(showsText(lang(text::GuideFeedBoss)));
}

}  // namespace
