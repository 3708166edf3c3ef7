/*
 * Fills the page of one talent skill from a pet and its skill, keeping nothing between calls but
 * the last rebirth text. show() is the entry: it picks the page's state, writes the common parts,
 * lets showLevelArea() choose among cost, top and rebirth, clears the bonus area, then hands over
 * to one of two methods by the skill's type. Both take their closing text from effectLine().
 * showExperience() is public too, but recolours a cost that show() must have written. The panel is
 * held by reference, so it has to outlive the page.
 */
#include "zelgame/pet/view/nature/TalentSkillPage.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "layout/AttrLine.h"
#include "platform/base/Numbers.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/pet_tables.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/nature/TalentPages.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"

namespace {

constexpr const char* TALENT_ENOUGH_COLOUR = "#10a05d";
constexpr const char* TALENT_SHORT_COLOUR = "#fb1a1a";
constexpr int BASE_SKILL_CAP = 10;
// The values of both enums go to setState() as state numbers, so their order has to match the
// order of the states in the layout.
enum LevelArea { CAN_RAISE, AT_TOP, RAISED_BY_REBIRTH };
enum SkillState { HAS_SKILL, NO_SKILL };

std::string amountText(int type, std::int64_t value) {
    // Percent attributes are held in hundredths of a percent: 1250 is divided to 12.5 before the
    // sign is added.
    if (AttributeConsts::PercentShowAttr(type)) return numberText(static_cast<double>(value) / 100) + "%";
    return std::to_string(value);
}

}  // namespace

std::int64_t TalentSkillPage::experience() {
    return MainPlayData::get().equipSkillExp;
}

// Experience equal to the cost is enough, while a level equal to the pet's cap is not raised
// however much experience is held.
bool TalentSkillPage::canRaise(const PetSkillVo& skill, const PetInfoVo& pet) {
    return skill.getLevelUpExp() <= experience() && skill.getLevel() < pet.getMaxSkillLv();
}

void TalentSkillPage::show(const PetInfoVo& pet, const PetSkillVo* skill, bool autoBuy) {
    _panel.skillState->setState(skill ? HAS_SKILL : NO_SKILL);
    if (!skill) return;
    const auto& top = _panel.skillState.has;
    // Grades count from 1 and frame states from 0, so a colour of 0 is lifted to grade 1 and shows
    // frame 0.
    const int grade = std::clamp(skill->getColor(), 1, PetConst::GOD_QUALITY);
    top.skillName->setText(skill->getName());
    top.skillLevel->setText(fmt::format("{}级", skill->getLevel()));
    top.fromPet->setText(skill->getPetName());
    for (const auto& label : {top.skillName, top.fromPet})
        UIUtil::setNameColorByStep(label, grade, NameColors::ExceptBag);
    top.skillIcon.icon->setPictureName(skill->getIconUrl());
    top.skillIcon.frame->setState(grade - 1);
    top.skillIcon.up->setVisible(canRaise(*skill, pet));
    top.skillDes->setText(skill->getDes2());
    showLevelArea(pet, *skill, autoBuy);

    // The cap here is the pet's, not the skill's own top level; it decides whether gains for a
    // next level are shown below.
    const bool atCap = skill->getLevel() >= pet.getMaxSkillLv();
    // The page is filled again and again, so the bonus area is emptied first. Without this, rows
    // would pile up, and a skill of neither type would keep the bonuses of the one before.
    top.petPower->setVisible(false);
    top.playerPower->setVisible(false);
    top.attrRows->destroyAllChildren();
    top.effectLine->setText("");
    top.heading->setText("");
    if (skill->getType() == DESCRIBED_GENRE) refreshSkillDes(*skill, atCap);
    if (skill->getType() == ATTRIBUTE_GENRE) rehreshSkillByAttr(*skill, atCap);
}

void TalentSkillPage::showExperience(const PetSkillVo& skill, std::int64_t experience) {
    const auto& area = _panel.skillState.has.levelArea;
    area.owned->setText(TalentPages::ownedText(experience));
    // Only the cost's colour is set here, and the cap plays no part in it; the number itself comes
    // from showLevelArea().
    area.cost->setTextColor(
        Color::parseStr(skill.getLevelUpExp() <= experience ? TALENT_ENOUGH_COLOUR : TALENT_SHORT_COLOUR));
}

