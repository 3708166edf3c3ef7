/*
 * Checks when the player is pointed to an item that lifts the mount to a set step, and what using
 * such an item leads to. checkNeedTips both answers and opens the prompt, so calling it is itself
 * the showing that counts. useMountFlyUpItem chooses its window by the mount's step at that
 * moment.
 */
#include "Mounting.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/mountFlyUp/MountFlyUpController.h"
#include "zelgame/mountFlyUp/view/FlyUpItemExchangeView.h"
#include "zelgame/mountFlyUp/view/FlyUpItemUseTipsView.h"
#include "zelgame/tip/view/TipDialogView.h"

namespace {

class StepJump : public Mounting {
protected:
    static constexpr int FIRST_PAY_ITEM = 1050003;  // for the mount at step 3
    static constexpr int VIP3_ITEM = 1050001;       // for the mount at step 6
};

TEST_F(StepJump, AtStepThreeWithoutAFirstRechargeTheFirstGrowPointsToIt) {
    report(MOUNT, 3);
    hold(MOUNT_STONE, 20);
    EXPECT_TRUE(MountFlyUpController::get().checkNeedTips(MOUNT));
    ASSERT_TRUE(isOpen<FlyUpItemUseTipsView>());
    inspect<FlyUpItemUseTipsView>();
    EXPECT_TRUE(showsText("前往查看"));
    close<FlyUpItemUseTipsView>();
    // Step and stones are as they were, so the earlier showing alone turns the answer to false,
    // and reaching step 5 does not bring the prompt back.
    EXPECT_FALSE(MountFlyUpController::get().checkNeedTips(MOUNT)) << "the prompt is shown once";
    report(MOUNT, 5);
    EXPECT_FALSE(MountFlyUpController::get().checkNeedTips(MOUNT));
}

TEST_F(StepJump, AnItemThatFitsTheStepIsRecommendedAndAnOutgrownOneExchanged) {
    report(MOUNT, 6);
    hold(VIP3_ITEM, 1);
    MountFlyUpController::get().useMountFlyUpItem(BagModel::get().getItemByTid(VIP3_ITEM));
    EXPECT_TRUE(showsText("立即使用")) << "at its target step the use is confirmed";
    close<TipDialogView>();
    // One step past the item's target of 6, so the same call now offers an exchange instead of the
    // confirmation.
    report(MOUNT, 7);
    MountFlyUpController::get().useMountFlyUpItem(BagModel::get().getItemByTid(VIP3_ITEM));
    ASSERT_TRUE(isOpen<FlyUpItemExchangeView>());
    inspect<FlyUpItemExchangeView>();
    click("btn_Exchange");
    EXPECT_EQ(sent<CS_USE_BY_ID>().size(), 1U);
    EXPECT_TRUE(MountFlyUpController::isOptimumUse(FIRST_PAY_ITEM) == false);
}

}  // namespace
