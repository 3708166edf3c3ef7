/*
 * Answers the client's requests to feed, equip, rename or release one of the sender's own pets, or
 * to raise its talents. A handler finds the pet through PetStore, checks the request against the
 * stored record and the config tables, and then changes the bag, the purse or the record and tells
 * the client. The class adds no fields of its own: what it changes belongs to the character.
 * Changes of level, equipment or talents end in sendStrength, which works the figures out from the
 * record, so the record must be changed first. A release makes its checks before its first change,
 * since nothing here puts a half-released pet back.
 */
#include "devserver/topics/pet/PetTraining.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/managers/SystemParam.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/bag/SafetyLock.h"
#include "devserver/topics/pet/PetAwakening.h"
#include "devserver/topics/pet/PetFitting.h"
#include "devserver/topics/pet/PetRebirth.h"
#include "devserver/topics/pet/PetSkillBook.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/character.h"
#include "texts/common.h"
#include "texts/itemtips.h"
#include "texts/pet.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/setting/model/constData/SettingDefine.h"

namespace dev {
namespace {

constexpr int REFINE_BOOKS = 20;

using namespace AttributeConsts;

constexpr int SHOWN_DIFFERENCES = 8;
/// What raises a medal.
constexpr int MEDAL_MATERIAL = 2330001;
constexpr int PUT_ON = PetConst::PetEquipOperationType::PutOn;
constexpr int TAKEN_OFF = PetConst::PetEquipOperationType::PutOff;
/// Of a take-off: the piece is reborn equipment.
constexpr int REBORN_PIECE_KIND = 1;
constexpr int TALENT_SLOT = 0;
constexpr int BASE_SKILL_CAP = 10;
// Missing skill experience is sold only in whole lots of this size, at the gold price below for
// each lot.
constexpr std::int64_t SKILL_EXP_PER_PURCHASE = 1000;
constexpr std::int64_t GOLD_PER_PURCHASE = 20;
constexpr int PET_LEVEL_CAP_PARAM = 281;
// These numbers go to the client as they are in SC_PET_CH_NAME_ACK, so they must keep their
// values.
enum RenameResult { Renamed = 0, NameTooLong = 1, NameTooShort = 2, NameForbidden = 3, RenameFailed = 4 };
constexpr int SHORTEST_NAME = 2;
constexpr int LONGEST_NAME = 4;
constexpr std::string_view MARKUP_CHARACTERS = "<>&'\"";

/// What giving a pet up returns besides what it wore: skill experience by its level.
constexpr int GIVE_UP_SKILL_EXP = 1140001;
constexpr int GIVE_UP_SKILL_EXP_PER_LEVEL = 2;

// The preview, the grant and the reply of a release all take their amount from here, so they
// agree: a pet of level 30 gives 60. The level is widened before the multiplication, which
// therefore runs in 64 bits.
std::int64_t giveUpSkillExp(const PetRecord& pet) {
    return std::int64_t{pet.level} * GIVE_UP_SKILL_EXP_PER_LEVEL;
}

// Keeps other items out of onUseBooks, which reads the first effect parameter as experience;
// another kind of item may mean something else by it.
bool isExpBook(int tid) {
    return std::ranges::find(PetConst::ExpBook, tid) != PetConst::ExpBook.end();
}

// Falls back to 1 when the parameter is absent, which leaves no pet of level 1 or higher able to
// take experience.
int topLevel() {
    return ConfigManager::getSystemParam<int>(PET_LEVEL_CAP_PARAM).value_or(1);
}

/// No pet rises above its master.
int levelCap(Session& session) {
    return std::min(topLevel(), baseData(session).level);
}

/// Why a pet at its level cap takes no book: it is at the top level, or at its master's.
int levelCapText(Session& session) {
    return baseData(session).level < topLevel() ? text::SkillNeedsPlayerLevel : text::PetAtTopLevel;
}

// The cost of a step is kept in the row of the level it leads to, so the step from 5 to 6 is read
// from row 6. The result is 0 when there is no such row, and gainExp takes that as the end of the
// climb.
std::int64_t expToNext(int level) {
    const auto row = ConfigManager::getPetLevelCfg(level + 1);
    return row ? row->exp : 0;
}

/// The books of that experience that bring the pet up to the level: those beyond would be lost at it.
std::int64_t booksToReach(const PetRecord& pet, int level, std::int64_t each) {
    // Starts below zero by what the pet already holds. At level 5 with 30 experience, a target of
    // 7 and steps of 100 and 120, 190 is needed.
    std::int64_t needed = -pet.exp;
    for (int from = pet.level; from < level; ++from) needed += expToNext(from);
    // Negating before and after floorDiv rounds up: 190 with books of 50 gives 4, not 3. The lower
    // bound of 1 covers a pet that already holds enough for the steps, so that a book is still
    // used and gainExp gets to run.
    return std::max<std::int64_t>(-floorDiv(-needed, each), 1);
}

// The result points into the pet's own skill list, so raising its level changes the record itself;
// it must not be kept past a change to that list. The type is compared too, because the list also
// holds skills of other kinds.
Ptr<PetSkillEntry> findTalent(PetRecord& pet, int skillId) {
    const auto found = std::ranges::find_if(pet.skills, [skillId](const PetSkillEntry& skill) {
        return skill.id == skillId && skill.type == PetConst::PetSkillType::TalentSkill;
    });
    return found == pet.skills.end() ? nullptr : &*found;
}

// The talent level at which raising stops: 10, plus what the row of the pet's reincarnation count
// adds. A row that adds 5 lets a talent go from 14 to 15 and refuses it at 15. Without a row the
// limit stays 10.
int maxTalentLevel(const PetRecord& pet) {
    const auto row = ConfigManager::getReincarnationCfg(pet.reincarnation_count);
    return BASE_SKILL_CAP + (row ? row->add_skill_lv_limit : 0);
}

/// A name is shown marked up in every pet list and tip; past its own length it keeps the rule of a character's name
/// (no forbidden word, no control character, no blank at either end).
RenameResult checkName(const Accounts& accounts, const std::string& name) {
    // The length is that of the UTF-8 text, not its size in bytes, so that names in multi-byte
    // characters are held to the same 2 to 4.
    const auto length = Utf8::length(name);
    if (length > LONGEST_NAME) return NameTooLong;
    if (length < SHORTEST_NAME) return NameTooShort;
    if (name.find_first_of(MARKUP_CHARACTERS) != std::string::npos ||
        accounts.findNameFault(name) != Accounts::NameFault::NONE)
        return NameForbidden;
    return Renamed;
}

bool isBusy(const PetRecord& pet) {
    return pet.state == PetConst::PetState::Fight || pet.state == PetConst::PetState::Holdon;
}

// The text that tells the player why a pet may not go, with the values to be filled into it.
struct Refusal {
    int text = 0;
    std::vector<std::string> args;
};

/// A pet leaves only once the skill manual holds enough copies of each of its own skills, which it would take along.
std::optional<Refusal> uncollectedSkillOf(Character& character, const PetRecord& pet) {
    // The talents are gathered before any is checked because the wording depends on how many there
    // are: a sole talent gets a text without a name, while among several the first one lacking
    // copies is named. A pet without talents passes.
    std::vector<int> own;
    for (const PetSkillEntry& skill : pet.skills) {
        if (skill.type == PetConst::PetSkillType::TalentSkill) own.push_back(skill.id);
    }
    for (const int skillId : own) {
        if (PetSkillBook::copiesOf(character, skillId) >= PetConst::CollectAllPetSkillNum) continue;
        if (own.size() == 1) return Refusal{text::ReleaseSoleSkillUncollected};
        const auto row = ConfigManager::getSkill(skillId);
        return Refusal{text::ReleaseSkillUncollected, {row ? row->name : ""}};
    }
    return std::nullopt;
}

}  // namespace

// Each handler is bound to the message type in its own signature, so a new request needs a line
// here as well as its method. The kit can be asked for by its own command and is also added to the
// one that gives everything.
PetTraining::PetTraining(Server& server) : Topic(server) {
    server.on(this, &PetTraining::onUseBooks);
    server.on(this, &PetTraining::onPutOn);
    server.on(this, &PetTraining::onTakeOff);
    server.on(this, &PetTraining::onSkillLevelUp);
    server.on(this, &PetTraining::onRename);
    server.on(this, &PetTraining::onGiveUpPreview);
    server.on(this, &PetTraining::onGiveUp);
    Gm& gm = server.topic<Gm>();
    gm.add("美人", "经验书、美人装备、精炼秘籍与技能经验", "petkit",
           [this](Session& session, const Gm::Arguments&) { giveKit(session); });
    gm.addToAll("petkit");
}

void PetTraining::giveKit(Session& session) {
    Bag& bag = _server.topic<Bag>();
    for (const int book : PetConst::ExpBook) bag.give(session, book, 50);
    for (const ItemDataRow& item : ConfigManager::getItemData()) {
        if (item.type == BagDefine::ItemType::PetEquip || item.type == BagDefine::ItemType::Artifact)
            bag.give(session, item.id, 1);
        if (item.type == BagDefine::ItemType::EQUIP_EXP_BOOK) bag.give(session, item.id, REFINE_BOOKS);
    }
    bag.give(session, MEDAL_MATERIAL, 200);
    _server.topic<Players>().add(session, EQUIP_SKILL_EXP, 50000);
}

void PetTraining::onUseBooks(Session& session, const CS_PET_USE_BY_TID& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    const auto item = ConfigManager::getItemData(request.tid);
    if (!pet || !item || !isExpBook(request.tid) || request.count <= 0 || item->effect_param.empty() ||
        item->effect_param.front() <= 0)
        return;
    // The client knows what its bag holds and asks no more than that: more is refused whole.
    Bag& bag = _server.topic<Bag>();
    if (request.count > bag.count(session, request.tid))
        return session.refuse(CS_PET_USE_BY_TID::ID, text::ItemShortage);
    // A pet at its master's level, or above it, stays where it is and takes nothing more.
    if (pet->level >= levelCap(session)) return session.refuse(CS_PET_USE_BY_TID::ID, levelCapText(session));
    const std::int64_t each = item->effect_param.front();
    // Takes no more books than the climb to the cap can use. If 10 are offered where 4 reach the
    // cap, 4 are taken and 6 stay in the bag. The pet is below the cap here, so there is at least
    // one step to count.
    const std::int64_t used = std::min(request.count, booksToReach(*pet, levelCap(session), each));
    if (!bag.take(session, request.tid, used)) return session.refuse(CS_PET_USE_BY_TID::ID, text::ItemShortage);
    gainExp(session, *pet, each * used);
}

// Changes the record first and then sends experience, level and figures in one update. A gain of
// zero or less changes nothing and returns false, as does a pet at or above its cap.
bool PetTraining::gainExp(Session& session, PetRecord& pet, std::int64_t gain) {
    const int cap = levelCap(session);
    if (gain <= 0 || pet.level >= cap) return false;
    pet.exp += gain;
    const int before = pet.level;
    // One gain can cross several levels. With steps of 100 and 120, a pet at level 5 with 230
    // experience reaches level 6 with 130 left, then level 7 with 10. The test for a cost above 0
    // ends the loop where the table has no further row; without it a free step would repeat up to
    // the cap.
    while (pet.level < cap && expToNext(pet.level) > 0 && pet.exp >= expToNext(pet.level)) {
        pet.exp -= expToNext(pet.level);
        ++pet.level;
    }
    // At the cap the remainder is held one short of the next step: if that step costs 500, a
    // remainder of 700 becomes 499. The pet thus never stores a level it has not taken, and needs
    // a further gain once its master has risen. Without a next row the remainder becomes 0.
    if (pet.level >= cap) pet.exp = std::min(pet.exp, std::max<std::int64_t>(expToNext(pet.level) - 1, 0));
    std::vector<AttrUpdateEntry> changed{{PET_EXP, pet.exp}};
    // The level is sent only when it has moved; the experience goes out with every gain.
    if (pet.level != before) changed.push_back({PET_LEVEL, pet.level});
    sendStrength(session, pet, changed);
    return true;
}

// The figures are computed from the pet as it stands now, so callers change level, equipment or
// talents before they call. What they pass in `changed` travels ahead of the figures in the same
// update.
void PetTraining::sendStrength(Session& session, PetRecord& pet, std::vector<AttrUpdateEntry> changed) {
    const auto grown = PetStore::grownAttributes(session, pet);
    changed.insert(changed.end(), grown.begin(), grown.end());
    _server.topic<PetStore>().updateAttrs(session, pet, changed, SHOWN_DIFFERENCES);
}

void PetTraining::onPutOn(Session& session, const CS_PUT_ON_EQUIP& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    const auto piece = Bag::find(*session.character, request.item_id);
    if (!pet || !piece) return;
    if (_server.topic<Bag>().isExpired(*piece)) return session.refuse(CS_PUT_ON_EQUIP::ID, text::ItemExpired);
    const auto row = ConfigManager::getItemData(piece->tid);
    // Awakening and reborn pieces arrive through the same request but have rules of their own, so
    // they are handed on before the checks for ordinary equipment.
    if (row && row->type == BagDefine::ItemType::Awaken)
        return _server.topic<PetAwakening>().wear(session, *pet, request.item_id);
    if (row && row->type == BagDefine::ItemType::PetRebornEquip)
        return _server.topic<PetRebirth>().wear(session, *pet, request.item_id);
    if (!row || row->type != BagDefine::ItemType::PetEquip) return;
    if (row->minlv > pet->level) return session.refuse(CS_PUT_ON_EQUIP::ID, text::PetLevelTooLowForEquip);
    Bag& bag = _server.topic<Bag>();
    // The piece leaves the bag before the pet is touched, so a failed removal ends the request
    // with the pet unchanged.
    auto worn = bag.remove(session, request.item_id, 1);
    if (!worn) return;
    // Set before the piece is stored and sent, so the record and the client both have it bound,
    // and it comes back bound when taken off.
    worn->is_bind = 1;
    // The subtype is the slot: a pet wears at most one ordinary piece of each, and a new one
    // displaces the earlier.
    const auto same = std::ranges::find_if(pet->equip_list, [&](const ItemRecord& item) {
        const auto itemRow = ConfigManager::getItemData(item.tid);
        return itemRow && itemRow->subtype == row->subtype;
    });
    if (same != pet->equip_list.end()) {
        // Copied because the erase invalidates the iterator, while the message and the bag still
        // need the piece. The client hears of the removal before the new piece goes on.
        const ItemRecord earlier = *same;
        pet->equip_list.erase(same);
        session.send(SC_PET_UPDATE_EQUIP{.pet_id = pet->id, .operate = TAKEN_OFF, .item = earlier});
        bag.put(session, earlier);
    }
    pet->equip_list.push_back(*worn);
    session.send(SC_PET_UPDATE_EQUIP{.pet_id = pet->id, .operate = PUT_ON, .item = *worn});
    sendStrength(session, *pet);
}

void PetTraining::onTakeOff(Session& session, const CS_GET_OFF_EQUIP& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet) return;
    // Reborn equipment has slots of the same numbers as the ordinary pieces: the kind tells them apart.
    auto& pieces = request.kind == REBORN_PIECE_KIND ? pet->rein_equip_list : pet->equip_list;
    const auto worn = std::ranges::find_if(pieces, [&](const ItemRecord& item) {
        const auto row = ConfigManager::getItemData(item.tid);
        return row && row->subtype == request.slot;
    });
    if (worn == pieces.end()) return;
    // Room is checked before anything is taken off, so a full bag leaves the piece on the pet.
    if (!Bag::hasRoomFor(*session.character, {.tid = worn->tid, .num = 1}))
        return session.refuse(CS_GET_OFF_EQUIP::ID, text::BagIsFull);
    const ItemRecord piece = *worn;
    pieces.erase(worn);
    session.send(SC_PET_UPDATE_EQUIP{.pet_id = pet->id, .operate = TAKEN_OFF, .item = piece});
    _server.topic<Bag>().put(session, piece);
    sendStrength(session, *pet);
}

