#include "zelgame/guide/GuideController.h"

#include <algorithm>
#include <utility>

#include "core/CoreEvents.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "core/mvc/BaseView.h"
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideEvents.h"
#include "zelgame/guide/GuideMask.h"
#include "zelgame/guide/GuideQueue.h"
#include "zelgame/guide/GuideShowcases.h"
#include "zelgame/guide/GuideWeaponAnimation.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/guide/model/constData/GuideDefine.h"
#include "zelgame/guide/model/constData/GuideStepRecord.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/skill/SkillEvents.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/topCurrency/TopCurrencyEvents.h"

namespace {

GuideModel& model() {
    return GuideController::getModel();
}

/// A window that stands over the HUD, whose buttons the game's own guides point at. The popups that lie between the
/// HUD and the windows, such as the quick use of a new item, leave its buttons in reach.
bool isWindowOverHud(const Ptr<BaseView>& view) {
    const ViewListEntry& entry = view->getUIDefine();
    return view->isShow() && !entry.allwayAlive && !entry.preservedForCachelimit &&
           entry.order >= UIDefine::UI_ORDER_WINDOW;
}

bool isHudCovered() {
    return std::ranges::any_of(game().ui().getOpenedUIs(), isWindowOverHud);
}

bool isInView(const engine::Node& node, const BaseView& view) {
    const auto root = view.getRootWidget();
    return root && (&node == root.get() || node.isDescendantOf(*root));
}

bool isInWindowOverHud(const engine::Node& node) {
    return std::ranges::any_of(game().ui().getOpenedUIs(), [&node](const Ptr<BaseView>& view) {
        return isWindowOverHud(view) && isInView(node, *view);
    });
}

/// A widget of the HUD, or of a panel or popup that lies with it beneath the windows.
bool isInHud(const zel::Widget& node) {
    return std::ranges::any_of(game().ui().getOpenedUIs(), [&node](const Ptr<BaseView>& view) {
        const ViewListEntry& entry = view->getUIDefine();
        const bool isBeneathWindows =
            entry.allwayAlive || entry.preservedForCachelimit || entry.order < UIDefine::UI_ORDER_WINDOW;
        return isBeneathWindows && isInView(node, *view);
    });
}

/// Whether a widget of the HUD lies under a window: a tap at its middle would land on the window rather than on it.
bool isUnderAWindow(zel::Widget& target) {
    if (!isInHud(target)) return false;
    for (const auto& hit : game().director().input().nodesAt(target.getScreenCenter())) {
        // A step's own mask lies over every window.
        if (!hit || GuideMask::holds(*hit)) continue;
        if (hit.get() == &target || hit->isDescendantOf(target) || target.isDescendantOf(*hit)) return false;
        if (hit->isSwallowTouches()) return isInWindowOverHud(*hit);
    }
    return false;
}

}  // namespace

GuideController::GuideController()
    : _mask(std::make_unique<GuideMask>()),
      _showcases(std::make_unique<GuideShowcases>()),
      _weapon(std::make_unique<GuideWeaponAnimation>()),
      _waiting(std::make_unique<GuideQueue>()) {}

GuideController::~GuideController() = default;

void GuideController::init() {
    Controller::init();
}

void GuideController::addAllGlobalEventHandler() {
    addGlobalEventHandler(&GuideController::onGetNewSkill);
    addGlobalEventHandler(&GuideController::onGetNewConsume);
    addGlobalEventHandler<Event::GuideOneStepEnd>(&GuideController::onGuideOneStepEnd);
    addGlobalEventHandler(&GuideController::onWindowClosed);
    addGlobalEventHandler<Event::UIHide>(&GuideController::onWindowHidden);
    addGlobalEventHandler<Event::UIShow>([this] { standAsideForWindowsLater(); });
    // A story takes the whole screen: the arrows wait for its end rather than point through it.
    addGlobalEventHandler<Event::EnterDrama>([this] {
        _isStoryPlaying = true;
        setArrowsAside(true);
    });
    addGlobalEventHandler<Event::ExitDrama>([this] {
        _isStoryPlaying = false;
        setArrowsAside(false);
        standAsideForWindowsLater();
    });
    addGlobalEventHandler<Event::MapChangeEnd>([this] {
        if (!MapTypeUtil::isInDup()) startNextLater();
    });
}

// Steps.

