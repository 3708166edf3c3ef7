// The guild's own days: its boss fed, summoned onto the home and fought, and its bonfire lit; its companions' war on
// a Saturday, from the sign-up through the reports to the lucky draw; its welfare and a chest dug with a mate's help;
// an absent master impeached; a member raised and handed the guild by its master; its bulletin and name, which the
// master changes; a member who leaves for another guild, whose master takes him in; and the guild's daily loop.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/Guilds.h"
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "protocol/ChatProtocol.h"
#include "protocol/GuildProtocol.h"
#include "texts/common.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/model/constData/GuildDefine.h"
#include "zelgame/guild/model/topics/GuildDigChest.h"
#include "zelgame/guild/model/vo/GuildMemberVo.h"
#include "zelgame/guild/model/vo/GuildVo.h"
#include "zelgame/guild/view/dig/GuildDigChestPopups.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petGuildWar/model/PetGuildWarModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/task/model/TaskRecords.h"

namespace {

/// The guild boss's states of the day.
constexpr int GUILD_BOSS_OUT = 1;
constexpr int GUILD_BOSS_OVER = 2;
/// The ranks of a guild's master, its elite and its plain members.
constexpr int GUILD_MASTER = 1;
constexpr int GUILD_ELITE = 4;
constexpr int GUILD_MEMBER = 5;
/// The impeachment's state once the vote has put the master out.
constexpr int IMPEACHED = 2;
/// A dug chest's state once its pay is taken.
constexpr int CLAIMED_CHEST = 2;
/// Guild tokens a member may give in a day, and what each adds to the fund.
constexpr std::int64_t TOKENS_A_DAY = 10;
constexpr std::int64_t FUND_A_TOKEN = 50;
/// The ground before the place on the guild's home where the boss is summoned.
constexpr engine::Vec2 BEFORE_THE_GUILD_BOSS{860, 760};

GuildModel& myGuild() {
    return GuildController::getModel();
}

int guildBossState() {
    return myGuild().guildBossInfo ? myGuild().guildBossInfo->summon_state : -1;
}

/// The guild's loop of the day, offered or taken; nothing while there is none.
Ptr<const TaskRecord> guildLoop() {
    const TaskModel& tasks = TaskController::getModel();
    const int id = tasks.getGuildTaskID();
    return id == 0 ? nullptr : tasks.getAcceptTask(id);
}

PetGuildWarModel& petWar() {
    return PetGuildWarController::getModel();
}

class PlayThroughTheGuild : public PlayThrough {
protected:
    /// Taps the member's row of the members' list, whose order follows the ranks.
    void tapMember(const std::string& playerId) {
        const auto& members = myGuild().getMemberList();
        const auto member = std::ranges::find(members, playerId, &GuildMemberVo::playerId);
        ensure(member != members.end(), fmt::format("the guild has no member {}", playerId));
        click(fmt::format("lvGuild/{}", member - members.begin()));
    }
    void leaveFromTheMembersList() {
        tapHud("btnGuild");
        waitFor("GuildView");
        tapTab("GuildMemberView");
        click("btn_quitguild");
        clickIfReachable("btn_sure");
        awaitThat("the leave", [] { return !myGuild().getHasGuild(); });
        backToHud();
    }
};

}  // namespace

