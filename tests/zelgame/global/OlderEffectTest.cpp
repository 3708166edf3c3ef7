#include <vector>

#include "core/GameMode.h"
#include "core/GameScene.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/ui/Widget.h"
#include "support/InGame.h"
#include "zelgame/global/view/Effect.h"

namespace {

constexpr int PURPLE_GLOW = 70099;
constexpr int ORANGE_GLOW = 70100;
constexpr int RED_GLOW = 70101;
/// Frames of 0.09 s: one pass is well under a second.
constexpr auto LONGER_THAN_A_PASS = 1500ms;

}  // namespace

class OlderEffect : public InGame {
protected:
    void TearDown() override {
        for (const auto& made : _made) made->removeFromParent();
        InGame::TearDown();
    }

    older::Effect& effect(older::Effect::Ready onRealShown = {}) {
        const auto made = makeShared<older::Effect>("glow", std::move(onRealShown));
        game().scene().uiLayer.addChild(*made);
        _made.push_back(made);
        return *made;
    }

    Owner listener;

private:
    std::vector<Shared<older::Effect>> _made;
};

TEST_F(OlderEffect, RequestsMadeWhileLoadingWaitForTheFile) {
    auto& glow = effect();
    int loaded = 0;
    int ends = 0;
    glow.setInfo(ORANGE_GLOW, ORANGE_GLOW, false, {listener, [&loaded](older::Effect& shown) {
                                                       EXPECT_TRUE(shown.getAnimation()) << "built first";
                                                       EXPECT_FALSE(shown.isLoading());
                                                       ++loaded;
                                                   }});
    EXPECT_TRUE(glow.isLoading());
    glow.playAnimation(true, {listener, [&ends] { ++ends; }});
    glow.stopAnimation();
    glow.setFlippedX(false);
    glow.setTotalTime(0);
    EXPECT_FALSE(glow.getAnimation());
    advanceUntil([&glow] { return !glow.isLoading(); });
    EXPECT_EQ(loaded, 1);
    ASSERT_TRUE(glow.getAnimation());
    EXPECT_TRUE(glow.getAnimation()->isPlaying()) << "the stop in between changed nothing";
    EXPECT_FALSE(glow.getAnimation()->isFlippedX());
    advance(LONGER_THAN_A_PASS);
    EXPECT_TRUE(glow.getAnimation()->isPlaying()) << "it loops";

    auto& again = effect();
    again.setInfo(ORANGE_GLOW, ORANGE_GLOW);
    EXPECT_FALSE(again.isLoading()) << "a file in the cache has loaded before the call returns";
}

TEST_F(OlderEffect, ASynchronousLoadCallsBackBeforeTheAnimationIsBuilt) {
    auto& glow = effect();
    bool sawLoading = false;
    glow.setInfo(PURPLE_GLOW, PURPLE_GLOW, true, {listener, [&sawLoading](older::Effect& shown) {
                                                      sawLoading = shown.isLoading() && !shown.getAnimation();
                                                  }});
    EXPECT_TRUE(sawLoading);
    EXPECT_FALSE(glow.isLoading());
    glow.playAnimation();
    EXPECT_TRUE(glow.getAnimation()->isPlaying());
    advance(LONGER_THAN_A_PASS);
    EXPECT_FALSE(glow.getAnimation()->isPlaying()) << "a single pass stays on its last frame";
}

TEST_F(OlderEffect, TheRealEffectReplacesTheStandInWhenItsPackArrives) {
    int told = 0;
    auto& glow = effect({listener, [&told](older::Effect& shown) {
                             EXPECT_EQ(shown.getEffectId(), RED_GLOW);
                             ++told;
                         }});
    glow.setInfo(PURPLE_GLOW, RED_GLOW, false, {}, "ext20");
    EXPECT_TRUE(glow.isWaitingForPack());
    advanceUntil([&glow] { return !glow.isLoading(); });
    int ends = 0;
    glow.playAnimation(false, {listener, [&ends] { ++ends; }});
    EXPECT_EQ(glow.getAnimation()->getName(), "effect70099");
    advance(LONGER_THAN_A_PASS);
    EXPECT_EQ(ends, 1);

    glow.extDownloadCallBack();
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(glow.isWaitingForPack());
    advanceUntil([&glow] { return !glow.isLoading(); });
    EXPECT_EQ(glow.getAnimation()->getName(), "effect70101");
    EXPECT_TRUE(glow.getAnimation()->isPlaying()) << "the real effect plays as the last request asked";
    advance(LONGER_THAN_A_PASS);
    EXPECT_EQ(ends, 1) << "the callback of a play that started at once is not replayed";

    auto& plain = effect();
    plain.setInfo(PURPLE_GLOW, PURPLE_GLOW, false, {}, "");
    EXPECT_FALSE(plain.isWaitingForPack()) << "an empty pack name waits for nothing";
}

TEST_F(OlderEffect, AnIdWithoutARowIsLoggedAndPlaysNothing) {
    auto& glow = effect();
    glow.setInfo(424242, 424242);
    EXPECT_EQ(takeErrors().size(), 1U);
    glow.playAnimation(true);
    step();
    EXPECT_FALSE(glow.isLoading());
    EXPECT_FALSE(glow.getAnimation());

    const auto made = older::EffectManager::createEffectById("quality", 424242);
    EXPECT_EQ(takeErrors().size(), 1U);
    EXPECT_FALSE(made->getAnimation());
}

TEST_F(OlderEffect, AnEffectOnAParentSitsAtItsCentreWhetherItsFileWasLoadedOrNot) {
    older::Object holder(makeShared<zel::Widget>(), "Control");
    holder.setContentSize({76, 76});
    game().scene().uiLayer.addChild(holder);
    const auto first = older::CommonUI::createEffect(holder, ORANGE_GLOW, "first", true);
    advance(100ms);
    const auto second = older::CommonUI::createEffect(holder, ORANGE_GLOW, "second", true);
    EXPECT_FALSE(second->isLoading()) << "the file was loaded by the first";
    for (const auto& shown : {first, second}) {
        EXPECT_FLOAT_EQ(shown->getPosition().x, 38);
        EXPECT_FLOAT_EQ(shown->getPosition().y, 38);
    }
    holder.removeFromParent();
}
