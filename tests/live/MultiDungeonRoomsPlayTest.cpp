// The multi-player dungeons played through the client over sockets: a second player's room invites the client, which
// joins from the HUD's invitation button, gets ready, fights beside him and goes on by its result window's count; and
// a quick join with no room waiting opens one that the world's idle players fill, which then starts by itself. A room
// that has set out takes nobody, and a leader who goes on takes the room in again only once his members have gone on.
#include <algorithm>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/RoomHall.h"
#include "devserver/topics/session/PlayerBuffs.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "protocol/BattleProtocol.h"
#include "protocol/BossFamilyProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/TeamProtocol.h"
#include "schema/dup_config.h"
#include "texts/common.h"
#include "texts/dup.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/view/dupView/DupMultiHelpView.h"
#include "zelgame/dup/view/dupView/DupMultiPlayerView.h"
#include "zelgame/dup/view/resultView/DupMultiSuccessView.h"
#include "zelgame/dup/view/trace/DupMultiTraceView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/CollectBuffVo.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/model/TeamModel.h"

namespace MultiDungeonRoomsPlay {

using namespace std::chrono_literals;

constexpr int HOME_MAP = 101;
constexpr int ROOM_MAP = 2204;
constexpr int WIND = 4009;
/// The highest dungeon of the rooms, on a map of its own, and its least level.
constexpr int THUNDER = 4011;
constexpr int THUNDER_LEVEL = 50;
/// The dungeon that a quick join at level 40 picks, and its least level.
constexpr int FIRE = 4002;
constexpr int FIRE_LEVEL = 40;

class MultiDungeonRooms : public AgainstServer {
protected:
    // Every third of the server's players idles in the town, where the rooms find them.
    MultiDungeonRooms() : AgainstServer(Link::Sockets, {.bots = 6}) {}

    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }
    /// The map of the dungeon's first stage.
    static int mapOf(int dungeon) { return ConfigManager::getDupCfg(dungeon)->mission_list.front().map_id; }
    static DupMultiVo& multi() { return *DupMainController::getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType); }
    static Ptr<DupMultiPlayerView> roomsPage() {
        return game().ui().findView("DupMultiPlayerView").as<DupMultiPlayerView>();
    }
    dev::World& world() { return server.topic<dev::World>(); }
    /// The client and the second player reach the rooms' level, and he stands beside the client.
    void bothAtTheRoomsLevel(RawPlayer& leader) {
        gm("level 40");
        leader.gm("level 40");
        arrive(leader);
    }
    /// A second player at the level opens a room of the dungeon and calls for recruits; the room it opened.
    std::optional<std::int64_t> recruitingRoom(RawPlayer& leader, int level, int dungeon) {
        leader.gm(fmt::format("level {}", level));
        arrive(leader);
        leader.send(CS_MULTI_CREATE_ROOM{.dup_id = dungeon});
        advance(0.1s);
        leader.send(CS_MULTI_RECRUIT{});
        advance(0.5s);
        return server.topic<dev::DupRoomHall>().roomOf(leader.id());
    }
    /// A mate at the wind dungeon's level arrives while the second player opens a room of it whose call brings one
    /// recruit; the room.
    std::optional<std::int64_t> windRoomWithARecruit(RawPlayer& leader, RawPlayer& mate) {
        mate.gm("level 80");
        arrive(mate);
        const auto room = recruitingRoom(leader, 80, WIND);
        if (room) {
            EXPECT_EQ(server.topic<dev::DupRoomHall>().botsOf(*room).size(), 1U) << "one recruit called";
        }
        return room;
    }
    /// The client joins the second player's team, hands him the lead and follows him.
    void followInHisTeam(RawPlayer& leader) {
        TeamController& team = TeamController::get();
        team.reqCreateTeam(1);
        advanceUntil([] { return TeamController::getModel().isHasTeam(); });
        team.reqTeamInvite(leader.id());
        advanceUntil([&] { return !leader.received<SC_TEAM_INVITE>().empty(); });
        leader.send(CS_TEAM_AGREE_INVITE{.inviter_id = MainPlayData::get().playerId});
        advanceUntil([] { return TeamController::getModel().getTeamMemberNum() == 2; });
        team.reqTeamChangeleader(leader.id());
        advanceUntil([&] { return TeamController::getModel().getLeader()->id == leader.id(); });
        team.reqTeamFollowState(1);
        advanceUntil([&team] { return team.isSelfFollowState(); });
        game().ui().closeAllTopUIWithoutAllwayAlivie();
    }
    /// The second player opens a room and invites the client, who opens the invitation from the HUD.
    void openHisInvitation(RawPlayer& leader, int dungeon = WIND) {
        leader.send(CS_MULTI_CREATE_ROOM{.dup_id = dungeon});
        advance(0.1s);
        leader.send(CS_MULTI_INVITE{.player_id = parseInteger(MainPlayData::get().getPlayerId()).value_or(0)});
        advanceUntil([this] { return isVisible("invite"); });
        click("invite");
        advanceUntil([] { return game().ui().isOpened<DupMultiHelpView>(); });
    }
    static bool isReadyInHisRoom(RawPlayer& leader) {
        const auto ready = leader.received<SC_MULTI_READY>();
        return !ready.empty() && ready.back().ready == 1;
    }
    /// From the village, the second player invites the client into his room, and the client takes it and gets
    /// ready.
    void joinHisRoom(RawPlayer& leader) {
        advanceUntil([] { return isReadyOn(HOME_MAP); });
        bothAtTheRoomsLevel(leader);
        openHisInvitation(leader);
        takeHisInvitation(leader);
    }
    /// The client takes the invitation that is open and gets ready.
    void takeHisInvitation(RawPlayer& leader) {
        click("applyList/0/btnAgree");
        advanceUntil([&leader] { return isReadyInHisRoom(leader); });
    }
    /// The second player takes his room in, the client with him.
    void setOutWith(RawPlayer& leader, int dungeon = WIND) {
        leader.send(CS_DUP_APPLY{.dup_id = dungeon});
        advanceUntil([this, dungeon] { return isReadyOn(mapOf(dungeon)) && isOpen<DupMultiTraceView>(); });
        arrive(leader);
        advance(4s);
    }
    /// The buffs that the client shows lying in the scene, by their id.
    static std::vector<int> lyingBuffs() {
        std::vector<int> ids;
        for (const auto& [handle, buff] : SceneController::getModel().getAllCollectBuffs())
            ids.push_back(buff->getBuffId());
        return ids;
    }
    /// The second player beats the room's bosses on the copy they share.
    void beatBosses(RawPlayer& player) {
        auto actors = world().actorsOn(world().actorOf(player.session())->place());
        for (const auto& actor : actors) {
            if (!actor->as<MapMonsterRecord>()) continue;
            const std::string id = actor->id;
            actor->hp = 1;
            for (int tries = 0; tries < 20 && world().find(id); ++tries) {
                stepBeside(player, *world().find(id));
                player.send(CS_BATTLE_SKILL{.skill_id = basicAttackOf(player.session()), .target_ids = {id}});
                advance(0.1s);
            }
        }
    }
};

