/*
 * Shows one stage of the love track with its picture, claim and arrows, above a list that sums up
 * the activities. active() moves to the next unclaimed stage, while the arrows and swipes go
 * through browse(), which slides a new picture in and refills the panel afterwards. _shownIndex is
 * the position the panel shows, _showNodeStage the one the picture was made for, and the two
 * differ during a slide. The model's refresh flag lets repeated activations skip unchanged work,
 * so it may be cleared only after both the panel and the list have read it.
 */
#include "zelgame/love/view/LoveGeneralTabView.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "core/ui/WidgetEffects.h"
#include "core/utils/Lang.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "schema/award.h"
#include "texts/love.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/LoveEvents.h"
#include "zelgame/love/model/constData/LoveDefine.h"
#include "zelgame/love/view/LoveView.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/tip/TipController.h"

using namespace LoveDefine;
using TypeLine = layout::PetLuck::TypeRow;

namespace {

constexpr int CLAIMABLE_EFFECT = 70028;
// One fade out and one fade in take a second together, so the light blinks twice in its two
// seconds.
constexpr double LIGHT_BLINK = 0.5;
constexpr double LIGHT_SECONDS = 2;
constexpr int OPAQUE = 255;

LoveModel& overviewModel() {
    return LoveController::getModel();
}

}  // namespace

void LoveGeneralTabView::onCreate() {
    _ui.stage.labHint->setText(lang(text::LoveStageHint));
    // A newly built page is still empty, so it asks for a full fill even if an earlier page has
    // cleared the flag.
    overviewModel().setNeedRefreshOnTab();
}

void LoveGeneralTabView::bindAllEvents() {
    auto& stage = _ui.stage;
    // The argument is the way the picture moves, not the change of index: 1 leads to the previous
    // stage and -1 to the next.
    bindEvent(stage.btnLeft, [this] { browse(1); });
    bindEvent(stage.btnRight, [this] { browse(-1); });
    bindEvent(stage.scClaim.btnGet, [this] { LoveController::get().csQingyuanStageAward(_claimStage); });
    bindEvent(stage.wtShow.wtSwipe, zel::TouchBegan, &LoveGeneralTabView::onSwipeBegan);
    bindEvent(stage.wtShow.wtSwipe, zel::TouchMoved, &LoveGeneralTabView::onSwipeMoved);
    bindEvent(stage.wtShow.wtSwipe, zel::TouchEnded, [this] {
        _swipeStartX.reset();
        // A tap is a touch that ended without a move event in between; it opens the tip of the
        // shown stage's award.
        if (_isTapValid) openShownAwardTip();
        _isTapValid = false;
    });
    bindEvent(_ui.lvTypes, zel::ItemAdd, &LoveGeneralTabView::onTypeAdd);
}

void LoveGeneralTabView::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<LoveLoveValueChanged>([this] {
        // Refills the stage already on show instead of jumping to another, so a player who is
        // browsing stays in place.
        fillShownPanel();
        refreshTypeList();
        overviewModel().setAlreadyRefreshOnTab();
    });
    addGlobalEventHandler<LoveAfterGetStageAward>([this](const LoveAfterGetStageAward& claimed) {
        // Needed when the last open stage is claimed: the next index is then the last stage, which
        // may already be shown, and resetStagePanel() returns early without touching the button.
        if (claimed.stage == _claimStage) _ui.stage.scClaim->setState(AlreadyGot);
        resetStagePanel();
        fadeShowIn();
    });
    addGlobalEventHandler<LoveInfoInit>([this] { active(); });
}

void LoveGeneralTabView::active(int /*id*/) {
    resetStagePanel();
    refreshTypeList();
    _ui.stage.wtShow.imgGuideLight->setVisible(false);
    fadeShowIn();
    overviewModel().setAlreadyRefreshOnTab();
}

void LoveGeneralTabView::resetStagePanel() {
    const bool hasStages = overviewModel().getStageCount() > 0;
    _ui.stage->setVisible(hasStages);
    if (!hasStages) return;
    const int index = overviewModel().getNextLoveStageIndex().index;
    // Returning to the same stage keeps the panel, unless the model reports that its numbers may
    // have changed.
    if (_shownIndex == index && !overviewModel().isNeedRefreshListOnTab()) return;
    _shownIndex = index;
    fillShownPanel();
    // The picture is rebuilt only when it is missing or belongs to another stage; a mere change of
    // numbers keeps it.
    if (!_showNode.get() || _showNodeStage != index) {
        if (const auto old = _showNode.get()) old->removeSelf();
        _showNode = makeShowNode(index);
        _showNodeStage = index;
    }
}

