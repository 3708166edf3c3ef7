/*
 * Checks on the server that requests for the pet side features change nothing when they must be
 * refused. Two tables hold the cases as functions that prepare a player, send a request and reduce
 * what matters to one number. The first test sends the same request with its function closed and
 * then open; the second sends requests that the player's state does not allow. Players are raw and
 * new for each case, and kept records are often written directly to reach a state without playing
 * up to it.
 */
#include <algorithm>
#include <functional>
#include <optional>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Progress.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/DrawProtocol.h"
#include "protocol/PetProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "protocol/TaskProtocol.h"
#include "schema/fetters.h"
#include "texts/common.h"
#include "texts/godPet.h"
#include "texts/love.h"
#include "texts/petTactical.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace {

namespace FuncId = FuncOpenDefine::FuncId;

constexpr int PAIR_BOND = 1001;
constexpr int PAIR_BOND_MATERIAL = 2500001;
constexpr int GOD_TEMPLATE = 601;
constexpr int SECOND_GOD_TEMPLATE = 602;
constexpr int GOD_LEAST_QUALITY = 5;
constexpr int GOD_STEP_MATERIAL = 2440001;
constexpr int EXCHANGE_ROW = 1;
constexpr int EXCHANGED_CARD = 11000213;
constexpr int STONES_FOR_ALL = 100000;
constexpr int FUNCTION_CLOSED_TEXT = 33;
constexpr int THREE_ARENA_FIGHTS = 101;
// Serves both as the stage that a claim names and as the love value that reaches it.
constexpr int FIRST_LOVE_STAGE = 50;
constexpr int GOD_TOP_STEP_LEVEL = 7;
constexpr int GOD_FORM = 1;
constexpr int GOD_MIND = 2;
constexpr int UNKNOWN_EXCHANGE_ROW = 999;
// Together with LAST_SPELL_STEP this makes the array that cannot be raised further.
constexpr int COMPLETE_SPELL_ARRAY = 5;
constexpr int LAST_SPELL_STEP = 5;

using PetSideRefusals = AgainstServer;

/// A request of a pet side feature, what it takes or changes, and what a player holds for it.
struct ClosedRequest {
    // Names the case in the failure messages.
    const char* what;
    int function;
    // Runs while the function has not yet been taken away, so it may use the feature itself.
    std::function<void(RawPlayer&)> prepare;
    std::function<void(RawPlayer&)> request;
    // Any number that stays the same on a refusal and changes on success; the test compares it
    // only for equality, so its scale is free.
    std::function<std::int64_t(RawPlayer&)> state;
};

// The player must already have a pet, as at(0) throws on an empty roster. A case's preparation has
// to see to that.
std::string firstPetOf(RawPlayer& player) {
    return dev::PetStore::petsOf(player.session()).at(0).id;
}

// Adds up the stacks of one template; 0 when the bag has none.
std::int64_t heldBy(RawPlayer& player, int tid) {
    std::int64_t count = 0;
    for (const ItemRecord& item : dev::Bag::items(player.character())) {
        if (item.tid == tid) count += item.count;
    }
    return count;
}

// Edits the player's kept list of open functions in place. An id that is not in the list is no
// error: nothing is erased.
void closeFunctionTo(RawPlayer& player, int function) {
    std::erase(player.character().kept<SC_MODULE_OPEN_LIST>().func_ids, function);
}

// Counts pieces of every kind together, so it moves when a request takes more or fewer pieces than
// it gives.
std::int64_t everythingHeld(RawPlayer& player) {
    std::int64_t count = 0;
    for (const ItemRecord& item : dev::Bag::items(player.character())) count += item.count;
    return count;
}

// Replaces the whole list with one god pet at the given step level, its step left at the default.
// The kit comes first because firstPetOf needs a pet to name.
void bindGodPet(RawPlayer& player, int stepLevel) {
    player.gm("godkit");
    player.character().kept<SC_GOD_PETS>().pets = {
        {.pet_id = firstPetOf(player), .god_tid = GOD_TEMPLATE, .step_lv = stepLevel}};
}

// Packs three values into one number: step 1, step level 7 and 12 items give 100 + 7 + 12000 =
// 12107. Without a god pet the result is -1 whatever the bag holds, so a refused choice keeps it
// at -1 and a binding changes it.
std::int64_t godStateOf(RawPlayer& player) {
    const auto& pets = player.character().kept<SC_GOD_PETS>().pets;
    return pets.empty() ? -1 : pets.front().step * 100 + pets.front().step_lv + everythingHeld(player) * 1000;
}

