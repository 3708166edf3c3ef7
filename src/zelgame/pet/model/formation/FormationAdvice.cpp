/*
 * Judges by turn fight where a companion would strengthen a formation. `of` sorts the members into
 * grid and bench, and the advice then tries in turn a free place on the grid, a weaker member
 * there, a free bench and a weaker substitute. Separately, a whole lineup can be filled from a
 * list of pets and compared with the current one.
 */
#include "zelgame/pet/model/formation/FormationAdvice.h"

#include <algorithm>

#include "schema/formation.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

constexpr int ON_GRID = PetConst::FormationMemberType::Formation;
constexpr int ON_BENCH = PetConst::FormationMemberType::Substitute;

using Member = FormationLineup::Member;
using Side = std::vector<Member>;

// Compares addresses and not ids, so the pet must be the same object that the model gave to `of`.
bool holds(const Side& side, const PetInfoVo& pet) {
    return std::ranges::any_of(side, [&](const Member& member) { return member.pet.get() == &pet; });
}

std::optional<Member> weakestOf(const Side& side) {
    std::optional<Member> weakest;
    for (const Member& member : side) {
        // The strict comparison keeps the earliest of equally weak members.
        if (!weakest || member.pet->getTurnFight() < weakest->pet->getTurnFight()) weakest = member;
    }
    return weakest;
}

/// How much it beats the weakest of a side, when it does.
std::optional<std::int64_t> gainOver(const std::optional<Member>& weakest, const PetInfoVo& pet) {
    // An empty side has nobody to beat and yields no gain, so callers must ask about free room
    // separately. A tie yields none either.
    if (!weakest) return std::nullopt;
    const std::int64_t gain = pet.getTurnFight() - weakest->pet->getTurnFight();
    return gain > 0 ? std::optional(gain) : std::nullopt;
}

}  // namespace

FormationLineup FormationLineup::of(int type) {
    const PetModel& model = PetController::getModel();
    FormationLineup lineup{.openBenches = PetModel::getSubstituteNumMax()};
    for (const FormationMember& member : model.getFormationInfo(type)) {
        const Pet pet = model.getPetInfo(member.id);
        // A member without a record is left out, so its place counts as free room.
        if (!pet) continue;
        if (member.type == ON_GRID) lineup.grid.push_back({pet, member.pos});
        if (member.type == ON_BENCH) lineup.bench.push_back({pet, member.pos});
    }
    return lineup;
}

bool FormationLineup::isOnGrid(const PetInfoVo& pet) const {
    return holds(grid, pet);
}

bool FormationLineup::isOnBench(const PetInfoVo& pet) const {
    return holds(bench, pet);
}

bool FormationLineup::gridHasRoom() const {
    return static_cast<int>(grid.size()) < PetConst::FORMATION_NUM_MAX;
}

bool FormationLineup::benchHasRoom() const {
    return static_cast<int>(bench.size()) < openBenches;
}

std::optional<Member> FormationLineup::weakestOnGrid() const {
    return weakestOf(grid);
}

std::optional<Member> FormationLineup::weakestOnBench() const {
    return weakestOf(bench);
}

namespace FormationAdvisor {

// The order of the tests is the order of preference. Say both sides are full, with a weakest of
// 900 on the grid and 700 on the bench: a pet of 800 replaces the substitute for a gain of 100,
// and one of 600 gets NO_BETTER with -100.
FormationAdvice adviseFor(const FormationLineup& lineup, const PetInfoVo& pet) {
    const std::int64_t fight = pet.getTurnFight();
    if (lineup.isOnGrid(pet)) return {.kind = FormationAdvice::GRID_MEMBER, .change = -fight};
    if (lineup.isOnBench(pet)) return {.kind = FormationAdvice::SUBSTITUTE, .change = -fight};
    if (lineup.gridHasRoom()) return {.kind = FormationAdvice::JOIN_GRID, .change = fight};

    const auto weakOnGrid = lineup.weakestOnGrid();
    if (const auto gain = gainOver(weakOnGrid, pet))
        return {.kind = FormationAdvice::REPLACE_ON_GRID, .replaced = weakOnGrid, .change = *gain};
    if (lineup.benchHasRoom()) return {.kind = FormationAdvice::JOIN_BENCH, .change = fight};
    const auto weakOnBench = lineup.weakestOnBench();
    if (const auto gain = gainOver(weakOnBench, pet))
        return {.kind = FormationAdvice::REPLACE_ON_BENCH, .replaced = weakOnBench, .change = *gain};

    // The grid is full at this point, so it has a weakest member. The bench may still be empty,
    // when no bench is open.
    std::int64_t lowest = weakOnGrid->pet->getTurnFight();
    if (weakOnBench) lowest = std::min(lowest, weakOnBench->pet->getTurnFight());
    return {.kind = FormationAdvice::NO_BETTER, .change = fight - lowest};
}

// True for just the joining and replacing kinds of adviseFor, so a change to the steps there has
// to be made here too.
bool isWorthAdding(const FormationLineup& lineup, const PetInfoVo& pet) {
    if (lineup.isOnGrid(pet) || lineup.isOnBench(pet)) return false;
    return lineup.gridHasRoom() || gainOver(lineup.weakestOnGrid(), pet) || lineup.benchHasRoom() ||
           gainOver(lineup.weakestOnBench(), pet);
}

// Expects `byFight` with the strongest first.
std::vector<FormationMember> oneKeyFill(const FormationRow& row, const PetList& byFight,
                                        const std::vector<bool>& isBenchOpen) {
    std::vector<FormationMember> members;
    if (byFight.empty()) return members;
    // The strongest keeps the core; the others follow the positions from the second pet on.
    std::size_t next = 1;
    const auto take = [&]() -> Pet { return next < byFight.size() ? byFight.at(next++) : Pet(); };
    for (const int pos : row.pos) {
        // The core does not use up a turn of `take`. With positions 3, 1, 2, core 1 and two pets,
        // the second pet gets 3, the strongest gets 1, and 2 stays empty.
        const Pet pet = pos == row.kernel ? byFight.front() : take();
        if (pet) members.push_back({.pos = pos, .id = pet->getId(), .type = ON_GRID});
    }
    for (std::size_t bench = 1; bench <= isBenchOpen.size(); ++bench) {
        // A closed bench is passed over before `take`, so it costs no pet and the next open one
        // gets it.
        if (!isBenchOpen.at(bench - 1)) continue;
        if (const Pet pet = take())
            members.push_back({.pos = static_cast<int>(bench), .id = pet->getId(), .type = ON_BENCH});
    }
    return members;
}

bool isSameLineup(const std::vector<FormationMember>& made, const std::vector<FormationMember>& current) {
    if (made.size() != current.size()) return false;
    return std::ranges::none_of(made, [&](const FormationMember& member) {
        return std::ranges::any_of(current, [&](const FormationMember& other) {
            // The type has to match as well, since grid and bench positions can share a number.
            return other.pos == member.pos && other.type == member.type && other.id != member.id;
        });
    });
}

}  // namespace FormationAdvisor
