// The players of skill effects, their pools and limits, and the hurts that follow a cast.
#include <functional>
#include <map>

#include "core/GameScene.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/engine/scene/ColorLayer.h"
#include "schema/skill.h"
#include "support/InWorld.h"
#include "support/NamePlate.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"
#include "zelgame/scene/utils/SkillEffectUtil.h"
#include "zelgame/scene/view/skill/SceneSkillView.h"
#include "zelgame/scene/view/skill/templates/SkillTP_TriTeam.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace {

// Some tests cast straight through the skill view, which only draws; others use `seeSkill`, which
// brings a server's report whose hits also lower hp. A cast is judged by two measures: `playing`
// tells how many players of its play type are busy, and `shownEffects` what is visible in the
// layers. The two can differ, since a player may be done while its last effects still fade.
class SkillViewTest : public InWorld {
protected:
    static constexpr int SLASH = 5;
    static constexpr int SHADOW_BOLT = 1002;
    static constexpr int SING = 1104;
    /// Two skills of one play type, with different effects.
    static constexpr int THUNDER_SCATTER = 1111;
    static constexpr int FIRE_SCATTER = 1112;
    // 1112 is left out because it shares its play type with 1111.
    static constexpr std::array EVERY_PLAY_TYPE{5,    6,    7,    12,   13,   14,   40,   1002, 1003,
                                                1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109,
                                                1110, 1111, 1113, 1114, 1115, 1116, 1117};

    SkillViewTest() { startAt(FIELD, MEADOW); }

    void SetUp() override {
        // The base sets up the world that the monsters are then put into.
        InWorld::SetUp();
        seeMonster("m1", MEADOW + engine::Vec2(240, -30));
        // Low enough that its name stands clear of the activity buttons over the field.
        seeMonster("m2", MEADOW + engine::Vec2(160, 80));
        hero().setTargetID("m1");
        hero().setDirState(Directions::Right, true);
        // Lets the arrival settle, so that what a test records as shown before a cast does not
        // change by itself.
        advance(3s);
    }

    static SceneSkillView& skills() { return world().skillView(); }
    static std::int64_t hpOf(const std::string& id) { return actor(id).getVo()->getHp(); }

    static int playing(int skillId) {
        // Counts by play type, so casts of two skills that share one are counted together.
        return skills().getSkillCount(static_cast<SkillPlayType>(ConfigManager::getSkill(skillId)->skill_play_type));
    }

    /// The darkenings and lightenings of the screen that an ice sky lays.
    static std::ptrdiff_t screenCovers() {
        const auto& shown = game().scene().uiEffectLayer->getChildren();
        return std::ranges::count_if(shown,
                                     [](const auto& node) { return dynamic_cast<engine::ColorLayer*>(node.get()); });
    }

    /// Calls `visit` with the id and the node of each effect that shows in the two effect layers.
    static void forEachShownEffect(const std::function<void(std::int64_t, const engine::Node&)>& visit) {
        // A lambda cannot name itself, so it is handed to itself as `self` to go down the tree.
        const auto collect = [&visit](const engine::Node& node, const auto& self) -> void {
            // Hiding a node hides its children, so the whole branch is left out.
            if (!node.isVisible()) return;
            if (const auto animation = dynamic_cast<const engine::AnimationNode*>(&node)) {
                // The first frame's header serves as the effect's id. A node without data is
                // passed over, but its children are still visited.
                if (const auto data = animation->getCurrentAnimationData()) visit(data->getFrames().at(0).header, node);
            }
            for (const auto& child : node.getChildren()) self(*child, self);
        };
        collect(*world().backEffectLayer, collect);
        collect(*world().frontEffectLayer, collect);
    }

    static std::multiset<std::int64_t> shownEffects() {
        // Equal ids are kept apart, so a test can count copies of an effect, and one copy left
        // behind makes two snapshots differ.
        std::multiset<std::int64_t> ids;
        forEachShownEffect([&ids](std::int64_t id, const engine::Node&) { ids.insert(id); });
        return ids;
    }

    /// How an effect looked on the screen at its largest over a cast: its scale against its picture, and its size.
    struct Drawn {
        engine::Vec2 scale;
        engine::Vec2 size;
        /// All that it covered.
        engine::Rect area;
    };