void PetTraining::onSkillLevelUp(Session& session, const CS_PET_SKILL_LV_UP& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet || request.slot != TALENT_SLOT) return;
    raiseTalent(session, *pet, request);
}

// Returns true when the full cost is at hand, either already held or after buying. It only fills
// up the balance; the caller spends the cost afterwards.
bool PetTraining::buyMissingSkillExp(Session& session, std::int64_t cost) {
    Players& players = _server.topic<Players>();
    Purse& purse = _server.topic<Purse>();
    const std::int64_t missing = cost - players.get(session, EQUIP_SKILL_EXP);
    // With enough experience held no gold is spent, so the safety lock for purchases is not asked.
    if (missing <= 0) return true;
    if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::ShopBuy)) return false;
    // Rounds up to whole lots. A cost of 3000 with 1800 held lacks 1200, which takes 2 lots for 40
    // gold; the balance becomes 3800, and 800 remain after the cost is spent.
    const std::int64_t purchases = (missing + SKILL_EXP_PER_PURCHASE - 1) / SKILL_EXP_PER_PURCHASE;
    const std::int64_t price = purchases * GOLD_PER_PURCHASE;
    if (!purse.pay(session, purse.boundGoldFirst(session, price), {}, 0)) return false;
    players.add(session, EQUIP_SKILL_EXP, purchases * SKILL_EXP_PER_PURCHASE);
    return true;
}