TEST_F(MultiDungeonRooms, AnInvitedPlayerJoinsFromTheHudFightsBesideTheLeaderAndTheResultGoesOnByItself) {
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    RawPlayer leader(server, "lead");
    bothAtTheRoomsLevel(leader);
    openHisInvitation(leader);
    inspect<DupMultiHelpView>("received");
    EXPECT_EQ(textOf("applyList/0/playerName"), leader.name());
    click("applyList/0/btnAgree");

    // The join opens the rooms page on the leader's room, and the client is ready at once.
    advanceUntil([] { return roomsPage() && roomsPage()->getRole() == DupMultiPlayerView::Role::Member; });
    advanceUntil([&leader] { return isReadyInHisRoom(leader); });
    EXPECT_FALSE(game().ui().isOpened<DupMultiHelpView>()) << "the last invitation answered";
    EXPECT_EQ(multi().getdupTeamInfo().members.size(), 2U);
    advanceUntil([this] { return isVisible("btnCancelReady"); });
    inspect<BossFamilyMainView>("joined");

    leader.send(CS_DUP_APPLY{.dup_id = WIND});
    advanceUntil([this] { return isReadyOn(ROOM_MAP) && isOpen<DupMultiTraceView>(); });
    EXPECT_FALSE(game().ui().isOpened<BossFamilyMainView>()) << "the boss window closes on the way in";
    arrive(leader);
    advance(4s);
    beatBosses(leader);
    advanceUntil([] { return multi().getIsPass(); });
    click("btnQuit");
    advanceUntil([this] { return isOpen<DupMultiSuccessView>(); });
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    inspect<DupMultiSuccessView>("played");
    EXPECT_EQ(multi().getLeftCount(), 2) << "the server's count after the run";
    advance(11.5s);
    EXPECT_FALSE(isOpen<DupMultiSuccessView>());
    advanceUntil([] { return static_cast<bool>(roomsPage()); });
    EXPECT_TRUE(multi().checkInTeam()) << "going on keeps the room";
}

