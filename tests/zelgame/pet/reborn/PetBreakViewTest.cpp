/*
 * Drives the reincarnation page of the pet window, from single and automatic attempts to equipment
 * slots, paging and paying for missing material. Each test sends pets and bag, opens the tab and
 * then plays both sides: it clicks as the player and answers as the server. Bag contents and
 * replies come as separate messages, so a test that simulates an attempt has to send both. Many
 * checks depend on time, because the result preview and the pause between automatic attempts run
 * on the game's clock.
 */
#include "core/ui/UIUtil.h"
#include "protocol/PetProtocol.h"
#include "protocol/PropsProtocol.h"
#include "protocol/ShopProtocol.h"
#include "texts/common.h"
#include "texts/pet_model.h"
#include "texts/pet_reborn.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/view/PetViewMaster.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/tip/view/TipNomoreHintView.h"

namespace {

class PetRebornPage : public WithPets {
protected:
    static constexpr int MATERIAL = 2250001;
    static constexpr int PET_DAN = 2250002;
    // Passed as pet()'s quality; one below it the page shows another face and no slots.
    static constexpr int ORANGE = 4;

    static PetRecord reborn(PetRecord record, int count, std::int64_t progress = 0) {
        record.reincarnation_count = count;
        record.reincarnation_exp = progress;
        // The attributes are replaced, not added to, so each pet here has the same power whatever
        // its kind.
        record.attr_list = {{AttributeConsts::PET_FIGHT, 5000}, {AttributeConsts::UPDATE_ATTACK, 300}};
        return record;
    }

    // The slot number is also the item's id, so sending the same slot again changes that stack
    // instead of adding one.
    static ItemRecord held(int slot, int tid, int count) {
        return {.id = slot, .tid = tid, .count = count, .pos = slot};
    }

    // Pets and bag are in the model before the tab opens, so the page is first drawn with them.
    // The pet index counts from 1.
    void openTab(std::vector<PetRecord> pets, std::vector<ItemRecord> bag = {}, int petIndex = 1) {
        openAllFunctions();
        receive(SC_PET_LIST{std::move(pets)});
        receive(SC_BAG_DATA{BagDefine::BagType::BAG, 100, std::move(bag)});
        PetController::get().openSubView(PetConst::ViewTab::Reincarnation, petIndex);
        step();
    }

    bool hasRedDot(std::string_view path) const { return UIUtil::isRedDocVisible(&widget<zel::Widget>(path)); }
    Ptr<PetBreakView> page() { return game().ui().findView<PetBreakView>(); }
};

TEST_F(PetRebornPage, AtCountZeroThePetDanWaitsForTheFirstReincarnation) {
    openTab({reborn(pet("a", FIGHTING, ORANGE, 30), 0, 20)}, {held(1, MATERIAL, 3), held(2, PET_DAN, 2)});
    ASSERT_TRUE(page());
    inspect<PetViewMaster>("reincarnation");
    EXPECT_EQ(textOf("labDan"), lang(text::PetDanNeedsRebirth));
    // The button is grey but still takes clicks: it answers with the reason and sends nothing.
    EXPECT_TRUE(widget<zel::Widget>("btnUse").isGrayEnabled());
    click("btnUse");
    EXPECT_TRUE(showsText(lang(text::PetDanNotYet)));
    EXPECT_TRUE(sent<CS_USE_PET_DAN>().empty());
    EXPECT_EQ(textOf("labProgress"), "20/50");
    EXPECT_EQ(textOf("labFrom"), "0转");
    EXPECT_TRUE(hasRedDot("btnAutoAction"));
}

TEST_F(PetRebornPage, WithoutMaterialOrAutoBuyTheMaterialTipOpensAndAFreePetIsAskedFirst) {
    openTab({reborn(pet("a", FREE, ORANGE, 30), 1)});
    click("btnAction");
    EXPECT_TRUE(showsText(lang(text::RebornMaterialShort)));
    EXPECT_TRUE(sent<CS_REINCARNATION>().empty());
    receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {held(1, MATERIAL, 5)}});
    // Five stones would pay for the attempt, but a free pet gets no red dot, and the click below
    // asks before it sends anything.
    EXPECT_FALSE(hasRedDot("btnAutoAction"));
    click("btnAction");
    EXPECT_TRUE(isOpen<TipNomoreHintView>());
    EXPECT_TRUE(sent<CS_REINCARNATION>().empty());
}

