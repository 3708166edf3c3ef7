/*
 * These tests open the tips for awakening pieces and medals through TipController and check what
 * each one offers in a given state. Server state is fed in first, with stockBag and receive. A tip
 * is then opened for a pet found with PetController, and the visible widgets or the sent
 * CS_PUT_ON_EQUIP message are checked. The fixture adds only the piece and medal ids and a
 * shortcut to the controller, so each test builds its own pets, bag and medals.
 */
#include "platform/ui/StatePicture.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/detail/TipHudView.h"
#include "zelgame/tip/view/pet/TipArtifactViews.h"
#include "zelgame/tip/view/pet/TipAwakenEquipView.h"

using namespace std::chrono_literals;

class PetBelongingTips : public WithPets {
protected:
    static constexpr int FEATHER = 12010001;  // got in stages 1 to 3 of the awakening dungeon
    static constexpr int BELL = 12010002;     // with no way to get it
    static constexpr int CROWN = 12010003;    // composed of the other two
    static constexpr int FIGHTING_SPORTS_MEDAL = 1;

    static TipController& service() { return TipController::get(); }
};

TEST_F(PetBelongingTips, AnAwakeningPieceFromTheBagListsItsStagesAndHasNoButtons) {
    service().showTipsByItemType(PropsVo::createByData({.itemTid = FEATHER, .cnt = 1}));
    advance(200ms);
    inspect<TipHudView>("awaken");
    EXPECT_EQ(widget<zel::StatePicture>("imgTop").getState(), 3);  // the purple band of a purple piece
    EXPECT_TRUE(showsText("觉醒副本1关"));
    EXPECT_FALSE(isVisible("buttons"));
    // The stage behind this button is still locked, so the click only brings up a message and no
    // wear window.
    click("list/6/btnWay");
    EXPECT_FALSE(isOpen<TipAwakenEquipView>());
    EXPECT_TRUE(showsText("该关卡未解锁"));

    service().showPetAwakenTips(BELL);
    EXPECT_TRUE(showsText("暂无获取途径"));
}

TEST_F(PetBelongingTips, APetsPieceThatItCannotWearOffersItsComposition) {
    receive(SC_PET_LIST{{pet("a", FIGHTING, 3, 40)}});
    // Passing a pet is what turns the plain piece tip into one with actions. This test stocks no
    // bag, so the pet has no finished crown to wear and composing is offered instead.
    service().showPetAwakenTips(CROWN, pets().getPetInfo("a"));
    advance(200ms);
    inspect<TipHudView>("compose");
    EXPECT_TRUE(isVisible("btnCombine"));
    EXPECT_FALSE(isVisible("btnWear"));
}

TEST_F(PetBelongingTips, AFreePetIsAskedBeforeItWearsAPieceAndAFightingOneIsNot) {
    stockBag(FEATHER, 1);
    receive(SC_PET_LIST{{pet("a", FIGHTING, 3, 40), pet("b", FREE, 3, 40)}});
    service().showPetAwakenTips(FEATHER, pets().getPetInfo("a"));
    click("btnWear");
    EXPECT_EQ(lastSent<CS_PUT_ON_EQUIP>(), (CS_PUT_ON_EQUIP{"a", 1}));
    EXPECT_FALSE(isOpen<TipAwakenEquipView>());

    // Forgets the first pet's message. Otherwise the emptiness check after the next click would
    // fail on the request already sent for pet a.
    clearSent();
    service().showPetAwakenTips(FEATHER, pets().getPetInfo("b"));
    click("btnWear");
    EXPECT_TRUE(sent<CS_PUT_ON_EQUIP>().empty());
    click("btn_sure");
    EXPECT_EQ(lastSent<CS_PUT_ON_EQUIP>(), (CS_PUT_ON_EQUIP{"b", 1}));
}

TEST_F(PetBelongingTips, AMedalsStarsActivateItsHeadingsAndItsLevelIsRaisedByTheStarsRate) {
    receive(SC_PET_LIST{{pet("a", FIGHTING, 3, 40)}});
    receive(SC_PET_MEDAL_LIST{{{.medal_id = FIGHTING_SPORTS_MEDAL, .lv = 2, .star_lv = 2, .fight = 1300}}});
    service().showPetArtifact(FIGHTING_SPORTS_MEDAL, false, true);
    advance(200ms);
    inspect<TipHudView>("medal");
    EXPECT_TRUE(showsText("+121"));  // 110 raised by a tenth, rounded down
    EXPECT_TRUE(showsText("已激活"));
    EXPECT_TRUE(showsText("三阶激活"));
    EXPECT_TRUE(isVisible("btnLevelUp"));

    const float withButtons = widget<zel::Widget>("listAttrs").getHeight();
    service().showPetArtifact(FIGHTING_SPORTS_MEDAL, false, false);
    // The list grows by the fixed gain when the buttons go. Showing them again must give back the
    // first height exactly, so the gain may not add up over repeated refills of one window.
    EXPECT_EQ(widget<zel::Widget>("listAttrs").getHeight(), withButtons + TipArtifactView::EMPTY_BOTTOM_GAIN);
    service().showPetArtifact(FIGHTING_SPORTS_MEDAL, false, true);
    EXPECT_EQ(widget<zel::Widget>("listAttrs").getHeight(), withButtons);
}

TEST_F(PetBelongingTips, TheMedalListHasARowForTheFightingPlaceAndEachOpenSlot) {
    PetRecord fighting = pet("a", FIGHTING, 3, 40);
    receive(SC_PET_LIST{{fighting}});
    receive(SC_PET_MEDAL_LIST{{{.medal_id = FIGHTING_SPORTS_MEDAL, .lv = 1, .star_lv = 1, .fight = 1125}}});
    service().showPetArtifactList();
    advance(200ms);
    inspect<TipArtifactListView>();
    // The extra row is the fighting place, which comes on top of the open slots.
    EXPECT_EQ(widget<zel::PagedGridView>("gdRows").getItemCount(), PetController::get().getOpenFitSlotCount() + 1);
    // The worn artifact's ring turns round its icon, not across the name beside it.
    auto& icon = widget("gdRows/0/cell1/iconBox");
    const auto ring = icon.getChild("effect70174");
    ASSERT_TRUE(ring);
    EXPECT_TRUE(icon.getDerivedRect().contains(ring->getScreenCenter()));
    EXPECT_FALSE(widget("gdRows/0/cell1/labName").getDerivedRect().contains(ring->getScreenCenter()));
    click("gdRows/0/cell2");
    EXPECT_TRUE(isOpen<TipArtifactView>());
    EXPECT_TRUE(isVisible("listWays"));
}
