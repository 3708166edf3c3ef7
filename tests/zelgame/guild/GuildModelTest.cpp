/*
 * Checks the guild model through the packets that fill it, and through direct calls to its init
 * methods for the warehouse, boss, bonfire and chests. Most tests enter a guild with join, feed
 * records in a chosen order, then read the model's state and the events that Heard collected.
 * Order matters throughout: later packets replace, extend or clear what earlier ones left, and a
 * listener counts only what is announced after it is created. Times are set relative to the
 * server's clock, so the limits hold whenever the tests run.
 */
#include "core/utils/Time.h"
#include "support/Heard.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/GuildFixture.h"
#include "zelgame/guild/model/constData/GuildDefine.h"

namespace {

using namespace GuildDefine;

// Gives these tests a suite name of their own. Unlike InTheGuild it supplies no asMaster, so a
// test starts outside a guild until it sends the packets or calls join.
class GuildModelTest : public GuildTest {};

TEST_F(GuildModelTest, TheGuildIdIsMirroredAndAnnouncedOnlyWhenItChanges) {
    const Heard<Event::GuildIdChange> changes;
    // The id "0" stands for no guild, the same value that leaving restores. Receiving it without a
    // guild is no change, so nothing is announced.
    receive(SC_PLAYER_GUILD{.guild_id = "0"});
    EXPECT_TRUE(changes.empty());
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 5});
    EXPECT_EQ(changes.size(), 1U);
    EXPECT_EQ(MainPlayData::get().guildId, GUILD_ID);
    EXPECT_TRUE(model().getHasGuild());
    // Taking on a new guild id makes the client ask for that guild's record.
    EXPECT_EQ(lastSent<CS_GUILD_INFO>().ID, CS_GUILD_INFO::ID);
}

TEST_F(GuildModelTest, RankCountsMatchTheMembersAfterTheWholeListComesTwice) {
    const std::vector list{member("a", 1), member("b", 2), member("c", 5), member("d", 5), member("e", 9)};
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 5});
    receive(SC_GUILD_MMEBER_LIST{.members = list});
    // The whole list replaces the earlier one. If the counts were added up instead, rank 5 would
    // give 4 here and not 2.
    receive(SC_GUILD_MMEBER_LIST{.members = list});
    EXPECT_EQ(model().guildMemberList.size(), 5U);
    // Member e has rank 9 and is among the five in the list, yet rank 9 counts 0: a rank outside
    // the known ones is kept with its member but not counted.
    for (const auto& [rank, expected] : {std::pair{1, 1}, {2, 1}, {3, 0}, {4, 0}, {5, 2}, {9, 0}, {0, 0}}) {
        EXPECT_EQ(model().getMemberJobNumber(rank), expected) << "rank " << rank;
    }
    EXPECT_EQ(model().getGuildJobStr(9), "");
}

TEST_F(GuildModelTest, AMemberMadeMasterMovesTheMastersNameAndIsAnnounced) {
    join(5);
    // Created after join, so the master that join itself sets is not among the changes counted.
    const Heard<Event::GuildMasterChange> masterChanges;
    const Heard<Event::GuildMemberUpdate> updates;
    // join brought in only the player and m1, so x is unknown to the list and this update adds
    // him. His rank of 1 alone is enough to move the master's id and name.
    GuildMemberRecord promoted = member("x", 1);
    promoted.player_name = "新帮主";
    receive(SC_GUILD_MEMBER_UPDATE{.member = promoted});
    EXPECT_EQ(masterChanges.size(), 1U);
    EXPECT_TRUE(updates.empty()) << "a new member is added, not replaced";
    EXPECT_EQ(model().masterId, "x");
    EXPECT_EQ(model().masterName, "新帮主");
}