TEST_F(PlayThrough, TheGuildBossIsFedSummonedOnTheHomeInTheEveningAndFoughtToItsFallAndTheBonfireLit) {
    gm("level 30");
    // The master of a guild founded before, with the boss's food that the members have gathered, and copper.
    gm("guildjoin 1 1");
    gm("bossfood 25");
    gm("copper 100000");
    awaitThat("the guild", [] { return myGuild().getHasGuild(); });
    playWhatComes();
    tapHud("btnGuild");
    waitFor("GuildView");
    click("btn_guildpet");
    waitFor("GuildBossView");
    awaitThat("the boss's panel", [] { return myGuild().guildBossInfo.has_value(); });
    click("btnFeed");
    awaitThat("the feed", [] { return myGuild().guildBossInfo->cur_exp > 0; });
    backToHud();

    // In the evening the hall's row leads to the boss, whose window takes the master onto the home.
    gm("clockto 19 31");
    advance(1s);
    putNoticesAside();
    goFromHall(PlayHallDefine::ActivityIdList::GuildBoss);
    waitFor("GuildBossView");
    click("wtGoToGuildLand");
    awaitThat("the guild's home", [this] { return MapTypeUtil::isInGuildHome() && isInGame(); });
    waitFor("GuildBossTask");
    backToHud();
    click("btnCallBoss");
    waitFor("GuildBossView");
    click("btnNormalCall");
    awaitThat("the summon", [] { return guildBossState() == GUILD_BOSS_OUT; });
    click("wtChallenge");
    awaitThat("the boss's health", [] { return myGuild().getBossTid() != 0; });
    backToHud();
    // The home's gate is a safe ground: the player walks out before the boss, whose head on the trace sets on it.
    walkTo(BEFORE_THE_GUILD_BOSS);
    click("imgBossHead");
    awaitFight("the boss's fall", [] { return guildBossState() == GUILD_BOSS_OVER; }, 900);
    backToHud();
    // The evening's bonfire, from the trace's other tab, for copper.
    click("btnBonfire");
    click("btnWine");
    click("btn_sure");
    awaitThat("the bonfire's experience", [] { return myGuild().fireTimes == 1 && myGuild().totalExpFromFire > 0; });
    click("btnQuit");
    awaitThat("the way off the home", [this] { return !MapTypeUtil::isInGuildHome() && isInGame(); });
    backToHud();
}

TEST_F(PlayThrough, TheGuildsCompanionsSignUpForTheSaturdayWarWatchAReportAndSpinTheDraw) {
    gm("level 50");
    // A member of a guild joined before, with companions for its war's formation.
    gm("guildjoin 1 5");
    for (const char* pet : {"pet 101", "pet 104"}) gm(pet);
    awaitThat("the war's formation",
              [] { return PetModel::get().getFormationPetCount(PetConst::FormationType::GuildWar) == 2; });
    // A Saturday evening, before the war's sign-up closes.
    gm("clockto 2027 1 2 19 56");
    awaitThat("the sign-up", [] { return petWar().getState() == PetGuildWarConst::State::Sign; });
    advance(1s);
    putNoticesAside();
    backToHud();
    goToBattlefield(PlayHallDefine::ActivityIdList::PetGuildWar);
    waitFor("PetGuildWarSignUpView");
    click("btnSignUp");
    awaitThat("the signature", [] { return petWar().getSignState(); });
    backToHud();

    gm("clockto 2027 1 2 20 30");
    awaitThat("the war", [] { return petWar().getState() == PetGuildWarConst::State::Ing; });
    advance(1s);
    putNoticesAside();
    goToBattlefield(PlayHallDefine::ActivityIdList::PetGuildWar);
    waitFor("PetGuildWarReportView");
    awaitThat("the reports", [] { return !petWar().getAllReport().empty(); });
    click("gdReport/0/btnReplay");
    awaitThat("the replay", [this] { return isVisible("btnSkip"); });
    click("btnSkip");
    waitFor("PetFightReportEndView");
    step();
    click("wt1");
    awaitThat("the replay's end", [] { return !game().ui().isOpened("PetFightView"); });
    backToHud();

    gm("clockto 2027 1 2 21 1");
    waitFor("PetGuildWarLuckyView");
    awaitThat("the draw's result", [this] { return isVisible("imgResult"); });
    backToHud();
}

