/*
 * Formats names, ranges and attribute values for the pet show windows and picks the attributes
 * they list. The functions keep no state: lists are returned as new vectors, so a caller can
 * filter, sort and then write each entry with valueText. Control-damage attributes are dropped
 * from both the skill and the fate list.
 */
#include "zelgame/tip/model/PetShowRules.h"

#include <fmt/format.h>

#include "core/utils/Common.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "zelgame/global/AttributeConsts.h"

namespace PetShowRules {

namespace {

constexpr int LEVEL_ONE_KEY = 1000;
constexpr int PERCENT = 100;

bool isControlDamage(const AttrEntry& attr) {
    using namespace AttributeConsts;
    return attr.type == CTRL_DAMAGE_DEEPEN || attr.type == CTRL_DAMAGE_REDUCE;
}

// A type without display data sorts as 0.
int orderOf(int type) {
    const auto display = AttributeConsts::Attr(type);
    return display ? display->order : 0;
}

}  // namespace

std::string verticalName(const std::string& name) {
    // Splits by character, not by byte, since a Chinese character takes several bytes in UTF-8.
    const auto characters = Utf8::characters(name);
    const std::string separator = characters.size() == 2 ? "\n\n" : "\n";
    std::string written;
    for (const auto& character : characters) written += (written.empty() ? "" : separator) + character;
    return written;
}

std::string intimacyRange(int lowest, int highest) {
    // Percentages are rounded down, so 8999 gives 89 and not 90.
    return fmt::format("{}~{}({}%~{}%)", lowest, highest, floorDiv(lowest, PERCENT), floorDiv(highest, PERCENT));
}

std::string growthText(int aptiMin, int aptiMax, double factor) {
    return "(每级提升" + numberText(aptiMin * factor) + "-" + numberText(aptiMax * factor) + ")";
}

std::string spacedName(const std::string& name) {
    const auto characters = Utf8::characters(name);
    return characters.size() == 2 ? characters[0] + "  " + characters[1] : name;
}

std::string withoutPlaceholder(std::string text) {
    // Searches from the start after each removal, so a placeholder formed by the joined ends goes
    // too.
    for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}")) text.erase(at, 3);
    return text;
}

std::vector<AttrEntry> skillGainList(int ownSkillId) {
    const auto mapping = ConfigManager::getPetSkillMappingCfg(ownSkillId);
    // The key joins skill and level: battle skill 12 at level 1 is 12001. A missing mapping or
    // gain row ends in an empty list.
    const auto gains = mapping ? ConfigManager::getPetSkillAttr(mapping->battle_skill * LEVEL_ONE_KEY + 1) : nullptr;
    if (!gains) return {};
    std::vector<AttrEntry> list;
    for (const AttrEntry& attr : gains->add_to_player_attr) {
        if (!isControlDamage(attr)) list.push_back(attr);
    }
    return list;
}

std::vector<AttrEntry> fateList(const PetCfgRow& pet, bool positiveOnly) {
    std::vector<AttrEntry> list;
    for (const AttrEntry& attr : pet.thattributes) {
        if (!isControlDamage(attr) && (!positiveOnly || attr.value > 0)) list.push_back(attr);
    }
    return list;
}

std::vector<AttrEntry> sortedByOrder(std::vector<AttrEntry> list) {
    Common::bubbleSort(list, [](const AttrEntry& a, const AttrEntry& b) { return orderOf(a.type) < orderOf(b.type); });
    return list;
}

std::string valueText(const AttrEntry& attr, bool percentForm) {
    if (percentForm && AttributeConsts::PercentShowAttr(attr.type)) {
        // A stored 1250 reads "12.5%"; in any other case the raw number is written.
        return numberText(static_cast<double>(attr.value) / PERCENT) + "%";
    }
    return std::to_string(attr.value);
}

}  // namespace PetShowRules
