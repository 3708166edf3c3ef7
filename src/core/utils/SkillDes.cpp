/*
 * Finds a skill's description by id, level and variant in the config tables and fills in the
 * values of that level.
 */
#include "core/utils/SkillDes.h"

#include <vector>

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "schema/skill_des.h"

namespace Common {
namespace {

constexpr int UNFILLED_DES_VARIANT = 4;

// A variant other than 2, 3 or 4, including 1, gives text id 0; the main text is reached only by
// passing no variant.
int skillTextId(const SkillDesLevel& entry, std::optional<int> variant) {
    if (!variant) return entry.des;
    switch (*variant) {
        case 2: return entry.des2;
        case 3: return entry.des3;
        case 4: return entry.des4;
        default: return 0;
    }
}

}  // namespace

// Returns the first entry with this level, pointing into the config row instead of copying it;
// null when the skill or the level is absent.
Ptr<const SkillDesLevel> findSkillDesLevel(int skillId, int level) {
    const auto row = ConfigManager::getSkillDes(skillId);
    if (!row) return nullptr;
    for (const SkillDesLevel& entry : row->index) {
        if (entry.level == level) return &entry;
    }
    return nullptr;
}

std::string getSkillDes(int skillId, int level, std::optional<int> variant) {
    const auto entry = findSkillDesLevel(skillId, level);
    if (!entry) return {};
    const auto row = conf(table::skill_language).find(skillTextId(*entry, variant));
    if (!row) return {};
    // An absent variant never equals 4, so the main text goes on to be filled.
    if (variant == UNFILLED_DES_VARIANT) return row->language;

    std::vector<std::string> values;
    for (const double value : entry->skill_level) values.push_back(numberText(value));
    return fillPlaceholders(row->language, values);
}

}  // namespace Common