TEST_F(MultiDungeonRooms, TheRoomsBuffsLieOnItsCopyAndTheFirstWhoReachesOneWearsIt) {
    constexpr int ATTACK = 5001, DEFENCE = 5002;
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    RawPlayer leader(server, "lead");
    bothAtTheRoomsLevel(leader);
    openHisInvitation(leader);
    click("applyList/0/btnAgree");
    advanceUntil([&leader] { return isReadyInHisRoom(leader); });
    leader.send(CS_DUP_APPLY{.dup_id = WIND});
    advanceUntil([] { return isReadyOn(ROOM_MAP); });
    // The client stays at the room's start, whose fight would lead it past the buffs.
    OnHookController::get().stopOnHook();
    arrive(leader);
    advanceUntil([] { return lyingBuffs().size() == 2; });
    ASSERT_FALSE(leader.received<SC_DUP_MULTI_BUFF_LIST>().empty());
    const DupMultiBuff attack = leader.received<SC_DUP_MULTI_BUFF_LIST>().back().list.front();
    ASSERT_EQ(attack.buff_id, ATTACK);

    // From the room's start the leader is out of the buff's reach, and the client's tap on it from there is refused
    // too; then the client walks up to it and takes it.
    leader.send(CS_DUP_MULTI_ADD_BUFF{.buff_id = attack.buff_id, .x = attack.x, .y = attack.y});
    advanceUntil([&leader] { return !leader.received<SC_DUP_MULTI_ADD_BUFF>().empty(); });
    EXPECT_NE(leader.received<SC_DUP_MULTI_ADD_BUFF>().back().result, 0);
    for (const auto& [handle, buff] : SceneController::getModel().getAllCollectBuffs()) {
        if (buff->getBuffId() != ATTACK) continue;
        const auto lying = SceneView::instance()->getActorByAoiid(buff->getAoiObjID());
        ASSERT_TRUE(lying);
        lying->onTouch({.etype = Event::Touch_ended});
    }
    advance(0.5s);
    EXPECT_EQ(lyingBuffs().size(), 2U) << "not taken from afar";
    SceneController::get().mainPlayerMoveTo(0, {static_cast<float>(attack.x), static_cast<float>(attack.y)});
    advanceUntil([] { return lyingBuffs().size() == 1; });
    EXPECT_TRUE(showsText("获得攻击提升20%，持续60秒"));
    EXPECT_TRUE(server.topic<dev::PlayerBuffs>().has(*session().character, ATTACK));

    // Taken once: the leader beside it gets nothing of it, and the other is still his to take.
    const auto& buffs = server.topic<dev::PlayerBuffs>();
    const auto lying = leader.received<SC_DUP_MULTI_BUFF_LIST>().back().list;
    for (const DupMultiBuff& buff : lying) {
        world().actorOf(leader.session())->position = {static_cast<float>(buff.x), static_cast<float>(buff.y)};
        leader.send(CS_DUP_MULTI_ADD_BUFF{.buff_id = buff.buff_id, .x = buff.x, .y = buff.y});
        advance(0.2s);
        EXPECT_EQ(leader.received<SC_DUP_MULTI_ADD_BUFF>().back().result == 0, buff.buff_id == DEFENCE);
    }
    EXPECT_FALSE(buffs.has(*leader.session().character, ATTACK));
    EXPECT_TRUE(buffs.has(*leader.session().character, DEFENCE));
}

TEST_F(MultiDungeonRooms, AnInvitationShowsTheInvitersVipAndARoomWhoseRunHasBegunTakesNobody) {
    constexpr int LEADER_VIP = 5;
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    RawPlayer leader(server, "lead");
    leader.gm(fmt::format("vip {}", LEADER_VIP));
    bothAtTheRoomsLevel(leader);
    openHisInvitation(leader);
    EXPECT_EQ(multi().getInviteList().front().vip, LEADER_VIP);
    EXPECT_TRUE(isVisible("applyList/0/vip")) << "his VIP badge beside his name";
    inspect<DupMultiHelpView>("received-vip");

    // He sets out alone before the client answers: the client is told so and stays out of his room.
    leader.send(CS_DUP_APPLY{.dup_id = WIND});
    advanceUntil([&] { return static_cast<bool>(server.topic<dev::Dungeons>().runOf(leader.session())); });
    click("applyList/0/btnAgree");
    advanceUntil([this] { return showsText(lang(text::JoinRoomStarted)); });
    EXPECT_FALSE(server.topic<dev::DupRoomHall>().roomOf(MainPlayData::get().getPlayerId()));
    EXPECT_FALSE(multi().checkInTeam());
    EXPECT_EQ(MainPlayData::get().mapId, HOME_MAP);
}

