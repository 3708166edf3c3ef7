/*
 * Keeps a savvy record for each fit slot and answers requests to see, level up or step up a slot.
 * A raise passes a refusal check that also takes the material, then the record's level or step
 * goes up, is recounted and sent ahead of the result. Level and step are the only progress stored;
 * recount works out the intimacy and fight figures again from the tables and the fitted pet. The
 * level's attributes reach that pet through gainsOf, which PetStore reads when it grows a pet.
 */
#include "devserver/topics/pet/PetSavvy.h"

#include <algorithm>
#include <set>

#include "core/managers/ConfigManager.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/pet/PetAwakening.h"
#include "devserver/topics/pet/PetRebirth.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "platform/base/Numbers.h"
#include "schema/pet_growth.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

// The result codes that the level and step answers carry; anything but OK leaves the slot's level
// and step as they were.
constexpr int OK = 0;
constexpr int NO_SUCH_SLOT = 1;
constexpr int NO_PET_FITTED = 2;
constexpr int AT_THE_TOP = 3;
constexpr int LEVEL_NOT_REACHED = 4;
constexpr int MATERIAL_SHORT = 5;

constexpr int FIRST_STEP = 1;
constexpr int MAX_STEP = 6;
constexpr int MAX_LEVEL = 120;
constexpr std::int64_t INTIMACY_PER_LEVEL = 10;
/// A point of savvy is worth this much power.
constexpr std::int64_t FIGHT_PER_INTIMACY = 2;
constexpr int MATERIAL_SET = 200;

std::vector<SavvyRecord>& recordsOf(Character& character) {
    return character.kept<SC_PET_SAVVY>().records;
}

// The pointer leads into the character's kept records, so a change through it lasts, but it must
// not be held across onCreate, which rebuilds the list. Null for a position without a record.
Ptr<SavvyRecord> recordOf(Session& session, int pos) {
    auto& records = recordsOf(*session.character);
    const auto found = std::ranges::find(records, pos, &SavvyRecord::pos);
    return found == records.end() ? nullptr : &*found;
}

Ptr<const PetRecord> fittedAt(Session& session, int pos) {
    for (const PetRecord& pet : PetStore::petsOf(session)) {
        if (pet.state == PetConst::PetState::Combine && pet.combi_pos == pos) return &pet;
    }
    return nullptr;
}

// Finds the step's row, then the entry whose color equals the pet's quality. When either is absent
// the result is 0, and the slot is worth what its level gives.
std::int64_t stepConstant(int step, int quality) {
    const auto row = conf(table::pet_savvy_step_cfg).find(step);
    if (!row) return 0;
    const auto constant = std::ranges::find(row->intimacy_constant, quality, &PetSavvyConstant::color);
    return constant == row->intimacy_constant.end() ? 0 : constant->value;
}

// Values are added up whatever attribute they belong to, since only their sum goes into the fight.
std::int64_t levelAttrTotal(int level) {
    const auto row = conf(table::pet_savvy_lv_cfg).find(level);
    std::int64_t total = 0;
    if (row) {
        for (const auto& attr : row->attrs) total += attr.value;
    }
    return total;
}

struct Worth {
    std::int64_t intimacy = 0;
    std::int64_t fight = 0;
};

// At level 30 with a step constant of 50 the intimacy is 30 * 10 + 50 = 350, and the fight is 350
// * 2 = 700 plus the sum of the level's attribute values.
Worth worthOf(int level, int step, int quality) {
    const std::int64_t intimacy = level * INTIMACY_PER_LEVEL + stepConstant(step, quality);
    return {intimacy, intimacy * FIGHT_PER_INTIMACY + levelAttrTotal(level)};
}

