/*
 * Grants a pet and four items through gm lines, then checks in the running client that touching
 * each item opens the window paired with its id. The touch helper looks the item up in the
 * client's bag model and passes it to TipController, so the bag must have filled first. The last
 * part opens the artifact list from the character's Nature page.
 */
#include <algorithm>

#include "live/support/Playing.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/constData/CharacterDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/tip/TipController.h"

namespace {

class PetTipsPlay : public AgainstServer {
protected:
    static bool holds(int tid) { return BagModel::get().getCntByItemTId(tid) > 0; }
    /// What a touch on the item's cell does.
    void touch(int tid) {
        const ItemList held = BagModel::get().getItemByTab(BagModel::BAG, BagDefine::BagTab::ALL);
        const auto found = std::ranges::find(held, tid, [](const Item& item) { return item->itemTid; });
        // A failed assert returns from this helper only: the caller's loop goes on, and its
        // isOpened check runs without a new tip.
        ASSERT_NE(found, held.end());
        TipController::get().showTipsByItemType(*found);
        advance(0.5s);
    }
};

TEST_F(PetTipsPlay, ThePetItemsThatTheServerGivesAndTheCharactersPetPageShowTheirTips) {
    gm("pet 101");
    advanceUntil([] { return static_cast<bool>(PetModel::get().getFightPet()); });
    for (const char* line : {"item 11010104", "item 12010001", "item 31010001", "item 2180001"}) gm(line);
    advanceUntil([] { return holds(11010104) && holds(12010001) && holds(31010001) && holds(2180001); });

    const std::pair<int, const char*> items[]{{11010104, "TipSeniorPetShowView"},
                                              {12010001, "TipAwakenEquipView"},
                                              {31010001, "TipArtifactView"},
                                              {2180001, "TipNormalPetShowView"}};
    for (const auto& [tid, tip] : items) {
        SCOPED_TRACE(tid);
        touch(tid);
        EXPECT_TRUE(game().ui().isOpened(tip));
        letKeptWordRiseAway();
        inspect(game().ui().isOpened("TipHudView") ? "TipHudView" : tip, "live");
        game().ui().close(tip);
        // A TipHudView left open would be inspected in place of the next item's own tip.
        if (game().ui().isOpened("TipHudView")) game().ui().close("TipHudView");
    }

    CharacterController::get().openSubView(CharacterDefine::ViewIndex::Nature);
    advance(1s);
    click("btnArtifact");
    advance(0.5s);
    EXPECT_TRUE(game().ui().isOpened("TipArtifactListView"));
    inspect("TipArtifactListView", "live");
}

}  // namespace
