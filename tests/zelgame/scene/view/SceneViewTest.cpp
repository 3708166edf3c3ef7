// Objects coming into view and leaving it, touches, reported actions, links and the camera.
#include "core/base/EventBus.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/FrameAnimationDataCache.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "protocol/PlayerProtocol.h"
#include "support/InWorld.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/view/NewYearSnow.h"
#include "zelgame/scene/view/camera/CameraControl.h"

namespace {

using engine::Vec2;

// Objects enter the scene as messages from the server, and `step` or `advance` then runs the
// frames in which they are drawn. An object and its drawing have separate lives: `getRo()` is null
// while the object is out of view, and a new drawing is made when it returns, so tests keep the
// object and ask for the drawing afresh.
class SceneViewTest : public InWorld {
protected:
    static constexpr int LINK_EFFECT = 31061;

    SceneViewTest() { startAt(FIELD, MEADOW); }

    static CameraControl& camera() { return world().getCameraControl(); }
    // The layer may hold other nodes too, so tests compare this with a count taken earlier.
    static int frontCount() { return countOf(world().frontEffectLayer->getChildren()); }
};

TEST_F(SceneViewTest, NewcomersAreDrawnTwoAtATimeTheNewestFirst) {
    advance(500ms);
    SC_MAP_SEEMONSTERLIST seen;
    for (int number = 1; number <= 5; ++number) {
        seen.list.push_back(monsterRecord(std::to_string(number), MEADOW + Vec2(60 * number, 100)));
    }
    // All five arrive in one message, so that they compete for the same frames.
    receive(seen);
    // Each round of two frames draws two more, starting from the end of the list: 4 and 5, then 2
    // and 3, then the 1 that is left. The ids are joined in the order of the list, whatever order
    // they were drawn in.
    for (const std::string expected : {"45", "2345", "12345"}) {
        step();
        step();
        std::string drawn;
        for (const auto& monster : seen.list) drawn += object(monster.id).getRo() ? monster.id : "";
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(SceneViewTest, OnlyWhatTheCameraSeesIsDrawnButTheMainPlayerAlways) {
    seeMonster("near", MEADOW + Vec2(200, 0));
    seeMonster("far", MEADOW + Vec2(1500, 0));
    EXPECT_TRUE(object("near").getRo());
    EXPECT_FALSE(object("far").getRo());

    // This one is left behind before its turn to be drawn has come.
    receive(SC_MAP_SEEMONSTER{monsterRecord("late", MEADOW)});
    // No frame has run since the late monster was reported, so it still waits to be drawn when the
    // camera leaves it. Its turn must not draw it out of view.
    camera().setCameraPos(MEADOW + Vec2(1500, 0));
    world().updateScenePos(0);
    EXPECT_TRUE(object("far").getRo());
    advance(100ms);
    EXPECT_FALSE(object("near").getRo());
    EXPECT_FALSE(object("late").getRo());
    // The player is 1500 from the camera, as far as the near monster's neighbourhood that was just
    // let go, yet keeps his drawing.
    EXPECT_TRUE(hero().getRo());
}

TEST_F(SceneViewTest, TheTargetsRingComesBackWithItIntoView) {
    ActorSo& wolf = seeMonster("m1", MEADOW + Vec2(200, 0));
    // Asks for the drawing at each call, because the one that is counted first is gone after the
    // camera has been away.
    const auto parts = [&] { return countOf(wolf.getRo()->getNode()->getChildren()); };
    const auto unmarked = parts();
    hero().setTargetID("m1");
    EXPECT_EQ(parts(), unmarked + 1);

    camera().setCameraPos(MEADOW + Vec2(2500, 0));
    advance(100ms);
    EXPECT_FALSE(wolf.getRo());
    camera().followPlayer();
    advance(100ms);
    // `parts` goes through the drawing, so the test has to stop here if there is none.
    ASSERT_TRUE(wolf.getRo());
    // The target was not set again, so the new drawing must have taken the ring from the player's
    // present target.
    EXPECT_EQ(parts(), unmarked + 1);
}

TEST_F(SceneViewTest, AWindowThatGrowsDrawsWhatItShowsMoreAndOneThatShrinksLetsItGo) {
    const BaseSo& south = seeMonster("m1", MEADOW + Vec2(0, -650));
    const BaseSo& near = seeMonster("m2", MEADOW + Vec2(100, 0));
    // The address of the drawing is kept to tell later whether the same one survived both changes
    // of size.
    const RenderObjectsComponent* const drawn = near.getRo().get();
    ASSERT_TRUE(drawn);
    EXPECT_FALSE(south.getRo());
    // The camera stands on the player, so a window 1536 high shows 768 below him and takes in the
    // monster at 650. At 720 it shows only 360.
    game().director().setWinSize({2048, 1536});
    step();
    EXPECT_TRUE(south.getRo());
    game().director().setWinSize({1280, 720});
    step();
    EXPECT_FALSE(south.getRo());
    EXPECT_TRUE(hero().getRo());
    EXPECT_EQ(near.getRo().get(), drawn) << "what stays in view is not drawn anew";
}

TEST_F(SceneViewTest, LeavingAMapEndsItsObjectsAndTheirTimers) {
    const Weak<ActorSo> dying = &seeMonster("m1", MEADOW + Vec2(100, 0));
    const Weak<ActorSo> other = &see(playerRecord("p2", MEADOW + Vec2(-100, 0)));
    // The hit leaves the monster with 0 hp, so the map is left while it is dying and a cast on it
    // is still recent.
    seeSkill("p2", 1002, {hitRecord("m1", 0)});
    advance(500ms);
    hero().setDirState(Directions::LeftUp, true);

    changeMap(LAIR, {460, 450});
    // Long enough for timers begun on the old map to come due. One that held on to its actor would
    // keep the weak references below from emptying.
    advance(4s);
    EXPECT_FALSE(dying);
    EXPECT_FALSE(other);
    EXPECT_FALSE(world().getActor("m1", true));
    EXPECT_EQ(hero().getPosition(), Vec2(460, 450));
    screenshot("lair");
}

TEST_F(SceneViewTest, LeavingAMapLetsGoOfTheAnimationsThatNothingReserved) {
    constexpr int AURA = 35304;
    constexpr int KEPT_AURA = 35001;
    // Both effects repeat, so they are still playing when the map is left. Only the second is
    // reserved, and that alone decides which data stays in the cache.
    seeMonster("m1", MEADOW + Vec2(100, 0)).getRo()->playTempEffect(AURA, {.repeats = true});
    hero().getRo()->playTempEffect(KEPT_AURA, {.reserve = true, .repeats = true});
    advance(1s);
    const auto isCached = [](int effectId) {
        return static_cast<bool>(engine::FrameAnimationDataCache::get().getAnimationSet(effectId));
    };
    // Without this check the aura could be missing below simply because it had never been loaded.
    ASSERT_TRUE(isCached(AURA));

    changeMap(LAIR, {460, 450});
    EXPECT_FALSE(isCached(AURA));
    EXPECT_TRUE(isCached(KEPT_AURA));
}

TEST_F(SceneViewTest, TheNextAccountIsFollowedByTheCameraThatAStoryHadTakenOver) {
    // Setting the position takes the camera off the player. The mode must not outlast the login,
    // or the next player would walk out of the picture.
    camera().setCameraPos(MEADOW + Vec2(500, 0));
    fireGlobalEvent(Event::BackLogin{});
    game().doBackLogin();
    advance(1s);

    enterGame();
    // The main player is checked first because `hero()` can be used only once he exists.
    advanceUntil([] { return world().mainPlayerSo && hero().isIdleState(); });
    step();
    EXPECT_EQ(camera().getCameraMode(), CameraControl::Mode::Follow);
    EXPECT_EQ(camera().getCameraPos(), hero().getPosition());
}

TEST_F(SceneViewTest, TheNamesOfACampTakeTheirColourAgainWhenTheMainPlayersCampChanges) {
    MapMonsterRecord banner = monsterRecord("m1", MEADOW + Vec2(150, 0));
    banner.camp = 1;
    const BaseSo& monster = see(banner);
    const auto nameColor = [&] {
        return monster.getRo()->getParts<Parts::Title>()->getElements().nameLabel->getTextColor();
    };
    // The monster is of camp 1 and the player is not yet, so its name has the second colour. Once
    // he joins camp 1 it has the first, though nothing about the monster itself was reported.
    EXPECT_EQ(nameColor(), BattleConsts::CAMP_COLOR2);
    receive(SC_PLAYER_UPDATEATTR{{{.type = AttributeConsts::UPDATE_ATTRIB_CAMP, .value = 1}}});
    step();
    EXPECT_EQ(nameColor(), BattleConsts::CAMP_COLOR1);
}

TEST_F(SceneViewTest, AMonsterThatDiesAgainUnderTheSameIdKeepsItsSecondBody) {
    seeMonster("m1", MEADOW + Vec2(100, 0));
    world().sceneModel().dieMonster("m1");
    advance(1s);
    // The first body has lain for a second when the id is used again.
    const Weak<ActorSo> second = &seeMonster("m1", MEADOW + Vec2(200, 0));
    world().sceneModel().dieMonster("m1");
    // This is 2.5 s after the first death but only 1.5 s after the second. A removal left over
    // from the first death that went by id alone would take the wrong body.
    advance(1500ms);
    ASSERT_TRUE(second);
    // The actor found under the id must be the second one itself, not merely one of the same name.
    EXPECT_EQ(world().getActor("m1", true).get(), second.get());
}

TEST_F(SceneViewTest, OnlyATapOnTheGroundWhileTouchesAreOnWalks) {
    int clicks = 0;
    // Declared after the counter and so destroyed before it, while the lambda's reference is still
    // good.
    Owner listener;
    EventBus::get().addEventListener<Event::ClickMap>(&listener, [&] { ++clicks; });
    const Vec2 ground = MEADOW + Vec2(-150, 0);

    advance(1s);
    // A touch that moves 11 is a drag and one that moves 9, below, is still a tap, so the limit
    // lies between them.
    drag(onScreen(ground), onScreen(ground + Vec2(11, 0)));
    world().setEnableTouch(false);
    tapMap(ground);
    world().setEnableTouch(true);
    GameData::get().connected = false;
    tapMap(ground);
    // The game data is shared by the whole program, so the connection is put back before the last
    // tap, which needs it.
    GameData::get().connected = true;
    // One check covers the drag, the tap with touches off and the tap without a connection: none
    // of them may report a click or start a walk.
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(hero().isMoveState());

    advance(200ms);
    drag(onScreen(ground), onScreen(ground + Vec2(9, 0)));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(hero().isMoveState());
}

TEST_F(SceneViewTest, ATouchThatEndsWithoutATapLetsGoOfWhatItPressedAndDoesNothingMore) {
    const BaseSo& wolf = seeMonster("m1", MEADOW + Vec2(150, 0));
    // A pressed object shows it by an effect on its body, so no effect means that it was let go.
    const auto isPressed = [&] { return wolf.getRo()->getPartsNode(Parts::Body)->getEffect() != engine::Effect::None; };
    engine::Input& input = game().director().input();
    // An object's position is at its feet; 20 higher is on the figure.
    const Vec2 onWolf = onScreen(wolf.getPosition() + Vec2(0, 20));
    // The touch is either cancelled, or ends while touches are off. The second way turns them on
    // again, so that neither a later round nor the checks depend on it.
    const std::vector<std::function<void()>> endsWithoutATap{[&] { input.cancelAllTouches(); },
                                                             [&] {
                                                                 world().setEnableTouch(false);
                                                                 input.touchEnded(engine::Touch::MOUSE_ID, onWolf);
                                                                 world().setEnableTouch(true);
                                                             }};
    for (const auto& end : endsWithoutATap) {
        advance(1s);
        input.touchBegan(engine::Touch::MOUSE_ID, onWolf);
        step();
        // Shows that the press had taken hold; otherwise the release below would prove nothing.
        ASSERT_TRUE(isPressed());
        end();
        step();
        EXPECT_FALSE(isPressed());
    }
    // Had either ending been taken for a tap, the player would have chosen the wolf as his target
    // or struck at it.
    EXPECT_TRUE(hero().getTargetID().empty());
    EXPECT_TRUE(sent<CS_BATTLE_SKILL>().empty());
}

TEST_F(SceneViewTest, ATapOnABodyThatLiesDeadIsATapOnTheGround) {
    const Vec2 body = MEADOW + Vec2(-150, 0);
    seeMonster("m1", body);
    world().sceneModel().dieMonster("m1");
    advance(500ms);
    // The body must still be drawn half a second after the death, or the tap would meet bare
    // ground anyway.
    ASSERT_TRUE(object("m1").getRo());
    tapMap(body + Vec2(0, 20));
    EXPECT_TRUE(hero().isMoveState());
}

TEST_F(SceneViewTest, AMoveReportsWhetherThereIsAWayAndArrivesAtOnceWhenNearEnough) {
    int arrivals = 0;
    Owner owner;
    const Callback<> arrive{owner, [&] { ++arrivals; }};
    // The result tells whether there is a way, not whether the player has arrived. Standing on the
    // spot already gives false, yet the callback runs.
    EXPECT_FALSE(world().playerMoveTo(hero().getPosition(), arrive));
    // The point is 50 away and 80 is near enough, so the callback runs within the call and no step
    // is taken.
    EXPECT_TRUE(world().playerMoveTo(MEADOW + Vec2(50, 0), arrive, 80));
    EXPECT_EQ(arrivals, 2);

    // For a point off the map the result is false again, but here the callback must not run: the
    // count stays at 2.
    EXPECT_FALSE(world().playerMoveTo({-500, -500}, arrive));
    EXPECT_FALSE(world().playerFlySnapMapMove(0, {-500, -500}, arrive));
    EXPECT_FALSE(hero().isMoveState());
    EXPECT_EQ(arrivals, 2);
}

TEST_F(SceneViewTest, GatheringWalksIntoReachAndUsesTheDefaultSkill) {
    see(monsterRecord("herb", MEADOW + Vec2(230, 0), 3001));
    tapMap(object("herb").getPosition() + Vec2(0, 20));
    // The herb is 230 away and the skill is sent only when the player has walked near enough, so
    // the time is left open.
    advanceUntil([this] { return !sent<CS_BATTLE_SKILL>().empty(); });
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().skill_id, StateConsts::GatherSkillID);

    // The singing ends two seconds from now by the server's clock, which keeps the player
    // gathering when the state is checked.
    receive(SC_BATTLE_SING{player.id, "herb", GameData::get().getServerTime() + 2});
    EXPECT_TRUE(hero().isGatherState());
    // A hit that leaves 0 hp uses the herb up, and the object itself goes, not just its drawing.
    seeSkill(player.id, StateConsts::GatherSkillID, {hitRecord("herb", 0)});
    advance(100ms);
    EXPECT_FALSE(world().getObject("herb", true));
}

TEST_F(SceneViewTest, AnotherPlayersFlightIsShownAsAJumpAndAReportOfTheMainPlayersOwnWalkIsNotFollowed) {
    const PlayerSo& other = see(playerRecord("p2", MEADOW + Vec2(-100, 0)));
    receive(SC_MAP_PLAYERMOVE{"p2", MoveType::Fly, {{2000, 1500}}});
    // A move for an id that is not in the scene has to be passed over without disturbing the one
    // before it.
    receive(SC_MAP_PLAYERMOVE{"nobody", MoveType::Move, {{2000, 1500}}});
    EXPECT_TRUE(other.isJumpState());

    // The main player walks as it is told here, not as a report of its own walk says.
    receive(SC_MAP_PLAYERMOVE{player.id, MoveType::Move, {{2000, 1500}}});
    EXPECT_FALSE(hero().isMoveState());
    // Nor may the report be answered with a move of the player's own.
    EXPECT_TRUE(sent<CS_MAP_PLAYERMOVE>().empty());
}

TEST_F(SceneViewTest, LinksAreToldApartAndEndWhenBothActorsHaveGone) {
    // Ids that begin alike, spread below the player so that each name stands clear, his and the buttons over the field
    // too.
    const std::vector<std::string> ids{"1", "12", "23", "3"};
    for (std::size_t index = 0; index < ids.size(); ++index)
        seeMonster(ids[index], MEADOW + Vec2(150 * static_cast<float>(index) - 225, -120));
    const int before = frontCount();
    // Joined without a separator, "1" with "23" and "12" with "3" both give "123". The two links
    // have the same effect as well, so only a key that keeps the ids apart tells them from each
    // other.
    world().linkTwoActor("1", "23", LINK_EFFECT);
    world().linkTwoActor("12", "3", LINK_EFFECT);
    world().linkTwoActor("12", "3", LINK_EFFECT);
    world().linkTwoActor("1", "nobody", LINK_EFFECT);
    // Two links are added by four calls: the repeated pair gives no second one, and an actor that
    // is not there gives none.
    EXPECT_EQ(frontCount(), before + 2);
    advance(200ms);
    screenshot("links");

    world().removeLink("12", "3", LINK_EFFECT);
    // The link from "1" to "23" outlives its first actor, so one remains until "23" goes too.
    receive(SC_MAP_REMOVEMONSTER{"1"});
    advance(100ms);
    EXPECT_EQ(frontCount(), before + 1);
    receive(SC_MAP_REMOVEMONSTER{"23"});
    advance(100ms);
    EXPECT_EQ(frontCount(), before);
}

TEST_F(SceneViewTest, ALinkHidesWhileOneOfItsActorsIsOutOfView) {
    seeMonster("near", MEADOW + Vec2(150, 100));
    seeMonster("far", MEADOW + Vec2(-150, 100));
    // A copy of the children, not a reference, so that it stays as it was when the link is added.
    const auto before = world().frontEffectLayer->getChildren();
    world().linkTwoActor("near", "far", LINK_EFFECT);
    const auto after = world().frontEffectLayer->getChildren();
    // The link is the one node that was not in the layer before.
    const auto link = *std::ranges::find_if(after, [&](const auto& node) { return !std::ranges::count(before, node); });
    advance(100ms);
    EXPECT_TRUE(link->isVisible());

    receive(SC_MAP_MONSTERMOVE{{"far", MoveType::FastMove, {{int(MEADOW.x) - 1500, int(MEADOW.y)}}}});
    // The monster still exists; only its drawing has gone. The link must therefore be hidden and
    // not removed, and the same node shows again below.
    advanceUntil([] { return !object("far").getRo(); });
    advance(100ms);
    EXPECT_FALSE(link->isVisible());
    receive(SC_MAP_MONSTERMOVE{{"far", MoveType::FastMove, {{int(MEADOW.x) - 150, int(MEADOW.y)}}}});
    advanceUntil([] { return static_cast<bool>(object("far").getRo()); });
    advance(100ms);
    EXPECT_TRUE(link->isVisible());
}

TEST_F(SceneViewTest, AnUnknownEffectIsSkippedAndItsCompletionRuns) {
    bool hasEnded = false;
    Owner owner;
    // The caller learns of the failure from the result, but the callback runs all the same, so
    // whatever waits for the effect's end is not left hanging. One error is reported.
    EXPECT_FALSE(world().showSceneEffectAnimation(987654, MEADOW, true, {.onEnd = {owner, [&] { hasEnded = true; }}}));
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(takeErrors().size(), 1);
}

TEST_F(SceneViewTest, TheCameraGlidesStopsAndFallsBackOnThePlayer) {
    const Vec2 start = camera().getCameraPos();
    int completions = 0;
    Owner owner;
    camera().moveTo(start + Vec2(120, 0), 100, {owner, [&] { ++completions; }});
    // At 100 a second each half second covers 50. After 100 only 20 are left, so the third update
    // stops at 120 instead of 150, and the fourth changes nothing and completes nothing again.
    for (const int reached : {50, 100, 120, 120}) {
        camera().update(0.5);
        EXPECT_EQ(camera().getCameraPos(), start + Vec2(reached, 0));
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(camera().getCameraMode(), CameraControl::Mode::Manual);

    // A completion may give the next order.
    const int wolf = seeMonster("m1", MEADOW + Vec2(0, 200)).getAoiID();
    // The way is about 233 long and takes under a quarter of a second. The completion sets the
    // camera to follow, and the end of the glide must not set it back to manual afterwards.
    camera().moveToTarget(wolf, 1000, {owner, [&] { camera().followTarget(wolf); }});
    advance(1s);
    EXPECT_EQ(camera().getCameraMode(), CameraControl::Mode::Follow);
    EXPECT_EQ(camera().getCameraPos(), MEADOW + Vec2(0, 200));
    // When the followed target goes, the camera returns to the player by itself.
    receive(SC_MAP_REMOVEMONSTER{"m1"});
    step();
    EXPECT_EQ(camera().getCameraPos(), hero().getPosition());
}

TEST_F(SceneViewTest, SnowFallsOnlyInTheMainCityAndItsPiecesDoNotPileUp) {
    advance(2s);
    const int before = frontCount();
    world().snow().setSnowing(true);
    advance(1s);
    // On the field the switch has no effect, so the count must be just what it was.
    EXPECT_EQ(frontCount(), before);

    changeMap(VILLAGE, {1400, 900});
    world().snow().setSnowing(true);
    // Time enough for the first flakes to come to their end, so that as many vanish as appear.
    advance(11s);
    const int falling = frontCount();
    EXPECT_GT(falling, before + 50);
    screenshot("snow");
    advance(3s);
    // Three more seconds may change the count by 2 at most; flakes that were not removed would
    // raise it further.
    EXPECT_NEAR(frontCount(), falling, 2);
}

}  // namespace
