/*
 * Tests render objects on their own, with no scene object around them. show creates one and hangs
 * it under layer, after which the returned pointer decides how long it lives, save for effects
 * told to remove themselves. The cases follow placing, loading, playing, mirroring and completion,
 * and the time that loaded animations stay in the cache. Loading needs time, so most checks of a
 * picture come after step or advance.
 */
#include "core/GameScene.h"
#include "core/update/VersionData.h"
#include "platform/engine/animation/FrameAnimationDataCache.h"
#include "schema/effect.h"
#include "schema/frame.h"
#include "support/GameTest.h"
#include "zelgame/scene/components/render_objects/FigureParts.h"
#include "zelgame/scene/components/render_objects/MirrorEffectRo.h"
#include "zelgame/scene/components/render_objects/NeikungRo.h"
#include "zelgame/scene/components/render_objects/RomoRo.h"
#include "zelgame/scene/components/render_objects/base/ModelCatalog.h"
#include "zelgame/scene/components/render_objects/base/SwitchRo.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;

class RenderObjects : public AtLogin {
protected:
    // Files and cached sets are numbered from these ids. The move of model 1000 is file 100002 and
    // set -1000002, its stand 100001 and -1000001. An effect's set has the effect's own id.
    static constexpr int MAN = 1000;
    static constexpr int MAN_IN_PACK = 1001;
    static constexpr int SLIME = 2001;
    static constexpr int HIT = 35001;
    static constexpr int SWING = 30001;

    void SetUp() override {
        AtLogin::SetUp();
        layer = game().scene().sceneLayer.getNode()->add<engine::Node>();
    }

    template <class Ro, class... Args>
    Shared<Ro> show(Args&&... args) {
        const auto ro = makeRo<Ro>(std::forward<Args>(args)...);
        ro->setParent(layer);
        return ro;
    }
    Callback<> counted() {
        return {owner, [this] { ++calls; }};
    }
    static bool isCached(engine::AnimationSetId id) {
        return static_cast<bool>(engine::FrameAnimationDataCache::get().getAnimationSet(id));
    }
    // The header of the first frame carries the number of the file it came from, which tells whose
    // picture is really on show.
    static std::int64_t shownFile(const AnimationRo& ro) {
        return ro.getCurrentAnimationData()->getFrames().front().header;
    }

    Weak<engine::Node> layer;
    Owner owner;
    int calls = 0;
};

TEST_F(RenderObjects, StandAtPositionPlusOffsetPlusHeightAndLeaveWithTheirHolder) {
    auto ro = show<BaseRo>();
    ro->setOffset(10, 20);
    ro->setHeight(30);
    ro->setPosition(100, 100);
    // x is 100 + 10, y is 100 + 20 + 30. getPosition gives back the bare position, without offset
    // and height.
    EXPECT_EQ(ro->getNode()->getPosition(), Vec2(110, 150));
    EXPECT_EQ(ro->getPosition(), Vec2(100, 100));
    // Dropping the last pointer takes the node out of the layer as well.
    ro = nullptr;
    EXPECT_TRUE(layer->getChildren().empty());
}

TEST_F(RenderObjects, ASpriteThatHasEndedNeverHearsOfItsPicture) {
    const auto ended = SpriteRo::new_TextureName("ui/battle/shadow.png", {.onLoaded = counted()});
    const auto living = SpriteRo::new_TextureName("ui/battle/shadow.png", {.onLoaded = counted()});
    // Destroyed before its picture has loaded, the sprite must not call back; the one call comes
    // from the other.
    ended->destroy();
    advance(0.2s);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(living->getContentSize().isEmpty());
}

TEST_F(RenderObjects, ASwitchShowsOneChildAndEndsThemAll) {
    const auto holder = show<SwitchRo>();
    const std::array children{makeRo<BaseRo>(), makeRo<BaseRo>()};
    holder->setChildRo(1, children[0]);
    holder->setChildRo(2, children[1]);
    holder->switchTo(1);
    holder->switchTo(2);
    // The child switched away from is taken off the node but stays alive, ready to be shown again.
    // Only destroying the holder ends it, shown or not.
    EXPECT_FALSE(children[0]->getParent());
    EXPECT_EQ(children[1]->getParent(), holder->getNode());
    holder->destroy();
    EXPECT_TRUE(children[0]->isDestroyed());
}

