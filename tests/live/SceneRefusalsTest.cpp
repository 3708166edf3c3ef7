// What a player asks of the world over the wire that the server refuses: picking up what lies out of reach, is
// another's or went to another who asked at once, flights without shoes or to a map that one may not fly to, the return
// to the city from a map that no flight leaves, exits from afar, below their map's level or while dead, and an attack
// mode below the fighting level or other than a peak map holds. Each refused request changes nothing, and the same
// request made as the game makes it goes through. Blows and gathering are the strikes' tests.
#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Drops.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "schema/pet_cfg.h"
#include "schema/scene.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/scene_control.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/view/SceneView.h"

using namespace std::chrono_literals;

namespace {

constexpr int SCENE_VILLAGE = 101;
constexpr int SCENE_FIELD = 102;
constexpr int CAVE = 103;
constexpr int SCENE_DUNGEON = 2001;
/// An exp dungeon of a level that every new character has.
constexpr int SCENE_EXP_DUNGEON = 6001;
constexpr int FLY_SHOES = 10034;
/// Beyond the drop's lock, after which anyone may pick it up.
constexpr auto PAST_THE_LOCK = 21s;
constexpr float SCENE_FAR = 600;

class SceneRefusals : public AgainstServer {
protected:
    SceneRefusals() : AgainstServer(Link::Sockets) {}

    dev::World& world() { return server.topic<dev::World>(); }
    dev::Bag& bag() { return server.topic<dev::Bag>(); }
    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }
    /// Brings the player to the village, standing, and answers where its exit to the field brings one onto the field.
    engine::Vec2 inTheVillageWhereItsExitLandsOnTheField() {
        gm("map 101");
        advanceUntil([] { return isReadyOn(SCENE_VILLAGE); });
        OnHookController::get().stopOnHook();
        const auto& exits = ConfigManager::getScene(SCENE_VILLAGE)->exits;
        const auto toField = std::ranges::find(exits, SCENE_FIELD, &SceneExit::sid);
        EXPECT_NE(toField, exits.end());
        return toField == exits.end() ? engine::Vec2{} : world().fromTable(SCENE_FIELD, toField->tx, toField->ty);
    }
};

TEST_F(SceneRefusals, ADropIsPickedUpOnlyByItsOwnerWhileLockedAndThenOnlyFromBesideIt) {
    gm("map 102");
    advanceUntil([] { return isReadyOn(SCENE_FIELD); });
    RawPlayer other(server, "second");
    arrive(other);
    const engine::Vec2 there = world().actorOf(other.session())->position;
    const engine::Vec2 here = world().actorOf(session())->position;

    // Items that neither player has yet, so that whoever takes one has it in his bag.
    struct Lying {
        const char* name;
        Ptr<dev::Session> owner;
        int mapId;
        engine::Vec2 point;
        int tid;
        std::string id{};
    };
    std::vector<Lying> lying{
        {"the player's, beside the other", &session(), SCENE_VILLAGE, there, 2050001},
        {"the player's, far from the other", &session(), SCENE_VILLAGE, there + engine::Vec2(SCENE_FAR, 0), 2060001},
        {"the other's own, on another map", &other.session(), SCENE_FIELD, here + engine::Vec2(SCENE_FAR, 0), 2070001},
    };
    std::vector<std::string> ids;
    for (Lying& drop : lying) {
        const dev::Actor fallen{.id = world().newId(), .mapId = drop.mapId, .position = drop.point};
        ids.push_back(server.topic<dev::Drops>().drop(*drop.owner, fallen, drop.tid, 1));
    }
    const auto otherHas = [&](const Lying& drop) { return bag().count(other.session(), drop.tid); };

    other.send(CS_MAP_PICKUP{ids});
    advance(0.5s);
    for (const Lying& drop : lying) {
        EXPECT_EQ(otherHas(drop), 0) << drop.name << ", while locked";
    }

    advance(PAST_THE_LOCK);
    other.send(CS_MAP_PICKUP{ids});
    advance(0.5s);
    EXPECT_EQ(otherHas(lying[0]), 1) << lying[0].name;
    for (const Lying& drop : {lying[1], lying[2]}) {
        EXPECT_EQ(otherHas(drop), 0) << drop.name << ", once free";
    }

    // The player's client fetches his own locked drop from wherever he stands on its map, where the auto-fight has
    // taken him meanwhile: of a kind that no monster's loot gives, so that his count tells this drop alone.
    constexpr int BOOK = 2060001;
    const auto books = bag().count(session(), BOOK);
    const dev::Actor fallen{.id = world().newId(),
                            .mapId = SCENE_FIELD,
                            .position = world().actorOf(session())->position + engine::Vec2(SCENE_FAR, -SCENE_FAR)};
    server.topic<dev::Drops>().drop(session(), fallen, BOOK, 1);
    advanceUntil([&] { return bag().count(session(), BOOK) == books + 1; });
}

