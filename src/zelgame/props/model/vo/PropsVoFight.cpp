// The fight power of equipment and gems, by itself and on a pet.
#include <algorithm>

#include "core/utils/Common.h"
#include "platform/base/Numbers.h"
#include "schema/equip_data.h"
#include "schema/fight_formula.h"
#include "schema/gemstone.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/props/model/vo/PropsVo.h"

namespace {

// Shares are held in ten-thousandths: a value of 500 is 0.05.
constexpr double WHOLE_SHARE = 10000;

// An attribute type without a formula row weighs 0, so it adds nothing to any fight power.
double coef(int type) {
    const auto row = conf(table::fight_formula).find(type);
    return row ? row->coef : 0;
}

double fightOf(int type, auto value) {
    return static_cast<double>(value) * coef(type);
}

/// The attribute of which this one is a share; nothing for a flat one.
std::optional<int> flatTypeOf(int type) {
    switch (type) {
        case AttributeConsts::ATTACK_RATE: return AttributeConsts::UPDATE_ATTACK;
        case AttributeConsts::DEFENSE_RATE: return AttributeConsts::UPDATE_DEFENSE;
        case AttributeConsts::HP_MAX_RATE: return AttributeConsts::UPDATE_MAX_HP;
        default: return std::nullopt;
    }
}

double shareOf(const RandomAttr& attr) {
    return static_cast<double>(attr.value) / WHOLE_SHARE;
}

// Whatever is neither attack nor defense is answered with the pet's HP, so pass only types that
// flatTypeOf returns.
double baseOf(const PetInfoVo& pet, int flatType) {
    if (flatType == AttributeConsts::UPDATE_ATTACK) return static_cast<double>(pet.getBaseAttack());
    return static_cast<double>(flatType == AttributeConsts::UPDATE_DEFENSE ? pet.getBaseDefense() : pet.getBaseHp());
}

}  // namespace

// Starts again from the config values each time, so that repeated calls do not pile up. Gems are
// priced by their first attribute alone, equipment by its config row and random attributes; other
// types leave here with nothing computed.
void PropsVo::computeFight() {
    if (getType() == BagDefine::ItemType::Gem) {
        const auto gem = conf(table::gemstone).findFirst(&GemstoneRow::id, itemTid);
        if (!gem || gem->attrs.empty()) return;
        _baseAttr = gem->attrs.front().type;
        _baseAttrValue = gem->attrs.front().value;
        _fight = Common::Rounding(fightOf(_baseAttr, _baseAttrValue));
    }
    if (!isPetEquip() && getType() != BagDefine::ItemType::PlayerEquip) return;

    const auto row =
        isPetEquip() ? ConfigManager::getPetEquipData(itemTid) : ConfigManager::getPlayerEquipData(itemTid);
    const EquipDataRow base = row ? *row : EquipDataRow{};
    _essence = base.essence;
    _baseAttr = base.base_attr_index;
    _baseAttrValue = base.base_attr_val;
    _refineCopper = base.consume_coin;
    _fight = base.combatnum;
    if (isPetEquip()) {
        // petEquipFight reads _baseAttr and _baseAttrValue, so they must be assigned before this
        // call.
        _fight = petEquipFight(base.combatnum);
    } else {
        for (const RandomAttr& attr : _randomAttr) _fight += Common::Rounding(fightOf(attr.type, attr.value));
    }
}

// Shares are applied after the loop, once the flat sums are complete, so a share may come before
// the flat attribute it raises. With a base fight of 100, base attack 200, random attack 50, a
// coefficient of 2 and an attack share of 1000, the result is 100 + 50 * 2 + 0.1 * 250 * 2 = 250.
// The base attribute enters only the sums, not the fight directly.
std::int64_t PropsVo::petEquipFight(std::int64_t baseFight) const {
    auto fight = static_cast<double>(baseFight);
    std::map<int, std::int64_t> sums{{_baseAttr, _baseAttrValue}};
    std::map<int, double> shares;
    // Quality 0 stands for no pet: attributes that ask for a higher pet quality are left out.
    for (const RandomAttr& attr : attrsThatCountOn(0)) {
        if (const auto flatType = flatTypeOf(attr.type)) {
            shares[*flatType] = shareOf(attr);
        } else {
            fight += static_cast<double>(Common::Rounding(fightOf(attr.type, attr.value)));
            sums[attr.type] += attr.value;
        }
    }
    for (const auto& [type, share] : shares) fight += share * fightOf(type, sums[type]);
    return Common::Rounding(fight);
}

