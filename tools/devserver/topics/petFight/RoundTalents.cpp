#include "devserver/topics/petFight/RoundTalents.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/managers/ConfigManager.h"
#include "schema/formation.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev::RoundTalents {
namespace {

/// A talent of this target reaches every pet of its owner's side; any other reaches its owner alone.
constexpr int WHOLE_SIDE = 2;
/// A talent of this formation works in every formation.
constexpr int ANY_FORMATION = 0;
/// A trigger of this type heals its owner's side at the start of every round.
constexpr int EVERY_ROUND_HEAL = 1;

using Figure = std::int64_t SimFighter::*;
constexpr std::array<std::pair<int, Figure>, 6> FIGURES{{
    {AttributeConsts::UPDATE_ATTACK, &SimFighter::attack},
    {AttributeConsts::UPDATE_DEFENSE, &SimFighter::defence},
    {AttributeConsts::UPDATE_HIT, &SimFighter::hit},
    {AttributeConsts::UPDATE_EVADE, &SimFighter::evade},
    {AttributeConsts::UPDATE_CRITICAL, &SimFighter::critical},
    {AttributeConsts::UPDATE_TENACITY, &SimFighter::tenacity},
}};

/// Life raises the health it starts with as well as its most; the simulation has no use for other attributes.
void add(SimFighter& fighter, const AttrEntry& gain) {
    if (gain.type == AttributeConsts::UPDATE_MAX_HP) {
        fighter.member.hp_max += gain.value;
        fighter.member.hp_init += gain.value;
        return;
    }
    for (const auto& [type, figure] : FIGURES) {
        if (type == gain.type) fighter.*figure += gain.value;
    }
}

/// A row gives its values at its own level; a talent raised past it gives them in proportion, as the figures of its
/// description rise with the level.
struct Carried {
    std::size_t owner;
    Ptr<const FormationTalentRow> row;
    int level;
};

std::int64_t atLevel(std::int64_t value, const Carried& talent) {
    return value * talent.level / std::max(talent.row->level, 1);
}

void give(SimFighter& fighter, const Carried& talent) {
    for (AttrEntry gain : talent.row->attr_list) {
        gain.value = atLevel(gain.value, talent);
        add(fighter, gain);
    }
}

void arm(SimFighter& owner, const Carried& talent) {
    for (const TalentTrigger& trigger : talent.row->triggers) {
        if (trigger.type == EVERY_ROUND_HEAL)
            owner.roundHeals.push_back({.talent = talent.row->id, .life = atLevel(trigger.value, talent)});
    }
}

}  // namespace

std::vector<RoundTalent> ofPet(const PetRecord& pet) {
    std::vector<RoundTalent> talents;
    for (const PetSkillEntry& skill : pet.skills) {
        const auto mapping = conf(table::pet_skill_mapping_cfg).find(skill.id);
        if (mapping && mapping->round_battle_skill > 0)
            talents.push_back({.id = mapping->round_battle_skill, .level = skill.level});
    }
    return talents;
}

std::vector<RoundTalent> ofTemplate(int petTid) {
    const auto row = ConfigManager::getPetCfg(petTid);
    if (!row || row->law_skill.empty() || row->law_skill.front().values.empty()) return {};
    const int talent = row->law_skill.front().values.front();
    if (talent <= 0) return {};
    return {{.id = talent}};
}

SimCamp applied(SimCamp camp) {
    std::vector<Carried> carried;
    for (std::size_t owner = 0; owner < camp.members.size(); ++owner) {
        for (const RoundTalent& talent : camp.members.at(owner).roundTalents) {
            const auto row = ConfigManager::getFormationTalentConfig(talent.id);
            if (row && (row->formation_id == ANY_FORMATION || row->formation_id == camp.formation))
                carried.push_back({owner, row, talent.level});
        }
    }
    for (const Carried& talent : carried) {
        arm(camp.members.at(talent.owner), talent);
        if (talent.row->attr_target != WHOLE_SIDE) {
            give(camp.members.at(talent.owner), talent);
            continue;
        }
        for (auto* group : {&camp.members, &camp.bench}) {
            for (SimFighter& fighter : *group) give(fighter, talent);
        }
    }
    return camp;
}

}  // namespace dev::RoundTalents