TEST_F(PlayThrough, AMemberTakesTheGuildsWelfareAndDigsAChestThatABotHelpsOpen) {
    gm("level 30");
    // A member of a guild joined before, in the dig's hours.
    gm("guildjoin 1 5");
    gm("clockto 12 0");
    awaitThat("the guild", [] { return myGuild().getHasGuild(); });
    advance(3s);
    putNoticesAside();
    backToHud();
    tapHud("btnGuild");
    waitFor("GuildView");
    click("btn_guildgift");
    waitFor("GuildWelfareView");
    click("btn_getORclose");
    awaitThat("the welfare", [] { return myGuild().getIsGetedWelfare(); });
    backToHud();

    tapHud("btnGuild");
    waitFor("GuildView");
    click("btn_guilddig");
    waitFor("GuildDigChestView");
    awaitThat("the dig's state",
              [] { return myGuild().guildPlayerBox && myGuild().guildPlayerBox->info.can_open == 1; });
    click("wtLeftBottom/btnGetChest");
    // A dig below the best quality is asked about.
    clickIfReachable("btn_sure");
    awaitThat("the chest", [] { return myGuild().getMyGuildBoxList().size() == 1; });
    click("lvChests/0/btnGetHelp");
    awaitThat("a mate's help", [] { return myGuild().getMyGuildBoxList().front().hasBeenHelped; });
    // What the best chest may hold, and what this one holds for its owner and for the mate who helped.
    click("wtBestPreview");
    waitFor("GuildDigChestTipsView");
    EXPECT_TRUE(isVisible("randAwards/0"));
    const auto closePreview = [this] {
        click(view<GuildDigChestTipsView>().getRootWidget()->getChild("btn_close"));
        advance(0.3s);
    };
    closePreview();
    click("lvChests/0/boxIcon");
    waitFor("GuildDigChestTipsView");
    EXPECT_TRUE(isVisible("wtChestReward"));
    EXPECT_TRUE(isVisible("wtHelpReward"));
    closePreview();
    // The chest opens an hour after the dig, on the server's clock; its row turns collectable by its own countdown.
    gm("clock 60");
    awaitThat("the open chest", [this] { return isVisible("lvChests/0/btnGetChest"); });
    click("lvChests/0/btnGetChest");
    awaitThat("the chest's pay",
              [] { return myGuild().getMyGuildBoxList().front().record.award_state == CLAIMED_CHEST; });
    backToHud();
}

TEST_F(PlayThroughTheGuild, AMemberBrowsesEveryGuildFromTheFramesListTabWithHisOwnMarked) {
    gm("level 30");
    // A member of a guild joined before, among the server's thirty.
    gm("guildjoin 2 5");
    awaitThat("the guild", [] { return myGuild().getHasGuild() && myGuild().masterId != "0"; });
    playWhatComes();
    tapHud("btnGuild");
    waitFor("GuildView");
    tapTab("GuildListView");
    awaitThat("the first page", [] { return myGuild().getGuildList().size() == GuildDefine::GUILD_LIST_PAGENUM; });
    const auto& guilds = myGuild().getGuildList();
    const auto own = std::ranges::find(guilds, myGuild().guildId, &GuildVo::id);
    ASSERT_NE(own, guilds.end());
    const std::string row = fmt::format("lvGuild/{}", own - guilds.begin());
    EXPECT_TRUE(isVisible(row + "/imgOurGuild"));
    EXPECT_FALSE(isVisible(row + "/StatePicturebox_rank")) << "the mark stands in the rank's place";
    // Swiping down the list brings the next page.
    const engine::Rect list = findWidget("lvGuild")->getDerivedRect();
    const float middle = list.x + list.width / 2;
    for (int swipe = 0; swipe < 3; ++swipe) drag({middle, list.y + 20}, {middle, list.y + list.height - 20});
    awaitThat("the second page", [] { return myGuild().getGuildList().size() > GuildDefine::GUILD_LIST_PAGENUM; });
    EXPECT_EQ(myGuild().curGuildListPage, 2);
    backToHud();
}

