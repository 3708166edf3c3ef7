/*
 * Puts pets into fit slots, takes them out again, and adds part of a fitted pet's attributes to
 * the player's strength. A pet's state and its slot number are the only record of a fit, so slot
 * checks, skill counts and shares are worked out by walking the character's pets. Both changes
 * write the pet first and then go through one telling step, which sends the new state, slot and
 * skill count and refreshes what the pets give. The shares themselves are added when Players
 * gathers its bonuses.
 */
#include "devserver/topics/pet/PetFitting.h"

#include <algorithm>

#include "core/managers/SystemParam.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "platform/base/Numbers.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

constexpr int FITTED = 1;
constexpr int TAKEN_OUT = 2;
/// A fitted pet gives the player its attributes times its intimacy, raised by its aptitude, in ten-thousandths.
constexpr std::int64_t FULL_INTIMACY = 10000;
/// The share of the fighting pet's attributes that a new player takes, in hundredths.
constexpr std::int64_t PLAYER_FIGHT_PET_RATE = 2000;
// What the client says when a fit is refused.
constexpr int NO_OPEN_SLOT = 14112;
// Told when the slot itself is not open; a slot that another pet holds, or a pet that is already
// fitted, gets the number above.
constexpr int SLOT_LOCKED = 14113;
constexpr int NOT_YOUR_PET = 14119;

bool isFitted(const PetRecord& pet) {
    return pet.state == PetConst::PetState::Combine;
}

}  // namespace

PetFitting::PetFitting(Server& server) : Topic(server) {
    server.on(this, &PetFitting::onFit);
    server.on(this, &PetFitting::onUnfit);
    server.topic<Players>().addBonuses.connect({this, &PetFitting::addShares});
    server.topic<Gm>().add("美人", "第几位附身到第几个附身位", "petfit 2 1",
                           [this](Session& session, const Gm::Arguments& arguments) {
                               const auto pet = findNth(PetStore::petsOf(*session.character), arguments.get(0, 1));
                               if (!pet) return _server.topic<Gm>().refuse("没有这一位美人");
                               // Goes through the client's own handler, so the command meets the
                               // same checks and refusals as a request.
                               onFit(session, CS_PET_COMBI{pet->id, arguments.get(1, 1)});
                           });
}

void PetFitting::onCreate(Character& character) {
    baseData(character).pet_attr_multi = PLAYER_FIGHT_PET_RATE;
}

void PetFitting::onEntry(Session& session) {
    tellSkillCount(session);
}

void PetFitting::tellSkillCount(Session& session) {
    session.send(SC_BATTLE_COMBI_PET_SKILLNUM{fightAndFitSkillCount(*session.character)});
}

bool PetFitting::isSlotOpen(Character& character, int slot) {
    // Slots count from 1, and anything outside the range is closed before a parameter key is built
    // from it.
    if (slot < 1 || slot > PetConst::FitSlotNum) return false;
    if (ConfigManager::getSystemParam<int>(PetConst::FitSlotLockKeyPre + slot) <= baseData(character).level)
        return true;
    // Only the last slot has this second way in: a player below its level still opens it once the
    // talent skills reach the parameter's number.
    return slot == PetConst::FitSlotNum &&
           ConfigManager::getSystemParam<int>(PetConst::SixSlotOpenSkillNumKey) <= fightAndFitSkillCount(character);
}

int PetFitting::fightAndFitSkillCount(Character& character) {
    int count = 0;
    for (const PetRecord& pet : PetStore::petsOf(character)) {
        if (pet.state != PetConst::PetState::Fight && !isFitted(pet)) continue;
        // Counts skill entries of the talent type, not pets: a fighting pet with 3 and two fitted
        // pets with 2 each make 7.
        count +=
            static_cast<int>(std::ranges::count(pet.skills, PetConst::PetSkillType::TalentSkill, &PetSkillEntry::type));
    }
    return count;
}

