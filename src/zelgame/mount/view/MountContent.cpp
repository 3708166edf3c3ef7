/*
 * Coordinates the parts of the mount page: it picks the kind, passes game events on to the
 * advance, figure, attribute and pill parts, and guards the way out. Opening and refreshing both
 * end in showKind, which clears the parts before filling them again. The parts meet in _state, so
 * the kind has to be set there before the calls that read it. deactive takes down what a show put
 * up, such as figures, close button handler, hint arrow and guide mask.
 */
#include "zelgame/mount/view/MountContent.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/utils/Lang.h"
#include "schema/mount_step.h"
#include "texts/common.h"
#include "texts/guide.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/view/CharacterView.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/mount/MountController.h"
#include "zelgame/mount/MountEvents.h"
#include "zelgame/mount/model/MountModel.h"
#include "zelgame/mount/model/constData/MountDefine.h"
#include "zelgame/mount/model/vo/mountVo.h"

namespace {

constexpr double HINT_ARROW_SECONDS = 2;

namespace Guide = GuideDefine::GUIDE_ID;

}  // namespace

void MountContent::closeIfOpen(std::string_view view) {
    if (game().ui().isOpened(view)) game().ui().close(view);
}

void MountContent::bindAllEvents() {
    _advance.bind();
    _figures.bind();
    _pills.bind();
    bindEvent(_ui.btnMore, [this] { ChangeAppearanceController::get().openEnter(_state.currType, {}); });
}

void MountContent::addAllGlobalEventHandler() {
    using namespace Event;
    addGlobalEventHandler<RefreshMountInfo>([this] {
        _advance.releaseRequest();
        _advance.updateBles();
    });
    addGlobalEventHandler(&MountContent::onBlessing);
    addGlobalEventHandler(&MountContent::onStepUp);
    addGlobalEventHandler<RefreshMountAttr>([this] {
        _advance.updateMaterialShow();
        // While the preview is up, curShowIndex still names the lower of the two steps, so one is
        // added to keep the rises on show: with steps 3 and 4 side by side the call is for 4.
        _attributes.updateAttr(_state.curShowIndex + (_state.isShowDoubleBody ? 1 : 0));
        _pills.updateCultivatePropInfo();
    });
    addGlobalEventHandler<ChangeMountFigureState>([this] { _figures.updateFigureState(_state.curShowIndex); });
    addGlobalEventHandler(&MountContent::onBagRefresh);
    addGlobalEventHandler<UpdateInnerNum>([this] {
        _pills.updateCultivatePropInfo();
        _pills.addUseMaterialEffect();
    });
    addGlobalEventHandler<UpdateAptiNum>([this] {
        _pills.updateCultivatePropInfo();
        _pills.addUseMaterialEffect();
    });
    addGlobalEventHandler<Reconnect, EnterGameEnd>(&MountContent::onRestart);
    // A refused try ends one-key grow, whose next try would be refused alike, and frees the page.
    addGlobalEventHandler<MountStepRefused>([this] {
        _advance.stopOneKey();
        _advance.releaseRequest();
    });
}

void MountContent::active(std::optional<int> kind, bool showGuideArrow) {
    // Stored before showKind, whose setGuideArrowShow reads it.
    _showGuideArrow = showGuideArrow;
    takeOverCloseButton();
    showKind(kind);
}

void MountContent::showKind(std::optional<int> kind) {
    // A missing kind is tested as 0, so 0 must stay outside the advancing types or *kind would
    // read an empty optional. A kind that does not advance falls back to the mount.
    _state.currType = MountDefine::isAdvancingType(kind.value_or(0)) ? *kind : MountDefine::MOUNT_TYPE::TYPE_ZQ;
    fireGlobalEvent(Event::UIShowMountView{.index = _state.currType});
    MountController::get().isIgnoreRedDoc(_state.currType);

    _advance.reset();
    // release also clears isRunAction, which a slide cut short could leave set and which would
    // make showBodyByIndex below return without a figure.
    _figures.release();
    _ui.titleTxt->setText(lang(MountDefine::advanceTypeText(_state.currType)));
    _attributes.reset();
    _ui.mountState->setVisible(false);
    _ui.attrPanel.powerNum->setText("0");
    _state.curShowIndex = MountController::get().getShowIndexByType(_state.currType);

    _advance.updateMaterialShow();
    _advance.updateMountStepState();
    _figures.showBodyByIndex(_state.curShowIndex, false);
    _advance.updateBles();
    _pills.updateCultivatePropInfo();
    _pills.updateImg();

    checkGuide();
    if (!GuideController::get().getGuideState()) setGuideArrowShow();
    MountContent::closeIfOpen("FastBuyView");
}

void MountContent::deactive() {
    // The growth stops with the page, as every window closes at the player's death: the mount guide goes on to its
    // step after growing, which the character window's close then ends.
    if (GuideController::get().checkGuideById(Guide::MOUNT_GUIDE1, 3))
        GuideController::get().doGuide(nullptr, Guide::MOUNT_GUIDE1, 4);
    _figures.release();
    _advance.release();
    _pills.stop();
    // Pairs with takeOverCloseButton, whose handler works on this page and should not outlast its
    // showing.
    if (const auto window = game().ui().findView<CharacterView>()) window->removeRegisterCloseButton();
    MountContent::closeIfOpen("FastBuyView");
    removeHintArrow();
    removeGuideMask();
}

void MountContent::onBlessing(const Event::RefreshMountBles& gain) {
    // The request is answered whichever kind the gain is for, so it is released before the kinds
    // are compared.
    _advance.releaseRequest();
    if (gain.type != _state.currType) return _advance.dropPendingAttempt();
    _advance.updateBles(gain.lucky);
    _advance.updateMaterialShow();
    _attributes.updateAttr(_state.curShowIndex + 1);
    _advance.onAttemptAnswered();
}

