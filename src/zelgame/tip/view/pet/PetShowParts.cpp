/*
 * Gathers what is known of a pet kind and writes it into the blocks that several show windows have
 * in common. PetShowKind is built from a card or from a pet and holds the rows of the tables; the
 * functions below take it and fill the left page and the base blocks. Two measures of rank run
 * side by side: step is the card's colour and quality is the pet's own. The figure belongs to the
 * caller, who keeps a weak pointer to it between calls.
 */
#include "zelgame/tip/view/pet/PetShowParts.h"

#include <algorithm>
#include <vector>

#include "core/ui/UIUtil.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "core/utils/SkillDes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/pet_tables.h"
#include "schema/skill.h"
#include "texts/common.h"
#include "texts/pettips.h"
#include "zelgame/common/UIModels.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/PetShowRules.h"

namespace {

constexpr engine::Vec2 FIGURE_OFFSET{0, -50};
// The growth of an attribute is scaled by these, where attack counts as 1.
constexpr double DEFENCE_GROWTH = 0.5;
constexpr double LIFE_GROWTH = 20;
constexpr int GREEN_STEP = 1;

// Name colours take steps from 0 up to and including MaxTypeNumber, one more than the picture
// states below, which end at MaxTypeNumber - 1.
int clampStep(int step) {
    return std::clamp(step, 0, Quality::MaxTypeNumber);
}

std::string colored(const std::string& text, int step) {
    return QualityLooks::inNameColor(text, step);
}

}  // namespace

PetShowKind PetShowKind::ofCard(int cardTid) {
    const auto card = ConfigManager::getItemData(cardTid);
    PetShowKind kind = ofPet(card->effect_param.at(0));
    // ofPet has put in the card named by the pet's own row. The card asked for replaces it, so
    // that step() gives the colour of this very card even if the pet's row names another.
    kind.card = card;
    return kind;
}

PetShowKind PetShowKind::ofPet(int petTid) {
    PetShowKind kind;
    kind.pet = confById(table::pet_cfg, petTid);
    kind.card = ConfigManager::getItemData(kind.pet->item_id);
    kind.talent = ConfigManager::getSkill(kind.pet->pic_gift);
    if (!kind.pet->self_skill.empty()) kind.ownSkill = ConfigManager::getSkill(kind.pet->self_skill.front());
    return kind;
}

int PetShowKind::step() const {
    // A pet whose card is not found falls back to its own colour.
    return card ? card->defaultcolor : pet->color;
}

int PetShowKind::quality() const {
    return pet->color;
}

std::int64_t PetShowKind::baseFight() const {
    return pet->combat.empty() ? 0 : pet->combat.front();
}

std::int64_t PetShowKind::fight() const {
    // A pet of base power 1000 with a talent worth 200 gives 1200; a missing talent, like an empty
    // combat list, counts as 0.
    return baseFight() + (talent ? talent->combat : 0);
}

