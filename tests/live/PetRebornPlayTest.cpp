/*
 * Plays a pet's reincarnation through the client's page and, in one test, through a raw player's
 * requests. The page tests set the pet up with gm commands, click, and wait on the client's model
 * or views, since a click's effect comes back from the server later. The raw-player test reads the
 * server's own records straight after sending and compares figures from before and after.
 */
#include "core/utils/Lang.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "live/support/FittedPet.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PetProtocol.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/reborn/PetBreakView.h"
#include "zelgame/pet/view/reborn/RebornPopups.h"

namespace {

class PetRebornPlay : public AgainstServer {
protected:
    // Looks the pet up anew at each call, so a wait may start before the pet has arrived; the
    // waits below test the pointer before they read its state.
    static Pet fighter() { return PetModel::get().getPetInfoByIndex(1); }
};

TEST_F(PetRebornPlay, AutoReachesTheFirstCountAndThenAPetDanAndARebornRingAreTaken) {
    gm("level 80");
    gm("pet 104");
    gm("petout 1");
    gm("growthmaterial");
    advanceUntil([] { return fighter() && fighter()->getState() == PetConst::PetState::Fight; });
    reincarnateFightingPetOnce();
    advanceUntil([] { return !game().ui().findView<PetReincarnationSuccessView>(); });
    // The success view is gone by now, so a run that was still going on would show here.
    EXPECT_FALSE(game().ui().findView<PetBreakView>()->isAutoRunning());

    click("btnUse");
    advanceUntil([] { return PetModel::get().getPetDanUseNum(fighter()->getId()) == 1; });

    click("equip1");
    advanceUntil([] { return game().ui().findView<PetBreakView>()->isShowRebornEquipList(); });
    // A piece that is not yet bound asks first.
    click("lvEquips/0/ware");
    click("btn_sure");
    advanceUntil([] {
        // The ring counts as taken once it is found on the fighter itself, so this wait covers
        // both the confirmation and the server's answer.
        return static_cast<bool>(
            fighter()->getEquipmentByType(PetConst::EquipmentType::Ring, BagDefine::ItemType::PetRebornEquip));
    });
}

// A fitted pet gives the character a share of its figures, so its reincarnation raises them at once.
TEST_F(PetRebornPlay, AFittedPetsReincarnationRaisesTheCharactersFigures) {
    using namespace AttributeConsts;
    RawPlayer player(server, "fitter");
    // Held by reference: the loop and the checks below see the server's changes to this record
    // without fetching it again.
    const PetRecord& pet = fitFirstPet(player, 104);
    ASSERT_EQ(pet.state, PetConst::PetState::Combine);
    dev::Players& players = server.topic<dev::Players>();
    const std::int64_t petAttack = dev::PetStore::attributeOf(pet, UPDATE_ATTACK);
    const std::int64_t playerAttack = players.get(player.character(), UPDATE_ATTACK);
    // One attempt need not be enough. The loop stops at the first success, which keeps the count
    // at exactly 1, and gives up after ten.
    for (int attempt = 0; attempt < 10 && pet.reincarnation_count == 0; ++attempt)
        player.send(CS_REINCARNATION{.pet_id = pet.id});
    ASSERT_EQ(pet.reincarnation_count, 1);
    ASSERT_GT(dev::PetStore::attributeOf(pet, UPDATE_ATTACK), petAttack);
    EXPECT_GT(players.get(player.character(), UPDATE_ATTACK), playerAttack);
}

// The material that an attempt lacks is bought as the shop sells it, at 20 a unit in bound gold first and then in gold;
// once neither buys a unit the page offers the recharge and asks nothing of the server.
TEST_F(PetRebornPlay, AutoBuyPaysForTheMissingMaterialAtTheShopsPricesBoundGoldFirst) {
    using namespace AttributeConsts;
    gm("level 80");
    gm("pet 104");
    gm("petout 1");
    advanceUntil([] { return fighter() && fighter()->getState() == PetConst::PetState::Fight; });
    // The balances listed below hold only if each attempt has to buy its material, so the bag must
    // start with none.
    ASSERT_EQ(BagModel::get().getCntByItemTId(PetConst::PetTearDownMaterial::PetMaterial), 0);
    dev::Players& players = server.topic<dev::Players>();
    // Each balance covers one unit at 20, so two attempts can be paid for and the third cannot.
    players.set(session(), UPDATE_GOLD, 20);
    players.set(session(), UPDATE_BIND_GOLD, 20);
    PetController::get().openSubView(PetConst::ViewTab::Reincarnation, 1);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetBreakView>()); });
    click("wtCheckBox");

    // The first click takes the 20 bound gold and leaves 20 gold with progress 10; the second
    // takes the gold and brings progress to 20.
    const struct {
        std::int64_t gold, bindGold, progress;
    } afterEach[] = {{20, 0, 10}, {0, 0, 20}};
    for (const auto& after : afterEach) {
        click("btnAction");
        advanceUntil([&] { return fighter()->getReincarnationExp() == after.progress; });
        EXPECT_EQ(players.get(session(), UPDATE_GOLD), after.gold);
        EXPECT_EQ(players.get(session(), UPDATE_BIND_GOLD), after.bindGold);
    }
    click("btnAction");
    // No change is expected that a wait could look for, so a fixed second passes before the offer
    // and the unchanged progress are checked.
    advance(std::chrono::seconds(1));
    EXPECT_TRUE(showsText(lang(text::RechargeAsk)));
    EXPECT_EQ(fighter()->getReincarnationExp(), 20);
}

}  // namespace
