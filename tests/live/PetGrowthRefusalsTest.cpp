// What the growth pages send only once their functions open, from a player who speaks the wire by hand below their
// levels: a savvy level, the wearing and composing of awaken equipment, a reincarnation attempt and a star's unlock.
// Each is refused with its reason and takes nothing; the same requests go through once the functions are open. Past
// their limits the same server refuses a savvy level beyond its step, reborn equipment before the count it needs, a pet
// dan beyond its count's limit, a skill's collection award or a tier of the collection not yet reached or claimed
// twice, and a medal or a star raised before it is had.
#include <algorithm>
#include <functional>
#include <string>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "live/support/FittedPet.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "protocol/PetSavvyProtocol.h"
#include "protocol/StarPulseProtocol.h"
#include "schema/pet_cfg.h"
#include "schema/pet_growth.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/pet_reborn.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace {

class PetGrowthRefusals : public AgainstServer {
protected:
    /// Below awakening (56), savvy (58), the star pulse (60) and reincarnation (70); the fitting is open.
    static constexpr const char* BELOW_THEIR_LEVELS = "level 55";
    static constexpr const char* ABOVE_THEIR_LEVELS = "level 80";
    /// An orange pet, which may reincarnate.
    static constexpr const char* ORANGE_PET = "pet 104";
    static constexpr int COMPOSE_CLOSED = 1;
    /// Made of two base materials.
    static constexpr int TWO_PART_CROWN = 12010003;
    /// Reborn equipment that a pet wears from its first count on.
    static constexpr int FIRST_COUNT_RING = 36701003;

    static const PetRecord& petOf(RawPlayer& player) { return dev::PetStore::petsOf(player.character()).front(); }
    static int savvyLevel(RawPlayer& player) {
        const auto& records = player.character().kept<SC_PET_SAVVY>().records;
        return std::ranges::find(records, 1, &SavvyRecord::pos)->lv;
    }
    static int starLevel(RawPlayer& player) {
        const auto& stars = player.character().kept<SC_STAR_PULSE_DATA>().stars;
        const auto star = std::ranges::find(stars, 1, &StarPulseEntry::key);
        return star == stars.end() ? 0 : star->value;
    }
    static int savvyStepNeed() { return conf(table::pet_savvy_step_cfg).find(2)->need_lv; }
    std::int64_t heldBy(RawPlayer& player, int tid) { return server.topic<dev::Bag>().count(player.session(), tid); }
    static std::int64_t pieceId(RawPlayer& player, int tid) {
        const auto& bag = dev::Bag::items(player.character());
        const auto piece = std::ranges::find(bag, tid, &ItemRecord::tid);
        return piece == bag.end() ? 0 : piece->id;
    }
};

TEST_F(PetGrowthRefusals, GrowthRequestsBeforeTheirFunctionsOpenAreRefusedAndTakeNothing) {
    RawPlayer player(server, "early");
    player.gm(BELOW_THEIR_LEVELS);
    player.gm(ORANGE_PET);
    player.gm("petfit 1 1");
    player.gm("growthmaterial");
    const PetRecord& pet = petOf(player);
    ASSERT_EQ(pet.state, PetConst::PetState::Combine);
    const int piece = conf(table::pet_awaken_base_cfg).find(1)->equip_list.front();
    const auto heldOf = [&](int tid) { return server.topic<dev::Bag>().count(player.session(), tid); };

    struct Case {
        const char* what;
        std::function<void()> ask;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"a savvy level", [&] { player.send(CS_PET_SAVVY_LVUP{.pos = 1}); }, [&] { return savvyLevel(player) == 1; }},
        {"awaken equipment worn",
         [&] { player.send(CS_PUT_ON_EQUIP{.pet_id = pet.id, .item_id = pieceId(player, piece)}); },
         [&] { return !pet.awaken_equip_list.empty(); }},
        {"a reincarnation attempt", [&] { player.send(CS_REINCARNATION{.pet_id = pet.id}); },
         [&] { return pet.reincarnation_exp > 0; }},
        {"the first star", [&] { player.send(CS_UNLOCK_STAR_PULSE{.star_id = 1}); },
         [&] { return starLevel(player) == 1; }},
    };
    for (const Case& c : cases) {
        player.forget();
        c.ask();
        EXPECT_FALSE(c.done()) << c.what;
        const auto errors = player.received<SC_SYS_ERROR>();
        ASSERT_FALSE(errors.empty()) << c.what;
        EXPECT_EQ(errors.back().text_id, text::FunctionNotOpen) << c.what;
    }
    const std::int64_t crowns = heldOf(TWO_PART_CROWN);
    player.forget();
    player.send(CS_COMPOSE_AWAKEN_EQUIP{.tid = TWO_PART_CROWN});
    const auto composed = player.received<SC_COMPOSE_AWAKEN_EQUIP>();
    ASSERT_EQ(composed.size(), 1U);
    EXPECT_EQ(composed.front().result, COMPOSE_CLOSED);
    EXPECT_EQ(heldOf(TWO_PART_CROWN), crowns);

    player.gm(ABOVE_THEIR_LEVELS);
    for (const Case& c : cases) {
        c.ask();
        EXPECT_TRUE(c.done()) << c.what << " once open";
    }
    player.send(CS_COMPOSE_AWAKEN_EQUIP{.tid = TWO_PART_CROWN});
    EXPECT_EQ(heldOf(TWO_PART_CROWN), crowns + 1);
}

