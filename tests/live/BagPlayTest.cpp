#include <algorithm>

#include "devserver/topics/bag/Bag.h"
#include "live/support/Playing.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

class BagPlay : public AgainstServer {
protected:
    static constexpr int SWORD = 26010002;
    static constexpr int STARTER_GIFT = 19010001;
    static constexpr int POTION = 5050001;
    static constexpr int SHOES = 10034;

    static bool holds(int tid) { return BagModel::get().getCntByItemTId(tid) > 0; }
    void select(int tid) {
        const ItemList shown = BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL);
        const auto found = std::ranges::find(shown, tid, [](const Item& item) { return item->itemTid; });
        click("gd_bag/" + std::to_string(found - shown.begin()));
    }
    void openBag() {
        BagController::get().openEnter();
        step();
    }
};

TEST_F(BagPlay, TheFirstLootIsASwordThatStrengthensItsWearer) {
    gm("map 102");
    advanceUntil([] { return MainPlayData::get().mapId == 102 && !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    advance(1s);
    OnHookController::get().startHookByCondition();
    advanceUntil([] { return holds(SWORD); });
    const std::int64_t attack = MainPlayData::get().attack;
    openBag();
    select(SWORD);
    click("wtEquipUse/btn_use");
    advance(0.2s);
    EXPECT_TRUE(BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon));
    EXPECT_GE(MainPlayData::get().attack, attack + 15);

    const std::int64_t armed = MainPlayData::get().attack;
    sendNetMsg(CS_OFF_EQUIP{BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon)->getId()});
    advanceUntil([&] { return holds(SWORD) && MainPlayData::get().attack < armed; });
}

TEST_F(BagPlay, AResumeBringsWhatTheBagGainedWhileTheConnectionWasCut) {
    const std::int64_t before = BagModel::get().getCntByItemTId(POTION);
    dev::Character& character = *session().character;
    cutConnection();
    server.topic<dev::Bag>().stock(character, RewardRecord{.tid = POTION, .num = 2});
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    EXPECT_EQ(BagModel::get().getCntByItemTId(POTION), before + 2);
}

TEST_F(BagPlay, TheStarterGiftHoldsPotionsToDrinkAndShoesToThrowAway) {
    BagController::get().reqBagUseByTid(STARTER_GIFT, 1);
    advanceUntil([] { return holds(POTION); });
    advance(2s);
    tap({20, 360});  // dismisses the list of rewards
    openBag();
    select(POTION);
    click("wtUse/btn_use");
    click("btn_sure");
    advanceUntil([] { return MainPlayData::get().playerBloodRemainCapcity == 5000; });

    select(SHOES);
    click("wtUse/btn_delete");
    click("btn_sure");
    advanceUntil([] { return !holds(SHOES); });
    click("btn_cleanup");
    advance(0.2s);
    EXPECT_EQ(BagModel::get().getBagByType(BagModel::BAG).at(1)->itemTid, POTION);
}

}  // namespace
