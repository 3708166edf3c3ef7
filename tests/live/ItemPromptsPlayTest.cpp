// The card that offers gained items, over the game port: what it offers leaves it when its reason is gone.
#include <algorithm>

#include <fmt/format.h>

#include "live/support/Playing.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/moduleNotifi/GetPropNotificationController.h"
#include "zelgame/props/view/PropUse.h"

using namespace std::chrono_literals;

namespace {

class ItemPromptsPlay : public AgainstServer {
protected:
    ItemPromptsPlay() : AgainstServer(Link::Sockets) {}

    static constexpr int COARSE_SWORD = 26010001;
    static constexpr int FINE_SWORD = 26010002;
    static constexpr int STARTER_GIFT = 19010001;
    static constexpr int ATTACK_GEM = 35010002;
    static constexpr int GEMS_OPEN_AT = 50;

    static bool isOffered(int tid) {
        const auto& entries = GetPropNotificationController::get().getQueue().entries;
        return std::ranges::any_of(entries, [tid](const auto& entry) { return entry.data->getTid() == tid; });
    }
    static bool shows(int tid) {
        const auto& entries = GetPropNotificationController::get().getQueue().entries;
        return !entries.empty() && entries.front().data->getTid() == tid;
    }
    void gain(int tid) {
        const std::int64_t before = BagModel::get().getCntByItemTId(tid);
        gm(fmt::format("item {}", tid));
        advanceUntil([tid, before] { return BagModel::get().getCntByItemTId(tid) > before; });
    }
    void selectInBag(int tid) {
        BagController::get().openEnter();
        step();
        const ItemList shown = BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL);
        const auto found = std::ranges::find(shown, tid, [](const Item& item) { return item->itemTid; });
        ASSERT_NE(found, shown.end()) << tid;
        click("gd_bag/" + std::to_string(found - shown.begin()));
    }
};

// An unbound piece waits for the look at the whole bag when the player comes back; a better one worn from the bag
// takes the offer away.
TEST_F(ItemPromptsPlay, AnOfferedPieceLeavesTheCardWhenABetterOneIsWorn) {
    advance(1s);
    gm(fmt::format("item {}", COARSE_SWORD));
    advanceUntil([] { return BagModel::get().getCntByItemTId(COARSE_SWORD) > 0; });
    advance(1s);
    EXPECT_FALSE(isOffered(COARSE_SWORD)) << "an unbound piece is not offered as it comes";

    returnToLogin();
    logIn("first");
    advanceUntil([] { return isOffered(COARSE_SWORD); });
    advanceUntil([this] { return isOpen<PropUse>(); });

    gm(fmt::format("item {}", FINE_SWORD));
    advanceUntil([] { return BagModel::get().getCntByItemTId(FINE_SWORD) > 0; });
    selectInBag(FINE_SWORD);
    click("wtEquipUse/btn_use");
    advanceUntil([] {
        const Item worn = BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon);
        return worn && worn->itemTid == FINE_SWORD;
    });
    advance(0.5s);
    EXPECT_FALSE(isOffered(COARSE_SWORD)) << "the worn sword is the better one";
    EXPECT_FALSE(isOffered(FINE_SWORD));
}

// A gift on offer that the player throws away from the bag leaves the card with its last unit.
TEST_F(ItemPromptsPlay, AnOfferedItemThrownAwayLeavesTheCard) {
    advanceUntil([] { return isOffered(STARTER_GIFT); });
    selectInBag(STARTER_GIFT);
    click("wtUse/btn_delete");
    click("btn_sure");
    advanceUntil([] { return BagModel::get().getCntByItemTId(STARTER_GIFT) == 0; });
    advance(0.5s);
    EXPECT_FALSE(isOffered(STARTER_GIFT));
}

// The sword of the first level has a hole for an attack gem long before the gems' function opens, but the server
// inlays nothing until then: a gem gained early gets no card that would only refuse. Once the function opens, the
// next gem's card inlays it.
TEST_F(ItemPromptsPlay, AGemGainedBeforeItsFunctionGetsNoCardAndOneGainedAfterIsInlaidFromIt) {
    advance(1s);
    ASSERT_LT(MainPlayData::get().getLevel(), GEMS_OPEN_AT);
    gain(COARSE_SWORD);
    BagController::get().reqOnEquip(BagModel::get().getItemByTid(COARSE_SWORD)->getId());
    advanceUntil(
        [] { return BagModel::get().getPlayerEquipOnBodyByPos(BagDefine::PlayerEquipType::Weapon) != nullptr; });
    gain(ATTACK_GEM);
    advance(1.5s);
    EXPECT_FALSE(isOffered(ATTACK_GEM));

    gm(fmt::format("level {}", GEMS_OPEN_AT));
    advanceUntil([] { return FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Gem); });
    gain(ATTACK_GEM);
    advanceUntil([] { return isOffered(ATTACK_GEM); });
    while (!shows(ATTACK_GEM)) {
        advanceUntil([this] { return isOpen<PropUse>(); });
        click("btnClose");
        advance(0.5s);
    }
    advanceUntil([this] { return isOpen<PropUse>(); });
    advance(0.5s);
    inspect<PropUse>("a gem");
    click("btnUse");
    advanceUntil([] {
        const auto hole = EquipGemController::getModel().getHoleVo(BagDefine::PlayerEquipType::Weapon, 1);
        return hole && hole->getGemTid() == ATTACK_GEM;
    });
    EXPECT_FALSE(isOffered(ATTACK_GEM)) << "one gem inlaid, the other has no better hole";
}

}  // namespace
