#include "live/support/Playing.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"
#include "zelgame/pet/view/reborn/RebornPopups.h"

namespace {

class PetRebornPlay : public AgainstServer {
protected:
    static Pet fighter() { return PetModel::get().getPetInfoByIndex(1); }
};

TEST_F(PetRebornPlay, AutoReachesTheFirstCountAndThenAPetDanAndARebornRingAreTaken) {
    gm("level 80");
    gm("pet 104");
    gm("petout 1");
    gm("growthmaterial");
    advanceUntil([] { return fighter() && fighter()->getState() == PetConst::PetState::Fight; });
    PetController::get().openSubView(PetConst::ViewTab::Reincarnation, 1);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetBreakView>()); });

    click("btnAutoAction");
    advanceUntil([] { return fighter()->getReincarnationCount() == 1; });
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetReincarnationSuccessView>()); });
    click("btnConfirm");
    advanceUntil([] { return !game().ui().findView<PetReincarnationSuccessView>(); });
    EXPECT_FALSE(game().ui().findView<PetBreakView>()->isAutoRunning());

    click("btnUse");
    advanceUntil([] { return PetModel::get().getPetDanUseNum(fighter()->getId()) == 1; });

    click("equip1");
    advanceUntil([] { return game().ui().findView<PetBreakView>()->isShowRebornEquipList(); });
    // A piece that is not yet bound asks first.
    click("lvEquips/0/ware");
    click("btn_sure");
    advanceUntil([] {
        return static_cast<bool>(
            fighter()->getEquipmentByType(PetConst::EquipmentType::Ring, BagDefine::ItemType::PetRebornEquip));
    });
}

}  // namespace