void LoveGeneralTabView::fillShownPanel() {
    if (!_shownIndex) return;
    if (const auto panel = overviewModel().getStageAwardPanelData(*_shownIndex)) fillPanel(*panel);
}

void LoveGeneralTabView::fillPanel(const LoveStagePanel& panel) {
    auto& stage = _ui.stage;
    stage.rtName->setText(panel.name);
    stage.scClaim->setState(panel.state);
    // The claim is sent with the stage's id, not its position in the list, and the answer is
    // compared with the same value.
    _claimStage = panel.stageVal;
    stage.scClaim.labCondition->setText(panel.desc);
    if (panel.state == CanGet) {
        WidgetEffects::addEffect(stage.scClaim.btnGet, CLAIMABLE_EFFECT);
    } else {
        WidgetEffects::removeEffect(stage.scClaim.btnGet, CLAIMABLE_EFFECT);
    }
    stage.labBar->setText(lang(text::LoveBarText, panel.curLoveVal, panel.totalLoveVal));
    // The bar stops at full while the text beside it shows the real value: 250 of 200 fills the
    // bar to 200.
    stage.barLove->setValue(std::min(panel.curLoveVal, panel.totalLoveVal), panel.totalLoveVal);
    stage.labFight->setText(panel.fight);
    stage.btnRight->setVisible(panel.rightShow);
    UIUtil::setRedDocVisible(stage.btnRight, panel.rightRed);
    stage.btnLeft->setVisible(panel.leftShow);
    UIUtil::setRedDocVisible(stage.btnLeft, panel.leftRed);
    _shownAwardId = panel.awardId;
}

Ptr<zel::Widget> LoveGeneralTabView::makeShowNode(int stageIndex) {
    const auto area = _ui.stage.wtShow;
    const auto node = area->createChild<zel::Picturebox>("effectNode");
    const std::string picture = overviewModel().getImageByStageIndex(stageIndex);
    if (!picture.empty()) {
        node->setPictureName(picture);
        node->sizeToPicture();
    } else {
        // Without a picture the node takes the size of the area, so that the effect still has
        // something centred to sit on.
        node->setSize(area->getSize());
    }
    node->setPosition({area->getSize().width / 2, area->getSize().height / 2});
    if (const auto effect = overviewModel().getEffectIdByStageIndex(stageIndex))
        WidgetEffects::addEffect(node, *effect);
    // The new node was created on top of the swipe area and has to go below it, or it could take
    // the touches.
    _ui.stage.wtShow.wtSwipe->bringToFront();
    return node;
}

void LoveGeneralTabView::fadeShowIn() {
    const auto node = _showNode.get();
    if (!node) return;
    node->setOpacity(0);
    node->runAction(engine::action::fadeIn(GeneralStageEffectFadeT));
}

// Slides to the neighbouring stage. From stage 2, browse(1) targets stage 1: its picture starts
// 100 to the left of the centre and both pictures move 100 to the right, one fading in and the
// other out. Calls during a slide are ignored.
void LoveGeneralTabView::browse(int direction) {
    if (_isSliding || !_shownIndex) return;
    const int target = *_shownIndex - direction;
    // Doubles as the range check: position 0 and anything past the browsing limit have no effect
    // id, and the slide does not start.
    if (!overviewModel().getEffectIdByStageIndex(target)) return;
    using namespace engine::action;
    // Must be read before _showNode is overwritten, as the old picture still has to fade out and
    // remove itself.
    const Ptr<zel::Widget> old = _showNode.get();
    const auto node = makeShowNode(target);
    node->setPosition(node->getPosition() + engine::Vec2{-direction * ModelEffectOffset, 0});
    node->setOpacity(0);
    _showNode = node;
    _showNodeStage = target;
    _isSliding = true;
    const engine::Vec2 slide{direction * ModelEffectOffset, 0};
    node->runAction(sequence({spawn({moveBy(ModelEffectTime, slide), engine::action::fadeIn(ModelEffectTime)}),
                              call({whileOpen(), [this, target] {
                                        // The index and panel change only once the slide is over.
                                        // Until then the claim button still belongs to the stage
                                        // being left.
                                        _shownIndex = target;
                                        _isSliding = false;
                                        fillShownPanel();
                                    }})}));
    if (old) {
        old->runAction(sequence(
            {spawn({moveBy(ModelEffectTime, slide), engine::action::fadeOut(ModelEffectTime)}), removeSelf()}));
    }
}

