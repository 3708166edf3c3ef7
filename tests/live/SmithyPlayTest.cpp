#include "live/support/Playing.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr int SWORD = 26010002;
constexpr int STONE = 2030001;
constexpr int ATTACK_GEM_1 = 35010001;

class Smithy : public AgainstServer {
protected:
    Smithy() : AgainstServer(Link::Sockets) {}

    void wearNew(int tid) {
        gm(fmt::format("item {} 1", tid));
        advance(1s);
        BagController::get().reqOnEquip(BagModel::get().getItemByTid(tid)->getId());
        advance(1s);
    }
};

TEST_F(Smithy, TheWeaponIsStrengthenedAndTheServerKeepsItsLevelAndGems) {
    gm("all");
    gm(fmt::format("item {} 99", STONE));
    wearNew(SWORD);
    ForgingController::get().openEnter();
    advance(1s);
    for (int attempt = 0; attempt < 6 && BagModel::get().getStrengLevelByPos(1) < 3; ++attempt) {
        click("streng");
        advance(1s);
    }
    EXPECT_GE(BagModel::get().getStrengLevelByPos(1), 1);
    gm("strength 1 2 300");
    advance(1s);
    EXPECT_TRUE(isVisible("btnQuickStreng")) << "a full blessing offers the one-key strengthening";
    click("btnQuickStreng");
    advance(1s);
    EXPECT_EQ(BagModel::get().getStrengLevelByPos(1), 3);
    click("btn_close");

    gm(fmt::format("item {} 3", ATTACK_GEM_1));
    advance(2s);
    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Gem);
    advance(1s);
    click("wt1");
    advance(1s);
    click("ware");
    advance(1s);
    const int inlaid = EquipGemController::getModel().getHoleVo(1, 1)->getGemTid();
    EXPECT_GE(inlaid, ATTACK_GEM_1) << "the best gem of the bag, listed first";

    returnToLogin();
    logIn("first");
    advance(2s);
    EXPECT_EQ(BagModel::get().getStrengLevelByPos(1), 3);
    EXPECT_EQ(EquipGemController::getModel().getHoleVo(1, 1)->getGemTid(), inlaid);
}

}  // namespace
