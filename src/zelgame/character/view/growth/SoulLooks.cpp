/*
 * Turns soul gains and attribute totals into what the windows print. A list of gains goes through
 * shown first, placeOf then gives the place of a gain, and the place is the key for the name, the
 * value text and the total. One table fixes which places exist and their order, so a new line
 * starts there.
 */
#include "zelgame/character/view/growth/SoulLooks.h"

#include <algorithm>

#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"
#include "zelgame/global/AttributeConsts.h"

namespace SoulLooks {
namespace {

using namespace AttributeConsts;

constexpr int AIM_PETS = 1;
constexpr int PET_SHIFT = 2;
constexpr int PET_DEEPEN_DAMAGE = UPDATE_DEEPEN_DAMAGE + PET_SHIFT;
constexpr int PET_REDUCE_DAMAGE = UPDATE_REDUCE_DAMAGE + PET_SHIFT;

struct Place {
    int id;
    std::string_view name;
};

constexpr Place PLACES[] = {
    {UPDATE_FIGHT_LEVEL, "战斗压制"},
    {UPDATE_ATTACK, "攻击"},
    {UPDATE_DEFENSE, "防御"},
    {UPDATE_HIT, "命中"},
    {UPDATE_EVADE, "闪避"},
    {UPDATE_MAX_HP, "生命"},
    {UPDATE_CRITICAL, "暴击"},
    {UPDATE_TENACITY, "韧性"},
    {UPDATE_DEEPEN_DAMAGE, "角色伤害加成"},
    {UPDATE_REDUCE_DAMAGE, "角色伤害减免"},
    {PET_DEEPEN_DAMAGE, "美人伤害加成"},
    {PET_REDUCE_DAMAGE, "美人伤害减免"},
};

}  // namespace

// The pets' rates share their attribute ids with the character's and differ in aim alone, so they
// are shifted by 2 to get ids of their own.
int placeOf(const SoulAttrGain& gain) {
    const bool isRate = gain.attrType == UPDATE_DEEPEN_DAMAGE || gain.attrType == UPDATE_REDUCE_DAMAGE;
    return isRate && gain.aim == AIM_PETS ? gain.attrType + PET_SHIFT : gain.attrType;
}

std::vector<int> places() {
    std::vector<int> ids;
    for (const Place& place : PLACES) ids.push_back(place.id);
    return ids;
}

std::string nameAt(int place) {
    const auto found = std::ranges::find(PLACES, place, &Place::id);
    return found == std::end(PLACES) ? std::string() : std::string(found->name);
}

// Tests a range of ids, so an id placed between the two bounds would also be written as a
// percentage.
bool isPercent(int place) {
    return place >= UPDATE_DEEPEN_DAMAGE && place <= PET_REDUCE_DAMAGE;
}

// Rates are stored in hundredths of a percent: 1250 is divided to 12.5 before the sign is added.
std::string valueText(int place, std::int64_t value) {
    return isPercent(place) ? numberText(static_cast<double>(value) / 100) + "%" : std::to_string(value);
}

// Takes the shift back off, because the model looks up the pets' rates by the plain attribute id.
std::int64_t totalAt(int place) {
    const CharacterModel& model = CharacterController::getModel();
    const bool isPets = place == PET_DEEPEN_DAMAGE || place == PET_REDUCE_DAMAGE;
    return isPets ? model.getValueByPetAttrType(place - PET_SHIFT) : model.getValueByAttrType(place);
}

// Tests the raw attribute, before placeOf. Type 0 marks an empty entry and is dropped without a
// log line.
std::vector<SoulAttrGain> shown(std::vector<SoulAttrGain> gains) {
    std::erase_if(gains, [](const SoulAttrGain& gain) {
        if (!nameAt(gain.attrType).empty()) return false;
        if (gain.attrType != 0) log_warn("soul refining does not show attribute {}", gain.attrType);
        return true;
    });
    return gains;
}

std::string levelText(int step) {
    const int level = SoulState::getSoulLevel(step);
    return Common::stringInsert(lang(text::StepN, Common::getChineseNum(level).value_or(std::to_string(level))), "\n");
}

}  // namespace SoulLooks