/// Every bond's effects, levels and breaks, with what the bag holds.
std::int64_t bondStateOf(RawPlayer& player) {
    // For example, 3 items, one bond with one effect and a training at level 10 with 2 breaks give
    // 3000 + 101 + 102 = 3203. The 100 for a bond lets a new record show even before it has an
    // effect.
    std::int64_t state = everythingHeld(player) * 1000;
    for (const FetterDataRecord& record : player.character().kept<SC_FETTER_DATA>().fetters)
        state += 100 + static_cast<std::int64_t>(record.effect_ids.size());
    for (const FetterTrainRecord& record : player.character().kept<SC_FETTER_TRAIN_PANEL>().trainings)
        state += 10 * record.level + record.break_times;
    return state;
}

/// The pair bond with its one effect active, trained to its top level and through every break.
void topPairBond(RawPlayer& player) {
    player.gm("fetterkit");
    player.character().kept<SC_FETTER_DATA>().fetters = {{.fetters_id = PAIR_BOND, .effect_ids = {1}}};
    int level = 0, breaks = 0;
    // The top level is the number of this bond's rows, as the comparison adds 1 for a match and 0
    // otherwise: 30 matching rows give level 30. The breaks are counted in the same way, so both
    // follow the tables when rows are added.
    for (const PetFetterUpgradeRow& row : ConfigManager::getPetFetterUpgradeCfg()) level += row.id == PAIR_BOND;
    for (const PetFetterBreakRow& row : ConfigManager::getPetFetterBreak()) breaks += row.id == PAIR_BOND;
    player.character().kept<SC_FETTER_TRAIN_PANEL>().trainings = {
        {.id = PAIR_BOND, .level = level, .break_times = breaks}};
}

// Returns the record itself, so that a case can change it in place. It is fetched again for each
// use and not kept.
PetRecord& firstPet(RawPlayer& player) {
    return dev::PetStore::petsOf(player.session()).at(0);
}

// A claim shows either by what it puts in the bag or by one more claimed stage: 7 items and 1
// stage give 701.
std::int64_t loveStateOf(RawPlayer& player) {
    const auto& love = player.character().kept<SC_PLAYER_QINGYUAN>();
    return everythingHeld(player) * 100 + static_cast<std::int64_t>(love.claimed_stages.size());
}

// Openings lower this count and the free buy raises it; the test asks only whether it moved.
std::int64_t stonesOf(RawPlayer& player) {
    return player.character().kept<SC_PET_XINFA_BOX_PANEL>().stone_count;
}

