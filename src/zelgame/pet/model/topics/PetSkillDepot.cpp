/*
 * Keeps the unworn xinfa as a flat list of separate copies, although they come in as stacks of id,
 * level and count. A full list rebuilds it, while an update compares each stack's new total with
 * the copies held and adds or removes the difference. Sorting first marks the best copy for each
 * open slot. The marks sit on the copies themselves, so the later choice by colour depends on the
 * last sort. Breaking down packs the chosen copies into stacks again.
 */
#include "zelgame/pet/model/topics/PetSkillDepot.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "core/utils/Common.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/skill.h"
#include "zelgame/moduleNotifi/ModuleNotifiEvents.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/PetModelEvents.h"

namespace {

/// Far above any depot's capacity. It keeps a wrong count from filling the memory.
constexpr int MOST_DEPOT_COPIES = 2000;

bool isKnownStack(const DepotSkillRecord& stack) {
    if (ConfigManager::getSkill(stack.id)) return true;
    log_warn("the depot has the unknown xinfa {}", stack.id);
    return false;
}

/// Greater for the copy that is to be preferred.
std::tuple<int, int, int> depotRank(const PetSkillVo& copy) {
    // Colour counts before level: colour 5 at level 1 beats colour 4 at level 9. The kind is
    // negated, so at equal colour and level the lower kind wins.
    return {copy.getColor(), copy.getLevel(), -copy.getPetSkillType()};
}

/// The first of the best copies that are eligible.
template <class Eligible>
PetSkill findBestCopy(const PetSkillList& depot, Eligible isEligible) {
    PetSkill best;
    for (const PetSkill& copy : depot) {
        if (isEligible(*copy) && (!best || depotRank(*copy) > depotRank(*best))) best = copy;
    }
    return best;
}

}  // namespace

void XinfaSelection::set(const PetSkill& copy, bool isSelected) {
    // It may be an element of the list.
    const PetSkill kept = copy;
    // Erasing first keeps a copy that is selected twice from being listed twice.
    std::erase(_copies, kept);
    if (isSelected) _copies.push_back(kept);
}

bool XinfaSelection::contains(const PetSkill& copy) const {
    return Common::IsInList(_copies, copy);
}

void PetSkillDepot::initSkillDepot(const std::vector<DepotSkillRecord>& stacks) {
    clearSkillData();
    // Highest level first. Stacks of the same level keep the order in which they came.
    std::multimap<int, DepotSkillRecord, std::greater<>> byLevel;
    for (const DepotSkillRecord& stack : stacks) byLevel.emplace(stack.level, stack);
    for (const auto& [level, stack] : byLevel) insertSkill(stack);
    model().checkXFIsCanPromote();
}

void PetSkillDepot::updateSkillDepot(const std::vector<DepotSkillRecord>& stacks) {
    for (const DepotSkillRecord& stack : stacks) {
        if (isKnownStack(stack)) updateStack(stack);
    }
    // An empty depot has nothing to offer for any of the three notices, so each is switched off.
    // While copies remain, the notices are left alone here.
    if (!_skillDepot.empty()) return;
    for (const int kind : {XinfaNotice::Inlay, XinfaNotice::Replace, XinfaNotice::LevelUp}) {
        fireGlobalEvent(Event::MODULE_OPRATE_NOTIFICATION{.funId = FuncId::Pet_Skill, .show = false, .type = kind});
    }
}

void PetSkillDepot::updateStack(const DepotSkillRecord& stack) {
    // A negative total counts as zero. With 5 copies held, a total of 3 gives -2 and removes two,
    // while a total of 8 gives 3 and inserts three.
    const int change = std::max(stack.num, 0) - countCopies(stack.id, stack.level);
    if (change < 0) removeCopies(stack, -change);
    if (change <= 0) return;
    fireGlobalEvent(Event::PetSkillAdd{stack.id, change});
    insertSkill({.id = stack.id, .level = stack.level, .num = change});
}

