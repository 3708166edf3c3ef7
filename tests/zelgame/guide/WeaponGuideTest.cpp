// The weapon guide played on the main player of a real scene.
#include "platform/ui/WidgetManager.h"
#include "support/InWorld.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideWeaponAnimation.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/scene/model/consts/StateConsts.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

namespace {

class WeaponGuide : public InWorld {
protected:
    static bool hasMask() {
        return static_cast<bool>(zel::WidgetManager::get().getRootWidget()->getChild("GuideLayer"));
    }
};

TEST_F(WeaponGuide, TheWeaponSpinsIntoTheHandWhileAClearMaskHoldsTouchesUntilItGleams) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    const GuideWeaponAnimation animation;
    ASSERT_TRUE(animation.getArm());

    guide.doGuide(nullptr, Id::ARM_GET_GUIDE, 1);
    step();
    EXPECT_TRUE(guide.checkGuideById(Id::ARM_GET_GUIDE, 1));
    EXPECT_TRUE(hasMask());
    EXPECT_FALSE(animation.getArm()->isVisible());
    // It turns the player to the left first, so the gleam sits where the left-facing weapon is.
    EXPECT_EQ(hero().getDirStateConst(), Directions::Left);
    EXPECT_EQ(animation.getArmLightPos(), engine::Vec2(200, 360));

    advanceUntil([&guide] { return !guide.getGuideState(); });
    EXPECT_FALSE(hasMask());
    EXPECT_TRUE(animation.getArm()->isVisible());
}

// A story that begins as the weapon arrives stills the player, whose catching animation then never completes.
TEST_F(WeaponGuide, AStoryThatStillsThePlayerMidwayLeavesNoMaskOverTheScreen) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    guide.doGuide(nullptr, Id::ARM_GET_GUIDE, 1);
    // The story's entry comes as the weapon reaches the hand.
    advance(600ms);
    hero().doForceIdle();
    advance(5s);
    EXPECT_FALSE(hasMask());
    EXPECT_FALSE(guide.getGuideState());
    EXPECT_TRUE(GuideWeaponAnimation().getArm()->isVisible());
}

// Its clock belongs to the game it began in: a guide of the next game is not ended by it.
TEST_F(WeaponGuide, AReturnToLoginMidwayEndsTheShowAndNothingOfItReachesTheNextGuide) {
    namespace Id = GuideDefine::GUIDE_ID;
    GuideController& guide = GuideController::get();
    guide.doGuide(nullptr, Id::ARM_GET_GUIDE, 1);
    advance(300ms);
    guide.backLogin();
    EXPECT_FALSE(hasMask());
    guide.doGuide(nullptr, Id::GET_FIRST_PET, 1);
    advance(5s);
    EXPECT_TRUE(guide.checkGuideById(Id::GET_FIRST_PET, 1));
}

}  // namespace
