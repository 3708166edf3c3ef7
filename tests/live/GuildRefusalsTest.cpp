// What the server refuses in a guild, and what it keeps straight when members go: an impeachment whose initiator
// has left, a warehouse application of one who has left, digs of one who has just changed guilds or digs a VIP's
// number, one kicked while away, the room a merge adds, the chests' paid steps asked for by one without a guild, and a
// master whom a stopped server left on line.
#include <algorithm>
#include <optional>
#include <string>

#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/guild/GuildDigs.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/GuildStore.h"
#include "devserver/topics/guild/GuildWarehouses.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/GuildProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/guild.h"

namespace {

using namespace std::chrono_literals;

/// The fifth sample guild's master has long been away.
constexpr int AWAY_MASTERS_GUILD = 5;
constexpr int MEMBER = 5;
constexpr int DEPUTY = 2;
/// The guild's daily loop of tasks, for its members only.
constexpr int GUILD_LOOP = 41001;

class GuildRefusals : public AgainstServer {
protected:
    GuildRefusals() : AgainstServer(Link::Sockets, {.bots = 0}) {}

    dev::GuildStore& store() { return server.topic<dev::Guilds>().store(); }
    dev::Guild& guildOf(RawPlayer& player) { return *store().guildOf(player.id()); }
    static void join(RawPlayer& player, int sampleGuild, int rank) {
        player.gm("guildjoin " + std::to_string(sampleGuild) + " " + std::to_string(rank));
    }
    /// The dig-chest record the server last sent him.
    static SC_PLAYER_BOX lastRecord(RawPlayer& player) {
        player.send(CS_PLAYER_BOX{});
        const auto records = player.received<SC_PLAYER_BOX>();
        if (records.empty()) {
            ADD_FAILURE() << "no dig-chest record";
            return {};
        }
        return records.back();
    }
};

/// A server that keeps its guilds in a folder of its own, to be started again on them.
struct GuildsFolder {
    TempFolder folder;
};

class GuildsKept : private GuildsFolder, public AgainstServer {
protected:
    GuildsKept() : AgainstServer(Link::Memory, {.dataFolder = folder.path()}) {}