TEST_F(SceneRefusals, AFreeDropThatTwoAskForAtOnceGoesToOneOfThemAndAllOnTheMapSeeItFlyToHim) {
    gm("map 102");
    advanceUntil([] { return isReadyOn(SCENE_FIELD); });
    RawPlayer first(server, "quick"), second(server, "swift");
    for (RawPlayer* raw : {&first, &second}) {
        raw->gm("map 102");
        advance(0.2s);
        arrive(*raw);
    }
    constexpr int STONE = 2030001;
    // Out of the reach of the client's own player, who would pick it up by walking over it.
    const engine::Vec2 there = world().actorOf(session())->position + engine::Vec2(300, 0);
    ASSERT_TRUE(world().isWalkable(SCENE_FIELD, there));
    stepTo(first, there);
    stepTo(second, there);
    const dev::Actor fallen{.id = world().newId(), .mapId = SCENE_FIELD, .position = there};
    const std::string id = server.topic<dev::Drops>().drop(first.session(), fallen, STONE, 1);
    const auto isShown = [&id] {
        return std::ranges::any_of(SceneView::instance()->getAllDrops(),
                                   [&id](const auto& drop) { return drop.second->getId() == id; });
    };
    advanceUntil(isShown);
    advance(PAST_THE_LOCK);
    const auto stones = [&](RawPlayer& raw) { return bag().count(raw.session(), STONE); };
    const auto before = stones(first) + stones(second);
    first.forget();
    second.forget();

    for (int ask = 0; ask < 2; ++ask) {
        first.send(CS_MAP_PICKUP{{id}});
        second.send(CS_MAP_PICKUP{{id}});
    }
    advance(0.5s);
    EXPECT_EQ(stones(first) + stones(second), before + 1);
    const std::string picker = stones(first) > 0 ? first.id() : second.id();
    for (RawPlayer* raw : {&first, &second}) {
        const auto removals = raw->received<SC_MAP_DELETEDROP>();
        ASSERT_FALSE(removals.empty());
        EXPECT_EQ(removals.front().list.at(0).player_id, picker) << "the first removal he heard named another";
    }
    advanceUntil([&] { return !isShown(); });
}

TEST_F(SceneRefusals, ADropTakenWhileTheConnectionWasCutIsGoneAfterTheResume) {
    gm("map 102");
    advanceUntil([] { return isReadyOn(SCENE_FIELD); });
    RawPlayer other(server, "swift");
    other.gm("map 102");
    advance(0.2s);
    arrive(other);
    const engine::Vec2 there = world().actorOf(session())->position + engine::Vec2(300, 0);
    ASSERT_TRUE(world().isWalkable(SCENE_FIELD, there));
    stepTo(other, there);
    const dev::Actor fallen{.id = world().newId(), .mapId = SCENE_FIELD, .position = there};
    const std::string id = server.topic<dev::Drops>().drop(other.session(), fallen, 2030001, 1);
    const auto isShown = [&id] {
        return std::ranges::any_of(SceneView::instance()->getAllDrops(),
                                   [&id](const auto& drop) { return drop.second->getId() == id; });
    };
    advanceUntil(isShown);

    cutConnection();
    other.send(CS_MAP_PICKUP{{id}});
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    EXPECT_FALSE(isShown()) << "a drop that another took while the client was away still lies there";
}

TEST_F(SceneRefusals, AMonsterThatLeftWhileTheConnectionWasCutIsGoneAfterTheResume) {
    gm("map 102");
    advanceUntil([] { return isReadyOn(SCENE_FIELD); });
    const auto monsters = world().actorsOn(SCENE_FIELD);
    const auto monster = std::ranges::find_if(
        monsters, [](const auto actor) { return actor->template as<MapMonsterRecord>() != nullptr; });
    ASSERT_NE(monster, monsters.end());
    const std::string id = (*monster)->id;
    advanceUntil([&id] { return static_cast<bool>(SceneController::getModel().getMonster(id)); });
    cutConnection();
    world().remove(**monster);
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    EXPECT_FALSE(SceneController::getModel().getMonster(id)) << "a monster that went while the client was away";
}

