/*
 * Fills the two windows of a pet kind from the configuration tables. The shared template turns a
 * card or chip id into a card id, remembers the view to return to, and hands the card to
 * refreshPetView, which each window overrides. Both build a PetShowKind from the card and leave
 * the left side and the basic figures to PetShowParts. They differ in the skills: the normal
 * window fills one fixed row, the senior one builds a list of headings, texts and attribute pairs.
 */
#include "zelgame/tip/view/pet/TipPetShowViews.h"

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/SkillDes.h"
#include "schema/item_data.h"
#include "schema/pet_cfg.h"
#include "schema/player_combi_data.h"
#include "schema/skill.h"
#include "texts/itemtips.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/props/model/constData/PropsDefine.h"
#include "zelgame/tip/model/PetShowRules.h"
#include "zelgame/tip/view/pet/PetShowParts.h"

namespace {

constexpr const char* MANUAL_VIEW = "PetManualView";
constexpr float SENIOR_HELP_SHIFT = 350;
constexpr int NORMAL_SLOTS = 2;
constexpr int EXTRA_DES = 4;

// The chip's first effect parameter is the key of its recipe, and the needed number is that of the
// recipe's first material. A missing recipe or one without materials gives 0.
std::string collectLine(const ItemDataRow& chip) {
    const auto recipe = conf(table::player_combi_data).find(chip.effect_param.at(0));
    const std::int64_t needed = recipe && !recipe->materials.empty() ? recipe->materials.front().num : 0;
    return lang(text::ComposedFrom, needed, PropsDefine::RichFontColor(chip.defaultcolor) + chip.name + "</font>");
}

/// The own skill's first-level extra description, without its placeholder.
std::string ownSkillText(const PetShowKind& kind) {
    return kind.ownSkill ? PetShowRules::withoutPlaceholder(Common::getSkillDes(kind.ownSkill->id, 1, EXTRA_DES)) : "";
}

}  // namespace

template <class Layout>
void PetShowWindow<Layout>::bindAllEvents() {
    this->bindEvent(this->_ui.btn_close, &PetShowWindow::onCloseClick);
}

template <class Layout>
void PetShowWindow<Layout>::active(int tid, const std::optional<std::string>& returnView, std::optional<bool> isChip) {
    const auto& left = this->_ui.left;
    int card = tid;
    left.labCollect->setVisible(isChip.value_or(false));
    if (isChip.value_or(false)) {
        const ItemDataRow& chip = *confById(table::item_data, tid);
        left.labCollect->setText(collectLine(chip));
        // For a chip, the same parameter that names the recipe is taken as the id of the card, and
        // from here on the chip's own id is not used.
        card = chip.effect_param.at(0);
    }
    _cardTid = card;
    _returnView = returnView;
    refreshPetView(card);
}

template <class Layout>
void PetShowWindow<Layout>::onCloseClick() {
    // An absent return view is unequal to the name, so the window then just closes.
    if (_returnView == MANUAL_VIEW) {
        PetController::get().openManualView(confById(table::item_data, _cardTid)->effect_param.at(0));
    }
    this->close();
}

template <class Layout>
void PetShowWindow<Layout>::deactive() {
    // The figure is held weakly and may be gone already, so it is removed if it still exists.
    if (const Ptr<zel::Widget> shown = _figure) shown->removeSelf();
    _figure = {};
}

// The template's bodies live in this source file, so a window with another layout needs its own
// instantiation here.
template class PetShowWindow<layout::ShowTipsPet>;
template class PetShowWindow<layout::ShowTipsPetSp>;

void TipNormalPetShowView::bindAllEvents() {
    PetShowWindow::bindAllEvents();
    bindEvent(_ui.scroll.base.fightBlock.btnHelp, &TipNormalPetShowView::onTipsClick);
}

void TipNormalPetShowView::onTipsClick() {
    PetShowParts::showHelp(_ui.scroll.base.fightBlock.btnHelp);
}

void TipNormalPetShowView::refreshPetView(int cardTid) {
    const PetShowKind kind = PetShowKind::ofCard(cardTid);
    PetShowParts::showLeft(_ui.left, _figure, kind);
    const auto& base = _ui.scroll.base;
    PetShowParts::showBase(base, kind, true);
    // Qualities and steps count from 1, background states from 0: quality 4 with step 2 gives 3
    // and 1.
    PetShowParts::setBackgrounds(base, kind.quality() - 1, kind.step() - 1);
    _ui.scroll->jumpToTop();
    addOwnSkill(kind);
}