TEST_F(PlayThroughTheGuild, InAGuildWhoseMasterIsLongAwayAMemberImpeachesThemFromTheMembersListAndThenLeaves) {
    gm("level 30");
    // A member of a guild joined before, whose master has not come for weeks, with the vote's bound gold.
    gm("guildjoin 5 5");
    gm("bindgold 500");
    awaitThat("the guild", [] { return myGuild().getHasGuild() && myGuild().masterId != "0"; });
    playWhatComes();
    tapHud("btnGuild");
    waitFor("GuildView");
    tapTab("GuildMemberView");
    click("btn_banmaster");
    waitFor("GuildKickMasterView");
    click("startKick/btn_sure");
    awaitThat("the impeachment", [] { return myGuild().kickState == IMPEACHED; });
    EXPECT_EQ(myGuild().kickThId, MainPlayData::get().getPlayerId());
    backToHud();
    leaveFromTheMembersList();
}

TEST_F(PlayThroughTheGuild, TheMasterRaisesAMemberFromTheMembersListAndHandsTheGuildOverToThem) {
    gm("level 30");
    // The master of a guild founded before, with its members.
    gm("guildjoin 1 1");
    awaitThat("the members", [] { return myGuild().getMemberList().size() > 1; });
    playWhatComes();
    tapHud("btnGuild");
    waitFor("GuildView");
    tapTab("GuildMemberView");
    const auto& members = myGuild().getMemberList();
    // A plain member: the elders' seats are taken.
    const auto mate =
        std::ranges::find_if(members, [](const GuildMemberVo& member) { return member.guildJob == GUILD_MEMBER; });
    ASSERT_NE(mate, members.end());
    const std::string mateId = mate->playerId;
    tapMember(mateId);
    tapPlayerMenu(lang(text::MenuGuildPosition));
    waitFor("ChangeGuildDutyView");
    click("eliteItem");
    click("btn_appoint");
    awaitThat("the new rank", [&mateId] { return myGuild().getMemberInfoById(mateId)->guildJob == GUILD_ELITE; });
    backToHud();

    tapHud("btnGuild");
    waitFor("GuildView");
    tapTab("GuildMemberView");
    tapMember(mateId);
    tapPlayerMenu(lang(text::MenuDemise));
    waitFor("TipDialogView");
    click("btn_sure");
    awaitThat("the hand-over", [&mateId] { return myGuild().masterId == mateId; });
    EXPECT_NE(myGuild().getMyGuildJobId(), GUILD_MASTER);
    backToHud();
}

TEST_F(PlayThrough, TheMasterWritesTheGuildsBulletinAndRenamesItWhichAMemberSees) {
    constexpr std::string_view BULLETIN = "今晚八点守护女神，准时集合";
    constexpr std::string_view NEW_NAME = "长风阁";
    gm("level 50");
    gm("gold 2000");
    RawPlayer member(server, "member");
    member.gm("guildjoin 1 5");
    gm("guildjoin 1 1");
    awaitThat("the guild", [] { return myGuild().getHasGuild(); });
    playWhatComes();

    tapHud("btnGuild");
    waitFor("GuildJoinView");
    click("btn_editnotice");
    type("editbox/edContent", BULLETIN);
    click("editbox/popupbo");
    awaitThat("the bulletin", [this, BULLETIN] { return textOf("Notice/content") == BULLETIN; });

    // Renaming a guild of its level costs gold.
    const std::int64_t gold = MainPlayData::get().gold;
    click("btn_editguildname");
    type("editboxChangeName/edContent", NEW_NAME);
    click("editboxChangeName/popupbo");
    awaitThat("the new name", [NEW_NAME] { return myGuild().getMyGuildName() == NEW_NAME; });
    EXPECT_LT(MainPlayData::get().gold, gold);
    EXPECT_EQ(textOf("topGuildName"), NEW_NAME);
    EXPECT_FALSE(isVisible("editboxChangeName")) << "the rename's panel closes once it is done";
    const auto told = member.received<SC_GUILD_INFO>();
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back().name, NEW_NAME) << "the member is told";
    EXPECT_EQ(told.back().bulletin, BULLETIN);
    backToHud();
}