    const std::string& folderPath() const { return folder.path(); }
};

TEST_F(GuildRefusals, BelowTheGuildsLevelNoneFoundsAppliesOrIsInvited) {
    RawPlayer newcomer(server, "初来乍到", RawPlayer::Unmade{});
    newcomer.makeCharacter();
    newcomer.gm("gold 1000");
    RawPlayer member(server, "邀人帮众");
    join(member, 1, MEMBER);

    newcomer.send(CS_CREATE_GUILD{.name = "早开堂", .kind = 2});
    newcomer.send(CS_APPLY_GUILD{.guild_id = std::to_string(dev::GuildStore::FIRST_ID + 1)});
    newcomer.send(CS_QUICK_APPLY{});
    member.send(CS_GUILD_INVITE{.player_id = newcomer.id()});
    EXPECT_FALSE(store().guildOf(newcomer.id()));
    EXPECT_EQ(newcomer.gold(), 1000);
    EXPECT_TRUE(newcomer.received<SC_GUILD_INVITE>().empty());
    ASSERT_FALSE(member.received<SC_RET_GUILD_INVITE>().empty());
    EXPECT_EQ(member.received<SC_RET_GUILD_INVITE>().back().result, 6) << "the invitee is below the guild's level";
    for (const auto& [id, guild] : store().all()) {
        EXPECT_FALSE(
            std::ranges::any_of(guild.applies, [&](const auto& apply) { return apply.player_id == newcomer.id(); }))
            << "an application to " << guild.record.name;
    }
}

// A guild's name with a control character in it would break every line that shows it, one of blanks alone shows as
// none, and one with a blank at an edge as another's without it: neither founded nor renamed.
TEST_F(GuildRefusals, AGuildIsNeitherFoundedNorRenamedWithAControlCharacterOrABlankName) {
    constexpr int NAME_FORBIDDEN = 2;
    constexpr int RENAME_FORBIDDEN = 7;
    constexpr int RENAME_SHORT = 8;
    const struct {
        const char* name;
        int founding;
        int renaming;
    } refused[] = {
        {"青\n云", NAME_FORBIDDEN, RENAME_FORBIDDEN},
        {"青\x01云", NAME_FORBIDDEN, RENAME_FORBIDDEN},
        {" 青云", NAME_FORBIDDEN, RENAME_FORBIDDEN},
        {"青云\u3000", NAME_FORBIDDEN, RENAME_FORBIDDEN},
        {"青云\u200B", NAME_FORBIDDEN, RENAME_FORBIDDEN},
        {"   ", -1, RENAME_SHORT},
        {"\uFEFF", -1, RENAME_SHORT},
        {"\u200B \u2060", -1, RENAME_SHORT},
    };
    RawPlayer founder(server, "立派人");
    founder.gm("level 40");
    founder.gm("gold 10000");
    for (const auto& name : refused) {
        SCOPED_TRACE(name.name);
        founder.forget();
        founder.send(CS_CREATE_GUILD{.name = name.name, .kind = 2});
        const auto answers = founder.received<SC_CREATE_GUILD>();
        if (name.founding < 0) {
            EXPECT_TRUE(answers.empty());
            EXPECT_EQ(founder.lastRefusal(), 1464) << "as an empty name";
        } else {
            ASSERT_FALSE(answers.empty());
            EXPECT_EQ(answers.back().result, name.founding);
        }
        EXPECT_FALSE(store().guildOf(founder.id()));
        EXPECT_EQ(founder.gold(), 10000);
    }

    founder.send(CS_CREATE_GUILD{.name = "青云", .kind = 2});
    ASSERT_TRUE(store().guildOf(founder.id()));
    for (const auto& name : refused) {
        SCOPED_TRACE(name.name);
        founder.forget();
        founder.send(CS_RENAME{.name = name.name});
        ASSERT_FALSE(founder.received<SC_RENAME>().empty());
        EXPECT_EQ(founder.received<SC_RENAME>().back().result, name.renaming);
        EXPECT_EQ(guildOf(founder).record.name, "青云");
    }
}

TEST_F(GuildRefusals, AnImpeachmentEndsWithItsInitiatorsLeavingAndNoVoteThenUnseatsTheMaster) {
    RawPlayer initiator(server, "弹劾发起者"), voter(server, "随后投票者");
    join(initiator, AWAY_MASTERS_GUILD, MEMBER);
    join(voter, AWAY_MASTERS_GUILD, MEMBER);
    initiator.gm("bindgold 200");
    dev::Guild& guild = guildOf(voter);
    const std::string master = guild.master()->player_id;
    initiator.send(CS_GUILD_IMPEACH{});
    ASSERT_EQ(initiator.received<SC_GUILD_IMPEACH>().back().result, 0);
    ASSERT_EQ(guild.impeachBy, initiator.id());

    voter.forget();
    initiator.send(CS_QUIT_GUILD{});
    EXPECT_EQ(guild.impeachBy, "0") << "the impeachment went with the one who opened it";
    const auto states = voter.received<SC_GUILD_IMPEACH_STATE>();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().state, 0) << "the members see it closed";

    // However many vote now, the master keeps his place: there is no one to take it.
    // The master and the voter alone, so that one vote would carry it.
    std::erase_if(guild.members, [&](const GuildMemberRecord& member) {
        return member.player_id != master && member.player_id != voter.id();
    });
    voter.send(CS_GUILD_IMPEACH_AGREE{});
    EXPECT_TRUE(voter.received<SC_GUILD_IMPEACH_AGREE>().empty());
    ASSERT_TRUE(guild.master());
    EXPECT_EQ(guild.master()->player_id, master);
}

