/*
 * Works out a bot's mount, wings and companions anew on each call, from a seed hashed from its id
 * and from the config tables, and stores nothing. The seed picks table rows and shifts levels and
 * fight power, so equal ids give equal results while the tables stay the same.
 */
#include "devserver/topics/world/BotStanding.h"

#include <functional>

#include "core/managers/ConfigManager.h"
#include "schema/mount_step.h"
#include "schema/pet_cfg.h"
#include "schema/skill.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev::BotStanding {
namespace {

constexpr int SEEDS = 1000;
constexpr int PETS = 2;
constexpr int FIGHT_PER_LEVEL = 600;
constexpr int FIGHT_BELOW_THE_FIRST = 100;
constexpr int TURNS_OF_THE_FIRST = 2;
constexpr int XINFA = 3;
constexpr int XINFA_LEVELS = 5;
constexpr int NORMAL_XINFA = 2;
constexpr int REBIRTH_XINFA = 4;

int stepOf(const std::string& botId, const Table<MountStepRow>& steps) {
    const int last = static_cast<int>(steps.rows().size());
    // With 10 rows, seed 437 gives 1 + 437 % 10 = 8. An empty table gives 0 and avoids a division
    // by zero.
    return last > 0 ? 1 + seedOf(botId) % last : 0;
}

/// The first xinfa of the skill table in the first slots of a set, at a level that follows the seed; a reincarnated
/// companion has them in its rebirth set too.
std::vector<PetSkillEntry> xinfaOf(int seed, bool isReborn) {
    std::vector<PetSkillEntry> skills;
    int slot = 0;
    for (const SkillRow& skill : ConfigManager::getSkill()) {
        if (skill.pet_skill_type <= 0 || skill.pet_skill_type == PetConst::GodXFType) continue;
        // Slots count only the skills that pass the filter above, in table order.
        if (++slot > XINFA) break;
        // Levels run from 1 to 5: seed 7 gives slots 1, 2 and 3 the levels 4, 5 and 1.
        const int level = 1 + (seed + slot) % XINFA_LEVELS;
        skills.push_back({.id = skill.id, .type = NORMAL_XINFA, .pos = slot, .level = level});
        if (isReborn) skills.push_back({.id = skill.id, .type = REBIRTH_XINFA, .pos = slot, .level = level});
    }
    return skills;
}

}  // namespace

int seedOf(const std::string& botId) {
    // Two bots may share a seed. std::hash promises equal results only within one run, so a seed
    // should not be saved.
    return static_cast<int>(std::hash<std::string>{}(botId) % SEEDS);
}

int mountStep(const std::string& botId) {
    return stepOf(botId, conf(table::horse));
}

int wingStep(const std::string& botId) {
    return stepOf(botId, conf(table::wing_data));
}

std::vector<PetRecord> petsOf(const std::string& botId, const MapPlayerRecord& looks) {
    const int seed = seedOf(botId);
    const auto& rows = conf(table::pet_cfg).rows();
    std::vector<PetRecord> pets;
    for (int index = 0; index < PETS && !rows.empty(); ++index) {
        // Companions take neighbouring rows, wrapping at the end; a table of one row gives the
        // same kind twice.
        const PetCfgRow& row = rows[static_cast<std::size_t>(seed + index) % rows.size()];
        const bool isFirst = index == 0;
        // At level 50 with seed 437 the first has 30437 and the second 30337.
        const std::int64_t fight = std::int64_t{looks.level} * FIGHT_PER_LEVEL + seed - index * FIGHT_BELOW_THE_FIRST;
        pets.push_back({.id = botId + "0" + std::to_string(index + 1),
                        .tid = row.id,
                        .name = row.name,
                        .level = looks.level,
                        .star = row.color,
                        .state = isFirst ? PetConst::PetState::Fight : PetConst::PetState::Free,
                        .dress = row.dress,
                        .attr_list = {{.type = AttributeConsts::PET_FIGHT, .value = fight}},
                        .reincarnation_count = isFirst ? 1 + seed % TURNS_OF_THE_FIRST : 0,
                        .skills = xinfaOf(seed + index, isFirst)});
    }
    return pets;
}

}  // namespace dev::BotStanding
