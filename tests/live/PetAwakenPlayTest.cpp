/*
 * Plays the awakening of a pet from both ends of the wire and compares the results with the rows
 * of the configuration tables. Two tests drive the client through its windows and controllers,
 * where answers come later, so each request is followed by an advanceUntil on the client's models.
 * The other two use a RawPlayer, which sends protocol messages to the server directly, and read
 * the server's own records straight after sending. All of them first raise the level, then obtain
 * pet 101 and the growth materials, since an awakening consumes equipment that must be in the bag.
 */
#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "schema/pet_growth.h"
#include "texts/pet_awaken.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/view/awaken/PetAwakenView.h"
#include "zelgame/tip/view/pet/TipAwakenEquipView.h"

namespace {

// The item tid that the compose request names and that the bag is then counted for.
constexpr int CROWN = 12010003;

class PetAwakenPlay : public AgainstServer {
protected:
    PetAwakenPlay() : AgainstServer(Link::Sockets) {}

    // Looked up anew at each call, so a waiting condition reads what the model holds at that
    // moment. It is empty until the pet has reached the client.
    static Pet fighter() { return PetModel::get().getPetInfoByIndex(1); }

    // Wears one piece through the page. The argument worn is the total the pet should have on
    // afterwards, not the number added, so the second piece is awaited with 2.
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
    // The pointer is tested first because the pet may not have arrived when the condition is first
    // evaluated.
    advanceUntil([] { return fighter() && fighter()->getState() == PetConst::PetState::Fight; });
    PetController::get().openPetAwaken(1);
    advanceUntil([] { return static_cast<bool>(game().ui().findView<PetAwakenView>()); });
    EXPECT_EQ(fighter()->awakenLv, 0);

    wearFromItsTip("equip1", 1);
    wearFromItsTip("equip2", 2);
    // Read with both pieces already on, so the later rise in power has to outweigh the loss of the
    // worn equipment, which the awakening uses up.
    const std::int64_t powerBefore = fighter()->getFight();
    click("btnAwaken");
    advanceUntil([] { return fighter()->awakenLv == 1; });
    EXPECT_TRUE(fighter()->awakenEquipList.empty());
    EXPECT_GT(fighter()->awakenFight, 0);
    // The power is awaited rather than expected at once, as it may follow the new level in a later
    // message.
    advanceUntil([powerBefore] { return fighter()->getFight() > powerBefore; });
    EXPECT_GT(fighter()->getAwakenAttr(201), 0);

