// A tower floor lost from the HUD: the player stops fighting, the floor's time runs out at the server's pace, and
// the defeat's advice leads out of the tower to the smithy's strengthening, while the tower offers the same floor.
#include "live/support/PlayThrough.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

/// The time that a floor gives, and a little for the server's word of its end.
constexpr int FLOOR_SECONDS = 300;
constexpr int GRACE_SECONDS = 5;

bool isPassedNow() {
    return DupMainController::getModel().getDupVo(DupDefine::PressureType)->getIsPass();
}

DupPressureVo& climb() {
    return *DupMainController::getModel().getDupVoAs<DupPressureVo>(DupDefine::PressureType);
}

}  // namespace

TEST_F(PlayThrough, ATowerFloorWhoseTimeRunsOutIsLostAndItsAdviceLeadsToTheSmithy) {
    // The tower opens at level 44.
    gm("level 44");
    playWhatComes();

    tapHud("btnDup");
    tapTab("DupPressureView");
    const int floor = climb().getNextDupId();
    ASSERT_NE(floor, 0);
    click("btnFight");
    waitFor("DupPressureTraceView");
    // The run begins with the automatic fight, which the player stops from the HUD, and again whenever idling starts
    // it, while the floor's five minutes go by.
    awaitThat("the automatic fight", [] { return OnHookController::get().getIsAutoBattle(); });
    for (int second = 0; second < FLOOR_SECONDS + GRACE_SECONDS && !game().ui().isOpened("DupPressureFailView");
         ++second) {
        if (OnHookController::get().getIsAutoBattle()) {
            click("handup");
            EXPECT_FALSE(OnHookController::get().getIsAutoBattle());
        }
        advance(1s);
    }
    waitFor("DupPressureFailView");
    EXPECT_FALSE(isPassedNow());

    // Its advice to strengthen the gear leaves the tower and opens the smithy at that page.
    click("btnEquip");
    awaitThat("the way out", [this] { return !MapTypeUtil::isInDup() && isInGame(); });
    waitFor("EquipIntensifyView");
    backToHud();

    // The lost floor is the one to climb again.
    tapHud("btnDup");
    tapTab("DupPressureView");
    awaitThat("the tower's floors", [] { return climb().getNextDupId() != 0; });
    EXPECT_EQ(climb().getNextDupId(), floor);
    EXPECT_EQ(climb().getPassDupId(), 0);
    backToHud();
}
