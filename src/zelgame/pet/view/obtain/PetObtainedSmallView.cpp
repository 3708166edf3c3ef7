/*
 * Shows an obtained companion in one of four forms and lets the player keep, merge or give it up.
 * active() resets the popup's state, then refreshView() fills what the forms share, showForm()
 * fills the chosen one and playEntrance() starts the animation. From there each stage starts the
 * next: growModel(), settleModel(), fadeInForm() and settle(), which at last makes the buttons
 * work. The awards of the give-up form come separately, through a global event. checkGuide() ties
 * the tutorial to the buttons and runs at several of these points, so it clears its earlier arrow
 * each time.
 */
#include "zelgame/pet/view/obtain/PetObtainedSmallView.h"

#include <fmt/format.h>

#include "core/Audio.h"
#include "core/ui/QualityLooks.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Color.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"
#include "platform/engine/action/Easing.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/pet.h"
#include "zelgame/fightShow/FightShowController.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/model/vo/PetSkillVo.h"
#include "zelgame/pet/view/obtain/ObtainedSkillSlot.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/props/view/PropItem.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/tip/TipController.h"

namespace {

using namespace ObtainedForms;
namespace act = engine::action;
using GuideDefine::GUIDE_ID::GET_FIRST_PET;
using GuideDefine::GUIDE_ID::PET_COMB_GUIDE;
using GuideDefine::GUIDE_ID::PET_MERGRE;

constexpr int MODEL_INTRO = 70017;
constexpr int MODEL_BURST = 70015;
constexpr int STAR_PLACES = 5;
constexpr int SCROLLING_AWARDS = 4;
constexpr double STARRY_SECONDS = 1;
constexpr double GROW_WAIT = 0.3;
constexpr double GROW_SECONDS = 0.3;
constexpr float GROWN_SCALE = 1.3F;
constexpr double GROWN_PAUSE = 0.2;
constexpr double SETTLE_SECONDS = 0.5;
constexpr double NAME_FADE_SECONDS = 0.4;
constexpr double STAR_STEP = 0.05;
constexpr double PANEL_WAIT = 0.4;
constexpr double PANEL_SECONDS = 0.4;
constexpr double DROP_WAIT = 0.8;
constexpr double DROP_SECONDS = 0.5;
constexpr float DROP_HEIGHT = 120;
// Counted from the start of fadeInForm(): the drop ends at 0.8 + 0.5 = 1.3 seconds, just when the
// buttons begin to fade in.
constexpr double TEXTS_WAIT = 1.3;
constexpr double TEXTS_SECONDS = 0.2;

// Turns pointers to different widget classes into one type, since a braced list in a range-based
// loop needs all its elements alike.
Ptr<zel::Widget> widgetOf(Ptr<zel::Widget> widget) {
    return widget;
}

/// Hidden, and faint so that it can fade in.
void makeFaint(Ptr<zel::Widget> widget) {
    // A fade left over from an earlier showing would otherwise go on raising the opacity set here.
    widget->stopAllActions();
    widget->setOpacity(0);
}

int keptQuality(int quality) {
    return std::clamp(quality, 1, Quality::MaxTypeNumber);
}

}  // namespace

void PetObtainedSmallView::bindAllEvents() {
    const auto& buttons = _ui.stage.wtButtons;
    bindEvent(buttons.btnGet, &PetObtainedSmallView::onBtnGet);
    // The kind is read from _buttons at the moment of the tap, so setButtons() can change what a
    // button does without binding it again.
    bindEvent(buttons.btnAdvise, [this] { onBtnTwo(_buttons.advise); });
    bindEvent(buttons.btnNoAdvise, [this] { onBtnTwo(_buttons.noAdvise); });
}

void PetObtainedSmallView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&PetObtainedSmallView::onPreviewGiveUpPetAwards);
}