TEST_F(RenderObjects, UnknownIdsGiveNothingAndAreLoggedOnce) {
    // The second round fails in the same way but logs nothing new.
    for (int time = 0; time < 2; ++time) {
        EXPECT_FALSE(makeRo<HorseBackRo>(77));
        EXPECT_FALSE(makeRo<EffectBodyRo>(78));
    }
    EXPECT_THAT(takeErrors(), ElementsAre("resFrameConfig is nil!77", "effect has no config:78"));
}

TEST_F(RenderObjects, AnEffectThatRemovesItselfNeedsNoHolder) {
    const auto launch = [&](bool repeats) {
        const auto effect = show<EffectAnimationRo>(HIT);
        effect->playAnimation(Directions::Up, repeats, counted(), true);
        // The shared pointer ends here, so the effect has to keep itself alive while it plays. The
        // weak one only watches.
        return Weak(effect.get());
    };
    const auto once = launch(false);
    const auto looping = launch(true);
    const auto detached = launch(true);
    step();
    EXPECT_TRUE(once);
    // Cut off from the tree, a looping effect would never reach an end by itself; it has to notice
    // the loss and go.
    detached->getNode()->removeFromParent();
    advance(1s);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(once);
    EXPECT_FALSE(detached);

    EXPECT_TRUE(looping);
    // The other loop is still attached and lives exactly until its layer is destroyed.
    layer->destroy();
    EXPECT_FALSE(looping);
}

TEST_F(RenderObjects, AnEffectMirrorsItselfOnlyWhenAllowed) {
    const auto swing = show<EffectAnimationRo>(SWING);
    step();
    swing->playAnimation(Directions::Left);
    // Left has no frames of its own and borrows those of Right, but they are flipped only after
    // setIsCanFlipX.
    EXPECT_EQ(swing->getCurrentAnimationData(), swing->getAnimationDataByDir(Directions::Right));
    EXPECT_FALSE(swing->isFlipX());
    swing->setIsCanFlipX(true);
    swing->playAnimation(Directions::Left);
    EXPECT_TRUE(swing->isFlipX());
    // The length is asked of Left's own frames, of which there are none.
    EXPECT_EQ(swing->getTotalTime(Directions::Left), 0);
}

TEST_F(RenderObjects, AModelsFilesAreNamedByActionHalfAndPiece) {
    FrameRow row{.id = 9000, .scale = 80};
    // 0 pieces means one file without a suffix, 2 means files ending in _1 and _2.
    for (const auto& [name, pieces] : {std::pair("stand_2", 0), std::pair("attack_2", 2)}) {
        const std::vector range{1, 2};
        row.frame.push_back({name, 0.1, pieces, 0, range, range, range, range, range});
    }
    // Refers into the catalog and is read again after the next find, which therefore must not move
    // it.
    const ModelInfo& back = ModelCatalog::get().find(row, false);
    EXPECT_THAT(back.actions.at(Actions::Stand2).files, ElementsAre("model/9000/900003.csprite"));
    EXPECT_THAT(back.actions.at(Actions::Atk2).files,
                ElementsAre("model/9000/900012_1.csprite", "model/9000/900012_2.csprite"));
    // With true the same action is a single file whose number has an extra 2 between model and
    // action: 9000, 2, 12.
    EXPECT_THAT(ModelCatalog::get().find(row, true).actions.at(Actions::Atk2).files,
                ElementsAre("model/9000/9000212.csprite"));
    EXPECT_FLOAT_EQ(back.scale, 0.8F);
}

TEST_F(RenderObjects, ARepeatedPlayGoesOnUnlessForced) {
    const std::array<Shared<ModelRo>, 2> models{show<BodyRo>(MAN), show<ModelAnimationRo>(MAN)};
    for (const auto& model : models) {
        model->playAnimation(Actions::Move, Directions::Left);
        advanceUntil([&] { return model->animation()->getFrameNumber() == 3; });
        EXPECT_TRUE(model->isFlipX());
        EXPECT_EQ(model->getCurrentAnimationData(),
                  model->getAnimationByActionAndDir(Actions::Move, Directions::Right));
        // The same action and direction leave the running animation alone, at frame 3. The last
        // argument forces a start from frame 1.
        model->playAnimation(Actions::Move, Directions::Left);
        EXPECT_EQ(model->animation()->getFrameNumber(), 3);
        model->playAnimation(Actions::Move, Directions::Left, true, {}, true);
        EXPECT_EQ(model->animation()->getFrameNumber(), 1);
    }
}