TEST_F(PetRebornPage, AutoGoesOnHalfASecondAfterEachProgressAndStopsWhenTheMaterialRunsOut) {
    // Count 1 takes two stones an attempt: six make three attempts.
    openTab({reborn(pet("a", FIGHTING, ORANGE, 30), 1)}, {held(1, MATERIAL, 6)});
    click("btnAutoAction");
    ASSERT_EQ(sent<CS_REINCARNATION>().size(), 1U);
    EXPECT_TRUE(isVisible("btnCancel"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // The bag update comes before the reply, as the decision to go on depends on what is left:
        // 4, then 2, then 0.
        receive(SC_BAG_UPDATE{BagDefine::BagType::BAG, {held(1, MATERIAL, 6 - 2 * attempt)}});
        receive(SC_REINCARNATION{.pet_id = "a", .code = 1});
        EXPECT_TRUE(isVisible("labFightNext"));
        advance(0.4s);
        // At 0.4 seconds the next attempt must not be out yet; the further 0.2 carries the clock
        // past the half second.
        EXPECT_EQ(sent<CS_REINCARNATION>().size(), static_cast<std::size_t>(attempt));
        advance(0.2s);
    }
    // The third reply finds no stones left, so no fourth attempt is sent.
    EXPECT_EQ(sent<CS_REINCARNATION>().size(), 3U);
    EXPECT_TRUE(isVisible("btnAutoAction"));
    EXPECT_FALSE(isVisible("btnCancel"));
    EXPECT_TRUE(isVisible("labFightNext"));
    // The last preview outlives the automatic run: it still shows 0.6 seconds after its reply and
    // is gone by 1.7.
    advance(1.1s);
    EXPECT_FALSE(isVisible("labFightNext"));
}

TEST_F(PetRebornPage, AFailedReplyEndsAutoAndRemovesThePreviewAtOnce) {
    // Twenty stones are far more than needed, so running out cannot be what ends the run.
    openTab({reborn(pet("a", FIGHTING, ORANGE, 30), 1)}, {held(1, MATERIAL, 20)});
    click("btnAutoAction");
    receive(SC_REINCARNATION{.pet_id = "a", .code = 1});
    EXPECT_TRUE(isVisible("labFightNext"));
    receive(SC_REINCARNATION{.pet_id = "a", .code = -2});
    EXPECT_FALSE(isVisible("labFightNext"));
    EXPECT_TRUE(isVisible("btnAutoAction"));
    // The first reply had already set the next attempt going; a full second shows that the failure
    // cancelled it.
    advance(1s);
    EXPECT_EQ(sent<CS_REINCARNATION>().size(), 1U);
}

TEST_F(PetRebornPage, ASlotListsTheWearablePieceFirstAndAnEmptySlotOffersMake) {
    constexpr int RING_LV1 = 36100301;
    constexpr int RING_LV3 = 36100303;
    // The piece for count 3 lies first in the bag and the pet has count 1, so bag order alone
    // would give the wrong list.
    openTab({reborn(pet("a", FIGHTING, ORANGE, 30), 1)},
            {{.id = 7, .tid = RING_LV3, .count = 1, .pos = 1, .is_bind = 1},
             {.id = 8, .tid = RING_LV1, .count = 1, .pos = 2, .is_bind = 1}});
    EXPECT_TRUE(isVisible("equip1/imgAdd"));
    click("equip1");
    EXPECT_TRUE(page()->isShowRebornEquipList());
    inspect<PetViewMaster>("reincarnation-slot");
    EXPECT_EQ(textOf("lvEquips/0/labLevel"), "1转");
    EXPECT_EQ(textOf("lvEquips/1/labLevel"), "3转");
    EXPECT_TRUE(widget<zel::Widget>("lvEquips/1/ware").isGrayEnabled());
    EXPECT_TRUE(hasRedDot("lvEquips/0/ware"));
    click("lvEquips/0/ware");
    // The message carries the item's own id from the bag, not its template.
    EXPECT_EQ(lastSent<CS_PUT_ON_EQUIP>().item_id, 8);

    click("btnReturn");
    EXPECT_FALSE(page()->isShowRebornEquipList());
    click("equip2");
    EXPECT_EQ(textOf("labNone"), lang(text::PetRebornSlotHint));
    EXPECT_TRUE(isVisible("noEquip/make"));

    // Make opens the smithy over the pet window, which stays, and the smithy keeps its full-screen entry.
    const auto fullScreen = game().ui().getEntry("ForgingView").style;
    click("noEquip/make");
    EXPECT_TRUE(game().ui().isOpened("ForgingView"));
    EXPECT_TRUE(game().ui().isOpened<PetViewMaster>());
    EXPECT_EQ(game().ui().getEntry("ForgingView").style, fullScreen);
    game().ui().close("ForgingView");
    click("equip1");
    click("btnApart");
    EXPECT_TRUE(game().ui().isOpened("EquipTearDownView"));
}

TEST_F(PetRebornPage, AtTheHighestCountWithItsDansUsedThePagerStandsOnItsLastPage) {
    // The used dans arrive before the tab opens, so the page is built with them and the pager
    // starts at its end.
    receive(SC_SEND_PET_DAN{{{.pet_id = "a", .use_dan_num = 45}}});
    openTab({reborn(pet("a", FIGHTING, ORANGE, 30), 8)});
    advance(0.1s);
    EXPECT_FALSE(isVisible("btnRight"));
    EXPECT_TRUE(isVisible("btnLeft"));
    EXPECT_FALSE(isVisible("btnUse"));
    EXPECT_EQ(textOf("labDan"), lang(text::PetDanAllUsed));
    inspect<PetViewMaster>("reincarnation-top");
}

TEST_F(PetRebornPage, APetBelowOrangeShowsItsQualityFaceWithoutSlots) {
    openTab({reborn(pet("a", FIGHTING, ORANGE - 1, 30), 0)}, {held(1, MATERIAL, 3)});
    EXPECT_EQ(widget<zel::StateContainer>("rein").getState(), ReincarnationState::QualityTooLow);
    EXPECT_FALSE(isVisible("wtBodyEquips"));
    EXPECT_FALSE(isVisible("btnAction"));
    inspect<PetViewMaster>("reincarnation-purple");
}

TEST_F(PetRebornPage, ThePagerArrowsWaitWhileAResultPreviewShows) {
    openTab({reborn(pet("a", FIGHTING, ORANGE, 30), 0)});
    advance(0.1s);
    EXPECT_FALSE(isVisible("btnLeft"));
    receive(SC_REINCARNATION{.pet_id = "a", .code = 1});
    // This click falls within the preview and must be dropped: 0.3 seconds later the page is still
    // the first one, which has no left arrow.
    click("btnRight");
    advance(0.3s);
    EXPECT_FALSE(isVisible("btnLeft"));
    // The result came 1.3 seconds ago by now, so its preview is over and the same click turns the
    // page.
    advance(1s);
    EXPECT_FALSE(isVisible("labFightNext"));
    click("btnRight");
    advance(0.3s);
    EXPECT_TRUE(isVisible("btnLeft"));
    // The page of count 2 previews what reaching it would add.
    EXPECT_TRUE(isVisible("labFightNext"));
}

// A preview belongs to the pet it was drawn for: another pet's page starts without it, and its arrows work.
TEST_F(PetRebornPage, ChoosingAnotherPetRemovesThePreview) {
    openTab({reborn(pet("a", FIGHTING, ORANGE, 30), 0), reborn(pet("b", FITTED, ORANGE, 30, 1), 0)});
    advance(0.1s);
    // Paging to the next count shows the preview without any attempt having been made.
    click("btnRight");
    advance(0.3s);
    ASSERT_TRUE(isVisible("labFightNext"));
    // The event's index counts from 0, unlike that of openTab, so 1 is pet "b".
    fireGlobalEvent(Event::PetSelect{1});
    advance(0.1s);
    EXPECT_FALSE(isVisible("labFightNext"));

    receive(SC_REINCARNATION{.pet_id = "b", .code = 1});
    ASSERT_TRUE(isVisible("labFightNext"));
    fireGlobalEvent(Event::PetSelect{0});
    advance(0.1s);
    EXPECT_FALSE(isVisible("labFightNext"));
    // Just 0.1 seconds have passed since b's result, well within the time its preview would hold
    // the arrows. If that wait were kept for the page and not for the pet, this click would be
    // lost.
    click("btnRight");
    advance(0.3s);
    EXPECT_TRUE(isVisible("btnLeft")) << "the arrows wait for no result of the other pet's";
}

TEST_F(PetRebornPage, WithAutoBuyTheMissingMaterialIsPaidForOrTheRechargeIsOffered) {
    // Count 1 takes two stones; one is held. Gold buys at the bind-gold price, bind gold at the gold price.
    openTab({reborn(pet("a", FIGHTING, ORANGE, 30), 1)}, {held(1, MATERIAL, 1)});
    // The two prices differ so that a mix-up shows: 25 gold would cover the 20 of the gold entry,
    // but one stone costs it 30.
    receive(SC_SHOP_DATA{{{.id = 1, .item_id = "2250001", .pay_type = ShopDefine::PayType::Gold, .price = 20},
                          {.id = 2, .item_id = "2250001", .pay_type = ShopDefine::PayType::BindGold, .price = 30}}});
    click("wtCheckBox");
    auto& player = MainPlayData::get();
    player.gold = 25;
    player.bindGold = 0;
    click("btnAction");
    EXPECT_TRUE(showsText(lang(text::RechargeAsk)));
    EXPECT_TRUE(sent<CS_REINCARNATION>().empty());
    // Cancelling leaves the recharge closed and sends nothing; the same question comes again at
    // the next click.
    click("btn_cancel");
    EXPECT_FALSE(game().ui().isOpened("ChargeView"));
    click("btnAction");
    click("btn_sure");
    EXPECT_TRUE(game().ui().isOpened("ChargeView"));
    EXPECT_TRUE(sent<CS_REINCARNATION>().empty());
    game().ui().close("ChargeView");
    // Exactly the price of the one missing stone is enough, and the request tells the server to
    // buy it.
    player.gold = 30;
    click("btnAction");
    ASSERT_EQ(sent<CS_REINCARNATION>().size(), 1U);
    EXPECT_EQ(sent<CS_REINCARNATION>().front().auto_buy, 1);
}

}  // namespace