void PetSkillDepot::insertSkill(const DepotSkillRecord& stack, std::optional<int> position) {
    if (!isKnownStack(stack)) return;
    const int room = MOST_DEPOT_COPIES - getDepotSize();
    if (stack.num > room) log_warn("the depot cannot hold {} more copies of xinfa {}", stack.num, stack.id);

    const PetSkillVo original{stack.id, stack.level};
    // Each copy must be an object of its own, because the marks are set copy by copy. With a count
    // of 5 and room for 3, three are made; with no room, none.
    PetSkillList copies;
    while (countOf(copies) < std::min(stack.num, room)) copies.push_back(makeShared<PetSkillVo>(original));
    // The position counts from 1 and is clamped: 1 or less inserts before the first copy, and
    // anything past the end appends.
    const int before = position ? std::clamp(*position - 1, 0, getDepotSize()) : getDepotSize();
    _skillDepot.insert(_skillDepot.begin() + before, copies.begin(), copies.end());
}

void PetSkillDepot::removeCopies(const DepotSkillRecord& stack, int count) {
    // Walks from the back, so the rearmost copies go first. Erasing returns the place after the
    // removed copy, and the decrement at the top then reaches the one before it, so none is
    // skipped.
    for (auto copy = _skillDepot.end(); count > 0 && copy != _skillDepot.begin();) {
        --copy;
        if ((*copy)->getId() != stack.id || (*copy)->getLevel() != stack.level) continue;
        copy = _skillDepot.erase(copy);
        --count;
    }
}

int PetSkillDepot::countCopies(int id, int level) const {
    const auto isCopy = [&](const PetSkill& copy) { return copy->getId() == id && copy->getLevel() == level; };
    return static_cast<int>(std::ranges::count_if(_skillDepot, isCopy));
}

PetSkill PetSkillDepot::getDepotSkillByIndex(int position) const {
    const auto copy = findNth(_skillDepot, position);
    return copy ? *copy : nullptr;
}

int PetSkillDepot::getDepotSkillCountByColor(int color) const {
    return static_cast<int>(
        std::ranges::count(_skillDepot, color, [](const PetSkill& copy) { return copy->getColor(); }));
}

void PetSkillDepot::sortDepotSkills(const PetInfoVo& pet, int set) {
    // Marks left from another companion or set would otherwise distort the order.
    clearMarks();
    markBestCopies(pet, set);
    // Marked copies lead, the lower slot first, as -1 is greater than -3. The rest follow by rank.
    std::ranges::sort(_skillDepot, std::greater{}, [](const PetSkill& copy) {
        return std::tuple{copy->best, -copy->slotIndex.value_or(0), depotRank(*copy)};
    });
    // The sort needs the marks, so for a free companion they go only afterwards and the order
    // stays.
    if (pet.isFree()) clearMarks();
}

void PetSkillDepot::markBestCopies(const PetInfoVo& pet, int set) {
    std::set<int> takenKinds;
    for (int slot = 1; slot <= PetConst::XFSlotNum; ++slot) {
        if (!pet.isXFSlotOpen(slot, set)) continue;
        const PetSkill worn = pet.getLearnSkillByIndex(slot, set);
        // For a filled slot the copy must beat the worn one. For an empty slot its kind must be
        // neither worn in this set nor already taken by an earlier slot.
        const PetSkill best = findBestCopy(_skillDepot, [&](const PetSkillVo& copy) {
            const int kind = copy.getPetSkillType();
            return worn ? copy.isBetterXinfaThan(*worn)
                        : !pet.isWareSkillOfType(kind, set) && !takenKinds.contains(kind);
        });
        if (!best) continue;
        best->best = true;
        best->slotIndex = slot;
        takenKinds.insert(best->getPetSkillType());
    }
}

void PetSkillDepot::clearMarks() {
    for (const PetSkill& copy : _skillDepot) {
        copy->best = false;
        copy->slotIndex.reset();
    }
}

XinfaSelection& PetSkillDepot::selectColorForDecompose(XinfaSelection& selection, int color, bool isSelected) const {
    for (const PetSkill& copy : _skillDepot) {
        if (copy->getColor() == color && !copy->best) selection.set(copy, isSelected);
    }
    return selection;
}

void PetSkillDepot::decomposeSelectedXF(const XinfaSelection& selection) const {
    std::map<std::pair<int, int>, int> chosen;
    for (const PetSkill& copy : selection.copies()) ++chosen[{copy->getId(), copy->getLevel()}];

    std::vector<DepotSkillRecord> stacks;
    for (const auto& [key, count] : chosen) {
        const auto [id, level] = key;
        // One shortfall drops the whole request, not just that stack.
        if (countCopies(id, level) < count) return;
        stacks.push_back({.id = id, .level = level, .num = count});
    }
    PetController::get().csPetDecomposeList(stacks);
}