TEST_F(GuildRefusals, WhatAMemberAskedOfTheWarehouseIsNotGivenOnceHeHasLeft) {
    constexpr int ITEM = 2060001;
    RawPlayer asker(server, "仓库申请者"), officer(server, "仓库管事");
    join(asker, 1, MEMBER);
    join(officer, 1, DEPUTY);
    officer.gm("guildware " + std::to_string(ITEM) + " 3");
    dev::Guild& guild = guildOf(asker);
    guild.member(asker.id())->donate_contribution = dev::GuildWarehouses::ASSIGN_CONTRIBUTION;
    const GuildWarehouseRecord entry = guild.warehouse.back();
    asker.send(CS_GUILD_WAREHOUSE_APPLY{.id = entry.id, .num = 2, .reason = "练功"});
    ASSERT_EQ(asker.received<SC_GUILD_WAREHOUSE_APPLY>().back().code, 0);
    ASSERT_EQ(guild.warehouseApplies.size(), 1U);

    officer.forget();
    asker.send(CS_QUIT_GUILD{});
    const auto lists = officer.received<SC_GUILD_WAREHOUSE_APPLY_LIST>();
    ASSERT_FALSE(lists.empty()) << "the officers' list is sent again";
    EXPECT_TRUE(lists.back().list.empty());
    officer.send(CS_GUILD_WAREHOUSE_APPLY_AGREE{.apply_id = 0});
    ASSERT_FALSE(guild.warehouse.empty());
    EXPECT_EQ(guild.warehouse.back().award.num, 3) << "nothing went out of the warehouse to one outside the guild";
}

// The officers read the reason in their list: one that breaks its line or holds a forbidden word is refused.
TEST_F(GuildRefusals, AWarehouseReasonWithALineBreakOrAForbiddenWordIsRefused) {
    constexpr int BAD_REASON = 4;
    RawPlayer asker(server, "理由申请者");
    join(asker, 1, MEMBER);
    asker.gm("guildware 2060001 3");
    dev::Guild& guild = guildOf(asker);
    guild.member(asker.id())->donate_contribution = dev::GuildWarehouses::ASSIGN_CONTRIBUTION;
    for (const char* const reason : {"练功\n急用", "找外挂"}) {
        asker.send(CS_GUILD_WAREHOUSE_APPLY{.id = guild.warehouse.back().id, .num = 1, .reason = reason});
        EXPECT_EQ(asker.received<SC_GUILD_WAREHOUSE_APPLY>().back().code, BAD_REASON) << reason;
    }
    EXPECT_TRUE(guild.warehouseApplies.empty());
    asker.send(CS_GUILD_WAREHOUSE_APPLY{.id = guild.warehouse.back().id, .num = 1});
    EXPECT_EQ(asker.received<SC_GUILD_WAREHOUSE_APPLY>().back().code, 0) << "the reason may be left out";
}

TEST_F(GuildRefusals, AMemberDigsTheChestsOfHisVipLevelAndOneNewToHisGuildWaitsADay) {
    struct Case {
        const char* who;
        int vip;
        int digs;
    };
    gm("clockto 12 0");
    for (const Case& test : {Case{"plain", 0, dev::GuildDigs::DIGS_A_DAY},
                             Case{"high vip", dev::GuildDigs::HIGH_VIP_FROM, dev::GuildDigs::DIGS_A_DAY_HIGH_VIP}}) {
        RawPlayer digger(server, std::string("挖宝") + (test.vip == 0 ? "甲" : "乙"));
        join(digger, 1, MEMBER);
        digger.gm("vip " + std::to_string(test.vip));
        digger.gm("gold 1000");
        for (int dig = 0; dig <= test.digs; ++dig) {
            digger.send(CS_GUILD_OPEN_BOX{});
            digger.send(CS_CLEAR_OPEN_BOX_CD{});
        }
        const SC_PLAYER_BOX record = lastRecord(digger);
        EXPECT_EQ(static_cast<int>(record.box_list.size()), test.digs) << test.who;
        EXPECT_EQ(record.box_times, test.digs) << test.who;
    }

    RawPlayer mover(server, "换帮者");
    join(mover, 1, MEMBER);
    mover.send(CS_QUIT_GUILD{});
    join(mover, 2, MEMBER);
    SC_PLAYER_BOX record = lastRecord(mover);
    EXPECT_GT(record.quit_guild_time, 0) << "the record tells when he left";
    EXPECT_EQ(record.can_open, 0);
    mover.send(CS_GUILD_OPEN_BOX{});
    EXPECT_TRUE(lastRecord(mover).box_list.empty()) << "a day has not passed since he left his guild";
    gm("clock " + std::to_string(dev::GuildDigs::SETTLING_SECONDS / 60));
    mover.send(CS_GUILD_OPEN_BOX{});
    record = lastRecord(mover);
    EXPECT_EQ(record.box_list.size(), 1U) << "a day later he digs";
}

