// The turn-based pet battles of the development server: a small, deterministic fight of two camps, seeded by the
// report's id, which the pet modes use and whose report the client replays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/PetBattleRecords.h"

namespace dev {

/// A round-battle talent, a row of `formation_talent_config`, at the level its pet has raised it to.
struct RoundTalent {
    int id = 0;
    int level = 1;
    bool operator==(const RoundTalent&) const = default;
};

/// Life that a round-battle talent gives back, at the start of every round, to each living pet of its owner's side on
/// the field.
struct RoundHeal {
    int talent = 0;
    std::int64_t life = 0;
    bool operator==(const RoundHeal&) const = default;
};

struct SimFighter {
    /// Its id, kind, template, health, slot and look as the report names them.
    BattleMember member;
    std::int64_t attack = 0;
    std::int64_t defence = 0;
    /// Critical strike against the target's tenacity, hit against its evasion.
    std::int64_t critical = 0;
    std::int64_t tenacity = 0;
    std::int64_t hit = 0;
    std::int64_t evade = 0;
    int speed = 0;
    /// A normal skill of the `skill` table, melee or ranged.
    int normalSkill = 0;
    /// A talent that heals, steals life or puts on a buff; 0 for none.
    int talent = 0;
    /// The round-battle talents it carries into its formation.
    std::vector<RoundTalent> roundTalents;
    /// What those talents heal every round, while it stands on the field.
    std::vector<RoundHeal> roundHeals;
    /// The body it changes into once, when it is awakened; 0 for none.
    int awakenedBody = 0;
    /// A pet's turn-based fight, as the pet window and a line-up's total show it; 0 for a monster.
    std::int64_t fight = 0;
};

struct SimCamp {
    std::string playerName;
    /// A row of `formation_data`; its skill fires at full fury while its core slot holds a member.
    int formation = 1;
    int furyInit = 0;
    std::vector<SimFighter> members;
    /// Enters, in order, on the slot of a member that falls.
    std::vector<SimFighter> bench;
};

class BattleSimulator {
public:
    static constexpr int MAX_ROUNDS = 15;
    static constexpr int FURY_MAX = 100;
    static constexpr int FURY_PER_ACTION = 25;

    /// The attackers win when no defender is left; at the round cap the defenders hold. Each camp fights with what
    /// its round-battle talents add.
    static PetBattleReport fight(std::int64_t reportId, const SimCamp& attackers, const SimCamp& defenders);

    /// What each sample pet's template fights with: its normal skill and its battle talent.
    static int normalSkillOf(int petTid);
    static int talentOf(int petTid);
};

}  // namespace dev