    // Counted as a difference, so crowns that the growth materials may have brought do not disturb
    // the check.
    const std::int64_t crowns = BagModel::get().getCntByItemTId(CROWN);
    PetController::get().reqComposeAwakenEquip(CROWN, true);
    advanceUntil([crowns] { return BagModel::get().getCntByItemTId(CROWN) == crowns + 1; });
}

// An awakening asked for before its equipment is worn says why, as the page would have.
TEST_F(PetAwakenPlay, AnAwakeningWithoutItsEquipmentIsRefusedWithTheReason) {
    RawPlayer player(server, "hasty");
    player.gm("level 60");
    player.gm("pet 101");
    player.gm("growthmaterial");
    // A reference to the server's record, so the level read after the request is the current one
    // and not a copy from before it.
    const PetRecord& pet = dev::PetStore::petsOf(player.character()).front();
    player.send(CS_PET_AWAKEN{.pet_id = pet.id});
    EXPECT_EQ(player.lastRefusal(), text::AwakenEquipMissing);
    EXPECT_EQ(pet.awaken_lv, 0);
}

// Each awakening's attributes raise the pet's figures; the achievement stage that its tenth level reaches raises the
// character's and the fighting pet's by the stage's own row.
TEST_F(PetAwakenPlay, AwakeningRaisesThePetsFiguresAndItsAchievementTheCharacters) {
    using namespace AttributeConsts;
    RawPlayer player(server, "waker");
    player.gm("level 60");
    player.gm("pet 101");
    player.gm("petout 1");
    player.gm("growthmaterial");
    dev::Players& players = server.topic<dev::Players>();
    const PetRecord& pet = dev::PetStore::petsOf(player.character()).front();
    // Wears every piece that the next level's row asks for, then awakens once. At level 0 it reads
    // row 1, at level 9 row 10.
    const auto awakenOnce = [&] {
        for (const int tid : conf(table::pet_awaken_base_cfg).find(pet.awaken_lv + 1)->equip_list) {
            // The bag is fetched again for each piece, because putting one on changes its
            // contents.
            const auto& bag = dev::Bag::items(player.character());
            const auto piece = std::ranges::find(bag, tid, &ItemRecord::tid);
            // A failed ASSERT leaves this lambda but not the test. The loop further down therefore
            // checks HasFatalFailure too; a missing piece would otherwise keep it turning at the
            // same level for ever.
            ASSERT_NE(piece, bag.end());
            player.send(CS_PUT_ON_EQUIP{.pet_id = pet.id, .item_id = piece->id});
        }
        player.send(CS_PET_AWAKEN{.pet_id = pet.id});
    };
    const std::int64_t petAttack = dev::PetStore::attributeOf(pet, UPDATE_ATTACK);
    const std::int64_t playerAttack = players.get(player.character(), UPDATE_ATTACK);
    const auto gainAt = [](int level) { return conf(table::pet_awaken_base_cfg).find(level)->attr_list.front(); };
    ASSERT_EQ(gainAt(1).type, UPDATE_ATTACK);

    awakenOnce();
    ASSERT_EQ(pet.awaken_lv, 1);
    EXPECT_EQ(dev::PetStore::attributeOf(pet, UPDATE_ATTACK), petAttack + gainAt(1).value);
    // One awakening stays with the pet: the character gains nothing before an achievement stage is
    // reached.
    EXPECT_EQ(players.get(player.character(), UPDATE_ATTACK), playerAttack);

    while (pet.awaken_lv < 10 && !HasFatalFailure()) awakenOnce();
    ASSERT_EQ(pet.awaken_lv, 10);
    ASSERT_EQ(players.get(player.character(), TARGET_AWAKEN_LV), 10);
    const auto stage = conf(table::pet_awaken_target_cfg).find(10);
    ASSERT_EQ(stage->attr_list.front().type, UPDATE_ATTACK);
    ASSERT_EQ(stage->battle_attr_list.front().type, UPDATE_ATTACK);
    // A level's row holds the total gain and not a step, so the row of level 10 is added alone,
    // without those of levels 1 to 9. The stage adds its battle attributes on top.
    EXPECT_EQ(dev::PetStore::attributeOf(pet, UPDATE_ATTACK),
              petAttack + gainAt(10).value + stage->battle_attr_list.front().value);
    EXPECT_EQ(players.get(player.character(), UPDATE_ATTACK), playerAttack + stage->attr_list.front().value);
}

// The achievement stage follows the pets that fight, hold on or are fitted: it falls when the awakened pet rests and
// comes back when that pet is fitted, and the character's figures follow it on both sides of the wire.
TEST_F(PetAwakenPlay, TheAchievementStageFollowsWhichPetsFightAndAreFitted) {
    using namespace AttributeConsts;
    gm("level 60");
    gm("pet 101");
    gm("petout 1");
    gm("growthmaterial");
    advanceUntil([] { return fighter() && fighter()->getState() == PetConst::PetState::Fight; });
    const std::string petId = fighter()->getId();
    while (fighter()->awakenLv < 10 && !HasFatalFailure()) {
        const int next = fighter()->awakenLv + 1;
        for (const int tid : conf(table::pet_awaken_base_cfg).find(next)->equip_list) {
            const auto piece = BagModel::get().getItemByTid(tid);
            ASSERT_TRUE(piece) << "no awaken equipment " << tid << " for level " << next;
            // The pieces are not awaited one by one. The awakening request follows them on the
            // same connection, and the wait for the new level covers them all.
            PetController::get().reqPutOnEquip(petId, piece->getId());
        }
        PetController::get().reqPetAwaken(petId);
        advanceUntil([next] { return fighter()->awakenLv == next; });
    }
    // The client counts stages where the server's attribute holds the level reached: 1 here stands
    // beside 10 there.
    advanceUntil([] { return MainPlayData::get().targetAwakenLv == 1; });
    const std::int64_t awakenedAttack = MainPlayData::get().attack;
    const std::int64_t stageAttack = conf(table::pet_awaken_target_cfg).find(10)->attr_list.front().value;

    sendNetMsg(CS_PET_BATTLE_BREAK{petId});
    advanceUntil([] { return MainPlayData::get().targetAwakenLv == 0; });
    dev::Players& players = server.topic<dev::Players>();
    EXPECT_EQ(players.get(*session().character, TARGET_AWAKEN_LV), 0);
    // Resting takes away exactly the stage's gain, so the figure with the stage is the base for
    // both comparisons.
    advanceUntil([&] { return MainPlayData::get().attack == awakenedAttack - stageAttack; });

    sendNetMsg(CS_PET_COMBI{petId, 1});
    advanceUntil([] { return MainPlayData::get().targetAwakenLv == 1; });
    EXPECT_EQ(players.get(*session().character, TARGET_AWAKEN_LV), 10);
    // Fitted, the pet gives the character its share besides.
    advanceUntil([&] { return MainPlayData::get().attack > awakenedAttack; });
}

}  // namespace