void MountContent::onStepUp(const Event::AdvanceStepChange& change) {
    // One-key grow ends first, since showBodyByIndex ignores its call while isOneKeyDown is set.
    _advance.stopOneKey();
    _advance.releaseRequest();
    _advance.updateBles();
    // showDoubleBody fades the name, so it is made whole here even when the step belongs to the
    // other kind.
    _ui.figureArea.nameNode->setAlpha(1);
    removeGuideMask();
    if (change.oldInfo.mountType != _state.currType) return;
    // The event carries the record from before the step: an old step of 3 brings up the figure of
    // 4.
    _figures.showBodyByIndex(change.oldInfo.step + 1, false);
    _advance.updateMountStepState();
    _advance.updateMaterialShow();
}

void MountContent::onBagRefresh(const Event::BagRefresh& change) {
    if (BagModel::isItemCountChangedInBag(change, _advance.materialId())) return _advance.updateMaterialShow();
    const auto record = MountController::get().getInfoByType(_state.currType);
    const auto row = record ? MountModel::getConsumeConfig(_state.currType, record->step) : nullptr;
    if (!row) return;
    const bool innerChanged = BagModel::isItemCountChangedInBag(change, row->inner_alchemy_tid);
    const bool aptiChanged = BagModel::isItemCountChangedInBag(change, row->apti_tid);
    if (!innerChanged && !aptiChanged) return;
    _pills.updateCultivatePropInfo();
    _pills.addUseMaterialEffect();
}

void MountContent::onRestart() {
    _advance.releaseRequest();
    _advance.stopOneKey();
    removeGuideMask();
}

bool MountContent::shouldWarnOnLeaving() const {
    const auto record = MountController::get().getInfoByType(_state.currType);
    return record && record->getExpiretime() > 0 && !record->IsIgnore();
}

// True tells the caller that the change is held back: the callback has moved into the notice event
// to go on from there, so the caller must not make the change itself.
bool MountContent::checkChange(Callback<> change) {
    if (!shouldWarnOnLeaving()) return false;
    fireGlobalEvent(Event::ShowMountNoticeByChange{.type = _state.currType, .proceed = std::move(change)});
    return true;
}

void MountContent::takeOverCloseButton() {
    const auto window = game().ui().findView<CharacterView>();
    if (!window) return;
    window->registerCloseButton(
        {whileOpen(), [this] {
             const Callback<> closeWindow{game().ui(), [] { game().ui().close<CharacterView>(); }};
             // Judged at each press, as the blessing's clock may have started or run out since the
             // page opened.
             if (!shouldWarnOnLeaving()) return closeWindow();
             fireGlobalEvent(Event::ShowMountNoticeByChange{.type = _state.currType, .proceed = closeWindow});
         }});
}

// One call moves the mount guide on by one step at most: from 1 to 2 with an arrow on one-key
// grow, from 2 to 3 behind a mask, from 3 to 4 with the mask taken off. The old arrow goes first,
// so that it does not stay beside a new one.
void MountContent::checkGuide() {
    GuideController& guide = GuideController::get();
    if (const auto arrow = _guideArrow.get()) guide.removeGuideArrowOf(arrow);
    _guideArrow = {};
    if (guide.checkGuideById(Guide::MOUNT_GUIDE1, 1)) {
        _ui.figureArea.guideNode->setVisible(true);
        _guideArrow = guide.doGuide(_ui.rightBottomPanel.oneKeyGrow, Guide::MOUNT_GUIDE1, 2, false, {}, this).get();
    } else if (guide.checkGuideById(Guide::MOUNT_GUIDE1, 2)) {
        guide.doGuide(nullptr, Guide::MOUNT_GUIDE1, 3);
        _guideMask = guide.createMaskLayer(true, false);
    } else if (guide.checkGuideById(Guide::MOUNT_GUIDE1, 3)) {
        guide.doGuide(nullptr, Guide::MOUNT_GUIDE1, 4);
        removeGuideMask();
    }
}

void MountContent::removeGuideMask() {
    if (const auto mask = _guideMask.get()) mask->destroy();
    _guideMask = {};
}

void MountContent::setGuideArrowShow() {
    if (!_showGuideArrow || !_advance.isMaterialEnoughNow() || MountController::get().isClearBless(_state.currType))
        return;
    const bool isMount = _state.currType == MountDefine::MOUNT_TYPE::TYPE_ZQ;
    GuideController::get().createGuideArrow(_ui.rightBottomPanel.oneKeyGrow,
                                            lang(isMount ? text::GuideGrowMount : text::GuideGrowWing),
                                            GuideDefine::GUIDE_ARROW_DIR::LEFT);
    _hasHintArrow = true;
    // A delay still pending from an earlier show would take this arrow down early: shown at 0 s
    // and again at 1.5 s, it would go at 2 s instead of 3.5 s.
    _hint.dropCallbacks();
    game().timer().delayCallback(HINT_ARROW_SECONDS, {_hint, [this] { removeHintArrow(); }});
}

void MountContent::removeHintArrow() {
    _showGuideArrow = false;
    _hint.dropCallbacks();
    // The flag is cleared as it is read, so a second call removes nothing. Without a hint up, the
    // tutorial's arrow on the same button is not touched from here.
    if (std::exchange(_hasHintArrow, false)) GuideController::get().removeGuideArrowOf(_ui.rightBottomPanel.oneKeyGrow);
}