Ptr<zel::Widget> GuideController::doGuide(Ptr<zel::Widget> node, std::optional<int> guideId, int step,
                                          bool /*isShowAni: the arrow looks alike either way*/, Ptr<zel::Widget> bgNode,
                                          Ptr<BaseView> parentUI, std::optional<std::string> text) {
    if (!guideId) return nullptr;
    _coveredStep.reset();
    const int id = model().showGuide ? *guideId : 0;
    const auto record = id ? getGuideStepCfg(id, step) : nullptr;
    // A guide or step without a record ends the guide, as guide 0 does.
    if (!record) {
        model().setLastParentNode(nullptr);
        onGuideOneStepEnd();
        return node;
    }
    forgetAnnouncement(id);
    _isHeldForAnnounced = false;
    _countHolder = nullptr;
    _runningGuide = id;
    stopRunTask();
    fireGlobalEvent(Event::GuideStart{});
    if (step == 1) PropsController::get().closePropUse();
    model().setDoGuideStep(id, step);
    _parentUI = parentUI.get();
    const auto action = [this, id, step] { runStepAction(id, step); };
    _stepTarget = nullptr;
    if (node) fireGlobalEvent(Event::GuideBringIntoView{node});
    if (!node || !node->isVisible()) {
        model().setLastParentNode(nullptr);
        action();
        return node;
    }
    // Its copy would rise over the window and its mask take the taps that close it: the step waits for the window.
    if (isUnderAWindow(*node)) {
        _coveredStep = CoveredStep{.node = node, .guideId = id, .step = step, .text = std::move(text)};
        return node;
    }
    createGuideArrow({.parentNode = node,
                      .content = text ? *text : lang(record->guideStr),
                      .Dir = record->arrowDir,
                      .arrowPos = record->arrowPos,
                      .callback = action,
                      .SwallowTouche = record->SwallowTouche,
                      .isGray = record->isGray,
                      .showArrow = record->showArrow,
                      .bgNode = bgNode});
    _stepTarget = node;
    return node;
}

void GuideController::runStepAction(int guideId, int step) {
    const auto record = getGuideStepCfg(guideId, step);
    if (!record) return;
    for (const GuideAct& act : record->callBack) {
        switch (act.verb) {
            case GuideVerb::Record: setCurGuideStep(guideId, step); break;
            case GuideVerb::RecordAs: setCurGuideStep(act.guideId, act.step); break;
            case GuideVerb::StateOn: setGuideState(true); break;
            case GuideVerb::StateOff: setGuideState(false); break;
            case GuideVerb::NextStep: fireGlobalEvent(Event::GuideNextStep{}); break;
            case GuideVerb::Over:
                setCurGuideStep(GuideDefine::GUIDE_ID::OVER_GUIDE, GuideDefine::GUIDE_ID::OVER_GUIDE);
                break;
            case GuideVerb::End: onGuideOneStepEnd(); break;
            case GuideVerb::Call: act.call(); break;
        }
    }
}

void GuideController::onWindowClosed(const Event::UIClose& event) {
    _showcases->onWindowClosed(event);
    const auto target = _stepTarget.get();
    const auto root = event.view ? event.view->getRootWidget() : nullptr;
    if (_runningGuide == 0 || !target || !root || !target->isDescendantOf(*root)) return;
    const bool isStepUp = std::ranges::any_of(_arrows, [target](const std::unique_ptr<GuideArrowView>& arrow) {
        return !arrow->isCleared() && arrow->getTarget() == target;
    });
    if (!isStepUp) return;
    removeGuideArrowOf(target);
    leaveGuide();
}

void GuideController::leaveGuide() {
    stopGuide();
    // The guide stood the player; left, it hands him back to what he was doing, or his story, as its last step would.
    if (_waiting->isEmpty()) TaskController::continueDoTask();
}

void GuideController::onWindowHidden() {
    if (_coveredStep) game().timerManager().delayToNextFrame({this, [this] { showCoveredStep(); }});
    if (!isHudCovered()) startNextLater();
    standAsideForWindowsLater();
}

void GuideController::standAsideForWindowsLater() {
    // Once the window has been laid out where it stands, or has gone.
    game().timerManager().delayToNextFrame({this, [this] { standAsideForWindows(); }});
}

void GuideController::standAsideForWindows() {
    const auto target = _stepTarget.get();
    // In a dungeon its own guides point through its result at its panel, as the boss cave's drops do.
    if (!target || _isStoryPlaying || MapTypeUtil::isInDup()) return;
    const bool isCovered = isUnderAWindow(*target);
    for (const auto& arrow : _arrows) {
        if (!arrow->isCleared() && arrow->getMask() && arrow->getTarget() == target) arrow->setAside(isCovered);
    }
}

void GuideController::showCoveredStep() {
    if (!_coveredStep) return;
    const auto node = _coveredStep->node.get();
    if (node && isUnderAWindow(*node)) return;
    CoveredStep covered = *std::exchange(_coveredStep, std::nullopt);
    doGuide(node, covered.guideId, covered.step, false, {}, {}, std::move(covered.text));
}

