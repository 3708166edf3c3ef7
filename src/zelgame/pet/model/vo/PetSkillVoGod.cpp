// The god xinfa, which multiplies what the other xinfa give.
#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace {

/// In the order in which they are shown.
constexpr std::array GOD_XINFA_ATTRS{AttributeConsts::UPDATE_ATTACK,  AttributeConsts::UPDATE_DEFENSE,
                                     AttributeConsts::UPDATE_MAX_HP,  AttributeConsts::UPDATE_HIT,
                                     AttributeConsts::UPDATE_EVADE,   AttributeConsts::UPDATE_CRITICAL,
                                     AttributeConsts::UPDATE_TENACITY};

// Cuts off instead of rounding, so a held amount never looks larger than it is: 12999 becomes 12
// tenths and prints as 1.2万, while 9999 prints in full.
std::string nimbusText(std::int64_t amount) {
    constexpr std::int64_t TEN_THOUSAND = 10000;
    if (amount < TEN_THOUSAND) return std::to_string(amount);
    const std::int64_t tenths = amount / (TEN_THOUSAND / 10);
    return numberText(static_cast<double>(tenths) / 10) + "万";
}

// The colour covers only the needed amount, green when enough is held and red when not; the held
// amount follows in brackets.
std::string godCostLine(const std::string& needed, const std::string& held, bool isEnough) {
    return fmt::format("<text color = {}>{}</text> ({})", isEnough ? "#37ff9f" : "#ff1e1e", needed,
                       lang(text::HeldAmount, held));
}

// Each line is coloured by its own resource, but isEnough needs both of them.
GodXinfaLevelUpState describeGodCost(const GodXinfaCost& cost) {
    const std::int64_t nimbus = MainPlayData::get().nimbus;
    const std::int64_t items = BagModel::get().getCntByItemTId(cost.needItemTid);
    const bool hasNimbus = nimbus >= cost.needNimbus;
    const bool hasItems = items >= cost.needItemNum;
    const ItemTemplate material{cost.needItemTid};

    GodXinfaLevelUpState state{
        .state = GodXinfaLevelUpState::Payable,
        .isEnough = hasNimbus && hasItems,
        .str1 = godCostLine(nimbusText(cost.needNimbus), nimbusText(nimbus), hasNimbus),
        .str2 = godCostLine(std::to_string(cost.needItemNum), std::to_string(items), hasItems),
        .icon = material.getIconPath(),
        .needItemTid = cost.needItemTid,
    };
    // Nimbus is named first when both are short, so the tag reports a single lack. The material's
    // name is filled in only when the material is the one reported.
    if (!hasNimbus) {
        state.tag = GodXinfaLevelUpState::Nimbus;
    } else if (!hasItems) {
        state.tag = GodXinfaLevelUpState::Material;
        state.needItemName = material.getName();
    }
    return state;
}

}  // namespace

// Adds up the gains of both worn sets by type, each xinfa at its own level: gains of 30 and 20 of
// one type make 50. Skills other than the god xinfa get an empty base.
GodXinfaBase PetSkillVo::getGodCanAddAttrs(const PetInfoVo& pet) const {
    if (!isGodXF()) return {};
    PetAttrs::Values worn;
    for (const int set : {PetConst::NormalXF, PetConst::RebirthXF}) {
        for (const auto& [slot, xinfa] : pet.getLearnSkillList(set)) {
            for (const AttrEntry& gain : xinfa->getXFAddAttrList()) worn[gain.type] += gain.value;
        }
    }
    GodXinfaBase base;
    // Walking the fixed array gives the list its display order and drops types outside it. A type
    // that no worn xinfa gives is left out and not listed as 0.
    for (const int type : GOD_XINFA_ATTRS) {
        if (const auto sum = findIn(worn, type)) {
            base.list.push_back({.type = type, .value = *sum});
            base.sums[type] = *sum;
        }
    }
    return base;
}

GodXinfaGains PetSkillVo::getGodAddAttrList(const PetInfoVo& pet) const {
    const double percent = getGodAttrPer();
    const double nextPercent = getGodAttrPer(_level + 1);
    GodXinfaGains gains;
    for (const AttrEntry& base : getGodCanAddAttrs(pet).list) {
        const auto sum = static_cast<double>(base.value);
        // The coefficient turns an attribute amount into fight power, so both totals are weighted
        // sums over the entries.
        const double coef = PetAttrs::fightCoef(base.type);
        GodXinfaGains::Entry entry{base.type, AttributeConsts::getAttrDes(base.type), sum * percent / 100, {}};
        gains.fight += entry.value * coef;
        // A base of 2000 at 15 percent gives 300, and a next level of 20 percent adds 100. At the
        // top the next percentage may have no row and read as 0, which would turn the addition
        // into a loss, so add stays empty and nextGain stays 0.
        if (!isMaxLevel()) {
            entry.add = sum * (nextPercent - percent) / 100;
            gains.nextGain += *entry.add * coef;
        }
        gains.entries.push_back(std::move(entry));
    }
    return gains;
}

std::optional<GodXinfaCost> PetSkillVo::getGodXFLvupNeedCost(const PetInfoVo& pet) const {
    // The item and its number come from the companion's own template, whereas the nimbus is the
    // cached price by colour that setLevel has read.
    const auto cost = findNth(pet.getConfigData()->god_xinfa_cost, _level);
    if (!cost) {
        log_warn("god xinfa {} has no cost at level {} for pet {}", getId(), _level, pet.getType());
        return std::nullopt;
    }
    return GodXinfaCost{_needNimbus, cost->god_xinfa_cost, cost->god_xinfa_num};
}

int PetSkillVo::getNeededTurnCanContinueLvup(const PetInfoVo& pet) const {
    // Asks about the level after the current one, as that is the one the cap holds back.
    return PetConst::findReincarnationForXFLevel(_level + 1, pet.getReincarnationCount()).value_or(0);
}

// The checks run from the most basic obstacle to the price, and the first that applies is
// reported. A companion below the god step is therefore told so even when the xinfa is already at
// its top level.
GodXinfaLevelUpState PetSkillVo::getGodXFLvupStateForTips(const PetInfoVo& pet) const {
    using State = GodXinfaLevelUpState;
    // pet_skill_pos_cfg must have a row for GodXFPos, since its step is read directly.
    const int neededStep = conf(table::pet_skill_pos_cfg).find(PetConst::GodXFPos)->step;
    if (pet.getGodStep() < neededStep)
        return {.state = State::NeedsGodStep, .step = neededStep, .curStep = pet.getGodStep()};
    if (isMaxLevel()) return {.state = State::AtTop};
    // The companion's cap is exclusive for the current level: with a cap of 10, level 9 goes on to
    // the price and level 10 needs a reincarnation.
    if (_level < pet.getMaxXfLevel()) {
        // Without a priced next level there is nothing further to raise it to.
        const auto cost = getGodXFLvupNeedCost(pet);
        return cost ? describeGodCost(*cost) : GodXinfaLevelUpState{.state = State::AtTop};
    }
    return {.state = State::NeedsReincarnation, .turn = getNeededTurnCanContinueLvup(pet)};
}