TEST_F(SceneRefusals, AFlightTakesAPairOfShoesOrTheirGoldAndGoesOnlyWhereShoesMayTakeOneNow) {
    const auto flyTo = [this](int mapId, int useGold = 0) {
        sendNetMsg(CS_MAP_FLYMAP{.map_id = mapId, .use_gold = useGold});
        advance(1s);
        advanceUntil([] { return !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    };
    const auto shoes = [this] { return bag().count(session(), FLY_SHOES); };
    auto& player = dev::baseData(session());

    flyTo(SCENE_FIELD);
    EXPECT_EQ(MainPlayData::get().mapId, SCENE_VILLAGE) << "no shoes, and no gold asked for";

    gm("gold 2");
    const auto money = [&player] { return player.gold + player.bind_gold; };
    const auto before = money();
    flyTo(SCENE_FIELD, 1);
    EXPECT_EQ(MainPlayData::get().mapId, SCENE_FIELD);
    EXPECT_EQ(money(), before - 2);

    gm("item 10034 2");
    advance(0.5s);
    struct Barred {
        const char* name;
        int mapId;
    };
    for (const auto& [name, mapId] :
         {Barred{"a dungeon's map", SCENE_DUNGEON}, Barred{"a map above his level", CAVE}}) {
        SCOPED_TRACE(name);
        flyTo(mapId);
        EXPECT_EQ(MainPlayData::get().mapId, SCENE_FIELD);
        EXPECT_EQ(shoes(), 2);
    }
    flyTo(SCENE_VILLAGE);
    EXPECT_EQ(MainPlayData::get().mapId, SCENE_VILLAGE);
    EXPECT_EQ(shoes(), 1);
}

TEST_F(SceneRefusals, TheReturnToTheCityTakesOffOnlyWhereAFlightDoesAndARefusedOneLeavesNoCooldown) {
    gm(fmt::format("map {}", SCENE_FIELD));
    advanceUntil([] { return isReadyOn(SCENE_FIELD); });
    SceneController::get().sendMapReturn();
    advanceUntil([] { return isReadyOn(SCENE_VILLAGE); });

    RawPlayer runner(server, "runner");
    arrive(runner);
    ASSERT_EQ(applyFor(runner, SCENE_EXP_DUNGEON), dev::Dungeons::Granted);
    arrive(runner);
    const dev::Place run = world().actorOf(runner.session())->place();
    runner.send(CS_MAP_RETURN{});
    advance(0.5s);
    EXPECT_EQ(world().actorOf(runner.session())->place(), run);
    ASSERT_FALSE(runner.received<SC_MAP_RETURN>().empty());
    EXPECT_EQ(runner.received<SC_MAP_RETURN>().back().cooldown, 0)
        << "the client would count a cooldown that none runs";
    EXPECT_EQ(runner.lastRefusal(), text::NoReturnFromThisMap);
}

TEST_F(SceneRefusals, AnExitTakesOnlyOneAliveWhoStandsAtItAndHasTheLevelOfTheMapItLeadsTo) {
    constexpr int TOO_LOW = 5;
    RawPlayer walker(server, "second");
    walker.gm("level 10");
    walker.gm("map 102");
    advance(0.2s);
    arrive(walker);
    const auto& exits = ConfigManager::getScene(SCENE_FIELD)->exits;
    const auto toCave = std::ranges::find(exits, CAVE, &SceneExit::sid);
    ASSERT_NE(toCave, exits.end());
    const auto leave = [&] {
        walker.forget();
        walker.send(CS_MAP_LEAVE{.exit_id = toCave->id});
        advance(0.2s);
        const auto refusals = walker.received<SC_MAP_LEAVE_ERROR>();
        return refusals.empty() ? 0 : refusals.back().error_code;
    };
    EXPECT_NE(leave(), 0) << "from afar";

    const engine::Vec2 door = world().fromTable(SCENE_FIELD, toCave->posx, toCave->posy);
    const engine::Vec2 atTheDoor = world().randomPointNear(SCENE_FIELD, door, BattleConsts::GRID_LENGTH);
    stepTo(walker, atTheDoor);
    EXPECT_EQ(leave(), TOO_LOW) << "below the cave's level";

    walker.gm("level 20");
    walker.gm("die");
    advance(0.2s);
    EXPECT_NE(leave(), 0) << "while dead";
    walker.send(CS_PLAYER_RELIVE{.relive_type = 0});
    advance(0.2s);
    stepTo(walker, atTheDoor);
    EXPECT_EQ(leave(), 0);
    arrive(walker);
    EXPECT_EQ(world().actorOf(walker.session())->mapId, CAVE);
}

// The same road as the client walks it: sent to a point of the field from the village, the player walks to the
// village's exit, steps into it, and the server takes him to the field, where he walks on to the point.
TEST_F(SceneRefusals, AWalkToTheFieldGoesThroughTheVillagesExitAndOnToItsPoint) {
    const engine::Vec2 arrival = inTheVillageWhereItsExitLandsOnTheField();
    ASSERT_FALSE(HasFailure());
    const engine::Vec2 goal = world().randomPointNear(SCENE_FIELD, arrival, 4 * BattleConsts::GRID_LENGTH);
    ASSERT_TRUE(SceneController::get().mainPlayerMoveTo(SCENE_FIELD, goal));
    advanceUntil([] { return isReadyOn(SCENE_FIELD); });
    EXPECT_EQ(world().actorOf(session())->mapId, SCENE_FIELD);
    advanceUntil([&] { return SceneController::getMainPlayerPosition()->distance(goal) < BattleConsts::GRID_LENGTH; });
    advance(0.5s);
    EXPECT_LT(world().actorOf(session())->position.distance(goal), 2 * BattleConsts::GRID_LENGTH)
        << "the server follows his walk on the field";
}

// A follower walks into the village's exit just after his leader, who stands where it brings one onto the field: he
// lands beside him, so that each sees the other's figure and name, where both stood on one point.
TEST_F(SceneRefusals, OneWhoComesThroughAnExitWhereAnotherPlayerStandsLandsBesideHim) {
    constexpr float APART = 2 * BattleConsts::GRID_LENGTH;
    const engine::Vec2 arrival = inTheVillageWhereItsExitLandsOnTheField();
    ASSERT_FALSE(HasFailure());
    RawPlayer leader(server, "second");
    leader.gm(fmt::format("map {} {} {}", SCENE_FIELD, static_cast<int>(arrival.x), static_cast<int>(arrival.y)));
    advance(0.2s);
    arrive(leader);
    ASSERT_LT(world().actorOf(leader.session())->position.distance(arrival), 1);

    // He walks up to his leader, as a follower does, and not onto him.
    ASSERT_TRUE(SceneController::get().mainPlayerMoveTo(SCENE_FIELD, arrival, {.radius = 2 * APART}));
    advanceUntil([&leader] { return isReadyOn(SCENE_FIELD) && SceneController::getActorPosition(leader.id()); });
    advance(1s);
    EXPECT_GE(world().actorOf(session())->position.distance(arrival), APART) << "on the server";
    EXPECT_GE(SceneController::getMainPlayerPosition()->distance(*SceneController::getActorPosition(leader.id())),
              APART)
        << "as the follower sees the two";
}

TEST_F(SceneRefusals, TheAttackModeIsChosenFromTheFightingLevelAndAPeakMapHoldsItsOwn) {
    using namespace GameConsts;
    RawPlayer player(server, "second");
    const auto ask = [&](int mode) {
        player.forget();
        player.send(CS_PLAYER_CHANGE_PKMODE{mode});
        advance(0.1s);
        return player.lastRefusal();
    };
    const auto mode = [&] { return dev::baseData(player.session()).pk_mode; };
    player.gm("level 29");
    EXPECT_EQ(ask(PK_MODE_ALL), text::PkModeNeedsLevel);
    EXPECT_EQ(mode(), PK_MODE_PEACE);
    player.gm("level 30");
    EXPECT_EQ(ask(PK_MODE_ALL), 0);
    EXPECT_EQ(mode(), PK_MODE_ALL);

    struct Held {
        const char* map;
        int mapId;
        int mode;
        int refusal;
    };
    for (const auto& [name, mapId, held, refusal] :
         {Held{"the preparation hall", 9301, PK_MODE_PEACE, text::PkModeFixedInPreparation},
          Held{"the royale before all may strike all", 9302, PK_MODE_FORECE, text::PkModeFixedInMelee},
          Held{"the knockout's ring", 9303, PK_MODE_ALL, text::PkModeFixedInMelee}}) {
        SCOPED_TRACE(name);
        player.gm(fmt::format("map {}", mapId));
        advance(0.2s);
        arrive(player);
        const int before = mode();
        EXPECT_EQ(ask(PK_MODE_CUSTOM), refusal);
        EXPECT_EQ(mode(), before);
        EXPECT_EQ(ask(held), 0);
        EXPECT_EQ(mode(), held);
    }
    player.gm("map 9302");
    player.gm("peakpk 3");
    advance(0.2s);
    arrive(player);
    EXPECT_EQ(ask(PK_MODE_FORECE), text::PkModeFixedInMelee) << "once all may strike all";
    EXPECT_EQ(ask(PK_MODE_ALL), 0);
}

}  // namespace
