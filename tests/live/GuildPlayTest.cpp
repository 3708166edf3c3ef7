/*
 * Plays the guild's flows end to end on a development server. The fixture's game client clicks
 * windows or calls the controller, and since its messages take time, the tests wait until its
 * model shows the outcome. Further players are bare wire clients that hand frames straight to the
 * same server and read the answers at once, with no wait between. Server state is also read
 * directly from the guild store, to compare it with what the client was told. The rule table near
 * the end calls the rank rules alone, without a server.
 */
#include <algorithm>

#include "common/TimeZone.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/World.h"
#include "devserver/web/WebApi.h"
#include "live/support/Playing.h"
#include "live/support/WorldNames.h"
#include "protocol/AccountProtocol.h"
#include "protocol/GuildProtocol.h"
#include "protocol/SysProtocol.h"
#include "support/RowLook.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/guild/view/GuildNotJoinView.h"
#include "zelgame/guild/view/GuildView.h"
#include "zelgame/guild/view/donate/GuildDonateView.h"

namespace {

using namespace std::chrono_literals;

/// Another player's client, speaking the wire to the same server.
class SecondClient {
public:
    // The session must be open before the first send, which dereferences it, and the account logs
    // in before it creates its character. The callback is set up in the body, when the reader and
    // the frame map already exist, so bytes that come during the opening have somewhere to go.
    SecondClient(dev::Server& server, const std::string& account) : _server(server) {
        _session = server.open({[this](std::string bytes) { _reader.append(bytes); }, [] {}});
        send(CS_ACCOUNT_LOGIN{.server_id = dev::SERVER_ID, .account = account});
        send(CS_CREATE_PLAYER{.name = worldNameFor(server, account), .sex = GameConsts::SEX_MAN});
    }

    // The session is held weakly and may have gone already, so it is closed only if it is still
    // there. The members outlive this body, so bytes sent during the closing still reach a living
    // reader.
    ~SecondClient() {
        if (_session) _server.close(*_session);
    }
    // The server's callback holds this object's address: a copy would receive nothing of its own,
    // and both would close the same session.
    SecondClient(const SecondClient&) = delete;
    SecondClient& operator=(const SecondClient&) = delete;

    // Calls the server directly instead of going through a socket, which is why the tests may read
    // the answer right after sending.
    template <class Packet>
    void send(const Packet& packet) {
        _server.receive(*_session, ZV::encodeFrame(Packet::ID, ZV::encode(packet)));
    }
    /// What has come of a kind since the last call.
    template <class Packet>
    std::vector<Packet> received() {
        // Every waiting frame is filed first, then the asked kind alone is taken out; other kinds
        // stay for a later call. Calling this and ignoring the result therefore clears a kind
        // before the step under test.
        drain();
        std::vector<Packet> packets;
        for (const ZV::Frame& frame : std::exchange(_frames[Packet::ID], {})) {
            Packet packet;
            // A frame that does not decode as the packet is dropped, so it shows up as a missing
            // answer.
            if (ZV::decode(frame.body, packet)) packets.push_back(packet);
        }
        return packets;
    }
    // Needs a session that is still open and whose character has been made.
    const std::string& id() { return _session->character->id(); }

private:
    // Frames of one kind keep their order of arrival, so back() of what received() returns is the
    // latest.
    void drain() {
        while (const auto frame = _reader.next()) _frames[frame->id].push_back(*frame);
    }

    dev::Server& _server;
    Weak<dev::Session> _session;
    ZV::FrameReader _reader;
    // Frames wait undecoded under their packet id, since the type to decode into is known only
    // when a test asks for it.
    std::map<int, std::vector<ZV::Frame>> _frames;
};

class GuildPlay : public AgainstServer {
protected:
    // The bots are needed as well as the players: the tests below wait for applications from them
    // and look for one without a guild to invite.
    GuildPlay() : AgainstServer(Link::Sockets, {.bots = 6}) {}

