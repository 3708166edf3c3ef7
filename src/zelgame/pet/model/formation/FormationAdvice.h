// What the formation window advises: who would strengthen a formation, where, and by how much, and how the strongest
// pets would fill it. Only the pets that the player holds count.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct FormationRow;

/// One formation of one type as its members stand, by kind.
struct FormationLineup {
    struct Member {
        Pet pet{};
        /// A grid position, or a bench's number.
        int pos = 0;
    };

    /// In the order in which they are stored.
    std::vector<Member> grid{};
    std::vector<Member> bench{};
    int openBenches = 0;

    /// The current formation of the type as the pet core holds it.
    static FormationLineup of(int type);

    bool isOnGrid(const PetInfoVo& pet) const;
    bool isOnBench(const PetInfoVo& pet) const;
    bool gridHasRoom() const;
    bool benchHasRoom() const;
    /// The one with the lowest battle fight, the first of equals; none on an empty side.
    std::optional<Member> weakestOnGrid() const;
    std::optional<Member> weakestOnBench() const;
};

/// What the tip of one pet recommends, in the order in which the cases are tried.
struct FormationAdvice {
    enum Kind {
        GRID_MEMBER,
        SUBSTITUTE,
        JOIN_GRID,
        REPLACE_ON_GRID,
        JOIN_BENCH,
        REPLACE_ON_BENCH,
        NO_BETTER,
    };

    Kind kind = NO_BETTER;
    /// Whom it would replace.
    std::optional<FormationLineup::Member> replaced{};
    /// What the formation's battle fight would gain or lose.
    std::int64_t change = 0;

    bool marksUp() const { return kind == JOIN_GRID || kind == REPLACE_ON_GRID; }
    bool marksBench() const { return kind == JOIN_BENCH || kind == REPLACE_ON_BENCH; }
};

namespace FormationAdvisor {

FormationAdvice adviseFor(const FormationLineup& lineup, const PetInfoVo& pet);
/// Whether the list points at a pet from outside as a gain.
bool isWorthAdding(const FormationLineup& lineup, const PetInfoVo& pet);
/// The strongest pets, `byFight` highest first, on the formation's positions (the first on the core) and then on the
/// open benches.
std::vector<FormationMember> oneKeyFill(const FormationRow& row, const PetList& byFight,
                                        const std::vector<bool>& isBenchOpen);
/// As many members, and no place of a kind that holds another pet.
bool isSameLineup(const std::vector<FormationMember>& made, const std::vector<FormationMember>& current);

}  // namespace FormationAdvisor
