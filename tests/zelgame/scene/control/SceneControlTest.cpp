/*
 * Feeds the scene controller the server messages and player orders that change maps, place actors,
 * revive them and drop items, then checks where everyone ends up and what was sent back. Tests of
 * a map change wait for GameData's changing flag to clear and count the CS_MAP_ENTER requests,
 * which shows whether a change was carried out, repeated or dropped. The tests about NPCs go
 * through the configuration tables and try each place on its real map, so a changed row of data
 * can fail them as well as changed code. They share expectToStandClearOf, which compares the boxes
 * of figures and name plates as they are shown.
 */
#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/text/BitmapTextNode.h"
#include "protocol/MapProtocol.h"
#include "schema/region_boss.h"
#include "schema/region_dup.h"
#include "schema/scene.h"
#include "schema/task.h"
#include "support/Heard.h"
#include "support/InMeadow.h"
#include "support/NamePlate.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/relive/ReliveController.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/components/render_objects/FigureParts.h"
#include "zelgame/scene/components/render_objects/TitleRo.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneTables.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/scene_objects/NpcSo.h"
#include "zelgame/scene/subcontroller/DropController.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

using engine::Vec2;

class SceneControl : public InMeadow {
protected:
    static SceneController& scene() { return SceneController::get(); }
    bool isLoading() const { return game().ui().isOpened("LoadingView"); }

    // A place from which the player talks to an NPC. The map is not part of it, because the places
    // are collected by map id.
    struct StandPoint {
        int npcId = 0;
        Vec2 point;
    };

    /// Standing there, facing the NPC, his figure and plate leave its plate, with a task's mark on it, in sight, and
    /// his plate leaves its figure in sight.
    void expectToStandClearOf(int npcId, Vec2 point) {
        // The server's message puts him on the spot directly, so the result does not depend on a
        // path or on where a walk would have stopped.
        receive(SC_MAP_RESETPLAYERPOS{toInt(point.x), toInt(point.y), player.id});
        advance(0.5s);
        NpcSo& npc = *SceneController::getNpcSo(npcId);
        TitleRo& plate = *npc.getRo()->getParts<Parts::Title>();
        // Set before the box is read, so that the space measured includes the mark above the name.
        plate.updateNpcQuestionMarkImg(TASK_TO_TAKE);
        hero().setDirToTarget(&npc);
        advance(0.2s);
        const auto name = plate.getShownBox();
        // An empty box would make the overlap check below say nothing about the plate. A failed
        // ASSERT leaves only this helper, so the caller's loop still goes on to the next place.
        ASSERT_FALSE(name.isEmpty());
        EXPECT_FALSE(mainPlayerFigure().intersects(name));
        EXPECT_FALSE(mainPlayerPlate().intersects(figureOf(npc)));
    }

    // The body's box is in the coordinates of its own node and is carried into world coordinates,
    // since it is compared with the player's plate, which hangs on another node. A body without a
    // box gives an empty rectangle.
    static engine::Rect figureOf(NpcSo& npc) {
        const auto body = npc.getRo()->getParts<Parts::EffectBody>();
        const auto box = body->getBoundingBox();
        return box ? body->getNode()->getNodeToWorldTransform().apply(*box) : engine::Rect{};
    }

    static constexpr int TASK_TO_TAKE = 3;
};

TEST_F(SceneControl, OnlyAChangeToAnotherMapShowsTheLoadingScreen) {
    receive(SC_MAP_LEAVE{.map_id = FIELD, .x = 480, .y = 1800});
    EXPECT_FALSE(isLoading());
    advanceUntil([] { return !GameData::get().getIsChangingMap(); });
    EXPECT_EQ(hero().getPosition(), Vec2(480, 1800));

    receive(SC_MAP_LEAVE{.map_id = LAIR, .x = 460, .y = 450});
    EXPECT_TRUE(isLoading());
    advanceUntil([] { return !GameData::get().getIsChangingMap(); });
    EXPECT_FALSE(isLoading());
    // The change within the same map shows no loading screen but is otherwise a full one: it also
    // asks the server to enter, so two requests are counted.
    EXPECT_EQ(sent<CS_MAP_ENTER>().size(), 2U);
}