TEST_F(GuildModelTest, TheOwnRankIsUnknownUntilTheOwnRecordArrives) {
    receive(SC_PLAYER_GUILD{.guild_id = GUILD_ID, .job = 2});
    // The job in the packet above does not fill getMyGuildJobId, which stays at -1 until the
    // player's own member record comes. judgeSelfIsMaster already answers true at this point, so
    // the two must not be taken for one another.
    EXPECT_EQ(model().getMyGuildJobId(), -1);
    EXPECT_TRUE(model().judgeSelfIsMaster());
    receive(SC_GUILD_MEMBER_UPDATE{.member = member(SELF, 2)});
    EXPECT_EQ(model().getMyGuildJobId(), 2);
}

TEST_F(GuildModelTest, LapsedApplicationsAreDroppedAndTheFlagFollows) {
    join(1, 3, SELF);
    // The second argument is the age in seconds; a negative one puts the application in the
    // future.
    const auto apply = [this](std::string id, std::int64_t ago) {
        return GuildApplyRecord{.player_id = std::move(id), .apply_time = now() - ago};
    };
    // An application lapses at an age of 3600 seconds exactly: edge goes along with old, while new
    // at 100 stays. One dated ahead of the clock counts as not lapsed.
    receive(SC_GUILD_APPLY_LIST{
        .applies = {apply("old", 3700), apply("edge", 3600), apply("new", 100), apply("future", -500)}});
    EXPECT_EQ(model().getFlagValue(GUILD_FLAG_REQUEST_LIST), 1);
    const auto& kept = model().getApplyMyGuildList();
    ASSERT_EQ(kept.size(), 2U);
    EXPECT_EQ(kept[0].playerId, "new");
    EXPECT_EQ(kept[1].playerId, "future");

    // The packet holds only a lapsed application, so the list ends up empty and the flag must fall
    // with it, although the packet itself was not empty.
    receive(SC_GUILD_APPLY_LIST{.applies = {apply("old", 3700)}});
    EXPECT_TRUE(model().getApplyMyGuildList().empty());
    EXPECT_EQ(model().getFlagValue(GUILD_FLAG_REQUEST_LIST), 0);
}

TEST_F(GuildModelTest, GuildListPagesFollowOneAnotherWithoutGaps) {
    receive(SC_GUILD_LIST{.page = 1, .max_page = 3, .guilds = guilds(1, 20)});
    // The second page goes on at rank 21, right behind the 20 of the first, which makes 25.
    receive(SC_GUILD_LIST{.page = 2, .max_page = 3, .guilds = guilds(21, 5)});
    EXPECT_EQ(model().getGuildList().size(), 25U);
    EXPECT_EQ(model().getGuildList().back().rank, 25);

    // A page far ahead, as a quick apply asks for, follows what is held.
    receive(SC_GUILD_LIST{.page = 5, .max_page = 6, .guilds = guilds(81, 3)});
    // Pages 3 and 4 were never received. Page 5 is put at the end of the 25 held, so its first
    // guild, rank 81, lands at index 25 and no empty places arise.
    ASSERT_EQ(model().getGuildList().size(), 28U);
    EXPECT_EQ(model().getGuildList()[25].rank, 81);

    // The same guild again keeps only its latest record.
    GuildRecord moved = guild("3", 3);
    moved.name = "改名";
    receive(SC_GUILD_LIST{.page = 6, .max_page = 6, .guilds = {moved}});
    EXPECT_EQ(std::ranges::count(model().getGuildList(), std::string("3"), &GuildVo::id), 1);
    EXPECT_EQ(model().getGuildById("3")->name, "改名");

    receive(SC_GUILD_LIST{.page = 0, .max_page = 1, .guilds = guilds(1, 2)});
    EXPECT_EQ(model().getGuildList().size(), 2U) << "a page below 1 is page 1, which starts over";
    EXPECT_TRUE(model().hasGuildListPage(1));
}