    /// Plays a cast to its end.
    std::map<std::int64_t, Drawn> drawnDuring(int skillId) {
        // Runs frame by frame until no player of the skill's type is busy, and records each effect
        // seen on the way. An effect that never showed has no entry, so `at` on the result fails
        // for it.
        std::map<std::int64_t, Drawn> largest;
        const auto grow = [](engine::Vec2& value, engine::Vec2 seen) {
            // Width and height grow separately, so the largest of each may come from different
            // frames.
            value = {std::max(value.x, seen.x), std::max(value.y, seen.y)};
        };
        skills().playSkill(skillId, hero(), {"m1"});
        while (playing(skillId) > 0) {
            step();
            forEachShownEffect([&](std::int64_t id, const engine::Node& node) {
                const auto& animation = dynamic_cast<const engine::AnimationNode&>(node);
                // Frame numbers start at 1 and 0 means that no frame is shown yet; without this
                // the index below would be -1.
                if (animation.getFrameNumber() == 0) return;
                const engine::Affine toScreen = node.getNodeToWorldTransform();
                // The frame's rectangle is in the node's own measure; the transform brings in the
                // scale and turn of the node and its parents.
                const engine::Rect box = toScreen.apply(
                    animation.getCurrentAnimationData()->getFrames().at(animation.getFrameNumber() - 1).target);
                Drawn& drawn = largest[id];
                grow(drawn.scale, toScreen.scale());
                grow(drawn.size, {box.width, box.height});
                // The first box is taken as it is; uniting it with the empty rectangle could draw
                // in the origin.
                drawn.area = drawn.area.isEmpty() ? box : drawn.area.united(box);
            });
        }
        return largest;
    }
};

TEST_F(SkillViewTest, EveryPlayTypeShowsSomethingEndsAndLeavesNothingBehind) {
    const auto before = shownEffects();
    for (const int skillId : EVERY_PLAY_TYPE) {
        SCOPED_TRACE(skillId);
        // The second cast is by a player from the pool, where the type has one.
        for (const bool isFirst : {true, false}) {
            skills().playSkill(skillId, hero(), {"m1", "m2"});
            const double strike = SkillEffectUtil::getSkillHitDelayTime(skillId, MEADOW, actor("m1").getPosition());
            // Looks at the cast around its blow, wherever that falls: with a strike at 0.5 s this
            // is 0.4 + 0.21 = 0.61 s in.
            advance(std::chrono::duration<double>(strike * 0.8) + 210ms);
            // The player of 1110 is already free by this time, although its effects still show, as
            // the next check requires.
            EXPECT_EQ(playing(skillId), skillId == 1110 ? 0 : 1);
            EXPECT_NE(shownEffects(), before);
            if (isFirst) screenshot("skill-" + std::to_string(skillId));
            advanceUntil([&] { return playing(skillId) == 0; });
            // Effects may outlast their player, so they get another second before the layers are
            // compared.
            advance(1s);
            EXPECT_EQ(shownEffects(), before);
            // A skill that shakes the screen has to bring the scene back to its place.
            EXPECT_EQ(game().scene().sceneLayer.getOffset(), engine::Vec2());
        }
    }
}

TEST_F(SkillViewTest, TheClassSkillsDrawEachEffectAtTheScaleOfItsPlaceInTheSkill) {
    // The gathering is drawn twice its picture's size; the blows at their own, but where a skill enlarges one.
    // The rays stretch along their way by as much as the middle ray.
    struct Cast {
        int skillId;
        std::map<std::int64_t, engine::Vec2> scales;
    };
    const std::array casts{
        Cast{SLASH, {{30020, {2, 2}}, {30021, {1, 1}}}},
        Cast{6, {{30020, {2, 2}}, {30030, {1, 1}}, {30031, {1, 1}}}},
        Cast{7, {{30020, {2, 2}}, {30040, {1, 1}}, {30041, {1.2F, 1.2F}}}},
        Cast{12, {{30120, {2, 2}}, {30121, {1, 1}}}},
        Cast{13, {{30120, {2, 2}}, {30130, {1, 1}}, {30131, {1.1F, 1.1F}}}},
        Cast{14, {{30120, {2, 2}}, {30140, {1.2F, 1.2F}}}},
    };
    for (const auto& [skillId, scales] : casts) {
        SCOPED_TRACE(skillId);
        const auto drawn = drawnDuring(skillId);
        // Equal sizes, together with the lookups below, mean that the cast drew these effects and
        // no others.
        ASSERT_EQ(drawn.size(), scales.size());
        for (const auto& [effectId, scale] : scales) {
            EXPECT_NEAR(drawn.at(effectId).scale.x, scale.x, 0.001) << effectId;
            EXPECT_NEAR(drawn.at(effectId).scale.y, scale.y, 0.001) << effectId;
        }
    }
}