void PetObtainedSmallView::active(const ObtainedPetRecord& record) {
    game().audio().playEffect("ui_hdvm");
    _buttons = {};
    // The record has to be stored before the form is chosen and the pet is tested below, as those
    // steps read it.
    _data = record;
    _hasPreview = false;
    _isSettled = false;
    _form = formOf(_data);
    refreshView();
    showForm();
    playEntrance();
    if (isTutorialPet()) checkGuide();
    // deactive() tests the same condition on the same record to end the guide step, so the two
    // conditions must stay alike.
    if (isGuidePet() && _data.isNew) {
        SceneController::get().playerRockerStand();
        OnHookController::get().stopOnHook();
        GuideController::get().setGuideState(true);
    }
}

void PetObtainedSmallView::deactive() {
    // The arrow and the figure are held weakly and may be gone already, so both are looked up
    // before they are removed.
    GuideController::get().removeGuideArrowOf(Ptr<zel::Widget>(_guideArrow));
    if (isGuidePet() && _data.isNew) GuideController::get().onGuideOneStepEnd();
    if (const auto model = Ptr<zel::Widget>(_model)) model->removeFromParent();
    _model = {};
    fireGlobalEvent(Event::CloseGetPetView{_data.tid});
}

bool PetObtainedSmallView::isTutorialPet() const {
    return _data.tid == GuideDefine::NewPetId;
}

bool PetObtainedSmallView::isGuidePet() const {
    return _data.tid == GuideDefine::GuidePetLatenId;
}

void PetObtainedSmallView::refreshView() {
    const auto& stage = _ui.stage;
    stage.imgGetNew->setVisible(_data.isNew);
    stage.imgGetPet->setVisible(!_data.isNew);
    stage.wtName.imgNewTag->setVisible(_data.isNew);
    const int quality = keptQuality(_data.quality);
    stage.wtName.labName->setText(_data.verticalName);
    UIUtil::setNameColorByStep(stage.wtName.labName, quality);
    // The tag sits at the name's top end and the stars at its bottom end, however long the name is.
    const float half = stage.wtName.labName->getTextSize().height / 2;
    // Half the text plus half the tag: a name 120 high with a tag 30 high puts the tag 75 above
    // the name's position. The text must be set before this, as its size is measured from it; the
    // stars mirror the sum downwards.
    stage.wtName.imgNewTag->setPosition(stage.wtName.labName->getPosition() +
                                        engine::Vec2{0, half + stage.wtName.imgNewTag->getHeight() / 2});
    stage.wtName.wtStars->setPosition(stage.wtName.labName->getPosition() -
                                      engine::Vec2{0, half + stage.wtName.wtStars->getHeight() / 2});
    const std::string star = ObtainedSkillSlot::starPictureOf(quality);
    for (int place = 0; place < STAR_PLACES; ++place) {
        const auto& picture = stage.wtName.wtStars.star.at(place);
        picture->setPictureName(star);
        // Quality 3 shows places 0, 1 and 2; a quality above the five places simply shows them
        // all.
        picture->setVisible(place < quality);
    }
    if (const auto model = Ptr<zel::Widget>(_model)) model->removeFromParent();
    _model = _data.modelId > 0 ? UIUtil::addEffectRo(stage.wtModel, _data.modelId,
                                                     {.offset = engine::Vec2{0, PetConst::PetObtainedModelOffsetY}})
                               : nullptr;
    // The intro effect plays on the same parent, so the figure stays hidden until growModel()
    // brings it out.
    if (const auto model = Ptr<zel::Widget>(_model)) model->setVisible(false);
    // The window is kept between popups: a give-up advice before this one hid the fight power.
    stage.wtFight->setVisible(true);
    stage.wtFight.labFight->setText(_data.fight);
}

