/*
 * Indexes the spell array table by id, step and level, and combines it with a pet's own progress
 * to tell what can be raised, how far the pet is and which red dots to show. The progress itself
 * lies in PetInfoVo: updateSpellArrayUpLv writes an answer there, and later questions read it from
 * there. A lookup that finds nothing gives null, 0, false or no value.
 */
#include "zelgame/petTactical/model/PetTacticalModel.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Utf8.h"
#include "schema/spell_array.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AttrFight.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petTactical/PetTacticalEvents.h"
#include "zelgame/petTactical/model/PetTacticalDefine.h"

namespace {

using namespace PetTacticalDefine;
// 4 spells of 8 levels make 32 levels a step.
constexpr int LEVELS_PER_STEP = SPELL_SKILL_NUM * SPELL_SKILL_LEVEL;
constexpr std::size_t NAME_CHARACTERS = 2;

bool isBusy(const PetInfoVo& pet) {
    const int state = pet.getState();
    return state == PetConst::PetState::Fight || state == PetConst::PetState::Combine;
}

}  // namespace

PetTacticalModel::PetTacticalModel() {
    // The index holds pointers, so the configured rows must stay in place as long as the model
    // uses them.
    for (const SpellArrayCfgRow& row : ConfigManager::getSpellArrayCfg())
        _spellArrayCfgList[row.id][row.step][row.level] = &row;
}

bool PetTacticalModel::isValidState(int id, int step, int level) {
    return id >= 1 && id <= COMPLETE_SPELL && step >= 1 && step <= MAX_STEP && level >= 0 && level <= SPELL_SKILL_LEVEL;
}

Ptr<const SpellArrayCfgRow> PetTacticalModel::getSpellArrayCfgVo(int id, int step, int level) const {
    const auto spell = _spellArrayCfgList.find(id);
    if (spell == _spellArrayCfgList.end()) return nullptr;
    const auto steps = spell->second.find(step);
    if (steps == spell->second.end()) return nullptr;
    const auto row = steps->second.find(level);
    return row == steps->second.end() ? nullptr : row->second;
}

Ptr<const SpellArrayCfgRow> PetTacticalModel::getPetRow(const PetInfoVo& pet) const {
    return getSpellArrayCfgVo(pet.getSpellID(), pet.getSpellStep(), pet.getSpellLevel());
}

Ptr<const SpellArrayCfgRow> PetTacticalModel::getNextRow(const SpellArrayCfgRow& row) const {
    return getSpellArrayCfgVo(row.next_id, row.next_step, row.next_level);
}

std::int64_t PetTacticalModel::getSpellarrayCfgVoAttr(Ptr<const SpellArrayCfgRow> row, int type) {
    if (!row) return 0;
    const auto found = std::ranges::find(row->attr, type, &AttrEntry::type);
    return found == row->attr.end() ? 0 : found->value;
}

std::int64_t PetTacticalModel::getSpellFightValue(Ptr<const SpellArrayCfgRow> row) {
    return row ? AttrFight::roundedUp(row->attr) : 0;
}

// Counts whole steps, then whole spells, then levels: step 2, id 3, level 4 gives 32 + 16 + 4 =
// 52. Level 8 of one spell and level 0 of the next give the same total.
int PetTacticalModel::totalLevelOf(const PetInfoVo& pet) {
    return (pet.getSpellStep() - 1) * LEVELS_PER_STEP + (pet.getSpellID() - 1) * SPELL_SKILL_LEVEL +
           pet.getSpellLevel();
}

int PetTacticalModel::getSpellTotalLevel(const std::string& petId) {
    const auto pet = PetController::getModel().getPetInfo(petId);
    return pet ? totalLevelOf(*pet) : 0;
}

bool PetTacticalModel::getSpellMaxLevel(const PetInfoVo& pet) {
    return pet.getSpellID() == COMPLETE_SPELL;
}

// Spells below the current id are done for this step; the others count only the steps before it.
// At step 1 with id 3, spells 1 and 2 are Active, 3 and 4 NotActive; at step 5 the first two are
// Complete and the others Active.
int PetTacticalModel::getSpellState(int spellId, const PetInfoVo& pet) {
    if (getSpellMaxLevel(pet)) return Complete;
    if (spellId < pet.getSpellID()) return pet.getSpellStep() < MAX_STEP ? Active : Complete;
    return pet.getSpellStep() > 1 ? Active : NotActive;
}

// Gives no value for a pet that is not busy, a complete array, a missing row or too little
// material. Otherwise the row's tupo tells a level from a break.
std::optional<int> PetTacticalModel::isSpellCanLevel(const PetInfoVo& pet) const {
    if (!isBusy(pet) || getSpellMaxLevel(pet)) return std::nullopt;
    const auto row = getPetRow(pet);
    if (!row || BagModel::get().getCntByItemTId(row->item) < row->num) return std::nullopt;
    return row->tupo == 0 ? LevelRaise : BreakRaise;
}

bool PetTacticalModel::getSpellSkillProgress(int tier) const {
    const auto row = ConfigManager::getSpellArrayPower(tier);
    if (!row) return false;
    const auto pets = PetController::getModel().getFightAndCombinePet();
    // The count is checked first; all_of alone would pass an empty list.
    if (countOf(pets) < POWER_PETS) return false;
    return std::ranges::all_of(pets, [&](const auto& pet) { return totalLevelOf(*pet) >= row->total_level; });
}

std::optional<SpellRedDots> PetTacticalModel::isShowSpellRed() const {
    if (!FuncOpenController::get().isFuncOpen(FuncId::PetSpell)) return std::nullopt;
    SpellRedDots dots;
    const PetModel& pets = PetController::getModel();
    for (const std::string& id : pets.getPetIndexList()) {
        const auto pet = pets.getPetInfo(id);
        if (!pet) continue;
        const auto kind = isSpellCanLevel(*pet);
        // A pet without a raise also gets breakThrough here, but the next test leaves the record
        // untouched. The first pet found for each kind keeps its record.
        SpellRedRecord& record = kind == LevelRaise ? dots.level : dots.breakThrough;
        if (kind && !record.isShow) record = {true, id};
    }
    return dots;
}

bool PetTacticalModel::updateSpellArrayUpLv(const PetSpellArrayInfo& state, const std::string& petId) {
    const auto pet = PetController::getModel().getPetInfo(petId);
    if (!pet) return false;
    pet->setSpellID(state.id);
    pet->setSpellStep(state.step);
    pet->setSpellLevel(state.level);
    // The pet is updated before the event is fired, so handlers can read the new state. Level 0
    // counts as a break, any other level as a raise.
    if (state.level == 0)
        fireGlobalEvent(Event::SpellStepSuccess{});
    else
        fireGlobalEvent(Event::SpellLevelSuccess{});
    return true;
}

std::string PetTacticalModel::spellNameText(Ptr<const SpellArrayCfgRow> row) {
    if (!row) return {};
    // Cuts by characters and not by bytes, as a Chinese character usually takes three bytes in
    // UTF-8.
    return Utf8::substr(row->name, 0, NAME_CHARACTERS) +
           lang(text::StepN, Common::getChineseNum(row->step).value_or(""));
}