TEST_F(MultiDungeonRooms, AnInvitationToARoomThatHasGoneOrFilledIsRefusedAndLeavesTheList) {
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    raiseBots(FIRE_LEVEL);
    const auto answerRefused = [this](int textId) {
        click("applyList/0/btnAgree");
        advanceUntil([this, textId] { return showsText(lang(textId)); });
        advance(0.1s);
        EXPECT_FALSE(game().ui().isOpened<DupMultiHelpView>()) << "its last invitation answered, the window closes";
        EXPECT_TRUE(multi().getInviteList().empty());
        EXPECT_FALSE(server.topic<dev::DupRoomHall>().roomOf(MainPlayData::get().getPlayerId()));
        EXPECT_EQ(MainPlayData::get().mapId, HOME_MAP);
    };

    RawPlayer gone(server, "gone");
    bothAtTheRoomsLevel(gone);
    openHisInvitation(gone);
    gone.send(CS_MULTI_LEAVE_ROOM{});
    advance(0.1s);
    answerRefused(text::JoinRoomGone);

    // The room's call brings two of the town's players, and it is full before the client answers.
    RawPlayer full(server, "full");
    bothAtTheRoomsLevel(full);
    openHisInvitation(full);
    for (int call = 0; call < 2; ++call) full.send(CS_MULTI_RECRUIT{});
    advance(0.1s);
    const auto room = server.topic<dev::DupRoomHall>().roomOf(full.session().character->id());
    ASSERT_TRUE(room);
    ASSERT_EQ(server.topic<dev::DupRoomHall>().botsOf(*room).size(), 2U);
    answerRefused(text::JoinRoomFull);
}

TEST_F(MultiDungeonRooms, ALeaderWhoGoesOnWhileAMemberIsStillOnTheCopyWaitsUntilHeGoesOnToo) {
    constexpr int ROOM_NOT_READY = 9;
    RawPlayer leader(server, "lead");
    joinHisRoom(leader);
    setOutWith(leader);
    beatBosses(leader);
    advanceUntil([] { return multi().getIsPass(); });

    // He is out and goes on at once, while the client still reads its exit count on the passed copy.
    const auto inRun = [this](RawPlayer& player) {
        return static_cast<bool>(server.topic<dev::Dungeons>().runOf(player.session()));
    };
    leader.send(CS_DUP_EXIT{});
    advanceUntil([&] { return !inRun(leader); });
    leader.send(CS_DUP_MULTI_CONTINUE{});
    advance(1s);
    EXPECT_FALSE(inRun(leader)) << "no run without the member";
    ASSERT_FALSE(leader.received<SC_DUP_APPLY>().empty());
    EXPECT_EQ(leader.received<SC_DUP_APPLY>().back().result, ROOM_NOT_READY);

    // The client leaves the copy and goes on from its result: then the room sets out together.
    click("btnQuit");
    advanceUntil([this] { return isOpen<DupMultiSuccessView>() && isReadyOn(HOME_MAP); });
    click("btnContinue");
    advanceUntil([&leader] { return isReadyInHisRoom(leader); });
    leader.send(CS_DUP_MULTI_CONTINUE{});
    advanceUntil([] { return isReadyOn(ROOM_MAP); });
    EXPECT_TRUE(inRun(leader));
}

// A member who logged in again on the passed copy is out of the room but still stands there: the leader, alone in
// the room, goes on onto that copy, and his new run's bosses stand again, as the member's passed run placed none of
// them.
TEST_F(MultiDungeonRooms, ALeaderWhoGoesOnAloneOntoTheCopyWhereAMemberOfThePassedRunStandsFindsItsBosses) {
    RawPlayer leader(server, "lead");
    joinHisRoom(leader);
    setOutWith(leader);
    beatBosses(leader);
    advanceUntil([] { return multi().getIsPass(); });
    awayAndBack({});
    advanceUntil([this] { return isInGame() && isReadyOn(ROOM_MAP); });
    ASSERT_FALSE(server.topic<dev::DupRoomHall>().roomOf(MainPlayData::get().getPlayerId())) << "back, out of the room";

    leader.send(CS_DUP_EXIT{});
    advanceUntil([&] { return !server.topic<dev::Dungeons>().runOf(leader.session()); });
    leader.send(CS_DUP_MULTI_CONTINUE{});
    advanceUntil([&] { return static_cast<bool>(server.topic<dev::Dungeons>().runOf(leader.session())); });
    arrive(leader);
    advance(4s);
    const auto standing = world().actorsOn(world().actorOf(leader.session())->place());
    EXPECT_TRUE(std::ranges::any_of(standing, [](const auto& actor) {
        return actor->template as<MapMonsterRecord>() != nullptr;
    })) << "the new run's bosses on the copy";
    beatBosses(leader);
    advance(1s);
    const auto run = server.topic<dev::Dungeons>().runOf(leader.session());
    EXPECT_TRUE(run && run->passed) << "the leader's new run is passed";
}