    // What the client has been told, which trails the server until messages have passed; store()
    // is the server's own state and needs no wait.
    GuildModel& model() { return GuildController::getModel(); }
    dev::GuildStore& store() { return server.topic<dev::Guilds>().store(); }
    // The window that opens depends on the player: the one for joining when he has no guild, the
    // guild's own when he has.
    void openGuild() {
        GuildController::get().openEnter();
        advance(0.5s);
    }
    /// From the window for joining one, at the level and with the gold that it asks.
    void foundGuild(const std::string& name) {
        gm("level 30");
        gm("gold 1000");
        openGuild();
        click("btn_createguild");
        type("Editbox_inputbox", name);
        // Returns right after the press, before the answer has come, so callers wait for the name
        // or the rank in the model.
        click("btn_create");
    }
};

TEST_F(GuildPlay, APlayerAppliesToAGuildWhoseBotMasterAcceptsAndSeesItsWindow) {
    gm("level 30");
    openGuild();
    ASSERT_TRUE(game().ui().isOpened<GuildNotJoinView>());
    advanceUntil([this] { return !model().getGuildList().empty(); });
    EXPECT_EQ(model().maxGuildListPage, 2) << "thirty sample guilds";
    click("btn_quickjoin");
    advanceUntil([this] { return model().getHasGuild(); });
    advanceUntil([] { return game().ui().isOpened<GuildView>(); });
    EXPECT_FALSE(game().ui().isOpened<GuildNotJoinView>());
    // The rank is awaited apart from getHasGuild(), so the test does not depend on both reaching
    // the model together.
    advanceUntil([this] { return model().getMyGuildJobId() == dev::GuildRules::MEMBER; });
    EXPECT_NE(model().getMyGuildName(), "");
    EXPECT_TRUE(server.topic<dev::Guilds>().isInGuild(MainPlayData::get().getPlayerId()));
}

TEST_F(GuildPlay, AMasterFoundsAGuildTakesASecondPlayerAndHandsItOver) {
    foundGuild("风雷堂");
    advanceUntil([this] { return model().getMyGuildJobId() == dev::GuildRules::MASTER; });
    advanceUntil([this] { return model().getMyGuildName() == "风雷堂"; });
    advanceUntil([this] { return !model().applyMyGuildList.empty(); });
    EXPECT_FALSE(server.playerOf(model().applyMyGuildList.front().playerId)) << "bots apply to a player's guild";
    // The list is emptied so that the next wait for a non-empty one can stand for the second
    // player's application.
    GuildController::get().sendRefuseGuildApply({model().applyMyGuildList.front().playerId});
    advanceUntil([this] { return model().applyMyGuildList.empty(); });

    SecondClient second(server, "second");
    second.send(CS_GM_COMMAND{"level 30"});
    // Set before he applies, because the application itself is checked for his VIP level.
    second.send(CS_GM_COMMAND{"vip 3"});
    const std::string guildId = model().guildId;
    second.send(CS_APPLY_GUILD{.guild_id = guildId});
    advanceUntil([this] { return !model().applyMyGuildList.empty(); });
    EXPECT_EQ(model().applyMyGuildList.front().playerVip, 3) << "the application shows the applicant's VIP";
    GuildController::get().sendAgreeGuildApply({second.id()});
    // The lookup gives nothing until the row has arrived; once this wait ends, the lines below may
    // dereference it.
    advanceUntil([this, &second] { return static_cast<bool>(model().getMemberInfoById(second.id())); });
    EXPECT_EQ(model().getMemberInfoById(second.id())->playerVipLv, 3) << "and so does his row";
    EXPECT_FALSE(second.received<SC_PLAYER_GUILD>().empty());
    // The member rises, and the master's list follows him.
    second.send(CS_GM_COMMAND{"level 55"});
    advanceUntil([this, &second] { return model().getMemberInfoById(second.id())->getLevel() == 55; });
    // So does a fight gained at the same level.
    const std::int64_t fightAt55 = model().getMemberInfoById(second.id())->playerFight;
    // The fight was noted after level 55 had shown in the row, so the rise awaited here is put
    // down to the strengthening and not to the level.
    second.send(CS_GM_COMMAND{"strengthall 9"});
    advanceUntil(
        [this, &second, fightAt55] { return model().getMemberInfoById(second.id())->playerFight > fightAt55; });

    SecondClient third(server, "third");
    third.send(CS_GM_COMMAND{"level 30"});
    GuildController::get().sendGuildInvite(third.id());
    // The invitation leaves through the game client, so time must pass before the third player can
    // find it, unlike answers to his own packets.
    advance(0.5s);
    const auto invitations = third.received<SC_GUILD_INVITE>();
    // Stops the test here when none came, since the next line reads the first element.
    ASSERT_EQ(invitations.size(), 1U);
    third.send(CS_AGREE_GUILD_INVITE{.guild_id = invitations[0].guild_id, .id = invitations[0].id});
    advanceUntil([this, &third] { return static_cast<bool>(model().getMemberInfoById(third.id())); });

    // A plain member's kick changes nothing.
    second.send(CS_KICK_MEMBER{.player_ids = {MainPlayData::get().getPlayerId()}});
    // No change is expected, so there is no condition to wait for; a fixed second gives a wrong
    // kick time to show.
    advance(1s);
    EXPECT_EQ(model().getMyGuildJobId(), dev::GuildRules::MASTER);

    GuildController::get().sendManageJob(second.id(), dev::GuildRules::ELDER);
    advanceUntil([this, &second] { return model().getMemberInfoById(second.id())->guildJob == 3; });
    // Handing over moves two things: the old master falls to plain member, and the guild's master
    // id becomes the second player's.
    GuildController::get().sendMasterDemise(second.id());
    advanceUntil([this] { return model().getMyGuildJobId() == dev::GuildRules::MEMBER; });
    EXPECT_EQ(model().masterId, second.id());
}

// Members whom the server plays, a bot invited off the map and an applicant taken in while away, show their name,
// face, level and fight power in the member list, as a player does.
TEST_F(GuildPlay, AnInvitedBotAndAnApplicantTakenInShowTheirLevelAndFight) {
    foundGuild("风雷堂");
    advanceUntil([this] { return model().getMyGuildName() == "风雷堂"; });

    const auto& bots = server.topic<dev::Bots>().all();
    // The bots are held weakly, so an entry is tested before its id is read. Picking one without a
    // guild matters because some may already belong to one.
    const auto free = std::ranges::find_if(
        bots, [this](const Weak<dev::Actor>& bot) { return bot && !store().guildOf(bot.get()->id); });
    ASSERT_NE(free, bots.end()) << "a bot of no guild";
    const std::string botId = free->get()->id;
    GuildController::get().sendGuildInvite(botId);
    advanceUntil([this, &botId] { return static_cast<bool>(model().getMemberInfoById(botId)); });

    advanceUntil([this] { return !model().applyMyGuildList.empty(); });
    // Id and name are copied before the agreement, which takes the entry off the list they are
    // read from.
    const std::string applicant = model().applyMyGuildList.front().playerId;
    const std::string applicantName = model().applyMyGuildList.front().playerName;
    GuildController::get().sendAgreeGuildApply({applicant});
    advanceUntil([this, &applicant] { return static_cast<bool>(model().getMemberInfoById(applicant)); });

    for (const std::string& id : {botId, applicant}) {
        SCOPED_TRACE(id);
        const auto member = model().getMemberInfoById(id);
        EXPECT_GT(member->playerLevel, 0);
        EXPECT_GT(member->playerFight, 0);
        // The member's menu shows his face.
        EXPECT_NE(member->playerAvatar, 0);
    }
    EXPECT_EQ(model().getMemberInfoById(applicant)->playerName, applicantName);
    // The name plate is checked in the record the world holds for the bot, not in the member list.
    const auto looks = server.topic<dev::World>().find(botId)->as<MapPlayerRecord>();
    EXPECT_EQ(looks->guild_name, "风雷堂") << "its name plate names the guild";
}

TEST_F(GuildPlay, TheDemoGuildsMembersAndApplicantsFightAsTheirLevelsDo) {
    gm("level 300");
    gm("guildmaster");
    advanceUntil([this] { return model().getHasGuild(); });
    const auto guild = store().guildOf(MainPlayData::get().getPlayerId());
    ASSERT_TRUE(guild);
    for (const auto& member : guild->members) {
        // The player is skipped: the level's figure is checked for the other members.
        if (member.player_id == MainPlayData::get().getPlayerId()) continue;
        EXPECT_EQ(member.player_fight, dev::Players::fightAtLevel(member.player_level)) << member.player_name;
    }
    // Without this an empty list would let the loop below pass having checked nothing.
    ASSERT_FALSE(guild->applies.empty());
    for (const auto& applicant : guild->applies) {
        EXPECT_EQ(applicant.player_fight, dev::Players::fightAtLevel(applicant.player_level)) << applicant.player_name;
    }
}

// The guilds that the console founds bear names of the world, each its own, not their masters' names.
TEST_F(GuildPlay, TheConsolesGuildsBearNamesOfTheWorldEachItsOwn) {
    gm("guildmaster");
    advanceUntil([this] { return model().getHasGuild(); });
    SecondClient other(server, "other");
    other.send(CS_GM_COMMAND{"guildmaster"});
    const auto own = store().guildOf(MainPlayData::get().getPlayerId());
    const auto theirs = store().guildOf(other.id());
    ASSERT_TRUE(own && theirs);
    EXPECT_NE(own->record.name, theirs->record.name);
    // The fragment means "'s guild", as in a name made from the master's.
    for (const std::string& name : {own->record.name, theirs->record.name})
        EXPECT_EQ(name.find("的帮派"), std::string::npos) << name;
    // The name has to be in the model before the window opens and its text is looked at.
    advanceUntil([this, &own] { return model().getMyGuildName() == own->record.name; });
    openGuild();
    advanceUntil([] { return game().ui().isOpened<GuildView>(); });
    EXPECT_TRUE(showsText(own->record.name));
}

// Eight hours east of Greenwich the server's midnight comes while it is still the same day at Greenwich.
TEST_F(GuildPlay, TheDailyWelfareComesBackAtTheServersMidnightInAnyTimeZone) {
    // In this POSIX notation the sign is reversed: -8 is eight hours ahead of Greenwich.
    const TimeZone zone("CST-8");
    SecondClient founder(server, "founder");
    for (const char* line : {"level 30", "gold 1000"}) founder.send(CS_GM_COMMAND{line});
    founder.send(CS_CREATE_GUILD{.name = "昼夜堂", .kind = 2});
    ASSERT_TRUE(store().guildOf(founder.id()));
    // At this offset 18:00 is 10:00 at Greenwich and the next midnight is 16:00 there on the same
    // date, so a day counted by Greenwich would not have turned.
    founder.send(CS_GM_COMMAND{"clockto 18 0"});

    founder.send(CS_GUILD_AWARD{});
    founder.send(CS_GUILD_AWARD{});
    // Both claims were sent before reading, so a count of one means the second got no award.
    // Reading also empties the kind, and the count after midnight starts from zero.
    EXPECT_EQ(founder.received<SC_GUILD_AWARD>().size(), 1U) << "once a day";
    founder.send(CS_GM_COMMAND{"newday"});
    founder.send(CS_GUILD_AWARD{});
    EXPECT_EQ(founder.received<SC_GUILD_AWARD>().size(), 1U) << "again after the server's midnight";
}

TEST_F(GuildPlay, InTheGuildOfAnAbsentMasterThePlayerImpeachesAndLeaves) {
    // The first number picks the sample guild, the second the rank, here a plain member.
    gm("guildjoin 5 5");
    // More than the 200 bound gold that the impeachment rule asks for.
    gm("bindgold 500");
    // The master id reads "0" until the guild's details have come, so having a guild is not enough
    // to go on.
    advanceUntil([this] { return model().getHasGuild() && model().masterId != "0"; });
    sendNetMsg(CS_GUILD_IMPEACH{});
    advanceUntil([this] { return model().kickState == 2; });
    EXPECT_EQ(model().kickThId, MainPlayData::get().getPlayerId());
    GuildController::get().sendQuitGuild();
    advanceUntil([this] { return !model().getHasGuild(); });
}

TEST_F(GuildPlay, EachRefusalSaysWhatWentWrongAndMembersSeeTheHeadCount) {
    SecondClient founder(server, "founder");
    // The guilds open to him at 26; founding one of the first kind asks 30.
    founder.send(CS_GM_COMMAND{"level 27"});
    // A refusal comes back either as a result code in the founding answer or as a text id in a
    // system error. An empty optional means that packet must not come at all.
    struct Refusal {
        const char* what;
        CS_CREATE_GUILD request;
        std::optional<int> code;
        std::optional<int> text;
    };
    const Refusal refusals[] = {
        {"an empty name", {.name = "", .kind = 1}, std::nullopt, 1464},
        {"a level below the founding level", {.name = "开山堂", .kind = 1}, std::nullopt, 30},
        {"a name of ten characters", {.name = "一二三四五六七八九十", .kind = 2}, 6, std::nullopt},
    };
    for (const Refusal& refusal : refusals) {
        founder.send(refusal.request);
        // Both kinds are read in every round, so nothing is left over to be taken for the next
        // case's answer.
        const auto answers = founder.received<SC_CREATE_GUILD>();
        const auto errors = founder.received<SC_SYS_ERROR>();
        EXPECT_EQ(answers.empty() ? std::nullopt : std::optional(answers.back().result), refusal.code) << refusal.what;
        EXPECT_EQ(errors.empty() ? std::nullopt : std::optional(errors.back().text_id), refusal.text) << refusal.what;
    }

    founder.send(CS_GM_COMMAND{"guildjoin 1 1"});
    founder.send(CS_GM_COMMAND{"guildlevel 3"});
    founder.send(CS_RENAME{.name = ""});
    founder.send(CS_CHANGE_GUILD_NOTICE{.bulletin = "收外挂"});
    EXPECT_EQ(founder.received<SC_RENAME>().back().result, 8) << "an empty name is too short";
    EXPECT_EQ(founder.received<SC_CHANGE_GUILD_NOTICE>().back().result, 1) << "a forbidden word";
    // Discards the counts sent so far, so that the check below sees just what the refused kick
    // caused.
    founder.received<SC_GUILD_KICK_MAX>();
    founder.send(CS_KICK_MEMBER{.player_ids = {"nobody"}});
    EXPECT_TRUE(founder.received<SC_GUILD_KICK_MAX>().empty()) << "a refused kick changes no count";

    SecondClient joiner(server, "joiner");
    joiner.send(CS_GM_COMMAND{"level 30"});
    // Gives the head count last sent since the previous reading, or -1 when none came, so a
    // missing update cannot pass for an unchanged number.
    const auto heads = [&founder] {
        const auto infos = founder.received<SC_GUILD_INFO>();
        return infos.empty() ? -1 : infos.back().member_num;
    };
    founder.received<SC_GUILD_INFO>();
    founder.send(CS_GUILD_INFO{});
    const int before = heads();
    // This id is that of the first sample guild, the one the founder was put in above.
    joiner.send(CS_APPLY_GUILD{.guild_id = std::to_string(dev::GuildStore::FIRST_ID + 1)});
    founder.send(CS_AGREE_GUILD_APPLY{.player_ids = {joiner.id()}});
    // The founder asks for nothing here, so the new count has to be sent to him unasked. Had the
    // first request gone unanswered, before would be -1 and this would expect 0, which a second -1
    // does not meet.
    EXPECT_EQ(heads(), before + 1) << "a member joins";
    joiner.send(CS_QUIT_GUILD{});
    EXPECT_EQ(heads(), before) << "a member leaves";
}

TEST(GuildRulesTable, EachRequestNeedsItsSendersRank) {
    using namespace dev::GuildRules;
    struct Case {
        const char* what;
        bool allowed;
        bool expected;
    };
    // The last number of mayAppoint is how many already hold the rank: two deputies leave no room
    // for a third, while three elites leave room for a fourth. That of mayKick is the kicks left.
    // An impeachment is tried at its exact bounds, 200 bound gold and the full time away, and then
    // one short of each.
    const Case cases[] = {
        {"an elder appoints an elite", mayAppoint(ELDER, MEMBER, ELITE, 0), true},
        {"an elder appoints an elder", mayAppoint(ELDER, MEMBER, ELDER, 0), false},
        {"an elite appoints", mayAppoint(ELITE, MEMBER, 5, 0), false},
        {"the master appoints a third deputy", mayAppoint(MASTER, MEMBER, DEPUTY, 2), false},
        {"the master appoints a fourth elite", mayAppoint(MASTER, MEMBER, ELITE, 3), true},
        {"a deputy appoints a deputy's rank away", mayAppoint(DEPUTY, DEPUTY, MEMBER, 0), false},
        {"a deputy kicks a member", mayKick(DEPUTY, MEMBER, 1), true},
        {"a deputy kicks with none left", mayKick(DEPUTY, MEMBER, 0), false},
        {"an elder kicks", mayKick(ELDER, MEMBER, 5), false},
        {"a member kicks the master", mayKick(MEMBER, MASTER, 5), false},
        {"a deputy hands over", isMasterAlone(DEPUTY), false},
        {"the master hands over", isMasterAlone(MASTER), true},
        {"an elder takes applicants", mayManageApplies(ELDER), true},
        {"an elite takes applicants", mayManageApplies(ELITE), false},
        {"an outsider takes applicants", mayManageApplies(0), false},
        {"a member impeaches a master away 3 days",
         mayImpeach({.senderRank = MEMBER, .masterAwaySeconds = IMPEACH_AWAY_SECONDS, .boundGold = 200}), true},
        {"the master impeaches",
         mayImpeach({.senderRank = MASTER, .masterAwaySeconds = IMPEACH_AWAY_SECONDS, .boundGold = 200}), false},
        {"an impeachment short of bound gold",
         mayImpeach({.senderRank = MEMBER, .masterAwaySeconds = IMPEACH_AWAY_SECONDS, .boundGold = 199}), false},
        {"an impeachment of a master away less",
         mayImpeach({.senderRank = MEMBER, .masterAwaySeconds = IMPEACH_AWAY_SECONDS - 1, .boundGold = 200}), false},
        {"a second impeachment",
         mayImpeach(
             {.senderRank = MEMBER, .masterAwaySeconds = IMPEACH_AWAY_SECONDS, .boundGold = 200, .isOpen = true}),
         false},
        {"a second vote", mayVote(MEMBER, true, true), false},
        {"a first vote", mayVote(MEMBER, true, false), true},
    };
    // The rules were already called while the table was built; a failure names its case and the
    // rest are still compared.
    for (const Case& test : cases) EXPECT_EQ(test.allowed, test.expected) << test.what;
}

}  // namespace