TEST_F(SceneControl, TheQuestionToQuitOutlastsTheMapChangeItWasAskedIn) {
    receive(SC_MAP_LEAVE{.map_id = LAIR, .x = 460, .y = 450});
    ASSERT_TRUE(isLoading());
    press(engine::Key::Escape);
    advanceUntil([] { return !GameData::get().getIsChangingMap(); });
    EXPECT_FALSE(isLoading());
    // The question was opened while the loading screen was up. If closing that screen took the
    // question with it, there would be no button left to click.
    click("btn_sure");
    EXPECT_TRUE(game().director().isQuitRequested());
}

TEST_F(SceneControl, AChangeByFlightLeavesOnlyOnceThePlayerIsUp) {
    receive(SC_MAP_LEAVE{.map_id = LAIR, .x = 460, .y = 450, .fly_kind = 1});
    step();
    EXPECT_TRUE(hero().isChangeMapFlyState());
    // With fly_kind 1 the player first rises on the old map, so the loading screen must not cover
    // him yet.
    EXPECT_FALSE(isLoading());
    advanceUntil([] { return SceneModel::get().getCurSceneId() == LAIR && MainPlayerStateUtil::getPlayerIsIdle(); });
}

TEST_F(SceneControl, AChangeThatIsOvertakenStillClosesTheLoadingScreen) {
    receive(SC_MAP_LEAVE{.map_id = LAIR, .x = 460, .y = 450});
    // This arrives before a frame has run and overtakes the first change. That one must not leave
    // its loading screen behind, nor send a request of its own: a single CS_MAP_ENTER goes out.
    receive(SC_MAP_LEAVE{.map_id = FIELD, .x = 480, .y = 1800});
    advance(3s);
    EXPECT_FALSE(isLoading());
    EXPECT_EQ(SceneModel::get().getCurSceneId(), FIELD);
    EXPECT_EQ(sent<CS_MAP_ENTER>().size(), 1U);
}

TEST_F(SceneControl, ReturningToTheLoginScreenCancelsAMapChange) {
    receive(SC_MAP_LEAVE{.map_id = LAIR, .x = 460, .y = 450});
    fireGlobalEvent(Event::BackLogin{});
    game().doBackLogin();
    // Time for any delayed step of the cancelled change to run, which would show as a scene that
    // exists again or a flag that is still set.
    advance(3s);
    EXPECT_FALSE(SceneController::getSceneInfo());
    EXPECT_FALSE(GameData::get().getIsChangingMap());
}

TEST_F(SceneControl, ReturningToTheLoginScreenStopsAutoBattleAndDropsAnAskedRevival) {
    ASSERT_TRUE(OnHookController::get().startOnHook());
    // The request is not sent within this call but waits, and the return to the login screen has
    // to drop it before it goes out.
    ReliveController::get().reqPlayerRelive(0);
    fireGlobalEvent(Event::BackLogin{});
    game().doBackLogin();
    advance(1s);
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle());
    EXPECT_TRUE(sent<CS_PLAYER_RELIVE>().empty());
}

TEST_F(SceneControl, AnUnknownMapIsNotEntered) {
    receive(SC_MAP_LEAVE{.map_id = 424242});
    // The unknown id is reported once, and taking the error here marks it as expected. The player
    // stays in the old scene, with no change left half begun.
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_TRUE(MainPlayerStateUtil::getHasMainPlayer() && !MainPlayerStateUtil::getPlayerIsChangingMap());
}

TEST_F(SceneControl, TheNumbersOfABlowStillInTheAirStayOnTheMapThatItWasStruckOn) {
    constexpr int FIREBALL = 1003;  // its numbers rise 0.7 s after the cast
    // A damage of 123 is drawn as the text "-123" on the layer for flying texts. The cast passes
    // over children of other kinds.
    const auto showsNumber = [] {
        const auto& texts = world().textFlyLayer->getChildren();
        return std::ranges::any_of(texts, [](const auto& text) {
            const auto number = text.template as<engine::BitmapTextNode>();
            return number && number->getString() == "-123";
        });
    };
    seeMonster("mage", MEADOW + Vec2(300, 0));
    seeSkill("mage", FIREBALL, {hitRecord(hero().getId(), 900, 123)});
    // The first blow shows that the helper does find the number and that it comes late. Without
    // this the loop at the end would also pass if the text never matched.
    advance(0.5s);
    EXPECT_FALSE(showsNumber()) << "before the blow lands";
    advanceUntil(showsNumber);
    // Lets the first number fade away, so that one seen later can only belong to the second blow.
    advance(3s);

    seeSkill("mage", FIREBALL, {hitRecord(hero().getId(), 900, 123)});
    // The change comes straight after the cast, so the number falls due when the map on which the
    // blow was struck is already being left.
    receive(SC_MAP_LEAVE{.map_id = FIELD, .x = 480, .y = 1800});
    for (int frame = 0; frame < 90; ++frame) {
        // Looked at in each frame, because a number that flashed up between two checks would go
        // unnoticed.
        step();
        ASSERT_FALSE(showsNumber()) << "shown over the player on the new map";
    }
}