void PetObtainedSmallView::showForm() {
    const auto& forms = _ui.stage.wtForms;
    // Each form's panel is set both ways, because the window is reused and the previous form would
    // otherwise stay visible.
    forms.wtFirstPet->setVisible(_form == Form::FirstGet);
    forms.wtGetNewPet->setVisible(_form == Form::NewGet);
    forms.wtGetPet->setVisible(_form == Form::RepeatGet);
    forms.wtGiveUpRecommond->setVisible(_form == Form::GiveUpAdvice);
    // Awards of an earlier popup are dropped here; the list stays empty until the preview event
    // arrives.
    forms.wtGiveUpRecommond.lvAwards->clearItems();
    const bool hasTwoButtons = _form == Form::RepeatGet || _form == Form::GiveUpAdvice;
    _ui.stage.wtButtons.btnGet->setVisible(!hasTwoButtons);
    _ui.stage.wtButtons.btnAdvise->setVisible(hasTwoButtons);
    _ui.stage.wtButtons.btnNoAdvise->setVisible(hasTwoButtons);
    switch (_form) {
        case Form::FirstGet: return showFirstGet();
        case Form::NewGet: return showNewGet();
        case Form::RepeatGet: return showRepeatGet();
        case Form::GiveUpAdvice: return showGiveUpAdvice();
    }
}

void PetObtainedSmallView::showSkillSlot(const layout::GetpetSkillSlot& slot, std::optional<int> skillId,
                                         bool isTagged) {
    ObtainedSkillSlot::show(slot, skillId, isTagged);
    if (!skillId) return;
    // The tap keeps only the id, by value, and builds a level 1 skill when it happens, so it does
    // not depend on the record still being there.
    bindEvent(slot.cell, [id = *skillId] { TipController::get().showPetTalent(std::make_shared<PetSkillVo>(id, 1)); });
}

void PetObtainedSmallView::showFirstGet() {
    const auto& panel = _ui.stage.wtForms.wtFirstPet;
    showSkillSlot(panel.giftSlot, _data.giftSkillId, true);
    panel.labGiftDesc->setText(ObtainedSkillSlot::describe(_data.giftSkillId));
}

void PetObtainedSmallView::showNatureLines(Ptr<zel::Label> aptitude, Ptr<zel::Label> intimacy) {
    aptitude->setText(lang(text::ObtainedAptitude, _data.aptitude, _data.maxAptitude));
    UIUtil::setNameColorByStep(aptitude, keptQuality(_data.quality));
    intimacy->setText(lang(text::ObtainedIntimacy, _data.intimacy, _data.intimacyEva));
    // Intimacy may go down to colour step 0, unlike the quality above, which starts at 1.
    UIUtil::setNameColorByStep(intimacy, std::clamp(_data.intimacyLv, 0, Quality::MaxTypeNumber));
}

void PetObtainedSmallView::showNewGet() {
    const auto& panel = _ui.stage.wtForms.wtGetNewPet;
    showNatureLines(panel.labAptitude, panel.labIntimacy);
    showSkillSlot(panel.giftSlot, _data.giftSkillId, true);
    panel.skillSlot->setVisible(_data.skillId.has_value());
    // A count of exactly one puts the tag on the skill; it is the same count that the repeat form
    // prints as a number of holders.
    if (_data.skillId) showSkillSlot(panel.skillSlot, _data.skillId, _data.theSkillNum == 1);
    panel.labAdvise->setText(_data.adviseDesc);
}

void PetObtainedSmallView::showRepeatGet() {
    const auto& panel = _ui.stage.wtForms.wtGetPet;
    showNatureLines(panel.labAptitude, panel.labIntimacy);
    panel.wtSkill->setVisible(_data.skillId.has_value());
    panel.labNoSkill->setVisible(!_data.skillId);
    if (_data.skillId) {
        showSkillSlot(panel.wtSkill.skillSlot, _data.skillId, _data.theSkillNum == 1);
        panel.wtSkill.labSkillNum->setText(lang(text::ObtainedSkillHolders, _data.theSkillNum));
    }
    panel.labAdvise->setText(_data.adviseDesc);
    // The last argument is false here and true only from checkGuide(), which rebuilds the pair for
    // the merge guide.
    setButtons(buttonsOf(_form, _data, false));
}

void PetObtainedSmallView::showGiveUpAdvice() {
    // Only this form hides the fight power, and refreshView() shows it again for the next popup.
    _ui.stage.wtFight->setVisible(false);
    setButtons(buttonsOf(_form, _data, false));
}

