/*
 * Builds the HUD as one HudView with its panels as children, and reacts to global events to keep
 * them in step with windows, maps and connection. onEnterGameEnd() creates everything once; after
 * that the show and hide methods work on the panels that exist. Windows that hide the HUD fade it
 * out when the first opens and in when the last closes. The calls for skills, buttons and coins
 * are passed on to the panel concerned and do nothing, or return null, while it is not open.
 */
#include "zelgame/hud/HudController.h"

#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/ui/UIUtil.h"
#include "zelgame/convoy/ConvoyEvents.h"
#include "zelgame/convoy/model/ConvoyModel.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/hud/model/HudModel.h"
#include "zelgame/hud/view/HudJoystickView.h"
#include "zelgame/hud/view/HudRunningText.h"
#include "zelgame/hud/view/HudView.h"
#include "zelgame/hud/view/chat/HudBottomMiddle.h"
#include "zelgame/hud/view/skills/HudBottomRightView.h"
#include "zelgame/hud/view/status/HudTopCenterView.h"
#include "zelgame/hud/view/status/HudTopLeftView.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskEvents.h"

namespace {

constexpr double HUD_FADE_SECONDS = 0.5;
constexpr double CHAT_FADE_SECONDS = 0.2;
constexpr auto CHAT_WINDOW = "SocialityView";

// A panel that exists is shown again, a missing one is opened under the HUD. Without a HudView
// nothing happens, so the HUD itself must be opened first.
template <class Panel>
void showPanel() {
    UI& ui = game().ui();
    if (ui.findView<Panel>()) return ui.show(viewName<Panel>());
    if (const auto hud = ui.findView<HudView>()) ui.openChild<Panel>(hud);
}

template <class Panel>
void hidePanel() {
    game().ui().hide(viewName<Panel>());
}

Ptr<HudBottomRightView> openedSkillBar() {
    return game().ui().getOpenedUI<HudBottomRightView>();
}

// The two member pointers choose the icon to fly to and the highlight used as the effect's
// callback, so both kinds of gold share this code. While the panel is not open there is no target
// and the effect is left out.
void flyCoins(engine::Vec2 start, int count, Ptr<zel::Widget> (HudTopLeftView::*icon)() const,
              void (HudTopLeftView::*highlight)()) {
    const auto panel = game().ui().getOpenedUI<HudTopLeftView>();
    if (!panel) return;
    UIUtil::goldFlyEffect(panel->getRootWidget(), start, (*panel.*icon)()->getDerivedPosition(), count,
                          {panel.get(), highlight});
}

}  // namespace

void HudController::init() {
    Controller::init();
    // The lambda reads the field at each call, so the hook gives the current count and not the one
    // at init.
    game().hooks().getHideHudShow = {*this, [this] { return _hideHudShow; }};
}

void HudController::addAllGlobalEventHandler() {
    // The handlers without a parameter need their event named here; for the others it follows from
    // the parameter type.
    addGlobalEventHandler<Event::EnterGameEnd>(&HudController::onEnterGameEnd);
    addGlobalEventHandler(&HudController::onUIShow);
    addGlobalEventHandler(&HudController::onUIHide);
    addGlobalEventHandler<Event::LoadGameSceneComplete>(&HudController::onLoadGameSceneComplete);
    addGlobalEventHandler<Event::EnterGameScene>(&HudController::onEnterGameScene);
    addGlobalEventHandler<Event::MapChange>(&HudController::onMapChange);
    addGlobalEventHandler<Event::UpdateConvoyState>(&HudController::onConvoyStateChange);
    addGlobalEventHandler<Event::TaskInit>(&HudController::refreshTraceView);
    addGlobalEventHandler(&HudController::onMainPlayerActionChanged);
}

void HudController::disconnect() {
    if (const auto panel = game().ui().findView<HudBottomRightView>()) panel->clearAllSkillCd();
}

void HudController::reconnect() {
    showAllPanelWithoutTask();
    // Leaves a note for onLoadGameSceneComplete(), which brings back the HudView itself if it is
    // not open by then.
    _reconnectState = true;
}

