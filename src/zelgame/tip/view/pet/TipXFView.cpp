/*
 * Shows a xinfa skill with its effects and up to two buttons whose texts and actions the caller
 * passes in. An opening first draws the defaults, then the buttons, then the state of a pet whose
 * level cap is reached; the later steps overwrite the info line and the visibility set by the
 * earlier ones, so their order matters. The same opening call refills a tip that is showing. The
 * auto-buy choice is passed on to PetController and ends with the tip, and the skill box guide can
 * point at the second button and trigger its action.
 */
#include "zelgame/tip/view/pet/TipXFView.h"

#include "core/Audio.h"
#include "core/managers/SystemParam.h"
#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "params/pettips.h"
#include "platform/ui/Checkbox.h"
#include "texts/common.h"
#include "texts/pettips.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/CommonUI.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModelEvents.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/tip/TipController.h"
#include "zelgame/tip/model/XinfaTipRules.h"
#include "zelgame/tip/view/TipPlacement.h"

namespace {

constexpr int LEVEL_UP_EFFECT = 33008;
constexpr engine::Vec2 LEVEL_UP_EFFECT_OFFSET{8, 8};
constexpr const char* LEVEL_UP_SOUND = "xf_tfsj";
constexpr int GUIDE_STEP_SELECTED = 5;
constexpr int GUIDE_STEP_ON_BUTTON = 6;

bool skillBoxGuideIsAt(int step) {
    return GuideController::get().checkGuideById(GuideDefine::GUIDE_ID::PET_SKILL_BOX, step);
}

int frameState(int color) {
    return std::clamp(color - 1, 0, Quality::MaxTypeNumber - 1);
}

}  // namespace

void TipXFView::bindAllEvents() {
    bindEvent(_ui.panel.bottom.buttons.btn1, &TipXFView::onBtn1Clicked);
    bindEvent(_ui.panel.bottom.buttons.btn2, &TipXFView::onBtn2Clicked);
    bindEvent(_ui.panel.bottom.chkAutoBuy, &TipXFView::onAutoBuy);
    bindEvent(_ui.panel.header.btnHelp, &TipXFView::onHelp);
}

void TipXFView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::PetXFLevelUp>(&TipXFView::onLevelUp);
    addGlobalEventHandler<Event::GuideNextStep>(&TipXFView::onGuideNextStep);
    addGlobalEventHandler<Event::Reconnect, Event::EnterGameEnd>([this] { close(); });
}

void TipXFView::active(int skillId, int level, const std::string& btn1Text, Callback<> btn1Action,
                       const std::string& btn2Text, Callback<> btn2Action, const PetSkillTipOptions& options) {
    // The tip works on its own skill object made from id and level, so a new level shows after a
    // refill.
    _skill = std::make_shared<PetSkillVo>(skillId, level);
    _options = options;
    const bool canReincarnate = FuncOpenController::get().isFuncOpen(FuncId::Pet_Reincarnation);
    // Without the reincarnation function the pet is dropped, and a tip without a pet has no cap to
    // reach.
    _pet = canReincarnate ? options.vo : nullptr;
    _withButtons = !btn1Text.empty();
    _btn1Action = std::move(btn1Action);
    _btn2Action = std::move(btn2Action);

    refreshView();
    if (_withButtons) refreshBtns(btn1Text, btn2Text);
    // Comes after the caller's action is stored and the buttons are drawn, since at the cap it can
    // replace both.
    refreshReincarnationState();
    place();

    // A refill of the open tip keeps the player's choice.
    if (!_isOpenForRefill) _autoBuy = false;
    _isOpenForRefill = true;
    _ui.panel.bottom.chkAutoBuy->setSelected(_autoBuy);
    PetController::get().setAutoBuyXFexp(_autoBuy);
    checkGuide();
}

void TipXFView::refreshView() {
    showHeader();
    showEffects();
    const auto& bottom = _ui.panel.bottom;
    bottom.buttons->setVisible(_withButtons);
    bottom.chkAutoBuy->setVisible(false);
    bottom.labInfo->setText(lang(text::XinfaDecomposeGain, _skill->getDecomposeExp()));
}

