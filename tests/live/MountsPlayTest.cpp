#include "live/support/Playing.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/model/vo/mountVo.h"
#include "zelgame/mount/view/ConsumeLvUpView.h"

namespace {

class Riding : public AgainstServer {
protected:
    Riding() : AgainstServer(Link::Sockets) {}
};

TEST_F(Riding, TheMountAdvancesByHandAndItsLooksAreKeptByTheServer) {
    constexpr int MOUNT = 1;
    gm("all");
    gm("mountstep 1 1");
    gm("item 2010001 80");
    advance(2s);
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Mount);
    advance(1s);
    click("oneKeyGrow");
    advanceUntil([] { return MountController::get().getConsumeStep(MOUNT) >= 2; });
    advance(1s);
    EXPECT_TRUE(isOpen<ConsumeLvUpView>());
    click("close");
    EXPECT_GT(MountController::get().getMountPower(MOUNT), 0);

    gm("actfigure 1 10014 0");
    advance(2s);
    click("close");
    ChangeAppearanceController::get().openEnter(MOUNT, 10014);
    advance(1s);
    click("btnTrans");
    advance(2s);
    EXPECT_EQ(MainPlayData::get().ride, 10014);
    EXPECT_EQ(MountController::get().getInfoByType(MOUNT)->figure, 10014);

    returnToLogin();
    logIn("first");
    advance(2s);
    EXPECT_GE(MountController::get().getConsumeStep(MOUNT), 2);
    EXPECT_EQ(MountController::get().getInfoByType(MOUNT)->figure, 10014);
}

}  // namespace

namespace {

TEST_F(Riding, AnOutgrownStepJumpItemBecomesStepMaterialAndAFittingOneRaisesTheStep) {
    constexpr int MOUNT = 1;
    constexpr int FIRST_PAY_ITEM = 1050003;  // raises the mount from step 3
    constexpr int FIRST_STONE = 2010001;
    gm("all");
    gm("mountstep 1 3");
    gm("item 1050003 2");
    advance(2s);
    const auto use = [this] {
        BagController::get().reqBagUseById(BagModel::get().getItemByTid(FIRST_PAY_ITEM)->getId(), 1);
        advance(1s);
    };
    use();
    EXPECT_EQ(MountController::get().getConsumeStep(MOUNT), 4);
    const std::int64_t stones = BagModel::get().getCntByItemTId(FIRST_STONE);
    use();
    EXPECT_EQ(MountController::get().getConsumeStep(MOUNT), 4);
    EXPECT_EQ(BagModel::get().getCntByItemTId(FIRST_STONE), stones + 10);
}

}  // namespace