void HudController::backLogin() {
    // Actions still running at logout would otherwise be reported for the next character by
    // getCurShowedActionType().
    _curIsIngActions.clear();
    getModel().clear();
    if (const auto strip = game().ui().findView<HudBottomMiddle>()) strip->clearView();
}

void HudController::onEnterGameEnd() {
    // The event may come again while the HUD exists; the panels are then left as they are.
    if (game().ui().findView<HudView>()) return;
    game().ui().open<HudView>();
    showJoystick();
    showBottomRight();
    showTopMiddle();
    showBottomMiddle();
    showMiddleRunning();
    showTopLeft();
    // Must come before onMapChange(), which returns at once without the top right panel.
    showTopRight();
    // The first map of the entry was entered before there was a HUD to arrange for it, and the task list may have
    // come before that: both are caught up with here.
    onMapChange();
}

void HudController::onLoadGameSceneComplete() {
    // The flag is used up by the first scene load after a reconnect, even if the HUD is not shown
    // then; ordinary loads stop here.
    if (!std::exchange(_reconnectState, false)) return;
    UI& ui = game().ui();
    // The HUD stays as it is while a window that hides it is open, when it is open already, or
    // during a story.
    if (ui.getHideHudOpenUICount() > 0 || ui.isOpened<HudView>() || DramaController::get().isStoryUnderWay()) return;
    ui.show(viewName<HudView>());
}

void HudController::onUIShow(const Event::UIShow& event) {
    const auto hud = game().ui().findView<HudView>();
    if (!hud || !event.view->getUIDefine().hideHud) return;
    ++_hideHudShow;
    // Only the first such window fades the HUD. With two windows open the count is 2 and nothing
    // is faded a second time; closing one leaves 1, and only the step to 0 in onUIHide() fades it
    // in.
    if (game().ui().getHideHudOpenUICount() != 1) return;
    hud->fadeOut(HUD_FADE_SECONDS);
    if (const auto chat = game().ui().findView(CHAT_WINDOW)) chat->fadeOut(CHAT_FADE_SECONDS);
}

void HudController::onUIHide(const Event::UIHide& event) {
    const auto hud = game().ui().findView<HudView>();
    if (!hud || !event.view->getUIDefine().hideHud) return;
    // A window shown before the HUD existed was never counted by onUIShow(), so its hiding must
    // not push the count below zero.
    if (_hideHudShow > 0) --_hideHudShow;
    if (game().ui().getHideHudOpenUICount() > 0) return;
    hud->fadeIn(HUD_FADE_SECONDS);
    if (const auto chat = game().ui().findView(CHAT_WINDOW)) chat->fadeIn(CHAT_FADE_SECONDS);
}

void HudController::onEnterGameScene() {
    // In a dungeon the dungeon's controller takes over the arrival, and onMapChange() is not
    // called from here.
    if (MapTypeUtil::isInDup()) return DupMainController::get().enterGameInDupSceneCallback();
    onMapChange();
}

void HudController::showJoystick() {
    // Unlike the other panels, an existing joystick is not shown again; hideAllPanelWithoutTask()
    // does not hide it either.
    if (!game().ui().findView<HudJoystickView>()) showPanel<HudJoystickView>();
}

void HudController::showBottomRight() {
    showPanel<HudBottomRightView>();
}

void HudController::showTopLeft() {
    showPanel<HudTopLeftView>();
}

void HudController::showTopRight() {
    showPanel<HudTopRightView>();
}

void HudController::showTopMiddle() {
    showPanel<HudTopCenterView>();
}

void HudController::showMiddleRunning() {
    showPanel<HudRunningText>();
}

void HudController::showBottomMiddle() {
    // hideBottomMiddle() fades this strip out where the other panels are hidden, so an existing
    // one comes back by fading in.
    if (const auto strip = game().ui().findView<HudBottomMiddle>()) return strip->fadeIn(HUD_FADE_SECONDS);
    showPanel<HudBottomMiddle>();
}

void HudController::hideBottomRight() {
    hidePanel<HudBottomRightView>();
}