void PetObtainedSmallView::setButtons(TwoButtons buttons) {
    // The kinds are stored together with their captions so that what a button says and what it
    // does cannot drift apart.
    _buttons = buttons;
    _ui.stage.wtButtons.btnAdvise.lab2->setText(lang(textOf(buttons.advise)));
    _ui.stage.wtButtons.btnNoAdvise.lab2->setText(lang(textOf(buttons.noAdvise)));
}

// The figure bursts in at the centre of the screen, grows, settles into its place, and the rest fades in after it.
void PetObtainedSmallView::playEntrance() {
    const auto& stage = _ui.stage;
    for (const Ptr<zel::Widget> part :
         {widgetOf(stage.imgBg), widgetOf(stage.imgGetNew), widgetOf(stage.imgGetPet), widgetOf(stage.wtName),
          widgetOf(stage.wtFight), widgetOf(stage.wtForms), widgetOf(stage.wtButtons)})
        makeFaint(part);
    // The buttons are only transparent, not hidden, so they would still take a tap during the
    // animation; settle() turns them on.
    setButtonsTouchable(false);
    stage.imgStarry->stopAllActions();
    stage.imgStarry->runAction(
        act::repeatForever(act::sequence({act::fadeIn(STARRY_SECONDS), act::fadeOut(STARRY_SECONDS)})));
    // The place read next is where the figure returns to, and an earlier entrance cut short may
    // have left the widget elsewhere, so the alignment is reset before the position is taken.
    stage.wtModel->resetAlignment();
    const engine::Vec2 home = stage.wtModel->getPosition();
    stage.wtModel->setPosition(stage->convertToNodeSpace(stage->getDerivedPosition()));
    // The rest of the entrance hangs on this effect's end, including the step that makes the
    // buttons work.
    UIUtil::addEffect(stage.wtModel, MODEL_INTRO,
                      {.once = true, .remove = true, .onDone = {whileOpen(), [this, home] { growModel(home); }}});
}

void PetObtainedSmallView::setButtonsTouchable(bool isTouchable) {
    const auto& buttons = _ui.stage.wtButtons;
    buttons->setTouchEnabled(isTouchable);
    for (const Ptr<zel::Widget> button :
         {widgetOf(buttons.btnGet), widgetOf(buttons.btnAdvise), widgetOf(buttons.btnNoAdvise)})
        button->setTouchEnabled(isTouchable);
}

// The figure grows where it burst in, then goes back to its place while it shrinks to its size.
void PetObtainedSmallView::growModel(engine::Vec2 home) {
    UIUtil::addEffect(_ui.stage.wtModel, MODEL_BURST, {.once = true, .remove = true});
    // The holder waits 0.3 + 0.3 + 0.2 = 0.8 seconds, the time the figure inside needs to appear
    // and pause, and then moves home while the figure shrinks. settleModel() is called as the move
    // begins, not when it ends.
    _ui.stage.wtModel->runAction(act::sequence(
        {act::delay(GROW_WAIT + GROW_SECONDS + GROWN_PAUSE),
         act::spawn({act::moveTo(SETTLE_SECONDS, home), act::call({whileOpen(), [this] { settleModel(); }})})}));
    const auto model = Ptr<zel::Widget>(_model);
    // Without a figure the holder's sequence above still runs, so the form and the buttons appear
    // all the same. That is why it is started before this test.
    if (!model) return;
    model->setVisible(true);
    model->setScale(0);
    model->setOpacity(0);
    model->runAction(act::sequence({act::delay(GROW_WAIT),
                                    act::spawn({act::scaleTo(GROW_SECONDS, GROWN_SCALE), act::fadeIn(GROW_SECONDS)}),
                                    act::delay(GROWN_PAUSE), act::scaleTo(SETTLE_SECONDS, 1)}));
}

void PetObtainedSmallView::settleModel() {
    const auto& stage = _ui.stage;
    // Called as the figure sets off: the background waits 0.25 seconds and fades in for 0.25, so
    // it is complete when the figure arrives, and the form follows.
    stage.imgBg->runAction(act::sequence({act::delay(SETTLE_SECONDS / 2), act::fadeIn(SETTLE_SECONDS / 2),
                                          act::call({whileOpen(), [this] { fadeInForm(); }})}));
}