TEST_F(GuildModelTest, GuildRecordsTakeTheDefaultHeadAndBulletin) {
    GuildRecord plain = guild("1", 1);
    plain.master_avatar = 0;
    GuildRecord withHead = guild("2", 2);
    withHead.master_avatar = 1005;
    withHead.bulletin = "欢迎";
    receive(SC_GUILD_LIST{.page = 1, .max_page = 1, .guilds = {plain, withHead}});
    // A head of 0 is replaced by 1001. The model keeps heads as strings, though the record carries
    // a number.
    EXPECT_EQ(model().getGuildById("1")->masterAvatar, "1001");
    EXPECT_EQ(model().getGuildById("1")->bulletin, "帮主很懒，什么都没有写");
    EXPECT_EQ(model().getGuildById("2")->masterAvatar, "1005");
    EXPECT_EQ(model().getGuildById("2")->bulletin, "欢迎");
}

TEST_F(GuildModelTest, ImpeachmentCountsSetTheFlagOnlyForAStateTheyName) {
    join(5);
    // The state goes first and the counts second: the flag is read only after the counts have
    // arrived, and it depends on the state named before them.
    receive(SC_GUILD_IMPEACH_STATE{.state = 1, .initiator_id = "m1"});
    receive(SC_GUILD_IMPEACH_INFO{.responded = 2, .total = 5, .end_time = now() + 100});
    EXPECT_EQ(model().getFlagValue(GUILD_FLAG_IMPEACH), 1);
    EXPECT_EQ(model().needCount, 3);
    receive(SC_GUILD_IMPEACH_STATE{.state = 2, .initiator_id = "m1"});
    receive(SC_GUILD_IMPEACH_INFO{.responded = 3, .total = 5});
    EXPECT_EQ(model().getFlagValue(GUILD_FLAG_IMPEACH), 1) << "voted leaves the flag";
    // State 0 means that no impeachment runs, so the empty counts that follow take the flag away.
    receive(SC_GUILD_IMPEACH_STATE{.state = 0, .initiator_id = "0"});
    receive(SC_GUILD_IMPEACH_INFO{});
    EXPECT_EQ(model().getFlagValue(GUILD_FLAG_IMPEACH), 0);
}

TEST_F(GuildModelTest, LeavingForgetsTheGuildButKeepsWhatTheNextGuildNeeds) {
    join(1, 3, SELF);
    // Fills two things that must outlast the guild, the kicks left and the guild list, so that the
    // checks at the end have something to find.
    receive(SC_GUILD_KICK_MAX{.reach_max = 0, .left_num = 4});
    receive(SC_GUILD_LIST{.page = 1, .max_page = 1, .guilds = guilds(1, 3)});
    const Heard<Event::QuitGuild> quits;
    receive(SC_QUIT_GUILD{});
    EXPECT_EQ(quits.size(), 1U);
    EXPECT_FALSE(model().getHasGuild());
    EXPECT_EQ(model().getMyGuildJobId(), -1);
    EXPECT_FALSE(model().judgeSelfIsMaster());
    EXPECT_EQ(model().getFlagValue(GUILD_FLAG_REWARD), 0);
    EXPECT_EQ(MainPlayData::get().guildId, "0");
    // Neither value belongs to the guild just left: the count of 4 and the list of 3 guilds are
    // still there after the packet.
    EXPECT_EQ(model().kickLeftNum, 4);
    EXPECT_EQ(model().getGuildList().size(), 3U);
}

