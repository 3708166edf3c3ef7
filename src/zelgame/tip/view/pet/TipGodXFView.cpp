/*
 * Fills the tip of one god xinfa from a skill and a pet, and sends the request to raise its level.
 * Opening it stores both objects and redraws the header, the multiplier, the attribute rows and
 * the bottom in one pass. The bottom's state is worked out there and kept in _state, which the
 * buttons read later, so a click acts on what the last redraw found. The level-up event plays an
 * effect here; the figures change when active is called again.
 */
#include "zelgame/tip/view/pet/TipGodXFView.h"

#include <cmath>

#include <fmt/format.h>

#include "core/net/Net.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "protocol/PetProtocol.h"
#include "texts/common.h"
#include "texts/pettips.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/PetSkillView.h"
#include "zelgame/pet/view/PetViews.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/view/pet/TipXFView.h"

namespace {

// Shares the switch in showBottom and the bottom widget's states with the GodXinfaLevelUpState
// values, so it must differ from those used there.
constexpr int VIEW_ONLY = 4;
constexpr const char* BONUS_YELLOW = "#fff600";

// Rounds down, not to the nearest: 12.9 becomes 12.
std::string rounded(double value) {
    return std::to_string(static_cast<std::int64_t>(std::floor(value)));
}

}  // namespace

void TipGodXFView::onCreate() {
    _ui.panel.labDescription->setText(lang(text::GodXinfaDescription));
}

void TipGodXFView::bindAllEvents() {
    bindEvent(_ui.panel.bottom.btnActive, &TipGodXFView::onActiveClicked);
    bindEvent(_ui.panel.bottom.btnLvup, &TipGodXFView::onLvupClicked);
    bindEvent(_ui.panel.bottom.imgMaterial, &TipGodXFView::onCostMaterialClicked);
}

void TipGodXFView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetXFLevelUp>([this] { TipXFView::playLevelUp(_ui.panel.header.iconBox); });
    addGlobalEventHandler<Event::Reconnect, Event::EnterGameEnd>([this] { close(); });
}

// Both pointers must be set, since the redraw dereferences them.
void TipGodXFView::active(const Shared<PetSkillVo>& skill, const Shared<PetInfoVo>& pet, bool viewOnly) {
    _skill = skill;
    _pet = pet;
    _viewOnly = viewOnly;
    refreshView();
}

void TipGodXFView::refreshView() {
    const auto& panel = _ui.panel;
    const PetSkillVo& skill = *_skill;
    panel.header.iconBox.imgIcon->setPictureName(skill.getXFIcon());
    CommonUI::addEffectOnXF(panel.header.iconBox, skill.getColor());
    panel.header.labName->setText(skill.getName());
    panel.header.labLevel->setText(lang(text::LvN, skill.getLevel()));

    const GodXinfaGains gains = skill.getGodAddAttrList(*_pet);
    panel.header.labFight->setText(rounded(gains.fight));
    panel.header.labNextFight->setText(gains.nextGain > 0 ? lang(text::NextLevelGain, rounded(gains.nextGain)) : "");

    panel.multiplier.labMulti->setText(lang(text::XinfaMultiplier, numberText(skill.getGodAttrPer())));
    // Asks for the multiplier one level up, level 10 for a skill at 9; a result of 0 or less
    // leaves the label empty.
    const double next = skill.getGodAttrPer(skill.getLevel() + 1);
    panel.multiplier.labMultiNext->setText(next > 0 ? lang(text::NextLevelGain, numberText(next) + "%") : "");
    showAttributes(gains);
    showBottom();
}

void TipGodXFView::showAttributes(const GodXinfaGains& gains) {
    const auto& list = _ui.panel.listAttrs;
    // Rows are appended below, so a second redraw would double the list without this.
    list->clearItems();
    for (const auto& entry : gains.entries) {
        const auto row = list->addItem<layout::GodPetSkillTips::Panel::AttrRow>();
        row.labAttr->setText(fmt::format("<font color='{}'>{}</font>", BONUS_YELLOW,
                                         lang(text::AttributeBonus, entry.str, rounded(entry.value))));
        // The addition is optional: when absent the label is cleared, while one that is present
        // but 0 is still written.
        row.labAdd->setText(entry.add ? lang(text::NextLevelGain, rounded(*entry.add)) : "");
    }
    if (gains.entries.empty()) {
        const auto row = list->addItem<layout::GodPetSkillTips::Panel::AttrRow>();
        row.labAttr->setText(lang(text::NoBonusYet));
        row.labAdd->setText("");
    }
    list->jumpToTop();
}

void TipGodXFView::showBottom() {
    const auto& bottom = _ui.panel.bottom;
    // Viewing asks for no cost and resets _state, so nothing from an earlier opening is left for
    // the click handlers.
    _state = _viewOnly ? GodXinfaLevelUpState{} : _skill->getGodXFLvupStateForTips(*_pet);
    const int state = _viewOnly ? VIEW_ONLY : _state.state;
    bottom->setState(state);
    switch (state) {
        case GodXinfaLevelUpState::NeedsReincarnation:
            bottom.labTurn->setText(fmt::format("美人转生到{}转可继续升级", _state.turn));
            break;
        case GodXinfaLevelUpState::Payable:
            bottom.labNimbus->setText(_state.str1);
            bottom.labMaterial->setText(_state.str2);
            bottom.imgMaterial->setPictureName(_state.icon);
            bottom.imgMaterialCost->setPictureName(_state.icon);
            // The red mark means that the last redraw found nothing lacking for the level-up.
            bottom.btnLvup.red->setVisible(_state.tag == GodXinfaLevelUpState::Nothing);
            break;
        case GodXinfaLevelUpState::NeedsGodStep:
        case VIEW_ONLY:
            bottom.labNotice->setText(lang(text::GodXinfaNeedsGodStep));
            // Both cases show the same notice, but the way to the god pet window is offered just
            // when the god step is what is lacking.
            bottom.btnActive->setVisible(state == GodXinfaLevelUpState::NeedsGodStep);
            break;
        default: break;
    }
}

// A lack found by the last redraw ends in a message; otherwise the request goes out with the level
// held now, not the one wanted.
void TipGodXFView::onLvupClicked() {
    if (_state.tag == GodXinfaLevelUpState::Nimbus) {
        return TipController::get().showMsgOnNode(lang(text::GodXinfaLacks, "心法经验"));
    }
    if (_state.tag == GodXinfaLevelUpState::Material) {
        return TipController::get().showMsgOnNode(lang(text::GodXinfaLacks, _state.needItemName + "材料"));
    }
    // The slot depends on which xinfa set the skill window shows, so without that window nothing
    // is sent.
    const auto tab = game().ui().findView("PetSkillView");
    if (!tab) return;
    const bool isRebirthSet = tab.as<PetSkillView>()->getXFType() == PetConst::RebirthXF;
    const int slot = PetConst::GodXFPos + (isRebirthSet ? PetConst::RebirthXFLimitIndex : 0);
    sendNetMsg(CS_PET_SKILL_LV_UP{_pet->getId(), _skill->getId(), _skill->getLevel(), slot});
}

void TipGodXFView::onActiveClicked() {
    GodPetController::get().openGodPetDevByPetId(_pet->getId());
    close();
}

void TipGodXFView::onCostMaterialClicked() {
    TipController::get().showItemTips(PropsController::createPropsVo({.itemTid = _state.needItemTid}));
}

void TipGodXFView::deactive() {
    // The callback is taken out before it runs, so it fires once per registration and may itself
    // register a new one.
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}