TEST_F(MultiDungeonRooms, AMemberWhoFollowsTheRoomsLeaderInHisTeamStaysBesideHimOnTheRoomsCopy) {
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    RawPlayer leader(server, "lead");
    bothAtTheRoomsLevel(leader);
    followInHisTeam(leader);
    openHisInvitation(leader);
    takeHisInvitation(leader);
    setOutWith(leader);
    EXPECT_TRUE(isReadyOn(ROOM_MAP)) << "the leader's arrival on his copy takes no follower off it";
    EXPECT_EQ(world().actorOf(session())->place(), world().actorOf(leader.session())->place());
    EXPECT_TRUE(TeamController::get().isSelfFollowState());
}

TEST_F(MultiDungeonRooms, AQuickJoinWithNoRoomWaitingIsFilledByIdlePlayersAndStartsByItself) {
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    gm("level 40");
    raiseBots(FIRE_LEVEL);
    click("btnBoss");
    advanceUntil([] { return game().ui().isOpened<BossFamilyMainView>(); });
    click("lvTabs/2");
    advanceUntil([] { return static_cast<bool>(roomsPage()); });
    click("btnQuickJoin");
    advanceUntil([] { return multi().checkInTeam(); });
    advanceUntil([] { return multi().isFull(); });
    EXPECT_TRUE(multi().isLeader());
    EXPECT_TRUE(multi().checkAllReady()) << "the idle players come ready";
    advanceUntil([this] { return textOf("rlabInTeamCountDown").find("秒后自动开始") != std::string::npos; });
    inspect<BossFamilyMainView>("full-room");
    advanceUntil([] { return isReadyOn(mapOf(FIRE)); });
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), FIRE) << "the highest dungeon of the player's level";
    auto beside = world().actorsOn(world().actorOf(session())->place());
    std::erase_if(beside, [](const auto& actor) { return !actor->template as<MapPlayerRecord>() || actor->session; });
    EXPECT_EQ(beside.size(), 2U) << "the idle players fight beside the player";
    advanceUntil([] { return multi().getIsPass(); });
    const auto bots = server.topic<dev::DupRoomHall>().botsOf(multi().getTeamID());
    click("btnQuit");
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    for (const std::string& id : bots)
        EXPECT_NE(world().find(id)->mapId, mapOf(FIRE)) << "out of the dungeon after the run";
}

TEST_F(MultiDungeonRooms, AQuickJoinedRoomTakesOnlyIdlePlayersOfItsDungeonsLevel) {
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    gm("level 40");
    // Three idle players in the town: one under the dungeon's level, two of it.
    server.topic<dev::Bots>().addHunter(HOME_MAP);
    std::vector<Ptr<dev::Actor>> idle = world().actorsOn(dev::Place(HOME_MAP));
    std::erase_if(idle, [](const auto& actor) { return !actor->template as<MapPlayerRecord>() || actor->session; });
    ASSERT_EQ(idle.size(), 3U);
    for (const auto& actor : idle) actor->template as<MapPlayerRecord>()->level = FIRE_LEVEL + 5;
    const std::string tooLow = idle.front()->id;
    idle.front()->as<MapPlayerRecord>()->level = FIRE_LEVEL - 1;

    click("btnBoss");
    advanceUntil([] { return game().ui().isOpened<BossFamilyMainView>(); });
    click("lvTabs/2");
    advanceUntil([] { return static_cast<bool>(roomsPage()); });
    click("btnQuickJoin");
    advanceUntil([] { return multi().checkInTeam() && multi().isFull(); });
    for (const DupMultiMember& member : multi().getdupTeamInfo().members) {
        EXPECT_GE(member.level, FIRE_LEVEL) << member.name;
    }
    const auto bots = server.topic<dev::DupRoomHall>().botsOf(multi().getTeamID());
    EXPECT_EQ(std::ranges::count(bots, tooLow), 0) << "one under the dungeon's level stays out";

    // A recruiting call in a room of another with a free place brings nobody under the level either.
    RawPlayer leader(server, "lead");
    const auto room = recruitingRoom(leader, 40, FIRE);
    ASSERT_TRUE(room);
    EXPECT_TRUE(server.topic<dev::DupRoomHall>().botsOf(*room).empty()) << "the only idle player left is too low";
}