// Each request is sent twice, first closed and then open, so the preparation must leave everything
// that the second sending needs to succeed. Nothing may be used up by the first.
const ClosedRequest CLOSED_REQUESTS[] = {
    {"a bond's activation", FuncId::Fetters, [](RawPlayer& p) { p.gm("fetterkit"); },
     [](RawPlayer& p) { p.send(CS_FETTER_ACTIVE{.fetters_id = PAIR_BOND}); },
     [](RawPlayer& p) { return std::int64_t(p.character().kept<SC_FETTER_DATA>().fetters.size()); }},
    {"a bond's training", FuncId::Fetters,
     [](RawPlayer& p) {
         // The bond is written in as already active with effect 1, so the request under test is
         // the training and the material in the bag is still untouched by an activation.
         p.gm("fetterkit");
         p.character().kept<SC_FETTER_DATA>().fetters = {{.fetters_id = PAIR_BOND, .effect_ids = {1}}};
     },
     [](RawPlayer& p) { p.send(CS_FETTER_TRAIN_UPGRADE{.fetters_id = PAIR_BOND}); },
     [](RawPlayer& p) { return heldBy(p, PAIR_BOND_MATERIAL); }},
    {"a god pet's choice", FuncId::GodPetInherit, [](RawPlayer& p) { p.gm("godkit"); },
     [](RawPlayer& p) { p.send(CS_GOD_PET_SELECT{.god_tid = GOD_TEMPLATE, .pet_id = firstPetOf(p)}); },
     [](RawPlayer& p) { return std::int64_t(p.character().kept<SC_GOD_PETS>().pets.size()); }},
    {"a god pet's step", FuncId::GodPetInherit,
     [](RawPlayer& p) {
         p.gm("godkit");
         // Binds the pet without a choice request, so the step is the first thing asked of the
         // feature.
         p.character().kept<SC_GOD_PETS>().pets = {{.pet_id = firstPetOf(p), .god_tid = GOD_TEMPLATE}};
     },
     [](RawPlayer& p) { p.send(CS_GOD_PET_STEP{.pet_id = firstPetOf(p)}); },
     [](RawPlayer& p) { return heldBy(p, GOD_STEP_MATERIAL); }},
    {"a skill box's opening", FuncId::PetSkillBox, [](RawPlayer& p) { p.gm(fmt::format("stones {}", STONES_FOR_ALL)); },
     [](RawPlayer& p) { p.send(CS_PET_XINFA_BOX_OPEN{.open_type = 0}); }, stonesOf},
    {"a super open", FuncId::PetSkillSuperOpen, [](RawPlayer& p) { p.gm(fmt::format("stones {}", STONES_FOR_ALL)); },
     [](RawPlayer& p) { p.send(CS_PET_XINFA_BOX_SUPER_OPEN{}); }, stonesOf},
    {"a free stone buy", FuncId::PetSkillBox, [](RawPlayer&) {},
     [](RawPlayer& p) { p.send(CS_PET_XINFA_STONE_SHOP_BUY{.id = 1}); }, stonesOf},
    {"a spell array's raise", FuncId::PetSpell,
     [](RawPlayer& p) {
         // Two kits are needed here: the request names the player's first pet, and a raise takes
         // materials of its own.
         p.gm("godkit");
         p.gm("spellkit");
     },
     [](RawPlayer& p) { p.send(CS_SPELL_ARRAY_UP_LV{.pet_id = firstPetOf(p)}); },
     [](RawPlayer& p) { return std::int64_t(dev::PetStore::petsOf(p.session()).at(0).spell_array_info.level); }},
    {"a love task's claim", FuncId::Love, [](RawPlayer& p) { p.gm("lovetask 1 3"); },
     [](RawPlayer& p) { p.send(CS_PLAYER_QINGYUAN_AWARD{.task_id = THREE_ARENA_FIGHTS}); }, loveStateOf},
    {"a love stage's claim", FuncId::Love,
     [](RawPlayer& p) {
         // Given twice on purpose: after a single one the stage of 50 is still out of reach, which
         // the case "a love stage not yet reached" below relies on.
         p.gm("lovetask 1 3");
         p.gm("lovetask 1 3");
     },
     [](RawPlayer& p) { p.send(CS_QINGYUAN_STAGE_AWARD{.stage = FIRST_LOVE_STAGE}); }, loveStateOf},
    {"a pet card's exchange", FuncId::BeautyLottery, [](RawPlayer& p) { p.gm("exchangekit"); },
     [](RawPlayer& p) { p.send(CS_BEAUTY_BOX_EXCHANGE{.id = EXCHANGE_ROW, .count = 1}); },
     [](RawPlayer& p) { return heldBy(p, EXCHANGED_CARD); }},
};

// A player whose level has not opened a feature yet cannot use it by a request of his own making; once it opens,
// the same request goes through.
TEST_F(PetSideRefusals, EachFeatureRefusesItsRequestsUntilItsFunctionIsOpen) {
    // Numbers the accounts side1, side2 and so on, so that no case meets what an earlier one left
    // behind.
    int account = 0;
    for (const ClosedRequest& c : CLOSED_REQUESTS) {
        RawPlayer player(server, fmt::format("side{}", ++account));
        c.prepare(player);
        closeFunctionTo(player, c.function);
        // Read after the preparation and the closing, so that only the request itself can make a
        // difference.
        const std::int64_t before = c.state(player);
        // Drops the messages that the preparation caused; otherwise the count of errors below
        // would include them.
        player.forget();
        c.request(player);
        const auto errors = player.received<SC_SYS_ERROR>();
        EXPECT_EQ(errors.size(), 1U) << c.what;
        // EXPECT_EQ lets the test go on after a failure, and front() on an empty list is
        // undefined, hence the check.
        if (!errors.empty()) {
            EXPECT_EQ(errors.front().text_id, FUNCTION_CLOSED_TEXT) << c.what;
        }
        EXPECT_EQ(c.state(player), before) << c.what << " went through while closed";

        // The player and the request stay the same and only the function is opened. This shows
        // that the refusal came from the closed function and not from something the preparation
        // lacked.
        server.topic<dev::Progress>().openFunction(player.session(), c.function);
        c.request(player);
        EXPECT_NE(c.state(player), before) << c.what << " is refused once open";
    }
}

/// A request of a feature that is open, which its player's state does not allow, and the refusal that tells the
/// player why (0: the feature's own answer tells it) where the client waits for an answer before the next request.
struct UnearnedRequest {
    const char* what;
    // Brings the player to the state that forbids the request; whatever it claims or spends is
    // done before the state is first read.
    std::function<void(RawPlayer&)> prepare;
    std::function<void(RawPlayer&)> request;
    std::function<std::int64_t(RawPlayer&)> state;
    // Left empty in the bond cases, where only the unchanged state is checked.
    std::optional<int> refusal{};
};