TEST_F(SkillViewTest, TheSwordArrayThrownAheadLooksTheSameWhicheverWayTheCasterFaces) {
    // It is turned to the caster's way, so a ground ellipse would stand on its edge when he faces sideways.
    for (const auto& [skillId, array] : {std::pair{6, 30030}, std::pair{13, 30130}}) {
        SCOPED_TRACE(skillId);
        hero().setDirState(Directions::Up, true);
        const engine::Vec2 facingUp = drawnDuring(skillId).at(array).size;
        hero().setDirState(Directions::Right, true);
        const engine::Vec2 facingRight = drawnDuring(skillId).at(array).size;
        // Sizes are compared as they appear on the screen. A flat ellipse of 200 by 100 that
        // turned with the caster would measure 100 by 200 here.
        EXPECT_NEAR(facingRight.x, facingUp.x, 2);
        EXPECT_NEAR(facingRight.y, facingUp.y, 2);
    }
}

TEST_F(SkillViewTest, TheSwordArrayThrownAheadLeavesTheCasterAndHisNameInSightWhicheverWayHeFaces) {
    for (const auto& [skillId, array] : {std::pair{6, 30030}, std::pair{13, 30130}}) {
        // Relies on the directions being numbered without gaps from `Up` to `LeftUp`.
        for (int way = static_cast<int>(Directions::Up); way <= static_cast<int>(Directions::LeftUp); ++way) {
            const auto facing = static_cast<Directions>(way);
            SCOPED_TRACE(fmt::format("skill {} facing {}", skillId, way));
            hero().setDirState(facing, true);
            step();
            const engine::Rect caster = mainPlayerFigure();
            // An empty rectangle meets nothing, so the check below would pass without a figure to
            // measure.
            ASSERT_FALSE(caster.isEmpty() || mainPlayerPlate().isEmpty());
            // The area is one box around all that the array covered during the cast, so keeping it
            // clear of the figure keeps each recorded frame clear too.
            EXPECT_FALSE(drawnDuring(skillId).at(array).area.intersects(caster));
            if (skillId == 6 && facing == Directions::Up) {
                // The measured cast has already ended, so another is played for the picture and
                // run to its end before the next direction.
                skills().playSkill(skillId, hero(), {"m1"});
                advance(650ms);
                screenshot("sword-array-facing-up");
                advanceUntil([&] { return playing(skillId) == 0; });
            }
        }
    }
}

TEST_F(SkillViewTest, EveryPlayTypeEndsWhenItsCasterAndTargetHaveGoneOrThereIsNoTarget) {
    ActorSo& caster = actor("m2");
    // The first round has neither targets nor a chosen target; the second, after the target is
    // set, has both.
    for (const int skillId : EVERY_PLAY_TYPE) skills().playSkill(skillId, caster, {});
    caster.setTargetID("m1");
    for (const int skillId : EVERY_PLAY_TYPE) skills().playSkill(skillId, caster, {"m1"});
    advance(100ms);
    // Both leave a tenth of a second in, so players that are still at work lose caster and target
    // together and have to end without them.
    receive(SC_MAP_REMOVEMONSTERLIST{{"m1", "m2"}});
    advance(5s);
    for (const int skillId : EVERY_PLAY_TYPE) EXPECT_EQ(playing(skillId), 0) << skillId;
}

TEST_F(SkillViewTest, APooledScatterShowsTheEffectOfTheSkillThatIsCastAndOthersGetHalf) {
    skills().playSkill(THUNDER_SCATTER, hero(), {"m1"});
    // The first cast ends and its player goes back to the pool, which is where the next cast of
    // that play type takes it from.
    advance(2s);
    skills().playSkill(FIRE_SCATTER, hero(), {"m1"});
    advance(480ms);
    // The reused player must not bring along the effect of its last skill; it shows six of the new
    // one.
    EXPECT_EQ(shownEffects().count(35204), 0);
    EXPECT_EQ(shownEffects().count(35202), 6);
    advance(2s);
    skills().playSkill(FIRE_SCATTER, actor("m1"), {});
    advance(480ms);
    // The same skill cast by anyone but the main player shows three instead of six.
    EXPECT_EQ(shownEffects().count(35202), 3);
}

TEST_F(SkillViewTest, OneMoreThanTheLimitPlaysAtOnce) {
    for (int cast = 0; cast < 6; ++cast) skills().playSkill(SLASH, hero(), {});
    // Four of the six casts play; the other two are not taken on.
    EXPECT_EQ(playing(SLASH), 4);
}

