// Another player as the client that stands beside him sees him: his skills drawn where he strikes, landing on his foe's
// life as the server tells it, and over by themselves even when he leaves the map in the middle of one; his walks
// followed to their end, and his fall and his revival.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/animation/FrameAnimationDataCache.h"
#include "protocol/BattleProtocol.h"
#include "protocol/MapProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/scene_objects/ActorSo.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/view/SceneView.h"
#include "zelgame/scene/view/skill/SceneSkillView.h"

using namespace std::chrono_literals;

namespace {

class SeenSkills : public AgainstServer {
protected:
    static constexpr int HUNTING_GROUND = 102;
    /// The man's second skill of the bar, drawn as a slash round him; it cools for 5 s.
    static constexpr int SWEEP = 5;
    /// Its two slashes. Its hits flash as the foe's own blows do, which go on after the striker has gone.
    static constexpr std::array SWEEP_EFFECTS{30020, 30021};
    static constexpr std::int64_t UNFELLABLE = 1'000'000'000;

    SeenSkills() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        AgainstServer::SetUp();
        striker.gm(fmt::format("map {}", HUNTING_GROUND));
        advance(0.2s);
        arrive(striker);
    }

    dev::World& world() { return server.topic<dev::World>(); }

    /// A monster of the ground that no blow fells and that stands still, with the striker beside it and the client's
    /// player where the striker stands, so that the client has both in view.
    dev::Actor& gatherAtFoe() {
        dev::Actor& foe = *monstersOf(striker).at(0);
        foe.hp = foe.maxHp = UNFELLABLE;
        foe.speed = 0;
        stepBeside(striker, foe);
        advance(0.2s);
        const engine::Vec2 there = world().actorOf(striker.session())->position;
        gm(fmt::format("map {} {} {}", HUNTING_GROUND, there.x, there.y));
        advanceUntil([&] {
            return MainPlayData::get().mapId == HUNTING_GROUND && !MainPlayerStateUtil::getPlayerIsChangingMap() &&
                   scene().getActor(foe.id) && scene().getActor(strikerId());
        });
        // The field may set the client's own player fighting by itself, and he strikes with the sweep too.
        OnHookController::get().stopOnHook();
        return foe;
    }

    std::string strikerId() { return world().actorOf(striker.session())->id; }
    static SceneView& scene() { return *SceneView::instance(); }
    static int sweepsDrawn() { return scene().skillView().getSkillCount(SkillPlayType::ManSlash); }
    /// Whether a slash of the sweep still shows in front of the figures.
    static bool showsSweep() { return showsSweepIn(*scene().frontEffectLayer); }
    static bool showsSweepIn(const engine::Node& node) {
        if (!node.isVisible()) return false;
        if (const auto animation = Ptr(&node).as<const engine::AnimationNode>()) {
            return std::ranges::any_of(SWEEP_EFFECTS, [&](int effectId) {
                const auto set = engine::FrameAnimationDataCache::get().getAnimationSet(effectId);
                return set && animation->getAnimationSet() == set;
            });
        }
        return std::ranges::any_of(node.getChildren(), [](const auto& child) { return showsSweepIn(*child); });
    }

    void sweep(const dev::Actor& foe) { striker.send(CS_BATTLE_SKILL{.skill_id = SWEEP, .target_ids = {foe.id}}); }

    RawPlayer striker{server, "second"};
};

TEST_F(SeenSkills, ASweepIsDrawnLandsOnTheFoesLifeAndEndsAlsoWhenTheStrikerLeavesInTheMiddleOfIt) {
    const dev::Actor& foe = gatherAtFoe();
    ASSERT_FALSE(showsSweep());

    sweep(foe);
    advanceUntil([] { return sweepsDrawn() == 1; });
    EXPECT_TRUE(showsSweep());
    advance(2s);
    EXPECT_EQ(sweepsDrawn(), 0);
    EXPECT_FALSE(showsSweep()) << "the slash is over";
    ASSERT_LT(foe.hp, UNFELLABLE) << "the server let the blow land";
    EXPECT_EQ(scene().getActor(foe.id)->getVo()->getHp(), foe.hp) << "the client shows the life that the server left";

    advance(4s);
    sweep(foe);
    advanceUntil([] { return sweepsDrawn() == 1; });
    const std::string gone = strikerId();
    striker.gm("map 101");
    // His leaving comes over the wire, in its own time.
    advanceUntil([&] { return !scene().getActor(gone); });
    advance(2s);
    EXPECT_EQ(sweepsDrawn(), 0);
    EXPECT_FALSE(showsSweep()) << "his slash has ended without him";
}

TEST_F(SeenSkills, AnotherPlayersWalkIsFollowedToItsEndAndHisFallAndRevivalInPlaceAreShown) {
    gatherAtFoe();
    ActorSo& other = *scene().getActor(strikerId());
    const engine::Vec2 stood = other.getPosition();
    const MapPoint goal{toInt(stood.x) - 120, toInt(stood.y)};
    striker.send(CS_MAP_PLAYERMOVE{.path_list = {goal}});
    advanceUntil([&] { return other.getPosition() == engine::Vec2(goal.x, goal.y) && other.isIdleState(); });
    EXPECT_EQ(other.getDirStateConst(), Directions::Left) << "another player turns at once";

    striker.gm("die");
    advanceUntil([&] { return other.isDiedState(); });
    striker.send(CS_MAP_PLAYERMOVE{.path_list = {{toInt(stood.x), toInt(stood.y)}}});
    advance(1s);
    EXPECT_TRUE(other.isDiedState()) << "a fallen player walks nowhere";
    EXPECT_EQ(other.getPosition(), engine::Vec2(goal.x, goal.y));

    striker.gm("item 10001 1000");
    striker.send(CS_PLAYER_RELIVE{.relive_type = 1});
    advanceUntil([&] { return other.isIdleState(); });
    EXPECT_EQ(other.getPosition(), world().actorOf(striker.session())->position) << "where the server revived him";
}

TEST_F(SeenSkills, AMonsterTappedOutOfReachIsRushedAtAndStruckWithTheRush) {
    dev::Actor& foe = gatherAtFoe();
    const float away = 3.5F * BattleConsts::FAST_MOVE_MIN_DIS * BattleConsts::GRID_LENGTH / 2;
    const engine::Vec2 start = world().randomPointNear(HUNTING_GROUND, foe.position + engine::Vec2(-away, 0), 20);
    ASSERT_TRUE(world().isWalkable(HUNTING_GROUND, start));
    gm(fmt::format("map {} {} {}", HUNTING_GROUND, start.x, start.y));
    advanceUntil([&] {
        return !MainPlayerStateUtil::getPlayerIsChangingMap() && MainPlayerStateUtil::getPlayerIsIdle() &&
               scene().getActor(foe.id);
    });
    OnHookController::get().stopOnHook();
    const auto monster = scene().getActor(foe.id);
    ASSERT_TRUE(scene().mainPlayerSo->getCanFastMove(monster->getPosition(), monster->getVolume())) << "a rush's way";

    SceneController::get().setMainPlayerTargetId(foe.id);
    SceneController::get().playerClickAttack(foe.id);
    bool hasRushed = false;
    advanceUntil([&] {
        hasRushed = hasRushed || scene().mainPlayerSo->isRushState();
        return foe.hp < UNFELLABLE;
    });
    EXPECT_TRUE(hasRushed);
    EXPECT_LT(scene().mainPlayerSo->getPosition().distance(foe.position), away) << "he dashed up to it";
}

}  // namespace