// Where a request could fail for several reasons, the preparation meets the other conditions, so
// that the expected text belongs to the one condition that the case names.
const UnearnedRequest UNEARNED_REQUESTS[] = {
    {"a love task's award claimed again",
     [](RawPlayer& p) {
         p.gm("lovetask 1 3");
         // This first claim is meant to succeed; the request under test is the same claim sent
         // again.
         p.send(CS_PLAYER_QINGYUAN_AWARD{.task_id = THREE_ARENA_FIGHTS});
     },
     [](RawPlayer& p) { p.send(CS_PLAYER_QINGYUAN_AWARD{.task_id = THREE_ARENA_FIGHTS}); }, loveStateOf,
     text::AwardAlreadyClaimed},
    {"a love task's award not yet earned", [](RawPlayer&) {},
     [](RawPlayer& p) { p.send(CS_PLAYER_QINGYUAN_AWARD{.task_id = THREE_ARENA_FIGHTS}); }, loveStateOf,
     text::AwardNotReached},
    {"a love stage not yet reached", [](RawPlayer& p) { p.gm("lovetask 1 3"); },
     [](RawPlayer& p) { p.send(CS_QINGYUAN_STAGE_AWARD{.stage = FIRST_LOVE_STAGE}); }, loveStateOf,
     text::LoveStageCondition},
    {"a love stage claimed again",
     [](RawPlayer& p) {
         // Sets the love value straight to 50, so the first claim goes through without any task
         // being done.
         p.character().kept<SC_PLAYER_QINGYUAN>().love_value = FIRST_LOVE_STAGE;
         p.send(CS_QINGYUAN_STAGE_AWARD{.stage = FIRST_LOVE_STAGE});
     },
     [](RawPlayer& p) { p.send(CS_QINGYUAN_STAGE_AWARD{.stage = FIRST_LOVE_STAGE}); }, loveStateOf,
     text::AwardAlreadyClaimed},
    {"a god form before the top step level", [](RawPlayer& p) { bindGodPet(p, 0); },
     [](RawPlayer& p) { p.send(CS_GOD_PET_UPGRADE{.pet_id = firstPetOf(p), .state = GOD_FORM}); }, godStateOf,
     text::SystemError},
    {"a god state skipped", [](RawPlayer& p) { bindGodPet(p, GOD_TOP_STEP_LEVEL); },
     [](RawPlayer& p) { p.send(CS_GOD_PET_UPGRADE{.pet_id = firstPetOf(p), .state = GOD_MIND}); }, godStateOf,
     text::SystemError},
    {"a god pet's step for a pet not owned", [](RawPlayer& p) { bindGodPet(p, 0); },
     [](RawPlayer& p) { p.send(CS_GOD_PET_STEP{.pet_id = "nobody"}); }, godStateOf, text::SystemError},
    {"a spell array raised for a pet not owned", [](RawPlayer& p) { p.gm("spellkit"); },
     [](RawPlayer& p) { p.send(CS_SPELL_ARRAY_UP_LV{.pet_id = "nobody"}); }, everythingHeld, text::SystemError},
    {"a bond's effect without its pets", [](RawPlayer&) {},
     [](RawPlayer& p) { p.send(CS_FETTER_ACTIVE{.fetters_id = PAIR_BOND}); }, bondStateOf},
    {"a bond's effect past its last", topPairBond,
     [](RawPlayer& p) { p.send(CS_FETTER_ACTIVE{.fetters_id = PAIR_BOND}); }, bondStateOf},
    {"a bond trained past its top level", topPairBond,
     [](RawPlayer& p) { p.send(CS_FETTER_TRAIN_UPGRADE{.fetters_id = PAIR_BOND}); }, bondStateOf},
    {"a bond broken past its last break", topPairBond,
     [](RawPlayer& p) { p.send(CS_FETTER_TRAIN_BREAK{.fetters_id = PAIR_BOND}); }, bondStateOf},
    {"a god pet's step past its top level", [](RawPlayer& p) { bindGodPet(p, GOD_TOP_STEP_LEVEL); },
     [](RawPlayer& p) { p.send(CS_GOD_PET_STEP{.pet_id = firstPetOf(p)}); }, godStateOf, text::SystemError},
    {"a god form without its materials",
     [](RawPlayer& p) {
         bindGodPet(p, GOD_TOP_STEP_LEVEL);
         // Has to come after bindGodPet, whose kit fills the bag. The step level stays at the top,
         // so the materials are the only thing missing.
         dev::Bag::items(p.character()).clear();
     },
     [](RawPlayer& p) { p.send(CS_GOD_PET_UPGRADE{.pet_id = firstPetOf(p), .state = GOD_FORM}); }, godStateOf,
     text::NotEnoughMaterial},
    {"a god mind before its reincarnation",
     [](RawPlayer& p) {
         bindGodPet(p, GOD_TOP_STEP_LEVEL);
         // Mind is asked for from form, so no state is skipped and the refusal rests on the pet's
         // reincarnation count, set to 0 next.
         p.character().kept<SC_GOD_PETS>().pets.front().step = GOD_FORM;
         firstPet(p).reincarnation_count = 0;
     },
     [](RawPlayer& p) { p.send(CS_GOD_PET_UPGRADE{.pet_id = firstPetOf(p), .state = GOD_MIND}); }, godStateOf,
     text::GodPetNeedRebirths},
    {"a god pet of a pet below its quality",
     [](RawPlayer& p) {
         p.gm("godkit");
         // One below the least quality: 5 - 1 = 4 stars.
         firstPet(p).star = GOD_LEAST_QUALITY - 1;
     },
     [](RawPlayer& p) { p.send(CS_GOD_PET_SELECT{.god_tid = GOD_TEMPLATE, .pet_id = firstPetOf(p)}); }, godStateOf,
     text::SystemError},
    {"a pet bound to a second god template",
     [](RawPlayer& p) {
         bindGodPet(p, 0);
         // The binding is held in two places, the list of god pets and the pet's own record.
         // bindGodPet writes the list only, so the record is completed here.
         firstPet(p).god_tid = GOD_TEMPLATE;
     },
     [](RawPlayer& p) { p.send(CS_GOD_PET_SELECT{.god_tid = SECOND_GOD_TEMPLATE, .pet_id = firstPetOf(p)}); },
     [](RawPlayer& p) { return std::int64_t(p.character().kept<SC_GOD_PETS>().pets.size()); },
     text::GodPetAlreadyBound},
    {"a spell array raised for a pet that neither fights nor is fitted",
     [](RawPlayer& p) {
         p.gm("godkit");
         p.gm("spellkit");
         // Set after the kits, so that the pet is at rest whatever state they left it in.
         firstPet(p).state = PetConst::PetState::Free;
     },
     [](RawPlayer& p) { p.send(CS_SPELL_ARRAY_UP_LV{.pet_id = firstPetOf(p)}); }, everythingHeld,
     text::SpellArrayRestingPet},
    {"a spell array raised past its completion",
     [](RawPlayer& p) {
         p.gm("godkit");
         p.gm("spellkit");
         // The pet has to be fighting, or the refusal for a resting pet could take the place of
         // the one expected here.
         firstPet(p).state = PetConst::PetState::Fight;
         firstPet(p).spell_array_info = {.id = COMPLETE_SPELL_ARRAY, .step = LAST_SPELL_STEP, .level = 0};
     },
     [](RawPlayer& p) { p.send(CS_SPELL_ARRAY_UP_LV{.pet_id = firstPetOf(p)}); }, everythingHeld, text::SpellFullLevel},
    {"a card of no exchange row", [](RawPlayer& p) { p.gm("exchangekit"); },
     [](RawPlayer& p) { p.send(CS_BEAUTY_BOX_EXCHANGE{.id = UNKNOWN_EXCHANGE_ROW, .count = 1}); }, everythingHeld, 0},
};

// Claims twice or before they are earned, steps not reached and things one does not own change nothing.
TEST_F(PetSideRefusals, RequestsThePlayersStateDoesNotAllowChangeNothing) {
    int account = 0;
    for (const UnearnedRequest& c : UNEARNED_REQUESTS) {
        RawPlayer player(server, fmt::format("ask{}", ++account));
        // The level comes before the case's own preparation: the features should be open, so that
        // a refusal can only come from the player's state.
        player.gm("level 90");
        c.prepare(player);
        const std::int64_t before = c.state(player);
        // Claims made in the preparation may have brought answers of their own; lastRefusal must
        // tell of the request below.
        player.forget();
        c.request(player);
        EXPECT_EQ(c.state(player), before) << c.what;
        // Tests whether a refusal is given and not its value, so a 0 is compared too and then
        // demands that no refusal was sent.
        if (c.refusal) {
            EXPECT_EQ(player.lastRefusal(), *c.refusal) << c.what << " is told why";
        }
    }
}

}  // namespace