void TalentSkillPage::showLevelArea(const PetInfoVo& pet, const PetSkillVo& skill, bool autoBuy) {
    const auto& area = _panel.skillState.has.levelArea;
    if (skill.getLevel() < pet.getMaxSkillLv()) {
        area->setState(CAN_RAISE);
        area.cost->setText(skill.getLevelUpExp());
        showExperience(skill, experience());
        area.autoBuy->setSelected(autoBuy);
        return;
    }
    // Either reason ends at the plain top state: the skill's own last level is reached, or the
    // rebirth function is not open and there is nothing to point the player to.
    if (skill.getLevel() >= skill.getMaxLevel() || !FuncOpenController::get().isFuncOpen(FuncId::Pet_Reincarnation))
        return area->setState(AT_TOP);
    area->setState(RAISED_BY_REBIRTH);
    int count = 0;
    int limit = 0;
    // Looks for the nearest rebirth that lifts the cap, from the pet's present count upwards. With
    // a cap of 10 and rows adding 0, 0 and 5 for rebirths 0, 1 and 2, it stops at rebirth 2 with a
    // cap of 15. Counts without a row are passed over.
    for (int rebirth = pet.getReincarnationCount(); rebirth <= PetConst::MaxReincarnationCount; ++rebirth) {
        const auto row = ConfigManager::getReincarnationCfg(rebirth);
        if (row && row->add_skill_lv_limit + BASE_SKILL_CAP > pet.getMaxSkillLv()) {
            count = rebirth;
            limit = row->add_skill_lv_limit + BASE_SKILL_CAP;
            break;
        }
    }
    // Kept in the member because getRebirthText() returns a reference to it; no other branch
    // writes it.
    _rebirthText = lang(text::RaiseCapByRebirth, count, limit);
    area.rebirthText->setText(_rebirthText);
}

void TalentSkillPage::refreshSkillDes(const PetSkillVo& skill, bool atCap) {
    const auto& top = _panel.skillState.has;
    top.heading->setText(lang(text::BonusForPet));
    top.petPower->setVisible(true);
    top.petPower.value->setText(skill.getFight());
    top.petPower.gain->setVisible(!atCap);
    // The gain is the difference between two totals: 1200 now and 1350 at the next level give
    // +150.
    if (!atCap) top.petPower.gain->setText(fmt::format("+{}", skill.getNextFight() - skill.getFight()));
    top.effectLine->setText(effectLine(skill, atCap));
}

// The pet's list only decides the heading and whether its power box shows; the attribute rows come
// from the player's list alone. Both boxes carry the same fight figure.
void TalentSkillPage::rehreshSkillByAttr(const PetSkillVo& skill, bool atCap) {
    const auto& top = _panel.skillState.has;
    const auto& toPlayer = skill.getAddAttrList();
    const bool forPet = !skill.getAddAttrToPetList().empty();
    const bool forPlayer = !toPlayer.empty();
    const auto showPower = [&](const auto& box, bool shown) {
        box->setVisible(shown);
        box.value->setText(skill.getFight());
        box.gain->setVisible(!atCap);
        if (!atCap) box.gain->setText(fmt::format("+{}", skill.getNextFight() - skill.getFight()));
    };
    showPower(top.petPower, forPet);
    showPower(top.playerPower, forPlayer);
    top.heading->setText(lang(forPet && forPlayer ? text::BonusForPlayerAndPet
                              : forPet            ? text::BonusForPet
                                                  : text::BonusForPlayer));
    const auto& next = skill.getNextAttrList();
    for (std::size_t place = 0; place < toPlayer.size(); ++place) {
        const AttrEntry& entry = toPlayer[place];
        // A skipped entry still uses up its place, so the later ones keep matching the next
        // level's list.
        if (entry.type == AttributeConsts::CTRL_DAMAGE_DEEPEN || entry.type == AttributeConsts::CTRL_DAMAGE_REDUCE)
            continue;
        std::optional<std::int64_t> gain;
        // The next level's entries are paired by position, not by type, so both lists need the
        // same order. A value of 300 against 350 gives 50; where the next list is shorter the row
        // has no gain.
        if (!atCap && place < next.size()) gain = next[place].value - entry.value;
        addAttrRow(entry.type, entry.value, gain);
    }
    if (const std::string line = effectLine(skill, atCap); !line.empty()) top.effectLine->setText(line);
}

void TalentSkillPage::addAttrRow(int type, std::int64_t value, std::optional<std::int64_t> gain) {
    const auto row = _panel.skillState.has.attrRows->createLayout<layout::AttrLine>();
    row.caption->setText(AttributeConsts::getAttrDes(type));
    if (AttributeConsts::isSpecialAttr(type)) row.caption->setTextColor("gold");
    row.value->setText(amountText(type, value));
    row.gain->setVisible(gain.has_value());
    // The gain goes through the same formatting as the value, so a percent attribute shows a
    // percent gain.
    if (gain) row.gain->setText(amountText(type, *gain));
}

// The skill's figure goes into its text in picture digits, with an arrow while it can still rise.
std::string TalentSkillPage::effectLine(const PetSkillVo& skill, bool atCap) {
    const std::string& text = skill.getDes4();
    // With no figure or no placeholder the text is returned just as it stands.
    if (skill.getDes4Value() == 0 || text.find("{0}") == std::string::npos) return text;
    std::string figure;
    if (!atCap) {
        figure = "(<img src='img_up02.png'/>";
        for (const char digit : numberText(skill.getDes4Value())) {
            if (digit >= '0' && digit <= '9') figure += fmt::format("<img src='img_textAttributeNum_{}.png'/>", digit);
        }
        figure += "<img src='img_textAttributeNum_11.png'/>)";
    }
    std::string line = text;
    // Each search resumes behind the figure just put in, so inserted markup is not scanned again
    // and the loop ends; 3 is the length of the placeholder.
    for (auto at = line.find("{0}"); at != std::string::npos; at = line.find("{0}", at + figure.size()))
        line.replace(at, 3, figure);
    return line;
}