TEST_F(PlayThroughTheGuild, AMemberLeavesHisGuildAsksAnotherGuildsMasterInPrivateIsTakenInAndGivesHisTokensThere) {
    constexpr std::string_view ASKED = "贵帮还收人吗";
    gm("level 30");
    gm("guildjoin 5 5");
    awaitThat("the guild", [] { return myGuild().getHasGuild(); });
    RawPlayer master(server, "chief");
    // The master of a guild with room.
    master.gm("guildjoin 3 1");
    playWhatComes();

    ASSERT_TRUE(guildLoop()) << "a member's loop of the day";
    leaveFromTheMembersList();
    EXPECT_FALSE(guildLoop()) << "it goes with the guild";

    // The guilds' list picks out the other master's guild, and his name there opens a private chat with him.
    const std::string wanted = server.topic<dev::Guilds>().store().guildOf(master.id())->record.id;
    tapHud("btnGuild");
    waitFor("GuildNotJoinView");
    const auto& guilds = myGuild().getGuildList();
    awaitThat("the guilds' list", [&] { return std::ranges::find(guilds, wanted, &GuildVo::id) != guilds.end(); });
    const auto place = std::ranges::find(guilds, wanted, &GuildVo::id) - guilds.begin();
    click(fmt::format("lvGuild/{}", place));
    EXPECT_EQ(textOf("guildName"), myGuild().getGuildById(wanted)->name);
    click("btn_callmaster");
    waitFor("FriendContentView");
    awaitThat("the chat with the master", [this] { return isVisible("inputText"); });
    type("inputText", std::string(ASKED));
    click("send");
    awaitThat("the question at the master's end", [&] {
        const auto lines = master.received<SC_CHAT>();
        return std::ranges::any_of(lines, [&](const SC_CHAT& line) { return line.message.content == ASKED; });
    });
    backToHud();

    // The application waits, marked on the guild's row, until the master agrees to it.
    tapHud("btnGuild");
    waitFor("GuildNotJoinView");
    awaitThat("the guilds' list", [&] { return std::ranges::find(guilds, wanted, &GuildVo::id) != guilds.end(); });
    click(fmt::format("lvGuild/{}", std::ranges::find(guilds, wanted, &GuildVo::id) - guilds.begin()));
    click("btn_applyguild");
    awaitThat("the application", [&] { return myGuild().hasAppliedTo(wanted); });
    awaitThat("the applied mark", [this] { return textOf("btn_applyguild/detail") == lang(text::Applied); });
    EXPECT_FALSE(myGuild().getHasGuild()) << "a master who is about decides himself";
    master.send(CS_AGREE_GUILD_APPLY{.player_ids = {MainPlayData::get().getPlayerId()}});
    awaitThat("the new guild", [&] { return myGuild().getHasGuild() && myGuild().guildId == wanted; });
    awaitThat("the new guild's loop", [] { return static_cast<bool>(guildLoop()); });
    backToHud();
    tapHud("btnGuild");
    waitFor("GuildView");
    EXPECT_EQ(myGuild().getMemberInfoById(master.id())->guildJob, GUILD_MASTER);

    // The day's allowance of tokens is his, not his old guild's: he gives them in the new one.
    gm("guildtoken 20");
    click("btn_donate");
    waitFor("GuildDonateView");
    const std::int64_t fund = myGuild().getMyGuildInfo().fund;
    click("guildToken/btn_add100");
    click("btn_donate");
    awaitThat("the tokens given",
              [&] { return myGuild().getMyGuildInfo().fund == fund + TOKENS_A_DAY * FUND_A_TOKEN; });
    backToHud();
}