void PetFitting::onFit(Session& session, const CS_PET_COMBI& request) {
    if (Progress::refusesClosed(session, FuncId::Pet_Fushen, CS_PET_COMBI::ID)) return;
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet) return session.refuse(CS_PET_COMBI::ID, NOT_YOUR_PET);
    if (const auto reason = refusal(session, *pet, request.pos)) return session.refuse(CS_PET_COMBI::ID, *reason);
    fit(session, *pet, request.pos);
}

std::optional<int> PetFitting::refusal(Session& session, const PetRecord& pet, int slot) const {
    // A fitted pet cannot move straight to another slot; it has to be taken out first.
    if (isFitted(pet)) return NO_OPEN_SLOT;
    if (!isSlotOpen(*session.character, slot)) return SLOT_LOCKED;
    // Nothing but this search keeps two pets from sharing a slot, so it must run before each fit.
    const bool isTaken = std::ranges::any_of(PetStore::petsOf(*session.character), [slot](const PetRecord& other) {
        return isFitted(other) && other.combi_pos == slot;
    });
    return isTaken ? std::optional(NO_OPEN_SLOT) : std::nullopt;
}

void PetFitting::fit(Session& session, PetRecord& pet, int slot) {
    // A fighting pet is withdrawn before the new state is written: the test needs the old state,
    // and Combine must be the state that stands in the end.
    if (pet.state == PetConst::PetState::Fight) _server.topic<Pets>().sendOut(session, nullptr);
    pet.state = PetConst::PetState::Combine;
    pet.combi_pos = slot;
    tellSlot(session, pet, slot, FITTED);
}

void PetFitting::onUnfit(Session& session, const CS_PET_COMBI_BREAK& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet) return session.refuse(CS_PET_COMBI_BREAK::ID, NOT_YOUR_PET);
    unfit(session, *pet);
}

void PetFitting::unfit(Session& session, PetRecord& pet) {
    if (!isFitted(pet)) return;
    // Kept aside because the client is told which slot was emptied, after the pet's own number has
    // gone back to 0.
    const int slot = pet.combi_pos;
    pet.state = PetConst::PetState::Free;
    pet.combi_pos = 0;
    tellSlot(session, pet, slot, TAKEN_OUT);
}

// The pet must already carry its new state and slot: the state is sent from the record, and the
// skill count is taken from the pets as they stand.
void PetFitting::tellSlot(Session& session, const PetRecord& pet, int slot, int operate) {
    session.send(SC_PET_UPDATE_ATTR{.pet_id = pet.id, .attrs = {{AttributeConsts::PET_STATE, pet.state}}});
    session.send(SC_PET_COMBI_POS_CHANGE{pet.id, slot, operate});
    tellSkillCount(session);
    _server.topic<PetStore>().refreshGiven(session);
}

void PetFitting::addShares(Character& character, Strength& strength) {
    for (const PetRecord& pet : PetStore::petsOf(character)) {
        if (!isFitted(pet)) continue;
        // With intimacy 3000 and aptitude 1000 the rate is 4000, so an attack of 5000 gives the
        // player 5000 * 4000 / 10000 = 2000. The product is formed before the division, which
        // drops the fraction for each pet and attribute separately.
        const std::int64_t intimacy = pet.intimacy + PetStore::attributeOf(pet, AttributeConsts::PET_APTITUDE);
        const auto share = [&](int type) { return PetStore::attributeOf(pet, type) * intimacy / FULL_INTIMACY; };
        strength.attack += share(AttributeConsts::UPDATE_ATTACK);
        strength.defense += share(AttributeConsts::UPDATE_DEFENSE);
        strength.hp += share(AttributeConsts::UPDATE_MAX_HP);
        // Talent gains are passed on whole; the intimacy rate does not touch them.
        strength.add(PetStore::talentGainsToPlayer(pet));
    }
}

}  // namespace dev