TEST_F(GuildModelTest, TheNextAccountStartsWithNothingOfTheLastOne) {
    join(1, 3, SELF);
    receive(SC_GUILD_KICK_MAX{.reach_max = 1, .left_num = 0});
    receive(SC_GUILD_LIST{.page = 1, .max_page = 1, .guilds = guilds(1, 3)});
    receive(SC_GUILD_IMPEACH_INFO{.responded = 1, .total = 4, .end_time = now() + 100});
    // From here on the boss, the bonfire and the click mask are filled without packets, each with
    // values other than zero, so that the checks after the login can tell a reset from a field
    // never set.
    model().initGuildBossHurtRank(540002, 1000, 500, 30, {{.player_id = SELF, .hurt = 50}});
    model().initFireExp(900, 30);
    model().initGuildBonfireTimes(2);
    model().MASK_BUTTON_CLICK = 1;

    // Going back to the login clears more than leaving a guild does: the kicks left and the guild
    // list, which survive a leave, must be gone as well.
    game().doBackLogin();
    step();
    EXPECT_FALSE(model().getHasGuild());
    EXPECT_EQ(model().kickLeftNum, 0);
    EXPECT_FALSE(model().reachKickMax);
    EXPECT_TRUE(model().getGuildList().empty());
    EXPECT_EQ(model().impeachEndTime, 0);
    EXPECT_EQ(model().getBossTid(), 0);
    EXPECT_EQ(model().bossMaxHp, 0);
    EXPECT_TRUE(model().bossHurtList.empty());
    EXPECT_EQ(model().fireTimes, 0);
    EXPECT_EQ(model().totalExpFromFire, 0);
    EXPECT_EQ(model().MASK_BUTTON_CLICK, 0);
}

TEST_F(GuildModelTest, WarehousePageZeroEmptiesItAndAnEarlyPageLeavesNoGap) {
    join(5);
    const auto item = [](std::int64_t id) {
        return GuildWarehouseRecord{.id = id, .award = {.tid = 2060001, .num = 1}};
    };
    model().initGuildWareHouse(1, 3, {item(1), item(2)});
    // Page 3 arrives before page 2. Its item follows the two already held, at index 2, and no room
    // is kept for the page between.
    model().initGuildWareHouse(3, 3, {item(9)});
    ASSERT_EQ(model().guildWareHouseList.size(), 3U);
    EXPECT_EQ(model().guildWareHouseList[2].record.id, 9);
    EXPECT_EQ(model().guildWareHouseList[2].propVo->itemTid, 2060001);
    // Listens only from here, so the two pages above do not count and the one change heard is the
    // emptying.
    const Heard<Event::GuildWareHouseChange> changes;
    model().initGuildWareHouse(0, 0, {});
    EXPECT_TRUE(model().guildWareHouseList.empty());
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].curPage, 0);
}

TEST_F(GuildModelTest, TheLogRunsNewestDayFirstWithALineForEachReward) {
    // One record with three rewards, which the log must split into three lines, each with the time
    // and name of the record.
    const GuildWarehouseAssignRecord mine{
        .player_id = SELF,
        .player_name = "云长风",
        .time = 50,
        .award_list = {{.tid = 2060001, .num = 1}, {.tid = 2070001, .num = 2}, {.tid = 2030001, .num = 3}}};
    const GuildWarehouseAssignRecord theirs{.player_id = "9", .award_list = {{.tid = 2060001, .num = 1}}};
    // The days are given oldest first and come out reversed, so the player's own day, sent first,
    // is found at index 1 below.
    model().initGuildWareHouseAssignList({{.year = 2026, .month = 1, .day = 1, .assign_item_list = {mine}},
                                          {.year = 2026, .month = 1, .day = 2, .assign_item_list = {theirs}}});
    ASSERT_EQ(model().guildWareHouseLogList.size(), 2U);
    EXPECT_EQ(model().guildWareHouseLogList[0].day, 2);
    const auto& first = model().guildWareHouseLogList[1].item_list;
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[2].time, 50);
    EXPECT_EQ(first[2].playerName, "云长风");
    EXPECT_EQ(first[2].propVo->cnt, 3);
    // Only days on which the player received something remain: the second day went to member 9 and
    // drops out.
    const auto own = model().getMyLog();
    ASSERT_EQ(own.size(), 1U);
    EXPECT_EQ(own[0].day, 1);
}