// A player already in a room is refused a quick join or another room, as a join of another room is: a second tap
// would otherwise take him out of the room he stands in.
TEST_F(MultiDungeonRooms, APlayerInARoomStaysInItThroughAQuickJoinOrACreate) {
    constexpr int ALREADY_IN = 5;
    RawPlayer leader(server, "lead");
    RawPlayer mate(server, "mate");
    for (RawPlayer* player : {&leader, &mate}) {
        player->gm("level 80");
        arrive(*player);
    }
    const auto roomOf = [this](RawPlayer& player) { return server.topic<dev::DupRoomHall>().roomOf(player.id()); };
    leader.send(CS_MULTI_CREATE_ROOM{.dup_id = WIND});
    advance(0.1s);
    const auto room = roomOf(leader);
    ASSERT_TRUE(room);
    mate.send(CS_MULTI_JOIN_ROOM{.dup_id = WIND, .room_id = *room});
    advance(0.1s);
    ASSERT_EQ(roomOf(mate), room);

    const struct {
        const char* what;
        RawPlayer& asker;
        std::function<void(RawPlayer&)> ask;
    } asks[] = {
        {"a quick join of another dungeon", mate,
         [](RawPlayer& p) { p.send(CS_MULTI_QUICK_JOIN_ROOM{.dup_id = FIRE}); }},
        {"a quick join of his own", mate, [](RawPlayer& p) { p.send(CS_MULTI_QUICK_JOIN_ROOM{.dup_id = WIND}); }},
        {"a room of another dungeon", mate, [](RawPlayer& p) { p.send(CS_MULTI_CREATE_ROOM{.dup_id = FIRE}); }},
        {"the leader's second room", leader, [](RawPlayer& p) { p.send(CS_MULTI_CREATE_ROOM{.dup_id = WIND}); }},
    };
    for (const auto& ask : asks) {
        SCOPED_TRACE(ask.what);
        ask.asker.forget();
        ask.ask(ask.asker);
        advance(0.1s);
        EXPECT_EQ(roomOf(mate), room);
        EXPECT_EQ(roomOf(leader), room);
        const auto answers = ask.asker.received<SC_MULTI_JOIN_ROOM>();
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.back().result, ALREADY_IN);
    }
}

// An escort on its way stays on the open map: its player neither opens nor joins a room, and a room whose member has
// set out since he joined does not set out itself.
TEST_F(MultiDungeonRooms, AnEscortOnItsWayKeepsItsPlayerOutOfTheRooms) {
    constexpr int ESCORTING = 7;  // the refusal of an entry whose party escorts
    RawPlayer leader(server, "lead");
    RawPlayer carrier(server, "cart");
    RawPlayer late(server, "late");
    for (RawPlayer* player : {&leader, &carrier, &late}) {
        player->gm("level 80");
        arrive(*player);
    }
    const auto roomOf = [this](RawPlayer& player) { return server.topic<dev::DupRoomHall>().roomOf(player.id()); };
    leader.send(CS_MULTI_CREATE_ROOM{.dup_id = WIND});
    ASSERT_TRUE(roomOf(leader));
    carrier.send(CS_MULTI_JOIN_ROOM{.dup_id = WIND, .room_id = *roomOf(leader)});
    carrier.send(CS_MULTI_READY{.ready = 1});
    ASSERT_EQ(roomOf(carrier), roomOf(leader));
    ASSERT_TRUE(setOutOnEscort(carrier));
    leader.send(CS_DUP_APPLY{.dup_id = WIND});
    advance(0.5s);
    const auto applied = leader.received<SC_DUP_APPLY>();
    ASSERT_FALSE(applied.empty());
    EXPECT_EQ(applied.back().result, ESCORTING);
    EXPECT_FALSE(server.topic<dev::Dungeons>().runOf(carrier.session())) << "the escort is not carried off";

    ASSERT_TRUE(setOutOnEscort(late));
    late.send(CS_MULTI_JOIN_ROOM{.dup_id = WIND, .room_id = *roomOf(leader)});
    late.send(CS_MULTI_QUICK_JOIN_ROOM{.dup_id = WIND});
    late.send(CS_MULTI_CREATE_ROOM{.dup_id = WIND});
    EXPECT_FALSE(roomOf(late));
    EXPECT_TRUE(late.received<SC_MULTI_JOIN_ROOM>().empty());
}

