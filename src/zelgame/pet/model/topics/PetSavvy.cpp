/*
 * Keeps one savvy record per fit slot and works out from the level and step tables what a slot can
 * do next and what a step brings. Records enter through updatePetAptitudeList, which stores them,
 * fires the update events and then refreshes the two notices. The notices rest on the bag checks,
 * which look only at slots that hold a companion and compare the slot's level with the need of its
 * next step. The static methods read the tables alone and serve the step views.
 */
#include "zelgame/pet/model/topics/PetSavvy.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"

namespace {

// The value goes out as the event's type, which tells the two notices apart.
enum SavvyNoticeKind { SavvyLevelNotice = 1, SavvyStepNotice = 2 };

template <class Row>
bool holdsSavvyMaterial(const Row& row) {
    return BagModel::get().getCntByItemTId(row.material_tid) >= row.material_num;
}

// An empty index hides the notice. An index of 0 still shows it, because only its presence is
// tested.
void notifySavvy(SavvyNoticeKind kind, std::optional<int> petIndex) {
    fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{
        .funId = FuncId::PetAptitude, .show = petIndex.has_value(), .type = kind, .params = {.petIndex = petIndex}});
}

}  // namespace

// Slots that the list does not name keep their records. Each slot's event fires before later
// records are stored, so a listener that needs all slots up to date must wait for
// UpdatePetAptitudeDoc.
void PetSavvy::updatePetAptitudeList(const std::vector<SavvyRecord>& records) {
    for (const SavvyRecord& record : records) {
        if (record.pos < 1 || record.pos > PetConst::FitSlotNum) {
            log_warn("there is no savvy for fit slot {}", record.pos);
            continue;
        }
        PetAptitudeVo& stored = _petAptitudeList[record.pos];
        // The right side is built in full before the assignment, so it still reads the old
        // intimacy and fight. With 100 stored and 150 arriving, intimacy becomes 150 and value_1
        // becomes 100. A new slot starts from zeros.
        stored = {record, stored.intimacy, stored.fight};
        fireGlobalEvent(Event::UpdatePetAptitudeInfo{record.pos});
    }
    fireGlobalEvent(Event::UpdatePetAptitudeDoc{});
    sendNotification();
}

std::int64_t PetSavvy::getTotalIntimacyNum() const {
    std::int64_t total = 0;
    for (const auto& [pos, record] : _petAptitudeList) total += record.intimacy;
    return total;
}

Ptr<const PetSavvyLevelRow> PetSavvy::getPetSavvyLvlCfgData(int level) {
    return conf(table::pet_savvy_lv_cfg).find(level);
}

Ptr<const PetSavvyStepRow> PetSavvy::getPetSavvyStepCfgData(int step) {
    return conf(table::pet_savvy_step_cfg).find(step);
}

std::optional<int> PetSavvy::getStepNeedLvl(int step) {
    const auto row = getPetSavvyStepCfgData(step);
    if (!row) return std::nullopt;
    return row->need_lv;
}

std::int64_t PetSavvy::getLvlArrValue(int level, int attrType) {
    const auto row = getPetSavvyLvlCfgData(level);
    return row ? PetAttrs::valueIn(row->attrs, attrType) : 0;
}

// Empty both when the step has no row and when its row has no constant for that colour.
std::optional<std::int64_t> PetSavvy::getPetSavvyStepConstantValue(int step, int color) {
    const auto row = getPetSavvyStepCfgData(step);
    if (!row) return std::nullopt;
    const auto constant = std::ranges::find(row->intimacy_constant, color, &PetSavvyConstant::color);
    if (constant == row->intimacy_constant.end()) return std::nullopt;
    return constant->value;
}

// The entries stand in the order of SavvyMultiplier::Kind, because getAptitudeAttrMultiVo picks
// them by position. Reordering them would hand out the wrong multiplier.
std::vector<SavvyMultiplier> PetSavvy::getAptitudeAttrMultiList(int step) {
    using enum SavvyMultiplier::Kind;
    const auto row = getPetSavvyStepCfgData(step);
    if (!row) return {};
    return {{Intimacy, row->intimacy_multi},
            {Skill, row->skill_multi},
            {Xinfa, row->xinfa_multi},
            {Star, row->star_multi},
            {Suit, row->suit_multi}};
}

std::optional<SavvyMultiplier> PetSavvy::getAptitudeAttrMultiVo(int step, int kind) {
    const auto multipliers = getAptitudeAttrMultiList(step);
    const auto multiplier = findNth(multipliers, kind);
    if (!multiplier) return std::nullopt;
    return *multiplier;
}

// The order of the kinds is a priority: the first that rises is returned and the others are
// ignored; Intimacy is not considered. If Star stays at 500 while Skill goes from 200 to 300, the
// result is Skill with 100. A step without a row counts as 0, so past the last step the result is
// None.
SavvyMultiplier PetSavvy::getNextStepMulti(int step) {
    using enum SavvyMultiplier::Kind;
    for (const SavvyMultiplier::Kind kind : {Star, Skill, Xinfa, Suit}) {
        const auto valueAt = [kind](int at) {
            return getAptitudeAttrMultiVo(at, kind).value_or(SavvyMultiplier{}).value;
        };
        const int increase = valueAt(step + 1) - valueAt(step);
        if (increase > 0) return {kind, increase};
    }
    return {};
}