void TipXFView::showHeader() {
    const auto& header = _ui.panel.header;
    const PetSkillVo& skill = *_skill;
    const int color = skill.getColor();
    header.iconBox.imgIcon->setPictureName(skill.getXFIcon());
    CommonUI::addEffectOnXF(header.iconBox, color);
    header.labName->setText(skill.getName());
    UIUtil::setNameColorByStep(header.labName, std::clamp(color, 0, Quality::MaxTypeNumber));
    header.imgFrame->setState(frameState(color));
    header.imgBg->setState(frameState(color));
    std::string level = lang(text::LvN, skill.getLevel());
    if (isAtCap()) level += "(" + lang(text::XinfaAtCapMark) + ")";
    header.labLevel->setText(level);
    header.labFight->setText(skill.getFight());
    // The gain is the difference of the two levels: a fight of 120 now and 150 next shows 30.
    header.labNextFight->setText(
        skill.isMaxLevel() ? "" : lang(text::NextLevelGain, skill.getNextFight() - skill.getFight()));
}

void TipXFView::showEffects() {
    const PetSkillVo& skill = *_skill;
    const auto& list = _ui.panel.listEffects;
    list->clearItems();
    const std::string color(Quality::PropNameColor.at(std::clamp(skill.getColor(), 0, Quality::MaxTypeNumber)));
    // One row for each colour step: colour 3 gives three rows, colour 0 none.
    for (int step = 1; step <= skill.getColor(); ++step) {
        const auto row = list->addItem<layout::PetMindSkillTips::Panel::EffectRow>();
        row.labDes->setText("<font color='" + color + "'>" + skill.getDes() + "</font>");
        row.labNext->setText(skill.isMaxLevel() ? "" : lang(text::NextLevelGain, skill.getXFNextLvDes()));
        row.labNext->setVisible(!skill.isMaxLevel());
    }
}

bool TipXFView::isAtCap() const {
    // With a cap of 40, level 39 is below it and 40 is at it.
    return _pet && _skill->getLevel() >= _pet->getMaxXfLevel();
}

void TipXFView::refreshBtns(const std::string& btn1Text, const std::string& btn2Text) {
    const auto& bottom = _ui.panel.bottom;
    const auto& buttons = bottom.buttons;
    buttons.btn1->setText(btn1Text);
    buttons.btn2->setText(btn2Text);
    buttons.btn1->setVisible(true);
    buttons.btn2->setVisible(true);
    buttons.btn1.red1->setVisible(_options.btn1Red);
    buttons.btn2.red2->setVisible(_options.btn2Red);
    // Cost, auto-buy and cap concern the level-up; for other operations the default line stays.
    if (!_options.isLvUpOp) return;

    bottom.chkAutoBuy->setVisible(_skill->getLevel() >= ConfigManager::getSystemParam(param::XinfaAutoBuyLevel));
    // At the cap there is nothing to buy, so the level-up button and auto-buy go;
    // refreshReincarnationState may bring the button back with another purpose.
    if (isAtCap()) {
        bottom.labInfo->setText(lang(text::XinfaAtCap));
        bottom.chkAutoBuy->setVisible(false);
        buttons.btn2->setVisible(false);
        return;
    }
    bottom.labInfo->setText(XinfaTipRules::costLine(_skill->getNeedNimbus(), MainPlayData::get().nimbus));
}