// The next step's need_lv caps the level until that step is taken: if it is 20, level 19 may rise
// to 20, but at 20 only a step up leads on. Without a row for the next step or the next level
// there is no rise.
bool canLevel(const SavvyRecord& record) {
    const auto next = conf(table::pet_savvy_step_cfg).find(record.step + 1);
    return record.lv < MAX_LEVEL && next && record.lv < next->need_lv &&
           conf(table::pet_savvy_lv_cfg).find(record.lv + 1);
}

bool canStep(const SavvyRecord& record) {
    const auto next = conf(table::pet_savvy_step_cfg).find(record.step + 1);
    return record.step < MAX_STEP && next && record.lv >= next->need_lv;
}

}  // namespace

PetSavvy::PetSavvy(Server& server) : Topic(server) {
    server.on(this, &PetSavvy::onAsked);
    server.on(this, &PetSavvy::onLevelUp);
    server.on(this, &PetSavvy::onStepUp);
    server.topic<Gm>().add("美人", "给一套养成材料（悟道、觉醒、转生、星脉）", "growthmaterial",
                           [this](Session& session, const Gm::Arguments&) { giveMaterials(session); });
}

std::vector<AttrEntry> PetSavvy::gainsOf(Character& character, const PetRecord& pet) {
    if (pet.state != PetConst::PetState::Combine) return {};
    const auto& records = recordsOf(character);
    const auto record = std::ranges::find(records, pet.combi_pos, &SavvyRecord::pos);
    const auto row = record == records.end() ? nullptr : conf(table::pet_savvy_lv_cfg).find(record->lv);
    return row ? row->attrs : std::vector<AttrEntry>();
}

void PetSavvy::giveMaterials(Session& session) {
    // Several rows can name the same material, and the set sees to it that each is given once. A 0
    // among them is erased before anything is given.
    std::set<int> materials;
    for (const auto& row : conf(table::pet_savvy_lv_cfg)) materials.insert(row.material_tid);
    for (const auto& row : conf(table::pet_savvy_step_cfg)) materials.insert(row.material_tid);
    for (const auto& row : conf(table::star_pulse_unlock_cfg)) materials.insert(row.unlock_material_tid);
    for (const auto& row : conf(table::star_pluse_lv_cfg)) materials.insert(row.up_material_tid);
    materials.erase(0);
    for (const int tid : materials) _server.topic<Bag>().give(session, tid, MATERIAL_SET);
    _server.topic<PetAwakening>().giveSet(session);
    _server.topic<PetRebirth>().giveSet(session);
}

void PetSavvy::onCreate(Character& character) {
    auto& records = recordsOf(character);
    records.clear();
    // Slots are numbered from 1, which leaves 0 free for onAsked to mean all of them.
    for (int pos = 1; pos <= PetConst::FitSlotNum; ++pos) records.push_back({.pos = pos, .step = FIRST_STEP});
}

void PetSavvy::onEntry(Session& session) {
    // A character without savvy records gets them here, so that later requests find a slot to work
    // on. The recount then brings the stored figures in line with the pets fitted now.
    if (recordsOf(*session.character).empty()) onCreate(*session.character);
    for (SavvyRecord& record : recordsOf(*session.character)) recount(session, record);
    session.send(session.character->kept<SC_PET_SAVVY>());
}

void PetSavvy::onAsked(Session& session, const CS_PET_SAVVY& request) {
    if (request.pos == 0) return onEntry(session);
    // A position without a record gets no answer.
    const auto record = recordOf(session, request.pos);
    if (!record) return;
    recount(session, *record);
    session.send(SC_PET_SAVVY{{*record}});
}