namespace PetShowParts {

namespace {

/// The rooms of the page over the lines at its foot, beside the upright name and its stars or under them, in the model
/// area's own space, less the stage's margin.
std::vector<engine::Rect> figureRooms(const layout::PetShowLeft& left) {
    using UIModels::STAGE_MARGIN;
    // Name, stars and origin may have just been set, and their rectangles are right only after a
    // layout pass.
    left.modelArea->getParentWidget()->updateLayout();
    const engine::Rect area = left.modelArea->getDerivedRect();
    const engine::Rect page = left.modelArea->getParentWidget()->getDerivedRect();
    const engine::Rect name = left.labName->getDerivedRect().united(left.barStars->getDerivedRect());
    const float overFoot = left.labOrigin->getParentWidget()->getDerivedRect().top() + STAGE_MARGIN;
    const float besideName = name.right() + STAGE_MARGIN;
    // The y axis points up, so a height is an upper edge less a lower one. Say the margin is 10,
    // the page spans 400 by 600 from 0, the name ends at x 60 and the foot's top is at 80: this
    // room starts at 70, 90 and measures 320 by 500.
    const engine::Rect beside{besideName, overFoot, page.right() - STAGE_MARGIN - besideName,
                              page.top() - STAGE_MARGIN - overFoot};
    // With the same numbers and the name's lower edge at 300, the room under it starts at 10, 90
    // and measures 380 by 200.
    const engine::Rect under{page.x + STAGE_MARGIN, overFoot, page.width - 2 * STAGE_MARGIN,
                             name.y - STAGE_MARGIN - overFoot};
    const engine::Vec2 areaOrigin = area.origin();
    // Only the origin moves to the model area; the sizes stay as measured.
    return {{beside.x - areaOrigin.x, beside.y - areaOrigin.y, beside.width, beside.height},
            {under.x - areaOrigin.x, under.y - areaOrigin.y, under.width, under.height}};
}

}  // namespace

void replaceFigure(Ptr<zel::Widget> area, Weak<zel::Widget>& figure, int effectId) {
    if (const Ptr<zel::Widget> shown = figure) shown->removeSelf();
    figure = UIUtil::addEffectRo(area, effectId, {.offset = FIGURE_OFFSET});
}

void showLeft(const layout::PetShowLeft& left, Weak<zel::Widget>& figure, const PetShowKind& kind) {
    const PetCfgRow& pet = *kind.pet;
    left.labName->setText(PetShowRules::verticalName(pet.name));
    UIUtil::setNameColorByStep(left.labName, clampStep(kind.quality()));
    UIUtil::setStarImgByStep(left.barStars, kind.quality());
    left.labOrigin->setText(pet.origin);
    if (pet.model.empty()) return;
    // The figure comes after the texts, because the rooms it is fitted into are measured around
    // the name, the stars and the foot.
    replaceFigure(left.modelArea, figure, pet.model.front());
    // Only a sprite widget can be fitted; anything else stays at the offset replaceFigure gave it.
    if (const auto effect = Ptr<zel::Widget>(figure).as<zel::SpriteWidget>()) {
        UIModels::fitEffectInStage(effect, figureRooms(left));
    }
}

void showBase(const layout::PetShowBase& base, const PetShowKind& kind, bool compact) {
    const PetCfgRow& pet = *kind.pet;
    const int step = kind.step();
    base.fightBlock.labFight->setText(kind.fight());

    const auto intimacy = PetModel::getBasePetIntimacyArea(pet.id);
    base.intimacyBlock.labIntimacy->setText(PetShowRules::intimacyRange(intimacy.min, intimacy.max));
    UIUtil::setNameColorByStep(base.intimacyBlock.labIntimacy, clampStep(step));

    // The aptitude follows the card's step, not the pet's quality. Without a row for it the range
    // reads 0~0, and the growth below is worked out from zeros as well.
    const auto aptitude = ConfigManager::getPetColorAptiCfg(step);
    const int aptiMin = aptitude ? aptitude->apti_min : 0;
    const int aptiMax = aptitude ? aptitude->apti_max : 0;
    base.aptitudeBlock.labAptitude->setText(std::to_string(aptiMin) + "~" + std::to_string(aptiMax));
    UIUtil::setNameColorByStep(base.aptitudeBlock.labAptitude, clampStep(aptitude ? aptitude->color : 0));
    base.xinfaBlock.labXinfa->setText(pet.pos);

    const struct {
        const char* name;
        std::int64_t value;
        double growth;
    } attributes[]{{"攻击", pet.ack, 1}, {"防御", pet.def, DEFENCE_GROWTH}, {"生命", pet.hp, LIFE_GROWTH}};
    // The layout sets the number of rows while the table above has three entries, so a fourth row
    // in the layout needs a fourth entry here or the loop would read past the end.
    for (std::size_t i = 0; i < base.attrBlock.attr.size(); ++i) {
        const auto& row = base.attrBlock.attr[i];
        row.labName->setText(PetShowRules::spacedName(attributes[i].name));
        row.labValue->setText(attributes[i].value);
        row.labGrow->setText(PetShowRules::growthText(aptiMin, aptiMax, attributes[i].growth));
    }

    const auto& talent = base.talentBlock;
    talent->setVisible(static_cast<bool>(kind.talent));
    // The talent block has to stay the last part of this function, since a pet without a talent
    // leaves here.
    if (!kind.talent) return;
    const SkillRow& skill = *kind.talent;
    talent.imgFrame->setState(std::clamp(step - 1, 0, Quality::MaxTypeNumber - 1));
    talent.labMark->setVisible(skill.is_up == 1);
    // The description is that of level 1, as the window shows a kind and not a trained pet.
    const std::string description = Common::getSkillDes(skill.id, 1);
    // The compact form has the skill's name at the head of the description, in the colour of the
    // step, and lets PetController draw the icon; the label and the plain picture would show both
    // twice.
    talent.labName->setVisible(!compact);
    talent.icon.imgIcon->setVisible(!compact);
    if (compact) {
        PetController::showPetSkillInNode(talent.icon, skill.id, 1, true);
        talent.labDes->setText(colored(skill.name + ":", step) + description);
    } else {
        talent.icon.imgIcon->setPictureName("icons/skills/" + skill.icon + ".png");
        talent.labName->setText(skill.name);
        UIUtil::setNameColorByStep(talent.labName, clampStep(step));
        talent.labDes->setText(description);
    }
}

void setBackgrounds(const layout::PetShowBase& base, int state, int talentState) {
    // Any number may be passed: -1 becomes 0, and one that is too high becomes the last state.
    const int shown = std::clamp(state, 0, Quality::MaxTypeNumber - 1);
    for (const auto& background : {base.fightBlock.imgBg, base.intimacyBlock.imgBg, base.aptitudeBlock.imgBg,
                                   base.xinfaBlock.imgBg, base.attrBlock.imgBg}) {
        background->setState(shown);
    }
    // The talent block has a state of its own, so a window can set it apart from the other five.
    base.talentBlock.imgBg->setState(std::clamp(talentState, 0, Quality::MaxTypeNumber - 1));
}

void showHelp(Ptr<zel::Widget> button, float shiftLeft) {
    TipController::get().showHelp(lang(text::PetShowAttributeHelp),
                                  button->getDerivedPosition() - engine::Vec2{shiftLeft, 0}, "属性说明");
}

std::string fixedSkillText(int step) {
    return lang(step == GREEN_STEP ? text::BonusForPlayer : text::BonusForPlayerAndPet);
}

void showAttr(Ptr<zel::Label> name, Ptr<zel::Label> value, const AttrEntry& attr, bool percentForm) {
    name->setText(PetShowRules::spacedName(AttributeConsts::getAttrDes(attr.type)));
    value->setText(PetShowRules::valueText(attr, percentForm));
    const auto display = AttributeConsts::Attr(attr.type);
    // Only a colour of exactly seven characters goes to the parser. An empty or shorter one, or an
    // attribute without display data, gets the normal text colour for both labels.
    if (!display || display->fateColor.size() != std::string_view("#rrggbb").size()) {
        name->setTextColor("text");
        value->setTextColor("text");
        return;
    }
    const auto color = Color::parseStr(display->fateColor);
    name->setTextColor(color);
    value->setTextColor(color);
}

}  // namespace PetShowParts