void TipXFView::refreshReincarnationState() {
    // A skill at its highest level is left out, since a higher cap would not let it rise.
    if (!_pet || !isAtCap() || _skill->isMaxLevel()) return;
    const auto& bottom = _ui.panel.bottom;
    bottom.buttons->setVisible(true);
    bottom.buttons.btn1->setVisible(true);
    bottom.buttons.btn2->setVisible(true);
    bottom.chkAutoBuy->setVisible(false);
    const auto raise = XinfaTipRules::nextCapRaise(*_pet);
    bottom.labInfo->setText(raise ? lang(text::XinfaCapAfterReincarnation, raise->count, raise->cap)
                                  : lang(text::XinfaAtCap));
    // With no further raise of the cap to offer, the second button has nowhere to lead.
    if (!raise) {
        bottom.buttons.btn2->setVisible(false);
        return;
    }
    bottom.buttons.btn2->setText("前往转生");
    // Takes the place of the caller's action until the next call of active stores one again.
    _btn2Action = {whileOpen(), [this] {
                       PetController::get().openPetReincarnationView();
                       close();
                   }};
}

void TipXFView::place() {
    if (!_options.pos) {
        // Undoes the place a former opening may have set.
        _ui.panel->resetAlignment();
        return;
    }
    const TipAnchor& pos = *_options.pos;
    const engine::Size size = _ui.panel->getSize();
    // The anchor is a share of the panel's size: x 400 with a width of 200 and an anchor of 0.5
    // asks for x 300.
    placeOnScreen(*_ui.panel, {pos.x - size.width * pos.anchX, pos.y - size.height * pos.anchY});
}

void TipXFView::onBtn1Clicked() {
    if (_btn1Action) _btn1Action();
    close();
}

void TipXFView::onBtn2Clicked() {
    if (_btn2Action) _btn2Action();
    // The level-up stays, so that it can be pressed again; the tab refills the tip after each level.
    if (!_options.isLvUpOp || isAtCap()) close();
}

void TipXFView::onAutoBuy() {
    _autoBuy = _ui.panel.bottom.chkAutoBuy->isSelected();
    PetController::get().setAutoBuyXFexp(_autoBuy);
}

void TipXFView::onHelp() {
    TipController::get().showHelp(lang(text::XinfaHelp), _ui.panel.header.btnHelp->getDerivedPosition(),
                                  lang(text::XinfaHelpTitle));
}

void TipXFView::onLevelUp() {
    playLevelUp(_ui.panel.header.iconBox);
}

// Takes the icon as a parameter because the god xinfa tip plays the same effect and sound on its
// own.
void TipXFView::playLevelUp(Ptr<zel::Widget> icon) {
    UIUtil::addEffectRo(icon, LEVEL_UP_EFFECT, {.offset = LEVEL_UP_EFFECT_OFFSET, .once = true, .remove = true});
    game().audio().playEffect(LEVEL_UP_SOUND);
}

void TipXFView::checkGuide() {
    // Removes the arrow just if this tip set it, and before the step is tested, so it also goes
    // when the guide has moved on.
    if (std::exchange(_hasGuideArrow, false)) GuideController::get().removeGuideArrow();
    if (!skillBoxGuideIsAt(GUIDE_STEP_SELECTED)) return;
    const auto area = getRootWidget()->getOrCreateChild("guideNode");
    area->setSize(_ui.panel->getSize());
    area->setAnchorPoint(0.5F, 0.5F);
    // Copies where the panel stands, so place must have run before.
    area->setDerivedPosition(_ui.panel->getDerivedPosition());
    _hasGuideArrow = true;
    GuideController::get().doGuide(_ui.panel.bottom.buttons.btn2, GuideDefine::GUIDE_ID::PET_SKILL_BOX,
                                   GUIDE_STEP_ON_BUTTON, false, area, this);
}

void TipXFView::onGuideNextStep() {
    // At the button step the guide's advance runs the button's action, but closes the tip in any
    // case; checkGuide then takes the arrow away.
    if (skillBoxGuideIsAt(GUIDE_STEP_ON_BUTTON)) {
        if (_btn2Action) _btn2Action();
        close();
    }
    checkGuide();
}

void TipXFView::deactive() {
    // The controller's flag must not outlast the tip, and a new opening starts unticked.
    PetController::get().setAutoBuyXFexp(false);
    _autoBuy = false;
    _isOpenForRefill = false;
    _ui.panel.bottom.chkAutoBuy->setSelected(false);
    if (auto onClose = std::exchange(_onClose, {})) onClose();
}