void PetSavvy::onLevelUp(Session& session, const CS_PET_SAVVY_LVUP& request) {
    if (Progress::refusesClosed(session, FuncId::PetAptitude, CS_PET_SAVVY_LVUP::ID)) return;
    const auto record = recordOf(session, request.pos);
    // Once levelUpRefusal returns OK the material is gone, so the check must run once only and the
    // level must rise after it.
    const int refusal = record ? levelUpRefusal(session, *record) : NO_SUCH_SLOT;
    if (refusal != OK) return session.send(SC_PET_SAVVY_LVUP{.pos = request.pos, .result = refusal});
    // A copy, because tell recounts the same record in place; the gains in the answer are the new
    // figures less these.
    const SavvyRecord before = *record;
    ++record->lv;
    tell(session, *record);
    // Must follow the rise, since gainsOf looks the pet's attributes up by the new level.
    _server.topic<PetStore>().refreshGiven(session);
    session.send(SC_PET_SAVVY_LVUP{.pos = request.pos,
                                   .result = OK,
                                   .fight_gain = record->fight - before.fight,
                                   .intimacy_gain = record->intimacy - before.intimacy});
}

void PetSavvy::onStepUp(Session& session, const CS_PET_SAVVY_STEPUP& request) {
    if (Progress::refusesClosed(session, FuncId::PetAptitude, CS_PET_SAVVY_STEPUP::ID)) return;
    const auto record = recordOf(session, request.pos);
    const int refusal = record ? stepUpRefusal(session, *record) : NO_SUCH_SLOT;
    if (refusal != OK) return session.send(SC_PET_SAVVY_STEPUP{.pos = request.pos, .result = refusal});
    // A step changes only the record's intimacy and fight. gainsOf reads the level alone, so the
    // pets' attributes need no refresh here.
    ++record->step;
    tell(session, *record);
    session.send(SC_PET_SAVVY_STEPUP{.pos = request.pos, .result = OK});
}

int PetSavvy::levelUpRefusal(Session& session, const SavvyRecord& record) const {
    if (!fittedAt(session, record.pos)) return NO_PET_FITTED;
    if (!canLevel(record)) return AT_THE_TOP;
    const auto row = conf(table::pet_savvy_lv_cfg).find(record.lv + 1);
    // Taking the material comes last, after the other grounds for refusal, so those cost the
    // player nothing.
    return _server.topic<Bag>().take(session, row->material_tid, row->material_num) ? OK : MATERIAL_SHORT;
}

int PetSavvy::stepUpRefusal(Session& session, const SavvyRecord& record) const {
    if (!fittedAt(session, record.pos)) return NO_PET_FITTED;
    const auto next = conf(table::pet_savvy_step_cfg).find(record.step + 1);
    // The top is sorted out before canStep is asked, which is false both there and for a level
    // that is too low.
    if (record.step >= MAX_STEP || !next) return AT_THE_TOP;
    if (!canStep(record)) return LEVEL_NOT_REACHED;
    return _server.topic<Bag>().take(session, next->material_tid, next->material_num) ? OK : MATERIAL_SHORT;
}

void PetSavvy::recount(Session& session, SavvyRecord& record) {
    const auto pet = fittedAt(session, record.pos);
    // The quality is the pet's star. An empty slot looks its step constant up under 0 and still
    // keeps the worth of its level.
    const int quality = pet ? pet->star : 0;
    const Worth now = worthOf(record.lv, record.step, quality);
    record.intimacy = now.intimacy;
    record.fight = now.fight;
    // Zeros tell that the slot can't level up now, and the step figures below work the same way.
    // Materials play no part in these previews.
    const Worth levelled = canLevel(record) ? worthOf(record.lv + 1, record.step, quality) : Worth{};
    record.lvup_intimacy = levelled.intimacy;
    record.lvup_fight = levelled.fight;
    const Worth stepped = canStep(record) ? worthOf(record.lv, record.step + 1, quality) : Worth{};
    record.stepup_intimacy = stepped.intimacy;
    record.stepup_fight = stepped.fight;
}

void PetSavvy::tell(Session& session, const SavvyRecord& record) {
    // Looked up again because the parameter is const. Both names lead to the same entry, so the
    // caller sees the recounted figures through its own pointer.
    auto& changed = *recordOf(session, record.pos);
    recount(session, changed);
    session.send(SC_PET_SAVVY{{changed}});
}

}  // namespace dev