bool GuideController::isAnyGuideUnderWay() const {
    // A guide that closes its windows after its last step holds nobody back, nor one that the player left (another
    // feature put the state off) unless its arrow still stands over a mask: a tap on it takes the guide on.
    const GuideModel& state = model();
    if (_runningGuide == 0 || state.getCurGuideStep().guideId == GuideDefine::GUIDE_ID::OVER_GUIDE) return false;
    return state.getGuideState() || std::ranges::any_of(_arrows, [](const std::unique_ptr<GuideArrowView>& arrow) {
               return !arrow->isCleared() && arrow->getMask();
           });
}

void GuideController::startGuide(Ptr<zel::Widget> node, int guideId, int step, bool (*isStillDue)()) {
    // In a dungeon the mask would take the taps that fight and lead out: the guide waits for the way out, and the
    // player held for its opening is let go.
    if (MapTypeUtil::isInDup()) {
        const auto announced = std::ranges::find(_announced, guideId, &Announcement::guideId);
        const int turn = announced != _announced.end() ? announced->turn : ++_lastTurn;
        settleAnnouncedGuide(guideId);
        _waiting->hold({.node = node,
                        .hasNode = static_cast<bool>(node),
                        .guideId = guideId,
                        .step = step,
                        .turn = turn,
                        .isStillDue = isStillDue});
        return;
    }
    const auto turn = forgetAnnouncement(guideId);
    // Of several functions that open at once, the guides come in the order of their openings, also where a later one
    // has no show to wait for.
    const HeldGuide start{.node = node,
                          .hasNode = static_cast<bool>(node),
                          .guideId = guideId,
                          .step = step,
                          .turn = turn.value_or(++_lastTurn),
                          .isAnnounced = turn.has_value(),
                          .isStillDue = isStillDue};
    if (!isHeldBack(guideId, node) && !isBehindAnOpening(start)) {
        doGuide(node, guideId, step);
        return;
    }
    _waiting->hold(start);
    // It starts once the windows go: the player stands for it meanwhile, as he does for an opening's show.
    if (node && isInHud(*node) && isHudCovered() && !getGuideState()) {
        stopRunTask();
        _isHeldForAnnounced = true;
    }
}

bool GuideController::isHeldBack(int guideId, Ptr<zel::Widget> node) const {
    // A step at the HUD waits for the windows over it to go; one at a window's own button is taken in that window.
    return MapTypeUtil::isInDup() || (isAnyGuideUnderWay() && guideId != _runningGuide) ||
           (node && isInHud(*node) && isHudCovered());
}

bool GuideController::holdsBackShows() const {
    return isAnyGuideUnderWay() || _isNextDue || isHudCovered();
}

void GuideController::announceGuide(int guideId) {
    // In a dungeon the guide waits for the way out, and the player fights on meanwhile.
    if (MapTypeUtil::isInDup()) return;
    if (_announced.empty() && !getGuideState()) _isHeldForAnnounced = true;
    _announced.push_back({.guideId = guideId, .turn = ++_lastTurn});
    stopRunTask();
}

void GuideController::settleAnnouncedGuide(int guideId) {
    if (!forgetAnnouncement(guideId)) return;
    // A guide of a later opening may have waited for this one.
    if (!_waiting->isEmpty()) startNextLater();
    if (!_announced.empty() || !_isHeldForAnnounced || _runningGuide != 0 || !_waiting->isEmpty()) return;
    setGuideState(false);
}

std::optional<int> GuideController::forgetAnnouncement(int guideId) {
    const auto announced = std::ranges::find(_announced, guideId, &Announcement::guideId);
    if (announced == _announced.end()) return std::nullopt;
    const int turn = announced->turn;
    _announced.erase(announced);
    return turn;
}

bool GuideController::isBehindAnOpening(const HeldGuide& start) const {
    return start.isAnnounced && std::ranges::any_of(_announced, [&start](const Announcement& announced) {
               return announced.turn < start.turn;
           });
}

void GuideController::forgetAnnouncements() {
    _announced.clear();
    _isHeldForAnnounced = false;
}

void GuideController::startNextLater() {
    if (_waiting->isEmpty() || _isNextDue) return;
    _isNextDue = true;
    game().timerManager().delayToNextFrame({this, [this] { startNext(); }});
}

void GuideController::startNext() {
    _isNextDue = false;
    if (isAnyGuideUnderWay() || (MapTypeUtil::isInDup() && !_waiting->isEmpty())) return;
    if (isHudCovered() && _waiting->isNextAtWidget()) return;
    if (const auto first = _waiting->peekNext(); first && isBehindAnOpening(*first)) return;
    const auto next = _waiting->takeNext();
    if (next) return static_cast<void>(doGuide(next->node, next->guideId, next->step));
    // The widget of the one that waited has gone: nothing holds the player any longer.
    if (_isHeldForAnnounced && _announced.empty()) setGuideState(false);
    TaskController::continueDoTask();
}