// The leader puts out of his room a member whom a recruiting call brought, as he would a player.
TEST_F(MultiDungeonRooms, TheLeaderExpelsAMemberThatARecruitingCallBrought) {
    RawPlayer leader(server, "lead");
    const auto room = recruitingRoom(leader, 80, WIND);
    ASSERT_TRUE(room);
    ASSERT_EQ(server.topic<dev::DupRoomHall>().botsOf(*room).size(), 1U);
    const auto infos = leader.received<SC_MULTI_ROOM_INFO>();
    ASSERT_FALSE(infos.empty());
    ASSERT_EQ(infos.back().members.size(), 2U);
    leader.send(CS_MULTI_EXPEL_ROOM{.player_id = infos.back().members.back().id});
    advance(0.1s);
    EXPECT_TRUE(server.topic<dev::DupRoomHall>().botsOf(*room).empty());
    const auto left = leader.received<SC_MULTI_LEAVE_ROOM>();
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(left.back().player_id, infos.back().members.back().id);
}

// A leader who leaves hands the room to the first player left in it, never to a member that a call brought, who
// could not start it.
TEST_F(MultiDungeonRooms, ALeaderWhoLeavesHandsTheRoomToAPlayerNotToACalledMember) {
    RawPlayer leader(server, "lead");
    RawPlayer mate(server, "mate");
    const auto room = windRoomWithARecruit(leader, mate);
    ASSERT_TRUE(room);
    dev::DupRoomHall& rooms = server.topic<dev::DupRoomHall>();
    mate.send(CS_MULTI_JOIN_ROOM{.dup_id = WIND, .room_id = *room});
    advance(0.1s);
    ASSERT_EQ(rooms.roomOf(mate.id()), room);

    leader.send(CS_MULTI_LEAVE_ROOM{});
    advance(0.1s);
    EXPECT_TRUE(rooms.isLeader(mate.id()));
    const auto members = mate.received<SC_MULTI_ROOM_INFO>().back().members;
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(std::ranges::count(members, 1, &DupMultiMember::is_leader), 1) << "one leader";
    mate.send(CS_DUP_APPLY{.dup_id = WIND});
    advance(0.5s);
    EXPECT_TRUE(server.topic<dev::Dungeons>().runOf(mate.session())) << "the new leader takes his room in";
}

// What the leader's buttons ask is his alone: a member's recruiting call brings nobody. And the leader takes his room
// in only while each of its players stands on an open map, as he must himself: none is carried off another mode's map.
TEST_F(MultiDungeonRooms, OnlyTheLeaderCallsForRecruitsAndNoMemberIsTakenInFromAnotherModesMap) {
    constexpr int ROOM_NOT_READY = 9;
    RawPlayer leader(server, "lead");
    RawPlayer mate(server, "mate");
    const auto room = windRoomWithARecruit(leader, mate);
    ASSERT_TRUE(room);
    dev::DupRoomHall& rooms = server.topic<dev::DupRoomHall>();
    leader.send(CS_MULTI_EXPEL_ROOM{.player_id = leader.received<SC_MULTI_ROOM_INFO>().back().members.back().id});
    mate.send(CS_MULTI_JOIN_ROOM{.dup_id = WIND, .room_id = *room});
    mate.send(CS_MULTI_READY{.ready = 1});
    ASSERT_EQ(rooms.roomOf(mate.id()), room);
    ASSERT_TRUE(rooms.botsOf(*room).empty());
    mate.send(CS_MULTI_RECRUIT{});
    advance(0.5s);
    EXPECT_TRUE(rooms.botsOf(*room).empty()) << "a member calls for nobody";

    const auto runOf = [this](RawPlayer& player) { return server.topic<dev::Dungeons>().runOf(player.session()); };
    mate.send(CS_ENTER_BOSS_FAMILY{.floor = 1});
    advance(0.5s);
    ASSERT_NE(dev::baseData(mate.session()).map_id, HOME_MAP);
    leader.received<SC_DUP_APPLY>();
    leader.send(CS_DUP_APPLY{.dup_id = WIND});
    advance(0.5s);
    const auto refused = leader.received<SC_DUP_APPLY>();
    ASSERT_FALSE(refused.empty());
    EXPECT_EQ(refused.back().result, ROOM_NOT_READY);
    EXPECT_FALSE(runOf(mate)) << "the member on the boss floor stays there";
    EXPECT_FALSE(runOf(leader));

    mate.send(CS_LEAVE_BOSS_FAMILY{});
    arrive(mate);
    leader.send(CS_DUP_APPLY{.dup_id = WIND});
    advance(0.5s);
    EXPECT_TRUE(runOf(leader));
    EXPECT_TRUE(runOf(mate));
}