TEST(GuildDigWindow, RunsFromTenToTheEndOfTheMinuteAfterTen) {
    const auto at = [](int hour, int minute, int second) {
        return Time::toStamp({.year = 2026, .month = 3, .day = 4, .hour = hour, .min = minute, .sec = second});
    };
    // The window opens on the second at 10:00:00 and takes in the whole minute of 22:00, so
    // 22:00:59 is the last second inside and 22:01:00 the first outside.
    EXPECT_FALSE(GuildDigChest::isInDigWindowOfDay(at(9, 59, 59)));
    EXPECT_TRUE(GuildDigChest::isInDigWindowOfDay(at(10, 0, 0)));
    EXPECT_TRUE(GuildDigChest::isInDigWindowOfDay(at(22, 0, 59)));
    EXPECT_FALSE(GuildDigChest::isInDigWindowOfDay(at(22, 1, 0)));
}

TEST_F(GuildModelTest, ChestsAreOrderedAndTheirDotsMuteForTenMinutes) {
    join(5);
    GuildPlayerBoxInfo info{.left_free_refresh_times = 2, .box_tid = 5, .quit_guild_time = now() - 23 * Time::HOUR};
    // The chests are given in the order 1, 2, 3, 4 and must come out as 4, 2, 3, 1: award state 1,
    // waiting to be claimed, comes first, state 0 next and state 2 last. Chests 2 and 3 share
    // state 0 and differ in both helper and award time.
    info.box_list = {{.box_id = 1, .award_state = 2, .award_time = 5},
                     {.box_id = 2, .award_state = 0, .award_time = 9, .helper_id = "0"},
                     {.box_id = 3, .award_state = 0, .award_time = 1, .helper_id = "8"},
                     {.box_id = 4, .award_state = 1, .award_time = 7, .helper_id = "0"}};
    const Heard<Event::GuildPlayerBoxAdd> added;
    model().initGuildPlayerBoxInfo(info);
    EXPECT_EQ(added.size(), 1U) << "the first record only says it was got";
    std::vector<std::int64_t> order;
    for (const auto& box : model().getMyGuildBoxList()) order.push_back(box.record.box_id);
    EXPECT_EQ(order, (std::vector<std::int64_t>{4, 2, 3, 1}));
    // The answer is false although two free refreshes are left, so it does not rest on them alone.
    EXPECT_FALSE(model().isTopestBox()) << "the best chest cannot be raised";
    EXPECT_FALSE(model().isCanGetBox()) << "left a guild 23 hours ago";
    EXPECT_TRUE(model().isGuildDipRed()) << "a chest waits to be claimed";

    // The mute lasts 600 seconds from leave_time: at 599 the dot is still ignored, at 600 it no
    // longer is.
    model().leave_time = now() - 599;
    EXPECT_TRUE(model().isNeedIgnoreRedDot());
    model().leave_time = now() - 600;
    EXPECT_FALSE(model().isNeedIgnoreRedDot());
    // The question itself clears the time once the mute has run out, so isNeedIgnoreRedDot changes
    // the model and must be called before this check.
    EXPECT_FALSE(model().leave_time.has_value());
}

TEST_F(GuildModelTest, TheBossIsAliveByItsTwoSummonStates) {
    // Before any panel info has come, the boss counts as not alive.
    EXPECT_FALSE(model().getIsGuildBossAlive());
    // In these rows the boss is alive where exactly one of the two states is 2: {2, 1} is alive,
    // while {2, 2} and {3, 0} are not.
    for (const auto& [summon, direct, alive] :
         {std::tuple{0, 2, true}, {1, 2, true}, {2, 0, true}, {2, 1, true}, {2, 2, false}, {3, 0, false}}) {
        model().initGuildBossPanelInfo({.summon_state = summon, .dir_summon_state = direct}, false);
        EXPECT_EQ(model().getIsGuildBossAlive(), alive) << summon << " " << direct;
    }
}

}  // namespace