void TipNormalPetShowView::addOwnSkill(const PetShowKind& kind) {
    _ui.scroll.ownSkill->setVisible(static_cast<bool>(kind.ownSkill));
    if (!kind.ownSkill) return;
    const SkillRow& skill = *kind.ownSkill;
    const int step = kind.step();
    const auto& row = _ui.scroll.ownSkill;
    row->setVisible(true);
    // Step 1 gives state 0, and a step of 0 or one above the highest is held to the nearest end.
    row.imgBg->setState(std::clamp(step - 1, 0, Quality::MaxTypeNumber - 1));
    row.imgFrame->setState(std::clamp(step - 1, 0, Quality::MaxTypeNumber - 1));
    PetController::showPetSkillInNode(row.icon, skill.id, 1, true);
    UIUtil::setStarImgByStep(row.barStars, step);

    const std::string description = ownSkillText(kind);
    // The clamp keeps the colour lookup inside entries 0 to 6. The fixed text of the step stands
    // in when the skill has no description.
    row.labText->setText("<font color='" + std::string(Quality::PropNameColor.at(std::clamp(step, 0, 6))) + "'>" +
                         skill.name + ":</font>" +
                         (description.empty() ? PetShowParts::fixedSkillText(step) : description));
    const auto gains = PetShowRules::skillGainList(skill.id);
    for (int i = 0; i < NORMAL_SLOTS; ++i) {
        const auto& slot = row.slot.at(i);
        // Gains beyond the two slots are not shown, and with one gain the second slot is hidden.
        slot->setVisible(i < static_cast<int>(gains.size()));
        if (i < static_cast<int>(gains.size())) PetShowParts::showAttr(slot.labName, slot.labValue, gains.at(i), false);
    }
}

void TipSeniorPetShowView::bindAllEvents() {
    PetShowWindow::bindAllEvents();
    bindEvent(_ui.scroll.base.fightBlock.btnHelp, &TipSeniorPetShowView::onTipsClick);
}

void TipSeniorPetShowView::onTipsClick() {
    PetShowParts::showHelp(_ui.scroll.base.fightBlock.btnHelp, SENIOR_HELP_SHIFT);
}

void TipSeniorPetShowView::refreshPetView(int cardTid) {
    const PetShowKind kind = PetShowKind::ofCard(cardTid);
    PetShowParts::showLeft(_ui.left, _figure, kind);
    const auto& base = _ui.scroll.base;
    PetShowParts::showBase(base, kind, false);
    // Quality 3 maps to state 0 and quality 5 to 2; both backgrounds follow the quality here, not
    // the step.
    const int state = kind.quality() - 3;
    PetShowParts::setBackgrounds(base, state, state);
    _ui.scroll->jumpToTop();
    addSkillList(kind);
}

void TipSeniorPetShowView::addSkillList(const PetShowKind& kind) {
    _ui.listSkill->clearItems();
    const int step = kind.step();
    addHeading("专属技能");
    if (kind.ownSkill) {
        const auto header = _ui.listSkill->addItem<layout::ShowTipsPetSp::Header>();
        header.imgIcon->setPictureName("icons/skills/" + kind.ownSkill->icon + ".png");
        header.imgFrame->setState(std::clamp(step - 1, 0, Quality::MaxTypeNumber - 1));
        header.labName->setText(kind.ownSkill->name);
        UIUtil::setNameColorByStep(header.labName, std::clamp(step, 0, Quality::MaxTypeNumber));
        UIUtil::setStarImgByStep(header.barStars, step);
        // Unlike in the normal window, the fixed text is listed in any case and the description
        // follows as an entry of its own after the attributes.
        addEntry(PetShowParts::fixedSkillText(step));
        addAttrRows(PetShowRules::sortedByOrder(PetShowRules::skillGainList(kind.ownSkill->id)));
        if (const std::string description = ownSkillText(kind); !description.empty()) addEntry(description);
    }
    addHeading("命格属性");
    addAttrRows(PetShowRules::sortedByOrder(PetShowRules::fateList(*kind.pet)));
}

void TipSeniorPetShowView::addHeading(const std::string& text) {
    _ui.listSkill->addItem<layout::ShowTipsPetSp::Heading>().labHeading->setText(text);
}

void TipSeniorPetShowView::addEntry(const std::string& text) {
    _ui.listSkill->addItem<layout::ShowTipsPetSp::Entry>().labText->setText(text);
}

void TipSeniorPetShowView::addAttrRows(const std::vector<AttrEntry>& list) {
    // Takes two attributes a row: five make rows at 0, 2 and 4, the last with its second half
    // hidden.
    for (std::size_t i = 0; i < list.size(); i += 2) {
        const auto row = _ui.listSkill->addItem<layout::ShowTipsPetSp::AttrRow>();
        for (std::size_t half = 0; half < row.half.size(); ++half) {
            const auto& cell = row.half.at(half);
            cell->setVisible(i + half < list.size());
            if (i + half < list.size()) PetShowParts::showAttr(cell.labName, cell.labValue, list.at(i + half), true);
        }
    }
}