void PetObtainedSmallView::fadeInForm() {
    const auto& stage = _ui.stage;
    for (const Ptr<zel::Widget> part : {widgetOf(stage.imgGetNew), widgetOf(stage.imgGetPet), widgetOf(stage.wtName)})
        part->runAction(act::fadeIn(NAME_FADE_SECONDS));
    const bool isGiveUp = _form == Form::GiveUpAdvice;
    if (!isGiveUp) {
        stage.wtFight->runAction(act::fadeIn(NAME_FADE_SECONDS));
        FightShowController::get().setTarget(stage.wtFight.labFight, _data.fight);
    }
    // Limited to the star widgets there are, since the quality alone could index past them.
    const int shown = std::min(keptQuality(_data.quality), STAR_PLACES);
    for (int place = 0; place < shown; ++place) {
        const auto& star = stage.wtName.wtStars.star.at(place);
        star->setOpacity(0);
        // Each star starts when the one before it is done: the third waits 0.1 seconds and fades
        // in until 0.15.
        star->runAction(act::sequence({act::delay(STAR_STEP * place), act::fadeIn(STAR_STEP)}));
    }
    // The fade ends at 0.4 + 0.4 = 0.8 seconds, just as the drop below begins, so the panel is
    // fully visible while it falls.
    stage.wtForms->runAction(act::sequence({act::delay(PANEL_WAIT), act::fadeIn(PANEL_SECONDS)}));
    // The slots, or the awards, drop in from the top of their area.
    const auto& forms = stage.wtForms;
    for (const Ptr<zel::Widget> panel : {widgetOf(forms.wtFirstPet), widgetOf(forms.wtGetNewPet),
                                         widgetOf(forms.wtGetPet), widgetOf(forms.wtGiveUpRecommond)}) {
        // showForm() left one panel visible, and only that one needs to fall.
        if (!panel->isVisible()) continue;
        // Raised before the delay, so that the panel waits at the top instead of jumping up when
        // the fall starts.
        panel->setOffset({0, DROP_HEIGHT});
        panel->runAction(act::sequence(
            {act::delay(DROP_WAIT), act::tween(DROP_SECONDS, {whileOpen(), [panel](float progress) {
                                                                  const float eased =
                                                                      engine::easing::bounceOut(progress);
                                                                  // The offset shrinks from 120 to 0 as the eased
                                                                  // value goes from 0 to 1; at 0.75 the panel is still
                                                                  // 30 away from its place.
                                                                  panel->setOffset({0, DROP_HEIGHT * (1 - eased)});
                                                              }})}));
    }
    stage.wtButtons->runAction(act::sequence(
        {act::delay(TEXTS_WAIT), act::fadeIn(TEXTS_SECONDS), act::call({whileOpen(), [this] { settle(); }})}));
}

void PetObtainedSmallView::settle() {
    setButtonsTouchable(true);
    _isSettled = true;
    // For the tutorial pet at this main task active() has already run the guide, and a second run
    // here would repeat its step. In other cases the guide is checked now, when the buttons can be
    // pressed.
    const bool isHookedOnActivation =
        isTutorialPet() && TaskController::get().getMainTaskID() == TaskDefine::BeginMainTaskId + 1;
    if (!isHookedOnActivation) checkGuide();
}

void PetObtainedSmallView::onBtnGet() {
    // Checked before close(), because the guide looks at this popup's buttons.
    if (isTutorialPet()) checkGuide();
    close();
    TipController::get().showMsgOnNode(lang(text::PetKept));
}

void PetObtainedSmallView::onBtnTwo(BtnType kind) {
    switch (kind) {
        case Get: return onBtnGet();
        case Merge:
            // The merge view is opened first and takes its pet from the record, then the popup
            // closes behind it.
            PetController::get().openPetMergeView(_data.petInfo);
            close();
            return;
        case Drop:
            // Giving up passes through the safety lock, which receives the action as a callback.
            // The id is captured by value so that the action does not read the popup's record when
            // it runs, and the popup is not closed here.
            SettingController::get().operationLockView(SettingDefine::SafetyLockType::BeautyDrop,
                                                       [id = _data.id] { PetController::get().giveUpPet(id); });
            return;
    }
}