// One kicked while he is away has left his guild as one who goes himself: the guild's loop goes with it, and his
// next guild's chests wait a day.
TEST_F(GuildRefusals, OneKickedWhileAwayLosesTheGuildsLoopAndWaitsADayToDig) {
    gm("clockto 12 0");
    const auto holdsLoop = [](RawPlayer& player) {
        const SC_TASK_INFO& tasks = player.character().kept<SC_TASK_INFO>();
        const auto holds = [](const std::vector<TaskRecord>& records) {
            return std::ranges::find(records, GUILD_LOOP, &TaskRecord::task_id) != records.end();
        };
        return holds(tasks.accept_tasks) || holds(tasks.trigger_tasks);
    };
    RawPlayer officer(server, "踢人管事");
    join(officer, 1, DEPUTY);
    std::optional<RawPlayer> member;
    member.emplace(server, "离线帮众");
    join(*member, 1, MEMBER);
    ASSERT_TRUE(holdsLoop(*member)) << "a member is offered the loop";
    const std::string memberId = member->id();
    member.reset();

    officer.send(CS_KICK_MEMBER{.player_ids = {memberId}});
    ASSERT_FALSE(store().guildOf(memberId));
    RawPlayer back(server, "离线帮众", RawPlayer::Returning{});
    EXPECT_FALSE(holdsLoop(back)) << "the loop went with his guild";
    join(back, 2, MEMBER);
    const SC_PLAYER_BOX record = lastRecord(back);
    EXPECT_GT(record.quit_guild_time, 0) << "the record tells when he was put out";
    EXPECT_EQ(record.can_open, 0) << "a day has not passed since";
}

// After a merge a guild holds as many as its member count says: its level's number and the merge's bonus.
TEST_F(GuildRefusals, AGuildFullAtItsLevelTakesTheMergesBonusOnceTheServerWasMerged) {
    RawPlayer master(server, "合众帮主"), applicant(server, "合众新人");
    master.gm("gold 1000");
    master.send(CS_CREATE_GUILD{.name = "合众堂", .kind = 2});
    dev::Guild& guild = guildOf(master);
    const auto level = conf(table::guild_config).find(guild.record.level);
    ASSERT_TRUE(level);
    ASSERT_GT(level->merge_add_num, 0);
    while (static_cast<int>(guild.members.size()) < level->member_num) {
        const std::string id = "m" + std::to_string(guild.members.size());
        guild.members.push_back({.player_id = id, .player_name = id, .guild_job = MEMBER});
    }
    applicant.send(CS_APPLY_GUILD{.guild_id = guild.record.id});
    master.send(CS_AGREE_GUILD_APPLY{.player_ids = {applicant.id()}});
    EXPECT_FALSE(store().guildOf(applicant.id())) << "full at its level";

    gm("mergeday 1 1");
    master.send(CS_AGREE_GUILD_APPLY{.player_ids = {applicant.id()}});
    EXPECT_TRUE(store().guildOf(applicant.id())) << "the merge made room";
}

// Nobody is on line on a server that has just started: a master who was when it stopped, and has not come back since,
// is away from then on, and three days later may be impeached.
TEST_F(GuildsKept, AMasterOnLineWhenTheServerStoppedIsAwayWhenItStartsAgain) {
    RawPlayer master(server, "停服帮主");
    master.gm("guildjoin 1 1");
    const std::string guildId = server.topic<dev::Guilds>().store().guildOf(master.id())->record.id;
    server.topic<dev::Guilds>().store().save();

    dev::Server again(clock, files, {.dataFolder = folderPath()});
    const auto kept = again.topic<dev::Guilds>().store().find(guildId)->member(master.id());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->online_state, 0);
    RawPlayer member(again, "弹劾帮众");
    member.gm("guildjoin 1 5");
    member.gm("bindgold 500");
    member.gm("clock " + std::to_string(dev::GuildRules::IMPEACH_AWAY_SECONDS / 60 + 1));
    member.send(CS_GUILD_IMPEACH{});
    const auto answers = member.received<SC_GUILD_IMPEACH>();
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers.back().result, 0);
}