TEST_F(SkillViewTest, MaskedCastsAreNotDrawnButStillHurt) {
    SettingController::getModel().setValue(SettingDefine::MaskEffect, true);
    seeSkill("m1", SHADOW_BOLT, {hitRecord(player.id, 9000)});
    // The mask covers the monster's cast but not the player's own, which still plays below.
    EXPECT_EQ(playing(SHADOW_BOLT), 0);
    skills().playSkill(SLASH, hero(), {});
    EXPECT_EQ(playing(SLASH), 1);

    // Leaving out the drawing does not bring the hurt forward: hp falls only when the blow would
    // have landed.
    EXPECT_EQ(hpOf(player.id), 10000);
    advance(500ms);
    EXPECT_EQ(hpOf(player.id), 9000);
    // The player's hp is kept both in his actor and in the main player's data, and the hurt has to
    // reach both.
    EXPECT_EQ(MainPlayData::get().hp, 9000);
}

TEST_F(SkillViewTest, HurtsLandWithoutTheirCasterAndOnlyLowerHp) {
    see(playerRecord("p2", MEADOW + engine::Vec2(-200, 0)));
    // A hit record carries the hp that remains, not the damage. The 5000 for m2 is more than it
    // has, so that hit may not raise it.
    seeSkill("p2", SHADOW_BOLT, {hitRecord("m1", 300), hitRecord("m2", 5000)});
    receive(SC_MAP_REMOVEPLAYER{"p2"});
    advanceUntil([] { return hpOf("m1") == 300; });
    // With the caster gone the hp still falls, but the target does not go into its hurt state.
    EXPECT_FALSE(actor("m1").isHurtState());
    EXPECT_EQ(hpOf("m2"), MONSTER_HP);
}

TEST_F(SkillViewTest, AHitOnThePlayerThatLandsLastGivesBackNothingThatAnEarlierTook) {
    constexpr int SLOW_BOLT = 1003;
    const std::string self = MainPlayData::get().getPlayerId();
    // The test has a point only if the bolt, though cast first, lands after the slash.
    ASSERT_GT(SkillEffectUtil::getSkillHitDelayTime(SLOW_BOLT, actor("m2").getPosition(), hero().getPosition()),
              SkillEffectUtil::getSkillHitDelayTime(SLASH, actor("m2").getPosition(), hero().getPosition()));
    seeSkill("m2", SLOW_BOLT, {hitRecord(self, 9000)});
    seeSkill("m2", SLASH, {hitRecord(self, 8000)});
    advance(1s);
    // The late hit reports 9000 from before the slash. Taking it as it stands would give back
    // 1000, so the lower 8000 has to stay.
    EXPECT_EQ(MainPlayData::get().hp, 8000);
    EXPECT_EQ(hero().getVo()->getHp(), 8000);
}

TEST_F(SkillViewTest, ManyHurtsAreSpreadThreeToAFrame) {
    std::vector<HitRecord> hits;
    for (int number = 0; number < 7; ++number) {
        hits.push_back(hitRecord(seeMonster("w" + std::to_string(number), MEADOW).getId(), 1));
    }
    // The hits are handed over directly, with source and target at one point, so that no flight
    // time blurs the count per frame.
    skills().playHurtSkill(1, player.id, hits, MEADOW, MEADOW);
    // Three land within the call itself, three in the next frame and the last one in the frame
    // after.
    for (const int expected : {3, 6, 7}) {
        EXPECT_EQ(std::ranges::count_if(hits, [](const HitRecord& hit) { return hpOf(hit.id) == 1; }), expected);
        step();
    }
}

TEST_F(SkillViewTest, AKnockBackInStepsEndsAtTheReportedPoint) {
    const engine::Vec2 end = actor("m1").getPosition() + engine::Vec2(-20, 120);
    HitRecord hit = hitRecord("m1", 500);
    hit.status = 1;
    // The server reports whole numbers, so the end is compared with a tolerance of 1 below.
    hit.pos_to_x = toInt(end.x);
    hit.pos_to_y = toInt(end.y);
    seeSkill(player.id, SLASH, {hit});
    advance(2s);
    EXPECT_LT(actor("m1").getPosition().distance(end), 1);
}

TEST_F(SkillViewTest, ATargetShowsFiveHitsAtMostAndLightsUpForAMoment) {
    const auto body = actor("m1").getRo()->getParts(Parts::Body)->getNode();
    for (int hit = 0; hit < 8; ++hit) skills().playTargetEffect({"m1"}, 35001, &hero(), 1);
    advance(100ms);
    // Three of the eight are dropped at the limit of five.
    EXPECT_EQ(shownEffects().count(35001), 5);
    EXPECT_EQ(body->getEffect(), engine::Effect::Highlight);
    advance(400ms);
    EXPECT_EQ(body->getEffect(), engine::Effect::None);
    // The places are given back once the hits have ended, so the target can show new ones.
    EXPECT_TRUE(actor("m1").canShowHitedEffect());
}