// As after `all`: a member of another guild made master of a guild of his own lists its members alone, not those of
// the guild he was taken from, and takes in an applicant while it has room.
TEST_F(PlayThroughTheGuild, AMemberMadeMasterOfAGuildOfHisOwnListsItsMembersAloneAndTakesInAnApplicant) {
    gm("level 60");
    gm("guildjoin 1 5");
    awaitThat("the first guild's members", [] { return myGuild().getMemberCount() > 1; });
    gm("guildmaster");
    awaitThat("his own guild", [] { return myGuild().getMyGuildJobId() == GUILD_MASTER; });
    const auto own = [this] { return server.topic<dev::Guilds>().store().guildOf(MainPlayData::get().getPlayerId()); };
    const auto listsItsMembersAlone = [&] {
        const auto& members = own()->members;
        return myGuild().getMemberCount() == static_cast<int>(members.size()) &&
               std::ranges::all_of(members, [](const GuildMemberRecord& member) {
                   return static_cast<bool>(myGuild().getMemberInfoById(member.player_id));
               });
    };
    awaitThat("the list of his own guild", listsItsMembersAlone);
    playWhatComes();

    RawPlayer applicant(server, "applicant");
    applicant.send(CS_APPLY_GUILD{.guild_id = own()->record.id});
    takeIntoGuild(applicant.id());
    EXPECT_TRUE(static_cast<bool>(own()->member(applicant.id())));
    EXPECT_TRUE(listsItsMembersAlone());
}

// As after a second player's `all`: a member whom the game master makes master of a guild of his own goes from the
// list of the guild that he was in, before his fellow's eyes; and a master whom it takes into another guild leaves his
// seat to the highest rank left.
TEST_F(PlayThroughTheGuild, OneWhomTheGameMasterMovesToAnotherGuildGoesFromHisFellowsListAndAMasterLeavesHisSeat) {
    gm("level 60");
    gm("guildmaster");
    awaitThat("his own guild", [] { return myGuild().getMyGuildJobId() == GUILD_MASTER; });
    playWhatComes();
    auto& guilds = server.topic<dev::Guilds>().store();
    const std::string ownId = guilds.guildOf(MainPlayData::get().getPlayerId())->record.id;
    RawPlayer other(server, "other");
    other.send(CS_APPLY_GUILD{.guild_id = ownId});
    takeIntoGuild(other.id());
    backToHud();
    tapHud("btnGuild");
    waitFor("GuildView");
    tapTab("GuildMemberView");
    awaitThat("the new member in the list", [&] { return static_cast<bool>(myGuild().getMemberInfoById(other.id())); });

    other.gm("guildmaster");
    awaitThat("the member gone from the list", [&] { return !myGuild().getMemberInfoById(other.id()); });
    EXPECT_EQ(myGuild().getMemberCount(), static_cast<int>(guilds.find(ownId)->members.size()));
    backToHud();

    const auto deputy =
        std::ranges::find(guilds.find(ownId)->members, dev::GuildRules::DEPUTY, &GuildMemberRecord::guild_job);
    ensure(deputy != guilds.find(ownId)->members.end(), "the guild's deputy");
    const std::string deputyId = deputy->player_id;
    gm("guildjoin 1 5");
    awaitThat("the first sample guild", [] { return myGuild().getMyGuildJobId() == GUILD_MEMBER; });
    const auto left = guilds.find(ownId);
    ensure(static_cast<bool>(left), "the guild that he left");
    ASSERT_TRUE(static_cast<bool>(left->master())) << "the guild that he left has no master";
    EXPECT_EQ(left->master()->player_id, deputyId);
}

TEST_F(PlayThroughTheGuild, TwoPlayersWhoEachFoundAGuildOfTheirOwnFindNoMemberOfTheOnesGuildInTheOthers) {
    RawPlayer other(server, "other");
    other.gm("guildmaster");
    gm("level 60");
    gm("guildmaster");
    awaitThat("his own guild", [] { return myGuild().getMyGuildJobId() == GUILD_MASTER; });
    playWhatComes();
    auto& guilds = server.topic<dev::Guilds>().store();
    const auto others = guilds.guildOf(other.id());
    ensure(static_cast<bool>(others), "the other player's guild");
    awaitThat("the members' list",
              [&] { return myGuild().getMemberCount() == static_cast<int>(others->members.size()); });

    tapHud("btnGuild");
    waitFor("GuildView");
    tapTab("GuildMemberView");
    for (const GuildMemberVo& member : myGuild().getMemberList()) {
        if (member.playerId == MainPlayData::get().getPlayerId()) continue;
        EXPECT_FALSE(std::ranges::any_of(
            others->members, [&](const GuildMemberRecord& theirs) { return theirs.player_name == member.playerName; }))
            << member.playerName << " stands in both guilds' lists";
    }
}