// A full room whose members are all ready starts by itself from every member's page; the leader's start takes the
// room in, and a member's goes unanswered rather than told that the room is not ready.
TEST_F(MultiDungeonRooms, AMembersOwnStartOfAFullReadyRoomIsLeftToTheLeadersAndTellsHimNothing) {
    RawPlayer leader(server, "lead");
    joinHisRoom(leader);
    leader.send(CS_MULTI_RECRUIT{});
    advanceUntil([] { return multi().isFull() && multi().checkAllReady(); });
    ASSERT_TRUE(roomsPage());
    ASSERT_EQ(roomsPage()->getRole(), DupMultiPlayerView::Role::Member);

    // The member's page counts ten seconds down and asks to start a second later; the hall's last refresh of the
    // rooms, due five seconds after the join, starts its count again.
    constexpr int TENTHS = 200;
    bool isRefused = false;
    for (int tenth = 0; tenth < TENTHS; ++tenth) {
        advance(0.1s);
        isRefused = isRefused || showsText(lang(text::DungeonMembersNotReady));
    }
    EXPECT_FALSE(isRefused);
    EXPECT_EQ(DupMainController::getModel().getRequireDupID(), WIND) << "the page has asked";
    EXPECT_FALSE(server.topic<dev::Dungeons>().runOf(session())) << "only the leader takes the room in";
    leader.send(CS_DUP_APPLY{.dup_id = WIND});
    advanceUntil([] { return isReadyOn(ROOM_MAP); });
}

// A member who is not ready is asked by the leader's notice, in the leader's name and the room's dungeon's, and the
// question's own count gets him ready if he does not answer.
TEST_F(MultiDungeonRooms, TheLeadersNoticeAsksAMemberWhoIsNotReadyAndItsCountGetsHimReady) {
    RawPlayer leader(server, "lead");
    joinHisRoom(leader);
    advanceUntil([this] { return isVisible("btnCancelReady"); });
    // The rooms page, opened by the join before the room was known, shows the room's dungeon among the dungeons.
    auto& dungeons = widget<zel::PagedGridView>("pgvBossItemList");
    const auto entries = dungeons.getVisitItems();
    const auto wind = entries.find(0);
    ASSERT_NE(wind, entries.end());
    EXPECT_TRUE(dungeons.getDerivedRect().contains(wind->second->getDerivedRect().center()))
        << "the room's dungeon stands in view";
    click("btnCancelReady");
    advanceUntil([&leader] { return !isReadyInHisRoom(leader); });

    leader.send(CS_MULTI_READY_NOTICE{});
    const std::string question = lang(text::DungeonReadyAsk, leader.name(), ConfigManager::getDupCfg(WIND)->name);
    advanceUntil([this, &question] { return showsText(question); });
    advance(9s);
    EXPECT_FALSE(isReadyInHisRoom(leader)) << "the question waits its ten seconds";
    advanceUntil([&leader] { return isReadyInHisRoom(leader); });
    EXPECT_FALSE(showsText(question));
    EXPECT_TRUE(server.topic<dev::DupRoomHall>().isReady(*server.topic<dev::DupRoomHall>().roomOf(leader.id())));
}

// A member whose connection is lost inside the room's dungeon and who logs in again comes back on its copy, where the
// client knows the dungeon by its map: its trace names the room's dungeon and its awards, not another's of that kind.
TEST_F(MultiDungeonRooms, AMemberWhoComesBackInsideTheRoomsDungeonReadsItsOwnNameOnTheTrace) {
    advanceUntil([] { return isReadyOn(HOME_MAP); });
    RawPlayer leader(server, "lead");
    gm(fmt::format("level {}", THUNDER_LEVEL));
    leader.gm(fmt::format("level {}", THUNDER_LEVEL));
    arrive(leader);
    openHisInvitation(leader, THUNDER);
    takeHisInvitation(leader);
    setOutWith(leader, THUNDER);
    const std::string name = ConfigManager::getDupCfg(THUNDER)->name;
    EXPECT_EQ(textOf("dupTrace/imgTop/lblTitle"), name);

    awayAndBack({});
    advanceUntil([this] { return isInGame() && isReadyOn(mapOf(THUNDER)) && isOpen<DupMultiTraceView>(); });
    advance(1s);
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), THUNDER);
    EXPECT_EQ(textOf("dupTrace/imgTop/lblTitle"), name);
}

}  // namespace MultiDungeonRoomsPlay