void PetObtainedSmallView::onPreviewGiveUpPetAwards(const Event::PreviewGiveUpPetAwards& preview) {
    // Only the first preview after active() is taken; later ones would replace a list already on
    // show.
    if (_hasPreview) return;
    _hasPreview = true;
    const auto& list = _ui.stage.wtForms.wtGiveUpRecommond.lvAwards;
    list->clearItems();
    int position = 0;
    for (const RewardRecord& award : preview.awards) {
        const auto row = ConfigManager::getItemData(award.tid);
        if (!row) {
            log_warn("a give-up award of the unknown item {} is left out", award.tid);
            // The position does not grow for a skipped award, so the cells are named item1, item2
            // and so on without gaps.
            continue;
        }
        const auto cell = list->addItem<layout::GetpetNew::Stage::WtForms::WtGiveUpRecommond::Item>();
        cell->setName(fmt::format("item{}", ++position));
        PropItem::createItem(cell.cell, PropsController::createPropsVo({.itemTid = award.tid,
                                                                        .cnt = std::max<std::int64_t>(0, award.num),
                                                                        .isBind = award.bind != 0,
                                                                        .expTime = award.deadline}));
        // The colour is held to 0 to 5 and moved up by one, giving 1 to 6. It is dereferenced
        // without a test, so the colour table has to hold an entry for each of these.
        const auto colour = findNth(Quality::PropNameColor, std::clamp(row->defaultcolor, 0, 5) + 1);
        cell.labName->setText(fmt::format("<font align = 'center' color = '{}'>{}</font>", *colour, row->name));
    }
    // Four awards stay still and a fifth turns scrolling on; skipped awards do not count.
    list->setScrollEnabled(position > SCROLLING_AWARDS);
}

// Runs at most one guide, and the order of the tests is their priority: fit, then merge, then the
// first pet. It is called on activation, once the entrance has settled and on keeping the pet, so
// it must bear being repeated.
void PetObtainedSmallView::checkGuide() {
    GuideController& guide = GuideController::get();
    // The arrow of an earlier call goes first, or two could point at once; the handle is emptied
    // because not every branch sets a new one.
    guide.removeGuideArrowOf(Ptr<zel::Widget>(_guideArrow));
    _guideArrow = {};
    const auto& buttons = _ui.stage.wtButtons;
    if (guide.checkGuideById(PET_COMB_GUIDE, 1)) {
        // The fit step runs at once on a target that does not show: without a keep button the popup leaves the step
        // to the fit tab's arrow, rather than press the fit button behind it for the player.
        if (buttons.btnGet->isVisible())
            _guideArrow = guide.doGuide(buttons.btnGet, PET_COMB_GUIDE, 2, false, {}, this);
    } else if (guide.checkGuideById(PET_MERGRE, 1)) {
        // The buttons are rebuilt for the guide before the arrow is attached, so that the advised
        // button already has the meaning the arrow points out.
        setButtons(buttonsOf(_form, _data, true));
        _guideArrow = guide.doGuide(buttons.btnAdvise, PET_MERGRE, 2, false, {}, this);
    } else if (isTutorialPet() && TaskController::get().getMainTaskID() == TaskDefine::BeginMainTaskId + 1 &&
               !guide.checkGuideById(GET_FIRST_PET, 1)) {
        // The tutorial pet, one main task past the first, gets step 1 while the guide's own check
        // does not hold. Neither step of this guide is given a button, so no arrow is kept.
        guide.doGuide({}, GET_FIRST_PET, 1);
    } else if (guide.checkGuideById(GET_FIRST_PET, 1)) {
        // Where that check does hold, step 2 runs, whichever companion the popup shows.
        guide.doGuide({}, GET_FIRST_PET, 2);
    }
}
