#include "live/support/Playing.h"
#include "platform/base/Numbers.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/awaken/PetAwakenView.h"
#include "zelgame/tip/view/pet/TipAwakenEquipView.h"

namespace {

constexpr int CROWN = 12010003;

class PetAwakenPlay : public AgainstServer {
protected:
    static Pet fighter() { return PetModel::get().getPetInfoByIndex(1); }

    void wearFromItsTip(const char* cell, int worn) {
        click(cell);
        advanceUntil([] { return static_cast<bool>(game().ui().findView<TipAwakenEquipView>()); });
        click("btnWear");
        advanceUntil([worn] { return countOf(fighter()->awakenEquipList) == worn; });
    }
};

TEST_F(PetAwakenPlay, EquipmentWornFromItsTipLetsAFightingPetAwakenAndAComposeMakesTheCrown) {
    gm("level 60");
    gm("pet 101");
    gm("petout 1");
    gm("growthmaterial");
    advanceUntil([] { return fighter() && fighter()->getState() == PetConst::PetState::Fight; });
    PetController::get().openPetAwaken(1);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAwakenView>()); });
    EXPECT_EQ(fighter()->awakenLv, 0);

    wearFromItsTip("equip1", 1);
    wearFromItsTip("equip2", 2);
    const std::int64_t powerBefore = fighter()->getFight();
    click("btnAwaken");
    advanceUntil([] { return fighter()->awakenLv == 1; });
    EXPECT_TRUE(fighter()->awakenEquipList.empty());
    EXPECT_GT(fighter()->awakenFight, 0);
    advanceUntil([powerBefore] { return fighter()->getFight() > powerBefore; });
    EXPECT_GT(fighter()->getAwakenAttr(201), 0);

    const std::int64_t crowns = BagModel::get().getCntByItemTId(CROWN);
    PetController::get().reqComposeAwakenEquip(CROWN, true);
    advanceUntil([crowns] { return BagModel::get().getCntByItemTId(CROWN) == crowns + 1; });
}

}  // namespace