void PetTraining::raiseTalent(Session& session, PetRecord& pet, const CS_PET_SKILL_LV_UP& request) {
    const auto talent = findTalent(pet, request.skill_id);
    const auto skill = ConfigManager::getSkill(request.skill_id);
    // The request names the level that the client saw. If two requests for level 3 arrive, the
    // first raises the talent to 4 and the second no longer matches, so it is dropped without a
    // second charge.
    if (!talent || !skill || talent->level != request.level) return;
    if (talent->level >= maxTalentLevel(pet)) return session.refuse(CS_PET_SKILL_LV_UP::ID, text::SkillAtHighestLevel);
    // The key joins the skill's colour and its present level: colour 4 at level 12 is row 4012.
    // The cost is thus that of leaving the present level, so it must be read before the level
    // rises.
    const auto cost = conf(table::pet_skill_upgrade).find(skill->color * 1000 + talent->level);
    if (!cost || !buyMissingSkillExp(session, cost->exp)) return;
    _server.topic<Purse>().spend(session, EQUIP_SKILL_EXP, cost->exp);
    ++talent->level;
    session.send(SC_PET_UPDATE_SKILL{
        .pet_id = pet.id, .operate = 0, .skill_id = talent->id, .slot = TALENT_SLOT, .level = talent->level});
    sendStrength(session, pet, {});
    // The talents of a fitted pet also give to the player, so his own strength is worked out again
    // after the pet's.
    _server.topic<Players>().refreshStrength(session);
}