TEST_F(SceneControl, PlacingAnotherPlayersPetLeavesTheOwnOneAlone) {
    see(playerRecord("2", MEADOW));
    const ActorSo& pet = see(petRecord("20", "2", MEADOW));
    // Listens from before the message on. The event belongs to the player's own pet and must not
    // be raised for pet 20, whose owner is player 2.
    const Heard<Event::MainPetShowEffect> appearances;
    receive(SC_MAP_RESETPETPOS{.x = 2000, .y = 1500, .pet_id = "20"});
    EXPECT_EQ(pet.getPosition(), Vec2(2000, 1500));
    EXPECT_TRUE(appearances.empty());
}

TEST_F(SceneControl, AWalkerIsPutWhereTheServerSaysAndStaysThere) {
    const PlayerSo& other = see(playerRecord("2", MEADOW + Vec2(0, 100)));
    receive(SC_MAP_PLAYERMOVE{.player_id = "2", .path_list = {{.x = 2000, .y = 1900}}});
    ASSERT_TRUE(scene().mainPlayerMoveTo(0, MEADOW + Vec2(400, 0), {.autoFind = true}));
    advance(0.3s);
    // Both must really be walking, or the checks below would hold without any walk having been
    // stopped.
    ASSERT_TRUE(hero().isMoveState() && other.isMoveState());

    const Vec2 put = MEADOW - Vec2(100, 0);
    // Drops the steps of the walk so far, so that a step found afterwards was sent after the
    // player had been put back.
    clearSent();
    const Heard<Event::BehaviorChange> changes;
    receive(SC_MAP_RESETPLAYERPOS{.x = toInt(put.x), .y = toInt(put.y), .actor_id = hero().getId()});
    receive(SC_MAP_RESETPLAYERPOS{.x = toInt(put.x), .y = toInt(put.y) + 100, .actor_id = "2"});
    // A walk that still went on would carry them well away from the two points within this second.
    advance(1s);
    EXPECT_EQ(hero().getPosition(), put);
    EXPECT_TRUE(MainPlayerStateUtil::getPlayerIsIdle());
    EXPECT_EQ(other.getPosition(), put + Vec2(0, 100));
    EXPECT_TRUE(sent<CS_MAP_PLAYERMOVESTEP>().empty()) << "the walk went on from where he was put";
    EXPECT_FALSE(changes.empty()) << "the HUD still shows him finding his way";
}

TEST_F(SceneControl, ACarriedRevivalOfAnotherPlayerWaits) {
    const PlayerSo& other = see(playerRecord("2", MEADOW));
    receive(SC_MAP_PLAYER_RELIVE{.player_id = "2", .x = 2000, .y = 1500, .relive_kind = 2});
    // The move to the new place happens between 1 and 1.2 seconds after the message; before that
    // he still lies where he fell.
    advance(1s);
    EXPECT_EQ(other.getPosition(), MEADOW);
    advance(200ms);
    EXPECT_EQ(other.getPosition(), Vec2(2000, 1500));
}

TEST_F(SceneControl, TheReturnToTheCityHasACooldown) {
    scene().sendMapReturn();
    advance(1s);
    scene().sendMapReturn();
    // One second of the fifteen minutes has passed, which leaves 14:59. The second call only tells
    // the player so and sends nothing.
    EXPECT_TRUE(isTold("00:14:59"));
    EXPECT_EQ(sent<CS_MAP_RETURN>().size(), 1U);
    // The server's word replaces the running cooldown: with 0 the next call is sent at once, long
    // before the fifteen minutes are over.
    receive(SC_MAP_RETURN{.cooldown = 0});
    scene().sendMapReturn();
    EXPECT_EQ(sent<CS_MAP_RETURN>().size(), 2U);
}

