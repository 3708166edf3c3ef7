/*
 * Fills the panel from the card's template and the configuration tables: base values, talent,
 * skill and fate attributes of the pet. The card's quality runs through all of it and sets stars,
 * colours, cell styles and the range of aptitude. Both attribute lists pass through
 * showGrantedAttributes, which filters, sorts and formats them before BagDetailRows lays them out.
 * Talent and skill blocks are hidden when the pet has none.
 */
#include "zelgame/bag/view/BagPetCard.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/SkillDes.h"
#include "platform/base/Numbers.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/bag/view/BagDetailRows.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/props/model/vo/ItemTemplate.h"

namespace {

/// What a point of aptitude adds to attack, defence and HP at each level.
constexpr std::array GROWTH_AN_APTITUDE{1.0, 0.5, 20.0};
// Indexed by quality from 0, so the order of the styles matters.
constexpr std::array QUALITY_CELL_STYLES{"cell-white",  "cell-green",  "cell-blue",
                                         "cell-purple", "cell-orange", "cell-red"};
constexpr int UNFILLED_DESCRIPTION = 4;
// Spaces out the row ids of pet_skill_attr: battle skill 12 has its first row at 12 * 1000 + 1 =
// 12001.
constexpr int SKILL_ATTR_ROWS_A_SKILL = 1000;

std::string inQualityColor(const std::string& text, int quality) {
    return QualityLooks::inNameColor(text, quality);
}

void showQualityCell(zel::Widget& cell, int quality) {
    constexpr engine::Size SIZE{64, 64};
    // Qualities above red share the red style. The index is checked by at(), which throws for a
    // negative quality.
    cell.setStyle(QUALITY_CELL_STYLES.at(std::min<int>(quality, BagDefine::QUALITY_RED)));
    cell.setSize(SIZE);
}

// Takes the list by value because it is filtered and sorted here, while the caller's list may
// belong to a configuration row.
void showGrantedAttributes(Ptr<zel::Widget> column, std::vector<AttrEntry> attributes) {
    using namespace AttributeConsts;
    // Has to run before the sort and the loop, which dereference Attr() for each entry that is
    // left. Two control attributes are left out of the display as well.
    std::erase_if(attributes, [](const AttrEntry& entry) {
        return !Attr(entry.type) || entry.type == CTRL_DAMAGE_DEEPEN || entry.type == CTRL_DAMAGE_REDUCE;
    });
    std::ranges::sort(attributes, {}, [](const AttrEntry& entry) { return Attr(entry.type)->order; });
    std::vector<BagDetailRows::Attribute> lines;
    for (const AttrEntry& entry : attributes) {
        // Percentages are held in hundredths of a percent and rounded down: 1250 is shown as 12%.
        const std::string value =
            PercentShowAttr(entry.type) ? fmt::format("{}%", floorDiv(entry.value, 100)) : std::to_string(entry.value);
        lines.push_back({getAttrDes(entry.type) + "+" + value});
        // An empty fateColor leaves the colour unset, so the label keeps that of its layout.
        if (const auto color = Attr(entry.type)->fateColor; !color.empty()) lines.back().color = Color::parseStr(color);
    }
    // Runs even with no lines, since constructing BagDetailRows clears what an earlier card left
    // in the column.
    BagDetailRows(column).addAttributes(lines);
}

void showCardBase(const layout::BagPetCard& ui, const PetCfgRow& pet, int quality) {
    const auto [leastAptitude, mostAptitude] = PetModel::getBasePetAptiArea(quality);
    const auto [leastIntimacy, mostIntimacy] = PetModel::getBasePetIntimacyArea(pet.id);
    UIUtil::setStarImgByStep(ui.spb1, quality);
    // Both figures are ranges because the card describes a pet that is yet to be obtained.
    ui.labGiftNum->setText(fmt::format("{}~{}", leastAptitude, mostAptitude));
    // Intimacy appears twice, as it is and divided by 100: 5500 and 8000 read 5500~8000(55%~80%).
    ui.labIntelNum->setText(
        fmt::format("{}~{}({}%~{}%)", leastIntimacy, mostIntimacy, leastIntimacy / 100, mostIntimacy / 100));
    UIUtil::setNameColorByStep(ui.labGiftNum, quality);
    UIUtil::setNameColorByStep(ui.labIntelNum, quality);
    ui.labPos->setText(pet.pos);

    // Attack, defence and HP, in the order of GROWTH_AN_APTITUDE and of the layout's nature rows;
    // all three must stay aligned.
    const std::array values{pet.ack, pet.def, pet.hp};
    for (std::size_t i = 0; i < values.size(); ++i) {
        ui.nature[i].value->setText(values[i]);
        // An aptitude of 10 to 20 gives 10 to 20 attack, 5 to 10 defence and 200 to 400 HP at each
        // level.
        ui.nature[i].growth->setText(fmt::format("(每级提升{}-{})", numberText(leastAptitude * GROWTH_AN_APTITUDE[i]),
                                                 numberText(mostAptitude * GROWTH_AN_APTITUDE[i])));
    }
}

void showCardGift(const layout::BagPetCard::WtTransfer& ui, int skillId, int quality) {
    ui->setVisible(skillId > 0);
    // An id of 0 or less has to leave before the lookup, whose result is dereferenced unchecked.
    if (skillId <= 0) return;
    // A talent without a description row is shown by its name alone.
    const SkillRow& skill = *ConfigManager::getSkill(skillId);
    showQualityCell(*ui.color, quality);
    ui.color.icon->setPictureName("icons/skills/" + skill.icon + ".png");
    const std::string description = Common::getSkillDes(skillId, 1);
    ui.des->setText(inQualityColor(skill.name, quality) + (description.empty() ? "" : "<br/>" + description));
}

std::string beneficiaryOf(int buffType) {
    constexpr std::array TEXTS{text::BonusForPlayer, text::BonusForPet, text::BonusForPlayerAndPet};
    // A type outside the list finds no text and adds nothing to the skill's line.
    const auto id = findNth(TEXTS, buffType);
    return id ? lang(*id) : "";
}

// Goes from the pet skill to its battle skill, and from there to the attribute row. If either row
// is missing, the list is empty and the skill shows no bonuses.
std::vector<AttrEntry> playerBonusesOf(int skillId) {
    const auto mapping = conf(table::pet_skill_mapping_cfg).find(skillId);
    if (!mapping) return {};
    const auto row = conf(table::pet_skill_attr).find(mapping->battle_skill * SKILL_ATTR_ROWS_A_SKILL + 1);
    return row ? row->add_to_player_attr : std::vector<AttrEntry>();
}

void showCardSkill(const layout::BagPetCard::WtSkill& ui, const Shared<PetSkillVo>& skill, int quality) {
    ui->setVisible(static_cast<bool>(skill));
    if (!skill) return;
    showQualityCell(*ui.skillColor, quality);
    ui.skillColor.skillIcon->setPictureName(skill->getIconUrl());
    ui.rlabDes->setText(inQualityColor(skill->getName() + ":", quality) + beneficiaryOf(skill->getSkillBuffType()));
    UIUtil::setStarImgByStep(ui.spbGiftLevel, quality);
    ui.rlabDes2->setText(strArgSub(Common::getSkillDes(skill->getId(), 1, UNFILLED_DESCRIPTION), ""));
    showGrantedAttributes(ui.gvSkill, playerBonusesOf(skill->getId()));
}

}  // namespace

void showGirlCard(const layout::BagPetCard& ui, const ItemTemplate& card) {
    const int quality = card.getDefaultcolor();
    // The card's first effect parameter is the pet's id, and 0 when absent. The row is
    // dereferenced at once, so the id must exist in the pet table.
    const PetCfgRow& pet = *ConfigManager::getPetCfg(card.getEffectParam(1).value_or(0));
    showCardBase(ui, pet, quality);
    showCardGift(ui.wtTransfer, pet.pic_gift, quality);
    showCardSkill(ui.wtSkill, PetModel::getBasePetSkill(pet.id), quality);
    // Shown for qualities above blue. The attributes are filled in regardless, which has no
    // visible effect while the block is hidden.
    ui.wtFate->setVisible(quality > BagDefine::QUALITY_BLUE);
    showGrantedAttributes(ui.wtFate.gvFateSkill, pet.thattributes);
}