void HudController::hideTopLeft() {
    hidePanel<HudTopLeftView>();
}

void HudController::hideTopRight() {
    hidePanel<HudTopRightView>();
}

void HudController::hideTopMiddle() {
    hidePanel<HudTopCenterView>();
}

void HudController::hideMiddleRunning() {
    hidePanel<HudRunningText>();
}

void HudController::hideBottomMiddle() {
    if (const auto strip = game().ui().findView<HudBottomMiddle>()) strip->fadeOut(HUD_FADE_SECONDS);
}

// Brings back the fixed panels; the trace slot is left to showTraceView() and its callers.
void HudController::showAllPanelWithoutTask() {
    showTopMiddle();
    showBottomMiddle();
    showMiddleRunning();
    showTopLeft();
    showTopRight();
    showJoystick();
    showBottomRight();
}

void HudController::hideAllPanelWithoutTask() {
    hideTopMiddle();
    hideBottomMiddle();
    hideMiddleRunning();
    hideTopLeft();
    hideTopRight();
    hideBottomRight();
}

bool HudController::isSmallMapShown() const {
    const auto panel = game().ui().findView<HudTopRightView>();
    // The whole chain of parents counts, so the panel is not reported as shown while the HUD above
    // it is hidden.
    return panel && panel->getRootWidget()->isVisibleInTree();
}

bool HudController::isJoystickStartMove() const {
    const auto panel = game().ui().findView<HudJoystickView>();
    return panel && panel->isStartMove();
}

std::optional<engine::Vec2> HudController::getJoystickPt() const {
    const auto panel = game().ui().findView<HudJoystickView>();
    return panel ? panel->getMovePt() : std::nullopt;
}

void HudController::showSkillMenu() {
    if (const auto panel = openedSkillBar()) panel->showSkillMenu();
}

void HudController::showFuncMenu() {
    if (const auto panel = openedSkillBar()) panel->showFuncMenu();
}

void HudController::updateSkill(int pos) {
    if (const auto panel = openedSkillBar()) panel->updateSkillByPos(pos);
}

Ptr<zel::Widget> HudController::getSkillNodoByPos(int pos) const {
    const auto panel = openedSkillBar();
    return panel ? panel->getSkillItem(pos) : nullptr;
}

Ptr<zel::Widget> HudController::getCharNode() const {
    const auto panel = openedSkillBar();
    return panel ? panel->getFuncBtn(FuncBtn::Role) : nullptr;
}

Ptr<zel::Widget> HudController::getPetNode() const {
    const auto panel = openedSkillBar();
    return panel ? panel->getFuncBtn(FuncBtn::Girl) : nullptr;
}

Ptr<zel::Widget> HudController::getBagNode() const {
    const auto panel = openedSkillBar();
    return panel ? panel->getBagBtn() : nullptr;
}

void HudController::goldFlyToLeftTop(engine::Vec2 startPos, int count) {
    flyCoins(startPos, count, &HudTopLeftView::getGoldIcon, &HudTopLeftView::setGoldIconHighLight);
}

void HudController::bindGoldFlyToLeftTop(engine::Vec2 startPos, int count) {
    flyCoins(startPos, count, &HudTopLeftView::getBindGoldIcon, &HudTopLeftView::setBindGoldIconHighLight);
}

// Several actions can run at once, so each is kept until its own end is reported. The set is
// changed before the event is fired, so that a listener asking getCurShowedActionType() gets the
// new state.
void HudController::onMainPlayerActionChanged(const Event::MainPlayerActionChanged& event) {
    if (event.type == HudDefine::ActionNone) return;
    if (event.isIng) {
        _curIsIngActions.insert(event.type);
    } else {
        _curIsIngActions.erase(event.type);
    }
    fireGlobalEvent(Event::UpdateMainPlayerActionEffect{});
}

std::optional<int> HudController::getCurShowedActionType() const {
    if (_curIsIngActions.empty()) return std::nullopt;
    // The set is sorted, so the lowest type wins: with 2 and 5 running it is 2, and once 2 ends it
    // is 5.
    return *_curIsIngActions.begin();
}