// A sample guild's own master takes in who applies; a player's guild waits for its officers, also while its master is
// away.
TEST_F(GuildRefusals, AnApplicantWaitsForTheOfficersOfAPlayersGuildWhoseMasterIsAway) {
    std::optional<RawPlayer> founder;
    founder.emplace(server, "离线创帮者");
    founder->gm("gold 1000");
    founder->send(CS_CREATE_GUILD{.name = "候客堂", .kind = 2});
    const std::string guildId = guildOf(*founder).record.id;
    founder.reset();

    RawPlayer applicant(server, "候门新人");
    applicant.send(CS_APPLY_GUILD{.guild_id = guildId});
    advance(5s);
    EXPECT_FALSE(store().guildOf(applicant.id()));
    const auto& applies = store().find(guildId)->applies;
    EXPECT_TRUE(std::ranges::any_of(applies, [&](const auto& apply) { return apply.player_id == applicant.id(); }))
        << "the application waits";
}

// The applications, to join and for the warehouse, go to those who may answer them: one who gains the right sees
// them, one who loses it is told the lists are empty, and their red dots go out.
TEST_F(GuildRefusals, OneWhoNoLongerManagesTheApplicationsSeesNoneLeft) {
    RawPlayer founder(server, "任免帮主"), deputy(server, "暂任副帮"), asker(server, "求物帮众"),
        applicant(server, "候审新人");
    founder.gm("gold 1000");
    founder.send(CS_CREATE_GUILD{.name = "任免堂", .kind = 2});
    const std::string guildId = guildOf(founder).record.id;
    for (RawPlayer* const member : {&deputy, &asker}) {
        member->send(CS_APPLY_GUILD{.guild_id = guildId});
        founder.send(CS_AGREE_GUILD_APPLY{.player_ids = {member->id()}});
    }
    applicant.send(CS_APPLY_GUILD{.guild_id = guildId});
    founder.gm("guildware 2060001 3");
    dev::Guild& guild = guildOf(founder);
    guild.member(asker.id())->donate_contribution = dev::GuildWarehouses::ASSIGN_CONTRIBUTION;
    asker.send(CS_GUILD_WAREHOUSE_APPLY{.id = guild.warehouse.back().id, .num = 1});

    // What the last of each list held; nothing when none came.
    const auto lastOf = [](const auto& lists) {
        return lists.empty() ? typename std::decay_t<decltype(lists)>::value_type{} : lists.back();
    };
    const auto heldApplications = [&lastOf](RawPlayer& player) {
        return std::pair(static_cast<int>(lastOf(player.received<SC_GUILD_APPLY_LIST>()).applies.size()),
                         static_cast<int>(lastOf(player.received<SC_GUILD_WAREHOUSE_APPLY_LIST>()).list.size()));
    };
    const auto seesApplications = [&](RawPlayer& player) { return heldApplications(player) == std::pair(1, 1); };
    const auto seesNone = [&](RawPlayer& player) { return heldApplications(player) == std::pair(0, 0); };
    founder.send(CS_MANAGE_JOB{.player_id = deputy.id(), .job = DEPUTY});
    EXPECT_TRUE(seesApplications(deputy)) << "a deputy answers both";
    founder.send(CS_MANAGE_JOB{.player_id = deputy.id(), .job = MEMBER});
    EXPECT_TRUE(seesNone(deputy));
    founder.send(CS_MASTER_DEMISE{.player_id = deputy.id()});
    EXPECT_TRUE(seesNone(founder)) << "nor does a master who hands over";
    EXPECT_TRUE(seesApplications(deputy)) << "the new master does";
}