TEST_F(SkillViewTest, ASingWhoseCasterDiesNeverShowsItsEnd) {
    skills().playSkill(SING, actor("m1"), {"m2"});
    advance(500ms);
    // The death is set on the actor's data alone; the running sing has to notice it within the
    // next 50 ms.
    actor("m1").getVo()->setHp(0);
    advance(50ms);
    EXPECT_EQ(playing(SING), 0);
    // Waits past the moment at which the sing would have come to its end, so a closing effect that
    // was still scheduled would show.
    advance(1100ms);
    EXPECT_EQ(shownEffects().count(35202), 0);
}

TEST_F(SkillViewTest, AShakeSwingsToBothSidesAndASecondOneIsDropped) {
    int completions = 0;
    Owner owner;
    const Callback<> count{owner, [&] { ++completions; }};
    const auto offset = [] { return game().scene().sceneLayer.getOffset(); };
    skills().shakeScreen({1, 8, 8}, 0.25, count);
    // Asks for a swing of 50 while the first shake runs. An offset of 8 and a single completion
    // show that neither this shake nor its callback is taken up.
    skills().shakeScreen({5, 50, 50}, 0.25, count);
    advance(250ms);
    const engine::Vec2 out = offset();
    // Which side comes first is left open; only the size is fixed, and the next swing must be its
    // exact opposite.
    EXPECT_EQ(std::abs(out.x), 8);
    advance(250ms);
    EXPECT_EQ(offset(), -out);
    advance(250ms);
    EXPECT_EQ(offset(), engine::Vec2());
    EXPECT_EQ(completions, 1);
}

TEST_F(SkillViewTest, LinesStartOneAfterAnother) {
    // One point at once and two more after half a second. The last line starts at 0.5 s and lasts
    // 1 s, so the whole ends at 1.5 s: not yet at 1.25 s, but by 1.55 s.
    SkillTP_TriTeam lines({.effectID = 35203, .lines = {{0, {{0, 0}}}, {0.5, {{0, 50}, {50, 50}}}}, .lastTime = 1});
    bool isDone = false;
    lines.setParent(world().backEffectLayer);
    lines.play({lines, [&] { isDone = true; }});
    advance(250ms);
    EXPECT_EQ(shownEffects().count(35203), 1);
    advance(1s);
    EXPECT_EQ(shownEffects().count(35203), 3);
    EXPECT_FALSE(isDone);
    advance(300ms);
    EXPECT_TRUE(isDone);
}

TEST_F(SkillViewTest, TwoIceSkiesAtOnceDarkenTheScreenOnceAndLeaveItClear) {
    constexpr int ICE_SKY = 1101;
    const auto covers = screenCovers;
    skills().playSkill(ICE_SKY, hero(), {"m1"});
    advance(0.1s);
    skills().playSkill(ICE_SKY, hero(), {"m1"});
    advance(0.5s);
    EXPECT_EQ(covers(), 1) << "the second cast darkens the screen no further";
    advance(5s);
    // The cover is shared by the two casts, and the end of both must take it away.
    EXPECT_EQ(covers(), 0);
    EXPECT_EQ(playing(ICE_SKY), 0);
}

TEST_F(SkillViewTest, AMapThatIsLeftTakesWhatItsCastsDrawWithIt) {
    ActorSo& caster = actor("m2");
    caster.setTargetID("m1");
    for (const int skillId : EVERY_PLAY_TYPE) skills().playSkill(skillId, caster, {"m1"});
    skills().playSkill(SLASH, hero(), {"m1"});
    advance(150ms);
    // The ice sky among the casts has darkened the screen by now, so the change of map has
    // something to clear.
    ASSERT_EQ(screenCovers(), 1);

    changeMap(LAIR, {460, 450});
    // Arriving may show effects of its own, so the later state is compared with this one and not
    // with an empty layer.
    const auto shownOnArrival = shownEffects();
    EXPECT_EQ(screenCovers(), 0) << "the ice sky of the field darkens the lair";
    // Time for delayed parts of the old casts to appear over the new map if they had not been
    // stopped.
    advance(5s);
    EXPECT_EQ(shownEffects(), shownOnArrival) << "the field's casts went on over the lair";
    for (const int skillId : EVERY_PLAY_TYPE) EXPECT_EQ(playing(skillId), 0) << skillId;
}

}  // namespace