namespace {

TEST_F(GuildPlay, AMemberDonatesGoldAndTokensInOnePressAndSeesTheGainsAndTheAllowance) {
    gm("level 30");
    gm("gold 500");
    gm("guildtoken 3");
    gm("guildjoin 1 5");
    advanceUntil([this] { return model().getHasGuild(); });
    openGuild();
    click("btn_donate");
    advanceUntil([] { return game().ui().isOpened<GuildDonateView>(); });
    // The day's token allowance is awaited before any amount is entered, because it is one of the
    // bounds on the token field.
    advanceUntil([this] { return model().guildTokenDonateNumber == 10; });
    const std::int64_t fundBefore = model().getMyGuildInfo().fund;
    const std::int64_t ownBefore = MainPlayData::get().guildDonate;

    click("numInput_gold/btn_add100");
    // Adding 100 stops at the least of 100, the 3 tokens held and the allowance of 10, which is 3.
    click("guildToken/btn_add100");
    EXPECT_EQ(textOf("numInput_gold/guildTokenNum"), "100");
    EXPECT_EQ(textOf("guildToken/guildTokenNum"), "3") << "the most: the tokens held, under the allowance";
    click("btn_donate");
    // One contribution for each gold and 20 for each token: 100 + 60 = 160 more.
    advanceUntil([&] { return MainPlayData::get().guildDonate == ownBefore + 100 + 3 * 20; });
    // The fund gains 10 for each gold and 50 for each token: 1000 + 150 = 1150 more.
    advanceUntil([&] { return model().getMyGuildInfo().fund == fundBefore + 100 * 10 + 3 * 50; });
    // Three tokens of the ten are used up, so seven are left for today.
    advanceUntil([this] { return model().guildTokenDonateNumber == 7; });
    EXPECT_EQ(MainPlayData::get().gold, 400);
    EXPECT_EQ(textOf("guildToken/guildTokenNum"), "0") << "no tokens left to cover the amount";
    EXPECT_EQ(textOf("numInput_gold/guildTokenNum"), "100") << "the gold held still covers it";
    const auto own = store().guildOf(MainPlayData::get().getPlayerId())->member(MainPlayData::get().getPlayerId());
    // The server's own row for the day: 100 from gold and 60 from tokens.
    EXPECT_EQ(own->daily_contribution, 160);
    letMessagesPass();
    inspect<GuildDonateView>("after");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("rankList")))
        << "the day's ranking ends on a whole row";
    // A second donation adds to the day's contribution, which the territory's gifts are measured by.
    click("btn_donate");
    // The token field stands at 0 and the gold field still at 100, so this press adds 100 alone
    // and the day comes to 260.
    advanceUntil([] { return MainPlayData::get().getTodayGuildDonate() == 160 + 100; });
    EXPECT_EQ(server.topic<dev::Players>().get(session(), AttributeConsts::UPDATE_TODAYGUILD_DONATE), 260);

    // With 20 tokens held, the remaining allowance of 7 becomes the lower bound, so it is what the
    // steps below run into.
    gm("guildtoken 20");
    advance(0.3s);
    // One press more than the seven allowed, so that the last has to be held back.
    for (int step = 0; step < 8; ++step) click("guildToken/btn_add");
    EXPECT_EQ(textOf("guildToken/guildTokenNum"), "7") << "the steps stop at today's allowance";
}

}  // namespace