// One who has found another guild since he applied is no longer taken in: he would belong to two.
TEST_F(GuildRefusals, AnApplicantWhoJoinedAnotherGuildIsNotTakenIn) {
    RawPlayer founder(server, "收人帮主"), applicant(server, "两投新人");
    founder.gm("gold 1000");
    founder.send(CS_CREATE_GUILD{.name = "双投堂", .kind = 2});
    const std::string guildId = guildOf(founder).record.id;
    applicant.send(CS_APPLY_GUILD{.guild_id = guildId});
    join(applicant, 1, MEMBER);

    founder.send(CS_AGREE_GUILD_APPLY{.player_ids = {applicant.id()}});
    EXPECT_FALSE(store().find(guildId)->member(applicant.id()));
    EXPECT_EQ(guildOf(applicant).record.id, std::to_string(dev::GuildStore::FIRST_ID + 1));
    EXPECT_TRUE(store().find(guildId)->applies.empty()) << "his application went when he joined";
}

// The guild home's way out leads off the guild home only: a dungeon's run ends by the dungeon's own way.
TEST_F(GuildRefusals, TheGuildHomesWayOutLeadsOutOfNoOtherPlace) {
    constexpr int STORY_DUNGEON = 201;
    RawPlayer member(server, "副本帮众");
    join(member, 1, MEMBER);
    arrive(member);
    takeStoryDungeonTask(member);
    ASSERT_EQ(applyFor(member, STORY_DUNGEON), dev::Dungeons::Granted);
    arrive(member);
    const int dungeonMap = dev::baseData(member.character()).map_id;
    ASSERT_TRUE(dev::Dungeons::isInside(member.session()));
    member.send(CS_GUILD_LEAVEMAP{});
    EXPECT_EQ(dev::baseData(member.character()).map_id, dungeonMap);
    EXPECT_TRUE(dev::Dungeons::isInside(member.session()));
}

// The window reads the record when an answer comes: an automatic refresh that has just reached its target would
// otherwise ask once more, and hear that the chest is already at the top.
TEST_F(GuildRefusals, EachAnswerOfTheChestsComesAfterTheRecordItChanged) {
    gm("clockto 12 0");
    std::vector<ZV::Frame> heard;
    RawPlayer digger(server, "升品挖宝", [&heard](const ZV::Frame& frame) { heard.push_back(frame); });
    join(digger, 1, MEMBER);
    digger.gm("gold 1000");
    heard.clear();
    for (int refresh = 0; refresh < 8; ++refresh) digger.send(CS_REFRESH_BOX{});
    digger.send(CS_GUILD_OPEN_BOX{});

    std::optional<SC_PLAYER_BOX> latest;
    int quality = 1;
    int raised = 0;
    bool dug = false;
    for (const ZV::Frame& frame : heard) {
        if (SC_PLAYER_BOX record; frame.id == SC_PLAYER_BOX::ID && ZV::decode(frame.body, record)) latest = record;
        if (SC_REFRESH_BOX answer; frame.id == SC_REFRESH_BOX::ID && ZV::decode(frame.body, answer)) {
            ASSERT_TRUE(latest);
            if (answer.code == 0) {
                EXPECT_EQ(latest->box_tid, quality + 1) << "a raised chest is in the record before the answer";
                ++raised;
            }
            quality = latest->box_tid;
        }
        if (SC_GUILD_OPEN_BOX answer; frame.id == SC_GUILD_OPEN_BOX::ID && ZV::decode(frame.body, answer)) {
            ASSERT_TRUE(latest);
            EXPECT_EQ(answer.code, 0);
            EXPECT_EQ(latest->box_list.size(), 1U) << "the dug chest is in the record before the answer";
            dug = true;
        }
    }
    EXPECT_GT(raised, 0);
    EXPECT_TRUE(dug);
}

TEST_F(GuildRefusals, OneWithoutAGuildPaysNothingForTheChestsSteps) {
    RawPlayer outsider(server, "无帮散客");
    outsider.gm("gold 1000");
    const int freeRefreshes = lastRecord(outsider).left_free_refresh_times;
    for (int refresh = 0; refresh <= dev::GuildDigs::FREE_REFRESHES; ++refresh) outsider.send(CS_REFRESH_BOX{});
    outsider.send(CS_CLEAR_OPEN_BOX_CD{});
    outsider.send(CS_CLEAR_BOX_CD{});
    EXPECT_TRUE(outsider.received<SC_REFRESH_BOX>().empty());
    EXPECT_EQ(lastRecord(outsider).left_free_refresh_times, freeRefreshes);
    EXPECT_EQ(outsider.gold(), 1000);
}

}  // namespace