TEST_F(PlayThroughTheGuild, TheGuildsDailyLoopIsTakenFromTheHallEndsWithItsDayAndIsFinishedForGoldOnceADay) {
    gm("level 40");
    gm("gold 5000");
    // Joining a guild brings its loop of the day.
    gm("guildjoin 1 5");
    awaitThat("the guild's loop", [] { return static_cast<bool>(guildLoop()); });
    playWhatComes();

    goFromHall(PlayHallDefine::ActivityIdList::MeiRiRenWu);
    waitFor("DailyTaskView");
    EXPECT_EQ(textOf("pgv1/0/btnOk"), "接取");
    click("pgv1/0/btnOk");
    awaitThat("the first ring", [] { return guildLoop() && !TaskRecords::isOffered(*guildLoop()); });
    EXPECT_EQ(guildLoop()->cycle, 1);
    // Its go leads to the ring's monsters, which the automatic fight takes on.
    EXPECT_EQ(textOf("pgv1/0/btnOk"), "前往");
    click("pgv1/0/btnOk");
    awaitFight("the ring's kills", [] { return TaskRecords::isDone(*guildLoop()); });
    backToHud();
    goFromHall(PlayHallDefine::ActivityIdList::MeiRiRenWu);
    waitFor("DailyTaskView");
    EXPECT_EQ(textOf("pgv1/0/btnOk"), "提交");
    click("pgv1/0/btnOk");
    awaitThat("the second ring", [] { return guildLoop() && guildLoop()->cycle == 2; });

    // What is left of it ends with the day: the next day's loop begins again at its first ring.
    gm("clockto 8 0");
    awaitThat("the next day's loop", [] { return guildLoop() && TaskRecords::isOffered(*guildLoop()); });
    EXPECT_EQ(guildLoop()->cycle, 1);
    awaitThat("the window's offer", [this] { return textOf("pgv1/0/btnOk") == "接取"; });
    click("pgv1/0/btnOk");
    awaitThat("its first ring", [] { return guildLoop() && !TaskRecords::isOffered(*guildLoop()); });

    // The rings left are finished at once for gold.
    const std::int64_t gold = MainPlayData::get().gold;
    click("pgv1/0/btnQuickFinish");
    click("btn_sure");
    awaitThat("the loop's end", [] { return !guildLoop(); });
    EXPECT_LT(MainPlayData::get().gold, gold);
    awaitThat("the day's end of the loop", [this] { return textOf("pgv1/0/finishtxt") == "今日已全部完成"; });
    backToHud();

    // Coming back the same day brings no second loop; the next day brings one.
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    EXPECT_FALSE(guildLoop());
    gm("clockto 8 0");
    awaitThat("the next day's loop", [] { return guildLoop() && TaskRecords::isOffered(*guildLoop()); });

    // One still offered is finished at once as well, all its rings from the first.
    const std::int64_t cost = TaskRecords::finishAllCost(*guildLoop());
    ASSERT_EQ(TaskRecords::remainingRings(*guildLoop()), guildLoop()->total_cycle);
    const std::int64_t goldBefore = MainPlayData::get().gold;
    goFromHall(PlayHallDefine::ActivityIdList::MeiRiRenWu);
    waitFor("DailyTaskView");
    click("pgv1/0/btnQuickFinish");
    click("btn_sure");
    awaitThat("the offered loop's end", [] { return !guildLoop(); });
    EXPECT_EQ(goldBefore - MainPlayData::get().gold, cost);
}