TEST_F(SceneControl, AJoystickHeldAgainstABanIsToldOnce) {
    hero().getVo()->addForbidMove();
    scene().playerRockerMove(MEADOW + Vec2(50, 0));
    EXPECT_TRUE(isTold("无法移动"));
    // By now the first message has gone, so a text found after the next push would be a new one.
    // The ban is still in force, only the telling is not repeated.
    advance(5s);
    scene().playerRockerMove(MEADOW + Vec2(50, 0));
    EXPECT_FALSE(isTold("无法移动"));
    EXPECT_EQ(hero().getPosition(), MEADOW);

    hero().getVo()->subForbidMove();
    scene().playerRockerMove(MEADOW + Vec2(50, 0));
    advance(1s);
    EXPECT_EQ(hero().getPosition(), MEADOW + Vec2(50, 0));
}

TEST_F(SceneControl, AMoveDuringAJumpRunsAfterTheLanding) {
    // The jump follows the direction the player faces, so this makes him land to the right of
    // MEADOW, more than 200 pixels away.
    hero().setDirState(Directions::Right, true);
    scene().playerDoJump();
    step();
    bool hasArrived = false;
    const Owner test;
    // False only says that the walk did not start now. It is kept until the landing together with
    // its callback, and then leads him back to where he jumped from.
    EXPECT_FALSE(scene().mainPlayerMoveTo(0, MEADOW, {.onArrival = {test, [&] { hasArrived = true; }}}));
    advanceUntil([] { return !hero().isJumpState(); });
    EXPECT_GT(hero().getPosition().x, MEADOW.x + 200);
    advanceUntil([&] { return hasArrived; });
    EXPECT_EQ(hero().getPosition(), MEADOW);
}

TEST_F(SceneControl, ThePlayerCrossesMapsToGreetAnNpc) {
    // Plays the server for the exit on the way: the request to leave is answered with the entry
    // point in VILLAGE, from where the walk to the NPC has to go on by itself.
    onRequest<CS_MAP_LEAVE>([this](const auto&) { receive(SC_MAP_LEAVE{.map_id = VILLAGE, .x = 2380, .y = 1000}); });
    const Heard<Event::NPCClicked> greetings;
    scene().playerGotoNpc(VILLAGE, 1001, {.isGuide = true});
    advanceUntil([&] { return !greetings.empty(); });
    EXPECT_TRUE(greetings[0].npcId == 1001 && greetings[0].isGuide);
    // He stops short of the NPC, between 80 and 160 pixels from where it stands, and does not walk
    // into it.
    EXPECT_NEAR(hero().getPosition().distance({1400, 1230}), 120, 40);
}

// A flight to an NPC, and the walk that follows it, end at its talk point: beside it, within its reach, on open
// ground, where its name and mark and the player's plate stay clear of each other.
TEST_F(SceneControl, ThePlayerWhoComesToTalkToAnNpcOfAnyMapLeavesItsNameInSight) {
    for (const SceneRow& scene : ConfigManager::getScene()) {
        if (scene.npc_list.empty()) continue;
        SCOPED_TRACE(scene.name);
        changeMap(scene.id, ConfigManager::talkPointOf(scene.npc_list.front()));
        for (const SceneNpc& npc : scene.npc_list) {
            SCOPED_TRACE(npc.name);
            // Asked first, so that a row without such a point is reported as that and not as a bad
            // distance below.
            ASSERT_TRUE(ConfigManager::hasTalkPoint(npc));
            const Vec2 talk = SceneController::getNpcPosAndRadius(scene.id, npc.id)->point;
            // The radius is given in grid cells and the distance in pixels, hence the factor.
            EXPECT_LE(talk.distance(Vec2(npc.pos_x, npc.pos_y)), npc.radius * BattleConsts::GRID_LENGTH);
            EXPECT_TRUE(FindPathUtil::isDestPointValid(talk));
            expectToStandClearOf(npc.id, talk);
        }
    }
}