void LoveGeneralTabView::onSwipeBegan(const zel::TouchEvent& touch) {
    _isTapValid = true;
    // A touch that starts during a slide gets no start point, so moving it cannot browse; it can
    // still count as a tap.
    if (!_isSliding) _swipeStartX = touch.location.x;
}

void LoveGeneralTabView::onSwipeMoved(const zel::TouchEvent& touch) {
    _isTapValid = false;
    if (!_swipeStartX) return;
    const float distance = touch.location.x - *_swipeStartX;
    // The start point stays, so small moves add up: 10 and then 16 in the same direction make 26
    // and pass the limit of 25.
    if (std::abs(distance) < ModelDoActionOffset) return;
    // Ends this drag's part in browsing, so one long drag moves by at most one stage.
    _swipeStartX.reset();
    browse(distance > 0 ? 1 : -1);
}

void LoveGeneralTabView::openShownAwardTip() {
    const auto award = ConfigManager::getAwardInfo(_shownAwardId);
    if (!award || award->index.empty()) return;
    const RewardRecord& first = award->index.front();
    TipController::get().showTipsByItemType(PropsController::createPropsVo(
        {.itemTid = first.tid, .cnt = first.num, .isBind = first.bind, .expTime = first.deadline}));
}

void LoveGeneralTabView::refreshTypeList(bool force) {
    // Skips the rebuild when the list exists, the model's flag is off and the caller does not
    // insist.
    if (!force && !overviewModel().isNeedRefreshListOnTab() && _typesBuilt) return;
    _typesBuilt = true;
    _types = overviewModel().getTypeInfoList();
    _ui.lvTypes->clearItems();
    for (std::size_t i = 0; i < _types.size(); ++i) {
        const auto line = _ui.lvTypes->addItem<TypeLine>();
        const LoveTypeSummary& type = _types[i];
        line.imgIcon->setPictureName(type.icon);
        line.labName->setText(type.name);
        line.rtProgress->setText(
            lang(type.curProgress < type.totalProgress ? text::LoveProgress : text::LoveProgressDone, type.curProgress,
                 type.totalProgress));
        line.labTypeBar->setText(lang(text::LoveBarText, type.curLoveVal, type.totalLoveVal));
        // The maximum is held at 1 or more, so an activity whose tasks are worth nothing does not
        // give the bar a range of zero.
        line.barType->setValue(type.curLoveVal, std::max(type.totalLoveVal, 1));
        bindEvent(line.btnGo, [id = type.type] { TurnToFuncView(id); });
        bindEvent(line, [id = type.type] {
            // The frame is looked up at the time of the tap, and nothing happens if the window is
            // not found.
            if (const auto frame = game().ui().findView<LoveView>()) frame->selectEntry(id);
        });
    }
}

void LoveGeneralTabView::onTypeAdd(const zel::ItemEvent& /*event*/) {}

void LoveGeneralTabView::showGuideLight() {
    const auto light = _ui.stage.wtShow.imgGuideLight;
    light->setVisible(true);
    light->stopAllActions();
    using namespace engine::action;
    light->runAction(
        repeatForever(sequence({engine::action::fadeOut(LIGHT_BLINK), engine::action::fadeIn(LIGHT_BLINK)})));
    // Drops the timer of an earlier call, which would otherwise put out the restarted light too
    // soon.
    _guideLight.dropCallbacks();
    // The weak reference covers a light that is destroyed before the two seconds are over.
    game().timer().delayCallback(LIGHT_SECONDS, {_guideLight, [light = Weak<zel::Widget>(light)] {
                                                     if (!light) return;
                                                     light->stopAllActions();
                                                     light->setVisible(false);
                                                 }});
}