TEST_F(PetGrowthRefusals, RequestsPastTheirLimitsAreRefusedAndTakeNothing) {
    RawPlayer player(server, "greedy");
    const PetRecord& pet = fitFirstPet(player, 104);
    const int savvyMaterial = conf(table::pet_savvy_lv_cfg).find(1)->material_tid;

    // Levels stop at the next step's level until the step is taken.
    for (int level = 0; level < savvyStepNeed(); ++level) player.send(CS_PET_SAVVY_LVUP{.pos = 1});
    ASSERT_EQ(savvyLevel(player), savvyStepNeed());
    const std::int64_t savvyHeld = heldBy(player, savvyMaterial);
    player.forget();
    player.send(CS_PET_SAVVY_LVUP{.pos = 1});
    EXPECT_EQ(savvyLevel(player), savvyStepNeed());
    EXPECT_NE(player.received<SC_PET_SAVVY_LVUP>().back().result, 0);
    EXPECT_EQ(heldBy(player, savvyMaterial), savvyHeld);

    // Reborn equipment before the count it needs is refused with the reason and stays in the bag.
    const auto wearRing = [&] {
        player.forget();
        player.send(CS_PUT_ON_EQUIP{.pet_id = pet.id, .item_id = pieceId(player, FIRST_COUNT_RING)});
    };
    const std::int64_t rings = heldBy(player, FIRST_COUNT_RING);
    wearRing();
    EXPECT_TRUE(pet.rein_equip_list.empty());
    EXPECT_EQ(heldBy(player, FIRST_COUNT_RING), rings);
    EXPECT_EQ(player.lastRefusal(), text::RebornEquipCountShort);

    // A pet dan before the first count, and beyond the first count's limit.
    const auto useDan = [&] {
        player.forget();
        player.send(CS_USE_PET_DAN{.pet_id = pet.id});
        return player.received<SC_USE_PET_DAN>().back().code;
    };
    const std::int64_t dans = heldBy(player, PetConst::PET_DAN_NEED_ITEM_ID);
    EXPECT_EQ(useDan(), 0);
    const auto& first = *conf(table::reincarnation_cfg).find(0);
    for (std::int64_t made = 0; made < first.reincarnation_exp; made += first.material_exp)
        player.send(CS_REINCARNATION{.pet_id = pet.id});
    ASSERT_EQ(pet.reincarnation_count, 1);
    const int limit = conf(table::reincarnation_cfg).find(1)->dan_limit;
    for (int used = 0; used < limit; ++used) ASSERT_GT(useDan(), 0) << used;
    EXPECT_EQ(useDan(), -1);
    EXPECT_EQ(pet.dan_used_num, limit);
    EXPECT_EQ(heldBy(player, PetConst::PET_DAN_NEED_ITEM_ID), dans - limit);
    wearRing();
    EXPECT_EQ(countOf(pet.rein_equip_list), 1);
    EXPECT_EQ(heldBy(player, FIRST_COUNT_RING), rings - 1);

    // A skill's collection award, before its copies are collected, then twice.
    const int skill = conf(table::pet_cfg).find(104)->self_skill.front();
    const auto claim = [&] {
        player.forget();
        player.send(CS_SINGLE_SKILL_COLLECT{.tid = 104, .skill_id = skill});
        return player.received<SC_SINGLE_SKILL_COLLECT>().size();
    };
    EXPECT_EQ(claim(), 0U) << "one copy of seven";
    EXPECT_EQ(player.lastRefusal(), text::AwardNotReached);
    // The collection's tiers count every copy: the first needs 5, the third 30.
    const auto claimTier = [&](int tier) {
        player.forget();
        player.send(CS_SKILL_COLLECT{.reward_id = tier});
        return player.received<SC_SKILL_COLLECT>().size();
    };
    EXPECT_EQ(claimTier(1), 0U) << "one copy of five";
    EXPECT_EQ(player.lastRefusal(), text::AwardNotReached);
    player.gm(fmt::format("skillcopy {} 7", skill));
    EXPECT_EQ(claim(), 1U);
    EXPECT_EQ(claim(), 0U) << "claimed already";
    EXPECT_EQ(player.lastRefusal(), text::Claimed);
    EXPECT_EQ(claimTier(1), 1U);
    EXPECT_EQ(claimTier(1), 0U) << "the tier is claimed already";
    EXPECT_EQ(player.lastRefusal(), text::Claimed);
    EXPECT_EQ(claimTier(3), 0U) << "eight copies of thirty";
    EXPECT_EQ(player.lastRefusal(), text::AwardNotReached);

    // A medal that is not worn, and a star that is still locked.
    player.forget();
    player.send(CS_MEDAL_UP_LV{.medal_id = 1});
    player.send(CS_UP_STAR_PULSE_LV{.star_id = 1});
    EXPECT_TRUE(player.received<SC_RETURN_MEDAL_UP_LV>().empty());
    EXPECT_TRUE(player.received<SC_UPDATE_STAR_PULSE_DATA>().empty());
    EXPECT_EQ(starLevel(player), 0);
}

}  // namespace