// The territory war puts the player at his camp's fighting ground, give or take the spread of a crowd about it: there
// his figure and his name stand whole on the screen, not cut off by the camera held at the map's edge.
TEST_F(SceneControl, AtEitherCampOfTheTerritoryWarThePlayersFigureAndNameStandWholeOnTheScreen) {
    constexpr int WAR_MAP = 9201;
    constexpr float CROWD = 160;
    const engine::Rect screen({}, game().getWinSize());
    for (const int camp : {AreaWarConst::One, AreaWarConst::Other}) {
        // The middle and four places 160 pixels around it, at each of the two camps: ten
        // positions, each with its own camera.
        for (const Vec2 step : {Vec2{0, 0}, Vec2{0, CROWD}, Vec2{0, -CROWD}, Vec2{CROWD, 0}, Vec2{-CROWD, 0}}) {
            const Vec2 point = AreaWarModel::getOnHookPos(camp) + step;
            SCOPED_TRACE(fmt::format("camp {} at {:.0f}, {:.0f}", camp, point.x, point.y));
            changeMap(WAR_MAP, point);
            advance(0.5s);
            const engine::Rect figure = mainPlayerFigure();
            ASSERT_FALSE(figure.isEmpty());
            // Two opposite corners are enough, since both rectangles lie along the axes: if these
            // are on the screen, the whole figure is.
            EXPECT_TRUE(screen.contains(figure.origin()) &&
                        screen.contains(figure.origin() + Vec2(figure.width, figure.height)));
        }
    }
}

// The places that tasks and the extraterritorial field's entrances send the player to, to talk to an NPC.
TEST_F(SceneControl, ThePlacesThatTasksAndEntrancesGiveBesideAnNpcLeaveItsNameInSight) {
    // Collected by map before anything is checked, so that each map is entered once, however many
    // tables name places on it.
    std::map<int, std::vector<StandPoint>> places;
    for (const TaskRow& task : ConfigManager::getTask()) {
        // A task with both coordinates at 0 names no place of its own and is left out.
        if (task.end_posx != 0 || task.end_posy != 0)
            places[task.end_npc_scene].push_back({task.end_npc, {task.end_posx, task.end_posy}});
    }
    for (const BountyRow& bounty : ConfigManager::getBountyCfg()) {
        for (const BountyNpc& npc : bounty.npc) {
            // The list holds the map id, x and y in this order. The call to at throws on a shorter
            // row, so broken data cannot slip through as a wrong place.
            for (const IntList& place : npc.scene)
                places[place.values.at(0)].push_back({npc.id, {place.values.at(1), place.values.at(2)}});
        }
    }
    for (const RegionBossRow& boss : ConfigManager::getExtraterritorialBossConfig()) {
        if (boss.npc_id != 0) places[boss.sid].push_back({boss.npc_id, {boss.tx, boss.ty}});
    }
    for (const RegionDupRow& dungeon : ConfigManager::getExtraterritorialDupConfig())
        places[dungeon.sid].push_back({dungeon.npc_id, {dungeon.tx, dungeon.ty}});
    // With empty tables the loop below would pass without having checked anything.
    ASSERT_GT(places.size(), 1U);
    for (const auto& [mapId, points] : places) {
        SCOPED_TRACE(mapId);
        changeMap(mapId, points.front().point);
        for (const StandPoint& place : points) {
            SCOPED_TRACE(place.npcId);
            EXPECT_TRUE(FindPathUtil::isDestPointValid(place.point));
            expectToStandClearOf(place.npcId, place.point);
        }
    }
}

TEST_F(SceneControl, DropsThatComeTogetherShareTheSlots) {
    const int tid = MainPlayerStateUtil::FLY_SHOES_ITEM_ID;
    const auto& drops = world().getAllDrops();
    // Gives the place of the last drop in slots of 40 pixels, counted from MEADOW: (-2, 0) stands
    // for a drop 80 pixels to the side.
    const auto lastPlace = [&] { return (drops.rbegin()->second->getPosition() - MEADOW) / 40; };
    DropController::get().onAddDropsHandler({{tid, 1, MEADOW}});
    advance(500ms);
    // Half a second after the first call this drop still counts as part of the same shower, so it
    // takes a further slot and does not land on the first drop.
    DropController::get().onAddDropsHandler({{tid, 1, MEADOW}});
    EXPECT_EQ(lastPlace(), Vec2(-2, 0));

    advance(1500ms);
    DropController::get().onAddDropsHandler(std::vector<GainedDrop>(40, {tid, 1, MEADOW}));
    // Of the 40 drops handed over in one call 39 are added, which makes 41 with the two from
    // before.
    EXPECT_EQ(drops.size(), 2U + 39U);
    EXPECT_EQ(lastPlace(), Vec2(12, 0));
    advance(3s);
    // These drops are only shown: even after three seconds the server has not been asked to let
    // the player pick them up.
    EXPECT_TRUE(sent<CS_MAP_PICKUP>().empty());
}

}  // namespace
