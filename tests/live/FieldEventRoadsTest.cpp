// The roads into and out of the field events and the other modes: each event's way out leads out of its own map only,
// and an entry is refused where the game does not offer it, so that neither carries a player off the map he stands on
// nor takes him out of another mode's map behind that mode's back.
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakStages.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/defendGoddess/GoddessDefence.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/exam/QuizRooms.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/AreaWarProtocol.h"
#include "protocol/BossFamilyProtocol.h"
#include "protocol/ConvoyProtocol.h"
#include "protocol/DefendGoddessProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/ExtraterritorialWarProtocol.h"
#include "protocol/GuildProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "protocol/SysProtocol.h"
#include "protocol/TowerPVPProtocol.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"

namespace {

using namespace std::chrono_literals;

class FieldEventRoads : public AgainstServer {
protected:
    static constexpr int QUIZ_LEVEL = 30;

    /// Where the player stands: his map, its copy and his place on it.
    struct Standing {
        int mapId = 0;
        int copy = 0;
        dev::Vec2 position{};
    };
    Standing standingOf(RawPlayer& player) {
        const auto actor = server.topic<dev::World>().actorOf(player.session());
        return actor ? Standing{actor->mapId, actor->copy, actor->position} : Standing{};
    }
    /// Sends the request and tells whether the server sent the player to another map for it.
    template <class Request>
    bool movesHim(RawPlayer& player, const Request& request) {
        const auto before = player.received<SC_MAP_LEAVE>().size();
        player.send(request);
        return player.received<SC_MAP_LEAVE>().size() > before;
    }
    /// A member of the first guild, in the evening of the goddess defence's cycle.
    static void joinTheEveningDefence(RawPlayer& player) {
        for (const char* line : {"guildjoin 1 5", "clockto 19 0", "cycle 2", "cyclenext"}) player.gm(line);
    }
    /// None of the requests moves the player from where he stands.
    template <class... Requests>
    void expectNoneMoves(RawPlayer& player, const std::string& where, const Requests&... requests) {
        const Standing before = standingOf(player);
        const auto expectStays = [&](const auto& request) {
            EXPECT_FALSE(movesHim(player, request)) << std::decay_t<decltype(request)>::NAME << ", " << where;
        };
        (expectStays(requests), ...);
        const Standing after = standingOf(player);
        EXPECT_EQ(after.mapId, before.mapId) << where;
        EXPECT_EQ(after.copy, before.copy) << where;
        EXPECT_EQ(after.position.x, before.position.x) << where;
        EXPECT_EQ(after.position.y, before.position.y) << where;
    }
    /// Once the player has come into the mode's map, the other modes' ways out leave him be and its own takes him out.
    template <class OwnWayOut, class... OtherWaysOut>
    void expectOnlyItsOwnWayOut(RawPlayer& player, int mapId, const std::string& where, const OwnWayOut& own,
                                const OtherWaysOut&... others) {
        arrive(player);
        ASSERT_EQ(standingOf(player).mapId, mapId) << where;
        expectNoneMoves(player, where, others...);
        EXPECT_TRUE(movesHim(player, own)) << "its own way out, " << where;
    }
};

TEST_F(FieldEventRoads, TheWaysOutLeadOutOfTheirOwnMapsOnly) {
    RawPlayer walker(server, "walker");
    walker.gm(fmt::format("level {}", QUIZ_LEVEL));
    arrive(walker);
    ASSERT_NE(standingOf(walker).mapId, 0);
    expectNoneMoves(walker, "on a field map", CS_ANSWER_EXIT{}, CS_APPLY_LEAVE_MAP{}, CS_LEAVE_BOSS_FAMILY{},
                    CS_DUP_EXIT{});

    walker.gm("clockto 17 0");
    advance(1s);
    walker.send(CS_ANSWER_INFO{});
    expectOnlyItsOwnWayOut(walker, dev::QuizRooms::QuizMap, "in the quiz's copy", CS_ANSWER_EXIT{},
                           CS_APPLY_LEAVE_MAP{}, CS_LEAVE_BOSS_FAMILY{}, CS_DUP_EXIT{});
    arrive(walker);

    walker.gm("level 45");  // the defence's
    joinTheEveningDefence(walker);
    advance(1s);
    walker.send(CS_APPLY_ENTER_MAP{});
    expectOnlyItsOwnWayOut(walker, dev::GoddessDefence::SanctuaryMap, "in the sanctuary", CS_APPLY_LEAVE_MAP{},
                           CS_ANSWER_EXIT{}, CS_LEAVE_BOSS_FAMILY{}, CS_DUP_EXIT{});
}

// The goddess's sanctuary is entered from the field or a town only, the boss floors from anywhere but a dungeon.
TEST_F(FieldEventRoads, TheEntriesAreRefusedOutOfAnotherModesMap) {
    constexpr int STORY_DUNGEON = 201;
    RawPlayer walker(server, "walker");
    walker.gm("level 45");
    joinTheEveningDefence(walker);
    arrive(walker);
    takeStoryDungeonTask(walker);

    ASSERT_EQ(applyFor(walker, STORY_DUNGEON), dev::Dungeons::Granted);
    arrive(walker);
    expectNoneMoves(walker, "in a dungeon", CS_ENTER_BOSS_FAMILY{.floor = 1});
    EXPECT_EQ(walker.lastRefusal(), text::NotInsideDungeon);
    expectNoneMoves(walker, "in a dungeon", CS_APPLY_ENTER_MAP{});
    EXPECT_EQ(walker.lastRefusal(), text::CannotEnterFromThisMap);

    walker.send(CS_DUP_EXIT{});
    arrive(walker);
    walker.send(CS_ENTER_BOSS_FAMILY{.floor = 1});
    arrive(walker);
    expectNoneMoves(walker, "on a boss floor", CS_APPLY_ENTER_MAP{});
    EXPECT_EQ(walker.lastRefusal(), text::CannotEnterFromThisMap);
    walker.send(CS_LEAVE_BOSS_FAMILY{});
    arrive(walker);
    EXPECT_TRUE(movesHim(walker, CS_APPLY_ENTER_MAP{})) << "from the field";
}

// An escort stays on its road: none of the modes' entries, the quiz's among them, takes its player off it, whatever
// his client sends.
TEST_F(FieldEventRoads, AnEscortIsTakenIntoNoMode) {
    RawPlayer walker(server, "walker");
    walker.gm("level 80");
    walker.gm("guildjoin 1 5");
    arrive(walker);
    const auto refusedWith = [&walker](int textId) {
        const auto errors = walker.received<SC_SYS_ERROR>();
        return !errors.empty() && errors.back().text_id == textId;
    };

    // The quiz's hour.
    walker.gm("clockto 17 0");
    advance(1s);
    ASSERT_TRUE(setOutOnEscort(walker));
    expectNoneMoves(walker, "escorting, at the quiz's hour", CS_ANSWER_INFO{});
    EXPECT_TRUE(refusedWith(text::NotWhileEscorting)) << "the quiz";
    EXPECT_TRUE(walker.received<SC_ANSWER_MAPINDEX>().empty()) << "no room took him";
    walker.gm("convoytimes 0");  // the escorts of the day, for the evening's

    // The evening: the tower and the goddess defence are open.
    for (const char* line : {"clockto 18 59", "cycle 2"}) walker.gm(line);
    advance(1s);
    for (const char* line : {"clocknext", "cyclenext"}) walker.gm(line);
    advance(6s);
    ASSERT_TRUE(setOutOnEscort(walker));
    expectNoneMoves(walker, "escorting", CS_PVPPT_ENTER{});
    ASSERT_FALSE(walker.received<SC_PVPPT_ERRCODE>().empty());
    EXPECT_EQ(walker.received<SC_PVPPT_ERRCODE>().back().text_id, text::NotWhileEscorting);
    expectNoneMoves(walker, "escorting", CS_APPLY_ENTER_MAP{});
    EXPECT_TRUE(refusedWith(text::NotWhileEscorting)) << "the goddess's sanctuary";
    expectNoneMoves(walker, "escorting", CS_ENTER_BOSS_FAMILY{.floor = 1});
    EXPECT_TRUE(refusedWith(text::NotWhileEscorting)) << "a boss floor";
    expectNoneMoves(walker, "escorting", CS_GUILD_ENTERMAP{});
    EXPECT_TRUE(refusedWith(text::NotWhileEscorting)) << "the guild's home";

    // Later, the peak competition is open.
    walker.gm("clockto 20 59");
    advance(1s);
    walker.gm("clocknext");
    advanceUntil([this] { return server.topic<dev::PeakCompetition>().stage() != dev::PeakStages::OVER; });
    if (!server.topic<dev::Escorts>().isEscorting(walker.character())) {
        ASSERT_TRUE(setOutOnEscort(walker));  // the clock's move ran it out
    }
    expectNoneMoves(walker, "escorting", CS_MELEE_1V1_PROMOTION_ENTER{});
    EXPECT_TRUE(refusedWith(text::CannotWhileEscorting)) << "the peak's hall";
    expectNoneMoves(walker, "escorting", CS_MELEE_1V1_KNOCKOUT_ENTER{});
    EXPECT_TRUE(refusedWith(text::CannotWhileEscorting)) << "the knockout's ring";
}

// One who lies dead revives before he goes into the quiz, the goddess's sanctuary, the tower, the guild's home, a boss
// floor or the peak competition's hall, before he leaves a boss floor, and before he is flown to the escort's giver.
TEST_F(FieldEventRoads, TheDeadGoIntoNoModeUntilTheyRevive) {
    RawPlayer walker(server, "walker");
    walker.gm("level 45");
    arrive(walker);
    walker.gm("die");
    advance(0.5s);
    expectNoneMoves(walker, "dead", CS_ENTER_BOSS_FAMILY{.floor = 1});
    walker.gm("clockto 17 0");
    advance(1s);
    expectNoneMoves(walker, "dead, at the quiz's hour", CS_ANSWER_INFO{});
    EXPECT_TRUE(walker.received<SC_ANSWER_MAPINDEX>().empty()) << "no room took him";
    joinTheEveningDefence(walker);
    advance(1s);
    expectNoneMoves(walker, "dead, in the goddess's evening", CS_APPLY_ENTER_MAP{}, CS_PVPPT_ENTER{},
                    CS_GUILD_ENTERMAP{});

    server.topic<dev::Combat>().standUp(walker.session());
    EXPECT_TRUE(movesHim(walker, CS_ENTER_BOSS_FAMILY{.floor = 1})) << "revived";

    // On the floor, the dead leave by its way out once they have revived.
    arrive(walker);
    walker.gm("die");
    advance(0.5s);
    expectNoneMoves(walker, "dead on a boss floor", CS_LEAVE_BOSS_FAMILY{}, CS_FLY_TO_START_NPC{});
    server.topic<dev::Combat>().standUp(walker.session());
    EXPECT_TRUE(movesHim(walker, CS_LEAVE_BOSS_FAMILY{})) << "revived";

    // Nor the peak competition's hall, which would stand him up whole.
    arrive(walker);
    walker.gm("level 80");
    walker.gm("clockto 20 59");
    advance(1s);
    walker.gm("clocknext");
    advanceUntil([this] { return server.topic<dev::PeakCompetition>().stage() != dev::PeakStages::OVER; });
    walker.gm("die");
    advance(0.5s);
    expectNoneMoves(walker, "dead, at the peak competition's hour", CS_MELEE_1V1_PROMOTION_ENTER{});
    server.topic<dev::Combat>().standUp(walker.session());
    EXPECT_TRUE(movesHim(walker, CS_MELEE_1V1_PROMOTION_ENTER{})) << "revived";
}

// Inside a dungeon no other mode's way in is taken, for only the dungeon's own way out settles its run; out in the
// field each of them leads in.
TEST_F(FieldEventRoads, NoModesWayInLeadsOutOfADungeon) {
    constexpr int STORY_DUNGEON = 201;
    struct WayIn {
        const char* mode;
        /// What makes the mode open to him: his guild, the clock at its hours.
        std::vector<std::string> opening;
        std::function<bool(RawPlayer&)> takesHimIn;
    };
    // In the order of their hours, as the server's clock only goes on.
    const std::vector<WayIn> ways{
        {"the extraterritorial field", {}, [this](RawPlayer& p) { return movesHim(p, CS_ENTER_REGION{}); }},
        {"the guild's home", {"guildjoin 1 5"}, [this](RawPlayer& p) { return movesHim(p, CS_GUILD_ENTERMAP{}); }},
        {"the escort's giver", {}, [this](RawPlayer& p) { return movesHim(p, CS_FLY_TO_START_NPC{}); }},
        {"the quiz", {"clockto 17 0"}, [this](RawPlayer& p) { return movesHim(p, CS_ANSWER_INFO{}); }},
        {"the tower", {"clockto 19 0"}, [this](RawPlayer& p) { return movesHim(p, CS_PVPPT_ENTER{}); }},
        {"the territory war",
         {"guildjoin 2 5", "warstation", "warstart"},
         [this](RawPlayer& p) { return movesHim(p, CS_ENTER_TERRITORY_WAR{}); }},
        {"the peak competition's hall",
         {"clockto 20 59", "clocknext"},
         [this](RawPlayer& p) { return movesHim(p, CS_MELEE_1V1_PROMOTION_ENTER{}); }},
    };
    for (std::size_t way = 0; way < ways.size(); ++way) {
        const WayIn& wayIn = ways.at(way);
        SCOPED_TRACE(wayIn.mode);
        RawPlayer player(server, fmt::format("way{}", way));
        arriveOnceOpen(player, wayIn.opening);
        takeStoryDungeonTask(player);
        ASSERT_EQ(applyFor(player, STORY_DUNGEON), dev::Dungeons::Granted);
        arrive(player);
        const Standing inside = standingOf(player);
        player.forget();

        EXPECT_FALSE(wayIn.takesHimIn(player));
        advance(0.5s);
        EXPECT_EQ(standingOf(player).mapId, inside.mapId);
        EXPECT_EQ(standingOf(player).copy, inside.copy);
        const auto refusals = player.received<SC_SYS_ERROR>();
        const auto towerRefusals = player.received<SC_PVPPT_ERRCODE>();
        const int refusal = !refusals.empty()        ? refusals.back().text_id
                            : !towerRefusals.empty() ? towerRefusals.back().text_id
                                                     : 0;
        EXPECT_EQ(refusal, text::NotInsideDungeon);

        player.send(CS_DUP_EXIT{});
        arrive(player);
        EXPECT_TRUE(wayIn.takesHimIn(player)) << "from the field";
    }
}

}  // namespace