bool GuideController::checkGuideById(int guideId, int step) const {
    return model().isCurrent(guideId, step);
}

Ptr<const GuideStepRecord> GuideController::getGuideStepCfg(int guideId, int step) const {
    return GuideStepConfig::find(guideId, step);
}

void GuideController::setCurGuideStep(int guideId, int step) {
    model().setCurGuideStep(guideId, step);
}

void GuideController::setDoingGuideStep(int guideId, int step) {
    model().setDoGuideStep(guideId, step);
}

void GuideController::setGuideState(bool state) {
    model().setGuideState(state);
    if (state) return;
    // Whoever puts the state on afterwards holds the player for reasons of his own.
    _isHeldForAnnounced = false;
    _countHolder = nullptr;
    // With no guide to follow, the task that came to go on meanwhile goes on: a frame later, so that a guide's last
    // step, which puts the state off and then ends the guide, takes it up once, at the end.
    if (_waiting->isEmpty())
        game().timerManager().delayToNextFrame({this, [] { TaskController::takeUpHeldByGuide(); }});
    startNextLater();
}

bool GuideController::getGuideState() const {
    return model().getGuideState();
}

// Ends.

void GuideController::onGuideOneStepEnd() {
    _coveredStep.reset();
    GuideModel& state = model();
    state.setCurGuideStep(0, 0);
    state.setGuideState(false);
    state.setDoGuideStep(0, 0);
    _runningGuide = 0;
    _isHeldForAnnounced = false;
    // The arrow of its last step goes with it. Left standing, it would point on at a guide that is over, and hold open
    // the menu that it points into, with the quick-use card standing aside behind it.
    if (const auto target = std::exchange(_stepTarget, nullptr).get()) removeGuideArrowOf(target);
    // The next guide that waits takes the player on rather than the task.
    if (_waiting->isEmpty()) TaskController::continueDoTask();
    startNextLater();
    if (const auto last = state.getLastParentNode()) last->setVisible(true);
    zel::WidgetManager::get().getRootWidget()->destroyChild("GuideLayer");
    fireGlobalEvent(Event::GuideEnded{});
}

void GuideController::stopGuide() {
    _coveredStep.reset();
    removeGuideArrow();
    // A mask made without an arrow, such as the weapon animation's, would otherwise take every touch for good.
    _mask->removeLast();
    GuideModel& state = model();
    state.setGuideState(false);
    state.setCurGuideStep(0, 0);
    state.setLastParentNode(nullptr);
    _runningGuide = 0;
    fireGlobalEvent(Event::GuideEndChangeTopCurrencyOrder{});
    startNextLater();
    fireGlobalEvent(Event::GuideEnded{});
}

void GuideController::stopRunTask() {
    TaskController::holdTaskUnderWay();
    SceneController::get().playerRockerStand();
    setGuideState(true);
    OnHookController::get().stopOnHook();
}

GuideConfigArg GuideController::getGuideConfigArg(const std::vector<int>& list, bool flagA, bool flagB) {
    GuideConfigArg answer;
    if (!list.empty()) answer.rest.assign(list.begin() + 1, list.end());
    const int mode = list.empty() ? 1 : list.front();
    switch (mode) {
        case 0: answer.isYes = true; break;
        case 2: answer.isYes = !flagA && !flagB; break;
        case 3: answer.isYes = flagB && !flagA; break;
        case 4: answer.isYes = flagA; break;
        default: answer.isYes = false; break;
    }
    return answer;
}

// Broadcasts.

void GuideController::disconnect() {
    _weapon->stop();
    // An earlier step's arrow that stayed up beside the current one would hold its mask over the resumed game.
    clearMaskedArrows();
    _waiting->clear();
    forgetAnnouncements();
    stopGuide();
    _showcases->receiveAll();
    fireGlobalEvent(Event::GuideDisconnect{});
}

void GuideController::backLogin() {
    _weapon->stop();
    clearMaskedArrows();
    _waiting->clear();
    forgetAnnouncements();
    _showcases->forgetWaiting();
    stopGuide();
    setGuideState(false);
}

// Showcases.

void GuideController::onGetNewSkill(const Event::GetNewSkill& event) {
    _showcases->onGetNewSkill(event);
}

void GuideController::onNewSkillShown() {
    _showcases->onNewSkillShown();
}

void GuideController::onGetNewConsume(const Event::GetNewConsume& event) {
    _showcases->onGetNewConsume(event);
}

void GuideController::onGetNewDress() {
    _showcases->onGetNewDress();
}

void GuideController::onGetNewPet() {
    _showcases->onGetNewPet();
}

void GuideController::onGetArmGuide() {
    _weapon->onGetArmGuide();
}

bool GuideController::presentsNewSkills() const {
    return !GameData::get().isExamineCreateView();
}
