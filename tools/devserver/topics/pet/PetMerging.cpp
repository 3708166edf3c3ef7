#include "devserver/topics/pet/PetMerging.h"

#include <algorithm>
#include <iterator>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/pet/PetFitting.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "schema/item_data.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

constexpr int WRONG_PAIR = 2513;
/// The part of the sub pet's experience that comes back as books.
constexpr std::int64_t EXPERIENCE_BACK_PERCENT = 50;
constexpr std::int64_t PERCENT = 100;
/// The largest first.
constexpr std::array EXPERIENCE_BOOKS{2070001, 2060001, 2050001};

void mergeSkills(PetRecord& pet, const PetRecord& sub) {
    for (const PetSkillEntry& skill : sub.skills) {
        if (skill.type != PetConst::PetSkillType::TalentSkill) continue;
        const auto own = std::ranges::find_if(
            pet.skills, [&](const PetSkillEntry& entry) { return entry.type == skill.type && entry.id == skill.id; });
        if (own == pet.skills.end())
            pet.skills.push_back(skill);
        else
            own->level = std::max(own->level, skill.level);
    }
}

void mergeFates(PetRecord& pet, const PetRecord& sub) {
    for (const AttrEntry& fate : sub.fate_attr) {
        const auto own = std::ranges::find(pet.fate_attr, fate.type, &AttrEntry::type);
        if (own == pet.fate_attr.end())
            pet.fate_attr.push_back(fate);
        else
            own->value = std::max(own->value, fate.value);
    }
}

/// The books that give back part of the sub pet's experience.
std::vector<RewardRecord> booksOf(const PetRecord& sub) {
    std::vector<RewardRecord> refund;
    std::int64_t experience = sub.exp * EXPERIENCE_BACK_PERCENT / PERCENT;
    for (const int book : EXPERIENCE_BOOKS) {
        const auto row = ConfigManager::getItemData(book);
        const std::int64_t each = row && !row->effect_param.empty() ? row->effect_param.front() : 0;
        if (each <= 0 || experience < each) continue;
        refund.push_back({.tid = book, .num = experience / each});
        experience %= each;
    }
    return refund;
}

/// All that comes back from the sub pet: what it wore, and the books.
std::vector<RewardRecord> refundOf(const PetRecord& sub) {
    std::vector<RewardRecord> refund = PetStore::wornPiecesOf(sub);
    std::ranges::copy(booksOf(sub), std::back_inserter(refund));
    return refund;
}

}  // namespace

PetMerging::PetMerging(Server& server) : Topic(server) {
    server.on(this, &PetMerging::onPreview);
    server.on(this, &PetMerging::onMerge);
}

PetMerging::Outcome PetMerging::merged(const PetRecord& main, const PetRecord& sub, const PetRecord& head) {
    PetRecord pet = main;
    pet.name = head.name;
    pet.dress = head.dress;
    pet.star = std::max(main.star, sub.star);
    pet.apti = std::max(main.apti, sub.apti);
    pet.intimacy = std::max(main.intimacy, sub.intimacy);
    mergeSkills(pet, sub);
    mergeFates(pet, sub);
    Pets::grow(pet, std::max(main.level, sub.level));
    return {std::move(pet), refundOf(sub)};
}

std::optional<PetMerging::Pair> PetMerging::pairOf(Session& session, const std::string& mainId,
                                                   const std::string& subId, const std::string& headId, int packetId) {
    if (Progress::refusesClosed(session, FuncId::Pet_Combine, packetId)) return std::nullopt;
    Pair pair{PetStore::ownPet(session, mainId), PetStore::ownPet(session, subId), nullptr};
    // A sub pet bound to a god pet would take the god pet with it.
    const bool isSubFree = pair.sub && pair.sub->god_tid == 0;
    if (pair.main && isSubFree && mainId != subId && (headId == mainId || headId == subId)) {
        pair.head = headId == mainId ? pair.main : pair.sub;
        return pair;
    }
    session.refuse(packetId, WRONG_PAIR);
    return std::nullopt;
}

void PetMerging::onPreview(Session& session, const CS_PET_MERGE_PREVIEW& request) {
    const auto pair = pairOf(session, request.main_id, request.sub_id, request.look_id, CS_PET_MERGE_PREVIEW::ID);
    if (!pair) return;
    const Outcome outcome = merged(*pair->main, *pair->sub, *pair->head);
    session.send(SC_PET_MERGE_PREVIEW{outcome.pet, outcome.refund});
}

void PetMerging::onMerge(Session& session, const CS_PET_MERGE& request) {
    const auto pair = pairOf(session, request.main_id, request.sub_id, request.look_id, CS_PET_MERGE::ID);
    if (!pair) return;
    // What the sub pet wears comes back to the bag, its xinfa to the depot.
    if (const auto lack = PetStore::lackOfRoomFor(session, *pair->sub)) return session.refuse(CS_PET_MERGE::ID, *lack);
    if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::BeautyDrop)) return;
    const Outcome outcome = merged(*pair->main, *pair->sub, *pair->head);
    if (pair->sub->state == PetConst::PetState::Fight) _server.topic<Pets>().sendOut(session, nullptr);
    _server.topic<PetFitting>().unfit(session, *pair->sub);

    // The pointers go with the erase; the main pet is found again.
    const PetRecord sub = *pair->sub;
    std::erase_if(PetStore::petsOf(session), [&](const PetRecord& pet) { return pet.id == sub.id; });
    session.send(SC_PET_DROP{.pet_id = sub.id});
    const auto main = PetStore::ownPet(session, outcome.pet.id);
    *main = outcome.pet;
    session.send(SC_PET_INFO{0, *main});
    // The merged pet was grown anew from its kind; what the character gives it comes back.
    _server.topic<PetStore>().refreshGiven(session);
    // A fighting pet that takes the other's look shows it beside its master.
    if (main->state == PetConst::PetState::Fight) _server.topic<Pets>().showFighter(session);
    _server.topic<PetStore>().handBackBelongings(session, sub);
    _server.topic<Bag>().give(session, booksOf(sub), BagDefine::SourceType::GM);
    session.send(SC_PET_MERGE{outcome.pet, outcome.refund});
    _server.topic<Players>().refreshStrength(session);
}

}  // namespace dev