TEST_F(RenderObjects, TheCompletionOfASinglePlay) {
    struct Case {
        const char* name;
        Actions action;
        // Runs one step after the play has begun; calls is the number of completions expected at
        // the end.
        std::function<void(ModelRo&)> meanwhile;
        int calls;
    };
    const Case cases[] = {
        {"survives a turn", Actions::Atk1, [](auto& ro) { ro.playAnimation(Actions::Atk1, Directions::Up, false); }, 1},
        {"runs for a missing action", Actions::SkillStart1, [](auto&) {}, 1},
        {"goes with its action", Actions::Atk1,
         [](auto& ro) { ro.playAnimation(Actions::Hurt, Directions::Up, false); }, 0},
        {"goes with its object", Actions::Atk1, [](auto& ro) { ro.destroy(); }, 0},
        {"runs when the pose is held already", Actions::Die,
         [this](auto& ro) {
             // The first play completes in these two seconds. The second finds its last pose
             // already held and completes too, which makes 2.
             advance(2s);
             ro.playAnimation(Actions::Die, Directions::Down, false, counted());
         },
         2},
    };
    for (const Case& each : cases) {
        calls = 0;
        const auto body = show<BodyRo>(SLIME);
        body->playAnimation(each.action, Directions::Down, false, counted());
        step();
        each.meanwhile(*body);
        advance(2s);
        EXPECT_EQ(calls, each.calls) << each.name;
    }
}

TEST_F(RenderObjects, AHiddenModelLoadsNothingAndShowsItsLatestPlay) {
    const auto body = show<BodyRo>(MAN);
    body->playAnimation(Actions::Stand, Directions::Down);
    body->setVisible(false);
    body->playAnimation(Actions::Move, Directions::Down);
    // The hidden play of Move must not bring its set into the cache.
    EXPECT_FALSE(isCached(-1000002));
    body->setVisible(true);
    EXPECT_EQ(body->getAction(), Actions::Move);

    // Of several plays while hidden only the last one counts; RideMove is never shown.
    body->setVisible(false);
    body->playAnimation(Actions::RideMove, Directions::Down);
    body->playAnimation(Actions::Stand, Directions::Down);
    body->setVisible(true);
    EXPECT_EQ(body->getAction(), Actions::Stand);
}

TEST_F(RenderObjects, ALengthAndACallbackWaitForTheirAction) {
    const auto body = show<BodyRo>(MAN);
    // Neither call loads the action. Both are kept until it is played, which is why calls is still
    // 0 after the wait.
    body->setTotalTime(Actions::Atk1, Directions::Down, 3);
    body->addLoadedCallback(counted(), Actions::Atk1);
    advance(0.1s);
    EXPECT_EQ(calls, 0);
    body->playAnimation(Actions::Atk1, Directions::Down);
    advance(0.1s);
    EXPECT_EQ(calls, 1);
    // The length set beforehand replaces the one that the file gives.
    EXPECT_DOUBLE_EQ(body->getAnimationTime(), 3);
}

TEST_F(RenderObjects, AMergedActionShowsItsFallbackUntilItsSourcesHaveLoaded) {
    struct Merging : SplitModelAnimationRo {
        using SplitModelAnimationRo::SplitModelAnimationRo;
        Ptr<const StateConsts::ActionMerge> findMergeRule(Actions action) const override {
            // Static because the caller gets a pointer to the rule, which must outlive this call.
            static constexpr StateConsts::ActionMerge::Stretch STRETCHES[] = {{Actions::Move, 1, 2},
                                                                              {Actions::Jump1, 1, 3}};
            static constexpr StateConsts::ActionMerge RULE{STRETCHES, Actions::Stand};
            return action == Actions::Jump2 ? &RULE : nullptr;
        }
    };
    const auto body = show<Merging>(MAN);
    body->playAnimation(Actions::Jump2, Directions::Down);
    advance(0.2s);
    EXPECT_EQ(shownFile(*body), 100001);
    // The first play keeps showing the stand even after the sources have loaded; the next play
    // picks up the merged frames, 1 to 2 of Move and 1 to 3 of Jump1, five in all.
    body->playAnimation(Actions::Jump2, Directions::Up);
    EXPECT_EQ(body->getCurrentAnimationData()->getFrames().size(), 5);
}