std::vector<SavvyMultiplier> PetSavvy::getShownMultipliers(int step) {
    // At step 2 this lists step 3; at step 6 the cap keeps it at 6 instead of asking for step 7.
    auto shown = getAptitudeAttrMultiList(std::min(step + 1, MAX_SAVVY_STEP));
    std::erase_if(shown, [](const SavvyMultiplier& multiplier) { return multiplier.value == 0; });
    return shown;
}

// The line carries the value at the current step unless the multiplier is new. With 200 now and
// 300 next it gives 200 with a rise of 100; with 0 now it gives 300, marked new. A drop shows as a
// rise of 0.
SavvyMultiplierLine PetSavvy::compareWithStep(int step, const SavvyMultiplier& next) {
    const auto current = getAptitudeAttrMultiVo(step, next.type);
    if (!current || (current->value == 0 && next.value > 0)) return {next.type, next.value, true};
    return {next.type, current->value, false, std::max(0, next.value - current->value)};
}

// Here the line carries the value after the step, unlike in compareWithStep: 200 before and 300
// now gives 300 with a rise of 100. Multipliers that stayed equal or fell are left out.
std::vector<SavvyMultiplierLine> PetSavvy::getRaisedMultipliers(int step) {
    std::vector<SavvyMultiplierLine> raised;
    for (const SavvyMultiplier& multiplier : getAptitudeAttrMultiList(step)) {
        if (multiplier.value == 0) continue;
        const auto before = getAptitudeAttrMultiVo(step - 1, multiplier.type);
        if (!before || before->value == 0) {
            raised.push_back({multiplier.type, multiplier.value, true});
        } else if (multiplier.value > before->value) {
            raised.push_back({multiplier.type, multiplier.value, false, multiplier.value - before->value});
        }
    }
    return raised;
}

int PetSavvy::getQualityRowCount() {
    constexpr int WITH_GOD_PETS = 6;
    constexpr int WITHOUT_GOD_PETS = 5;
    return FuncOpenController::get().isFuncOpen(FuncId::GodPetInherit) ? WITH_GOD_PETS : WITHOUT_GOD_PETS;
}

// With a need of 30 for the next step, level 29 gives LevelUp and level 30 gives StepUp. A missing
// row is logged once, since views may ask for it repeatedly.
SavvyAction PetSavvy::getSavvyAction(const SavvyRecord& record) {
    if (record.step >= MAX_SAVVY_STEP) return SavvyAction::Top;
    const auto needLevel = getStepNeedLvl(record.step + 1);
    if (!needLevel) {
        Logger::logOnce(LL_WARN, fmt::format("there is no savvy step {}", record.step + 1));
        return SavvyAction::Top;
    }
    return record.lv < *needLevel ? SavvyAction::LevelUp : SavvyAction::StepUp;
}

// 0 also stands for a companion in the slot whose id has no display index.
int PetSavvy::getposIndeByPetIndex(int pos) const {
    const auto petId = findIn(model().getPetCombineList(), pos);
    return petId ? model().getIndexByPetId(*petId).value_or(0) : 0;
}

// Null for a slot without a companion, even if it has a savvy record, and for one without a
// record.
Ptr<const PetAptitudeVo> PetSavvy::findFilled(int pos) const {
    return model().getPetCombineList().contains(pos) ? getPetAptitudeVo(pos) : nullptr;
}

bool PetSavvy::getBagItemIsCanUpLvlNeed(int pos) const {
    const auto savvy = findFilled(pos);
    if (!savvy || savvy->lv >= MAX_SAVVY_LEVEL) return false;
    const auto nextLevel = getPetSavvyLvlCfgData(savvy->lv + 1);
    const auto nextStep = getPetSavvyStepCfgData(savvy->step + 1);
    // A level that equals the next step's need blocks the level-up, and getBagItemIsCanUpStepNeed
    // demands that same equality, so a slot never passes both. The material is that of the level
    // to be reached. Without a row for the next step there is no level-up either.
    return nextLevel && nextStep && nextStep->need_lv != savvy->lv && holdsSavvyMaterial(*nextLevel);
}

bool PetSavvy::getBagItemIsCanUpStepNeed(int pos) const {
    const auto savvy = findFilled(pos);
    if (!savvy || savvy->step >= MAX_SAVVY_STEP) return false;
    const auto nextStep = getPetSavvyStepCfgData(savvy->step + 1);
    return nextStep && nextStep->need_lv == savvy->lv && holdsSavvyMaterial(*nextStep);
}

// The map is ordered by slot, so the lowest passing slot wins. The result is that companion's
// display index, not the slot.
std::optional<int> PetSavvy::firstPassing(bool (PetSavvy::*passes)(int) const) const {
    for (const auto& [pos, record] : _petAptitudeList) {
        if ((this->*passes)(pos)) return getposIndeByPetIndex(pos);
    }
    return std::nullopt;
}

std::optional<int> PetSavvy::isCanPetSavvyLv() const {
    return firstPassing(&PetSavvy::getBagItemIsCanUpLvlNeed);
}

std::optional<int> PetSavvy::isCanPetSavvyStep() const {
    return firstPassing(&PetSavvy::getBagItemIsCanUpStepNeed);
}

bool PetSavvy::isCanPetSavvyLvAndStep() const {
    return FuncOpenController::get().isFuncOpen(FuncId::PetAptitude) && (isCanPetSavvyLv() || isCanPetSavvyStep());
}

void PetSavvy::sendNotification() const {
    notifySavvy(SavvyLevelNotice, isCanPetSavvyLv());
    notifySavvy(SavvyStepNotice, isCanPetSavvyStep());
}