void PetTraining::onRename(Session& session, const CS_PET_CH_NAME& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    // Every outcome of a rename is answered with an acknowledgement, a pet that is not found
    // included, where the other handlers stay silent.
    if (!pet) return session.send(SC_PET_CH_NAME_ACK{RenameFailed});
    const RenameResult result = checkName(_server.topic<Accounts>(), request.name);
    if (result != Renamed) return session.send(SC_PET_CH_NAME_ACK{result});
    pet->name = request.name;
    session.send(SC_PET_UPDATE_STRING_INFO{.pet_id = pet->id, .key = UPDATE_PET_NAME, .value = pet->name});
    // The one that is out wears its name in the world and on its master's pet panel.
    if (pet->state == PetConst::PetState::Fight) _server.topic<Pets>().showFighter(session);
    session.send(SC_PET_CH_NAME_ACK{Renamed});
}

void PetTraining::onGiveUpPreview(Session& session, const CS_PRE_VIEW_DROP_PET& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    if (!pet) return;
    session.send(SC_PRE_VIEW_DROP_PET{{{.tid = GIVE_UP_SKILL_EXP, .num = giveUpSkillExp(*pet), .bind = 1}}});
}

void PetTraining::onGiveUp(Session& session, const CS_PET_DROP& request) {
    const auto pet = PetStore::ownPet(session, request.pet_id);
    auto& pets = PetStore::petsOf(session);
    if (!pet) return;
    if (pets.size() <= 1) return session.refuse(CS_PET_DROP::ID, text::CannotReleaseOnlyPet);
    if (isBusy(*pet)) return session.refuse(CS_PET_DROP::ID, text::CannotReleaseBusyPet);
    // Its god pet is bound to it alone and would be left to none.
    if (pet->god_tid != 0) return session.refuse(CS_PET_DROP::ID, text::PetBoundToGodPet);
    if (const auto uncollected = uncollectedSkillOf(*session.character, *pet))
        return session.refuse(CS_PET_DROP::ID, uncollected->text, uncollected->args);
    if (const auto lack = PetStore::lackOfRoomFor(session, *pet)) return session.refuse(CS_PET_DROP::ID, *lack);
    // The lock is asked after the refusals above and before the first change, so a stop here
    // leaves pet, slot and bag as they were.
    if (_server.topic<SafetyLock>().stops(session, SettingDefine::SafetyLockType::BeautyDrop)) return;
    // A fitted pet leaves its slot first, and the player what it gave him.
    _server.topic<PetFitting>().unfit(session, *pet);
    // A full copy, taken after the unfitting so that it holds the pet's latest state. The erase
    // shifts the records in the list, so `pet` must not be used after it, and the steps below work
    // from the copy.
    const PetRecord given = *pet;
    std::erase_if(pets, [&](const PetRecord& record) { return record.id == given.id; });
    _server.topic<PetStore>().handBackBelongings(session, given);
    _server.topic<Bag>().give(session, GIVE_UP_SKILL_EXP, giveUpSkillExp(given));
    // The reply lists what came back besides the skill experience, for the release's award window.
    SC_PET_DROP reply{.pet_id = given.id, .skill_exp = giveUpSkillExp(given)};
    for (const RewardRecord& piece : PetStore::wornPiecesOf(given)) reply.items.push_back({piece.tid, piece.num});
    session.send(reply);
}

}  // namespace dev