TEST_F(RenderObjects, AModelIsDrawnAsItsReplacementUntilItsPackArrives) {
    struct Awaiting : BodyRo {
        using BodyRo::BodyRo;
        using BodyRo::onPackArrived;
    };
    game().config().IsExt = true;
    // Empties the list of packs at hand, so the model counts as still to be fetched.
    if (const auto version = VersionData::get().getVersionInfo()) version->extList.clear();
    const auto body = show<Awaiting>(MAN_IN_PACK, counted());
    body->playAnimation(Actions::Move, Directions::Left);
    advance(0.1s);
    // The move of model 1000 stands in for that of 1001. After the arrival the file is 100102,
    // still mirrored.
    EXPECT_EQ(shownFile(*body), 100002);
    body->onPackArrived();
    advance(0.1s);
    EXPECT_EQ(shownFile(*body), 100102);
    EXPECT_TRUE(body->isFlipX());
    // The callback given at creation runs once over both pictures.
    EXPECT_EQ(calls, 1);
}

TEST_F(RenderObjects, AnimationsStayForAGraceTimeAfterTheirLastUser) {
    constexpr engine::AnimationSetId STANDING = -1000001;
    auto first = show<BodyRo>(MAN);
    auto second = show<BodyRo>(MAN);
    first->playAnimation(Actions::Stand, Directions::Down);
    first = nullptr;
    advance(30s);
    second = nullptr;
    advance(15s);
    // Created and dropped at once, this counts as a new last user and starts the wait again 45
    // seconds in. The sets are still there 19 seconds later and gone after 23. The earlier 30
    // seconds did not count, as second still held the model.
    show<BodyRo>(MAN);
    show<EffectAnimationRo>(HIT);
    advance(19s);
    EXPECT_TRUE(isCached(STANDING));
    EXPECT_TRUE(isCached(HIT));
    advance(4s);
    EXPECT_FALSE(isCached(STANDING));
    EXPECT_FALSE(isCached(HIT));
}

TEST_F(RenderObjects, TheOrbitPassesBehindItsOwnerAndPulses) {
    const auto front = layer->add<engine::Node>();
    const auto back = layer->add<engine::Node>();
    const auto orbit = makeRo<NeikungRo>(HIT - 50);
    orbit->setParentNodes(front, back);
    orbit->update(1.5);
    // Two of the three lights are in front of the owner and one is behind.
    EXPECT_EQ(front->getChildren().size(), 2);
    ASSERT_EQ(back->getChildren().size(), 1);
    const auto light = back->getChildren().front();
    EXPECT_NEAR(light->getPositionX(), -35, 0.1);

    // The seconds add up. At 10.5 the light is out, 0.75 later it has three quarters of 255,
    // rounded down to 191, and a second after that it is down to a quarter, 63.
    for (const auto& [seconds, opacity] : {std::pair(9.0, 0), {0.75, 191}, {1.0, 63}, {4.0, 255}}) {
        orbit->update(seconds);
        EXPECT_EQ(light->getOpacity(), opacity);
    }
}

TEST_F(RenderObjects, APeriodicEffectRestsBetweenPlays) {
    const auto effect = show<RomoRo>(RomoVo{HIT, 5});
    advance(1s);
    // Only update counts towards the five seconds: after 4 the effect still rests, and 1 more
    // starts it again.
    effect->update(4);
    EXPECT_FALSE(effect->getNode()->isVisible());
    effect->update(1);
    EXPECT_TRUE(effect->getNode()->isVisible());
}

TEST_F(RenderObjects, MirroredWingsStandOnBothSidesAndCompleteOnce) {
    const auto wings = show<MirrorEffectRo>(HIT, SWING, Vec2(30, 5));
    const auto& pieces = wings->getNode()->getChildren();
    ASSERT_EQ(pieces.size(), 3);
    // The first wing has its x negated and its scale mirrored; y is the same on both sides.
    EXPECT_EQ(pieces[1]->getPosition(), Vec2(-30, 5));
    EXPECT_LT(pieces[1]->getScaleX(), 0);
    EXPECT_EQ(pieces[2]->getPosition(), Vec2(30, 5));
    wings->playAnimation(Directions::Up, false, counted());
    advance(1s);
    // Three pieces play, but the caller hears of one end.
    EXPECT_EQ(calls, 1);
}

}  // namespace
