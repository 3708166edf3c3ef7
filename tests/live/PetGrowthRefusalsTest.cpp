// What the growth pages send only once their functions open, from a player who speaks the wire by hand below their
// levels: a savvy level, the wearing and composing of awaken equipment, a reincarnation attempt and a star's unlock.
// Each is refused with its reason and takes nothing; the same requests go through once the functions are open.
#include <algorithm>
#include <functional>
#include <string>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PetProtocol.h"
#include "protocol/PetSavvyProtocol.h"
#include "protocol/StarPulseProtocol.h"
#include "schema/pet_growth.h"
#include "texts/common.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace {

/// Below awakening (56), savvy (58), the star pulse (60) and reincarnation (70); the fitting is open.
constexpr const char* BELOW_THEIR_LEVELS = "level 55";
constexpr const char* ABOVE_THEIR_LEVELS = "level 80";
/// An orange pet, which may reincarnate.
constexpr const char* ORANGE_PET = "pet 104";
constexpr int COMPOSE_CLOSED = 1;
/// Made of two base materials.
constexpr int TWO_PART_CROWN = 12010003;

class PetGrowthRefusals : public AgainstServer {
protected:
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

}  // namespace