// An attribute counts once the pet's quality reaches its row's pet_color: one with 3 counts on
// qualities 3 and up. Those without a row are dropped. Works on a copy, so the piece keeps its
// full list.
std::vector<RandomAttr> PropsVo::attrsThatCountOn(int petQuality) const {
    auto counting = _randomAttr;
    std::erase_if(counting, [petQuality](const RandomAttr& attr) {
        const auto row = ConfigManager::getPetEquipLuckyAttrData(attr.index);
        return !row || row->pet_color > petQuality;
    });
    return counting;
}

// Goes by the display order, which for reborn equipment differs from the server's. Without a share
// the value is 0 and the type is empty.
PercentAttr PropsVo::getSpecialAttrPerAdd() const {
    PercentAttr last;
    for (const RandomAttr& attr : _randomAttr) {
        if (flatTypeOf(attr.type)) last = {attr.value, attr.type};
    }
    return last;
}

// Adds the base attribute and the random ones of exactly this type, whatever pet quality they ask
// for. Shares are not converted into the flat attribute they raise.
std::int64_t PropsVo::getTotalAttributeByKey(int type) const {
    std::int64_t total = _baseAttr == type ? _baseAttrValue : 0;
    for (const RandomAttr& attr : _randomAttr) total += attr.type == type ? attr.value : 0;
    return total;
}

std::int64_t PropsVo::getAddedFightOnPet(Ptr<const PetInfoVo> pet) const {
    if (!pet) return 0;
    double fight = 0;
    for (const RandomAttr& attr : attrsThatCountOn(pet->getQuality())) {
        const auto flatType = flatTypeOf(attr.type);
        const double base = flatType ? baseOf(*pet, *flatType) : 0;
        // The pet's base value already contains this share, so the part it brought is found by
        // dividing it out: a base of 1100 with a share of 0.1 gives 1100 - 1000 = 100. It is then
        // priced as the flat attribute.
        const double worth = flatType ? base - ratioOr(base, 1 + shareOf(attr)) : static_cast<double>(attr.value);
        fight += fightOf(flatType.value_or(attr.type), std::max(0.0, worth));
    }
    return floorToInt<std::int64_t>(fight + fightOf(_baseAttr, _baseAttrValue));
}

// Only attributes of which this piece has a counting share get an entry. For the others
// getWillAddFightOnPet falls back on the pet's current base value.
std::map<int, double> PropsVo::getTakeoffAttList(Ptr<const PetInfoVo> pet) const {
    std::map<int, double> bases;
    if (!pet) return bases;
    for (const RandomAttr& attr : attrsThatCountOn(pet->getQuality())) {
        const auto flatType = flatTypeOf(attr.type);
        if (!flatType) continue;
        const double factor = 1 + shareOf(attr);
        const auto own = static_cast<double>(getTotalAttributeByKey(*flatType));
        bases[*flatType] = std::max(0.0, ratioOr(baseOf(*pet, *flatType), factor) - own * factor);
    }
    return bases;
}

std::int64_t PropsVo::getWillAddFightOnPet(Ptr<const PetInfoVo> pet, Ptr<const PropsVo> worn) const {
    if (!pet) return 0;
    const auto bases = worn ? worn->getTakeoffAttList(pet) : std::map<int, double>();
    double fight = 0;
    for (const RandomAttr& attr : attrsThatCountOn(pet->getQuality())) {
        if (const auto flatType = flatTypeOf(attr.type)) {
            const double base = bases.contains(*flatType) ? bases.at(*flatType) : baseOf(*pet, *flatType);
            // The share acts on the pet's base together with what this piece adds itself: 0.1 of
            // 1000 + 200 is 120. The flat attributes are priced separately, in the other branch
            // and in the return.
            fight +=
                fightOf(*flatType, shareOf(attr) * (base + static_cast<double>(getTotalAttributeByKey(*flatType))));
        } else {
            fight += fightOf(attr.type, attr.value);
        }
    }
    return floorToInt<std::int64_t>(fight + fightOf(_baseAttr, _baseAttrValue));
}

// Positive when the swap raises the pet's fight power: 500 to gain against 420 to lose gives 80.
// An empty slot loses nothing, and without a pet both sides are 0.
std::int64_t PropsVo::getFightOffsetInPet(Ptr<const PetInfoVo> pet, Ptr<const PropsVo> worn) const {
    return getWillAddFightOnPet(pet, worn) - (worn ? worn->getAddedFightOnPet(pet) : 0);
}
