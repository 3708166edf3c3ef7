/*
 * Builds a panel's nodes from its skin, either at once in `build` or spread over frames in
 * `buildStepwise`, while its sheets load. Both paths end in `maybeReady`, which runs the ready
 * callbacks once the nodes exist and the sheets are counted. The step-by-step creation, the frame
 * event and the interval calls share the object's timers, so each part checks that the others are
 * done before it calls `closeTimer`.
 */
#include "zelgame/global/view/Panel.h"

#include "core/GameMode.h"
#include "core/base/Stage.h"
#include "core/base/TextureCache.h"
#include "core/managers/ResourceLoader.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Widget.h"

namespace older {
namespace {

constexpr std::string_view SHEET_SUFFIX = "plist";
constexpr std::string_view PICTURE_SUFFIX = "png";

/// The frame's budget of node weight, by the frame's length: a slow frame makes fewer nodes.
struct FrameBudget {
    double under;
    int weight;
};
// Must stay in ascending order, since the first limit above the delay wins.
constexpr FrameBudget FRAME_BUDGETS[] = {{0.02, 80}, {0.03, 60}, {0.04, 30}};
constexpr int SLOW_FRAME_BUDGET = 20;

// "a.plist" gives "a.png"; a path with another ending comes back unchanged.
std::string pictureOfSheet(const std::string& sheet) {
    if (!sheet.ends_with(SHEET_SUFFIX)) return sheet;
    return sheet.substr(0, sheet.size() - SHEET_SUFFIX.size()) + std::string(PICTURE_SUFFIX);
}

Shared<engine::Node> panelNode(const SkinList& skin) {
    const auto node = makeShared<zel::Widget>();
    if (skin.empty()) return node;
    const SkinRecord& own = skin.front();
    node->setSize({own.width, own.height});
    node->setAnchorPoint(0.5F, 0.5F);
    // The skin gives the corner, but the anchor is in the middle: x 10 and width 100 give 60.
    node->setPosition(own.x + own.width / 2, own.y + own.height / 2);
    return node;
}

}  // namespace

Panel::Panel(const SkinList& skin, std::vector<std::string> sheets)
    : Object(panelNode(skin), "Panel"), _skinList(skin), _sheets(std::move(sheets)) {
    if (!skin.empty()) {
        setName(skin.front().name);
        uiEffectName = skin.front().uiEffect;
    }
    touchParent = true;
    isClickThrough = true;
}

// The limits are exclusive: a delay of 0.016 gives 80, exactly 0.02 gives 60, and 0.05 falls
// through to 20.
int Panel::frameBudget(double delay) {
    for (const FrameBudget& budget : FRAME_BUDGETS) {
        if (delay < budget.under) return budget.weight;
    }
    return SLOW_FRAME_BUDGET;
}

void Panel::build(const std::function<void(Panel&)>& init) {
    // Runs before the skin's nodes exist, so `init` cannot look them up.
    if (init) init(*this);
    createChildren(_skinList);
    _isAllNodeCreated = true;
    loadSheets();
}

void Panel::buildStepwise(const std::function<void(Panel&)>& init) {
    _isStepwise = true;
    if (init) init(*this);
    // Slot 0 stays unused so that record numbers index the list directly. The skin must hold at
    // least the panel's own record, which takes slot 1.
    _nodeList.assign(_skinList.size() + 1, nullptr);
    _nodeList.at(1) = this;
    for (int index = 2; index <= static_cast<int>(_skinList.size()); ++index) {
        const SkinRecord& record = _skinList[index - 1];
        // The panel's direct children are made now; deeper records wait for `createStep`.
        if (record.parent != 1) continue;
        const auto child = makeFromSkin(record);
        if (!child) continue;
        addOlderChild(child);
        _nodeList.at(index) = child.get();
    }
    _maxZOrder = getChildrenCount();
    // `_stepOwner` keeps this listener apart from the one `openFrameEvent` adds under `this`, so
    // it can be removed alone.
    addEventListener<::Event::Frame>(&_stepOwner, [this](const ::Event::Frame& frame) { createStep(frame.delay); });
    openTimer();
    loadSheets();
}

Ptr<Object> Panel::nodeAt(int index) const {
    if (index < 1 || index >= static_cast<int>(_nodeList.size())) return nullptr;
    return _nodeList[index];
}

void Panel::createStep(double delay) {
    const int budget = frameBudget(delay);
    int spent = 0;
    const int count = static_cast<int>(_skinList.size());
    // The budget is checked before a node is made, so the last node of a frame may go over it:
    // with 19 of 20 spent, one more is made whatever its weight.
    while (_stepIndex <= count && spent < budget) {
        // Advanced before the checks, so a skipped record is not tried again in the next frame.
        const int index = _stepIndex++;
        const SkinRecord& record = _skinList[index - 1];
        if (record.parent == 1) continue;
        const auto parent = nodeAt(record.parent);
        // The slot is also empty when the parent itself could not be made, so its whole subtree is
        // skipped.
        if (!parent || record.parent >= index) {
            log_warn("older skin {}: \"{}\" has no earlier parent, skipped", getName(), record.name);
            continue;
        }
        const auto child = makeFromSkin(record);
        if (!child) continue;
        parent->addOlderChild(child);
        _nodeList.at(index) = child.get();
        _maxZOrder = parent->getChildrenCount();
        spent += skinWeight(record.type);
    }
    if (_stepIndex <= count) return;
    // An empty list also tells `closeFrameEvent` that creation no longer needs the timer.
    _nodeList.clear();
    removeEventListener<::Event::Frame>(&_stepOwner);
    // `closeTimer` would stop the interval calls as well, so it waits until neither they nor the
    // frame event are in use.
    if (!_frameEventOpened && !hasIntervalTimers()) closeTimer();
    game().timerManager().delayToTime({this, &Panel::finishCreation}, READY_DELAY);
}

void Panel::finishCreation() {
    _isAllNodeCreated = true;
    allNodeCreatedCallback();
    maybeReady();
}

void Panel::loadSheets() {
    _resMaxNum = static_cast<int>(_sheets.size());
    if (_sheets.empty()) {
        // Without sheets the count still goes through the delay, and `countSheet` then leaves the
        // index at 0.
        game().timerManager().delayToTime({this, &Panel::countSheet}, READY_DELAY);
        return;
    }
    for (const std::string& sheet : _sheets) {
        TextureCache::get().addGPlistTextureAsync(
            pictureOfSheet(sheet), sheet,
            {this, [this] { game().timerManager().delayToTime({this, &Panel::countSheet}, READY_DELAY); }},
            ResourceLoader::PRIORITY_UI_FRONT);
    }
}

void Panel::countSheet() {
    if (_resMaxNum > 0) ++_resIndex;
    maybeReady();
}

void Panel::maybeReady() {
    // Called after each sheet and after the last node; whichever comes last passes. With two
    // sheets and slow nodes, both sheet calls return here and `finishCreation` gets through.
    // `_isReady` keeps the callbacks from running twice.
    if (_isReady || _resIndex < _resMaxNum || !_isAllNodeCreated) return;
    _isReady = true;
    childrenLoadCallback();
    resReadyCallback();
}

void Panel::onFrame(const ::Event::Frame& /*frame*/) {}

void Panel::openTimeTick() {
    if (_updatePanelTimer != TimerId{}) return;
    _updatePanelTimer = addTimer({this, [this] { onTick(); }}, PANEL_UPDATE_TICK);
    openTimer();
}

void Panel::closeTimeTick() {
    if (_updatePanelTimer != TimerId{}) delTimer(std::exchange(_updatePanelTimer, TimerId{}));
}

void Panel::openFrameEvent(int maxCount) {
    _frameEventOpened = true;
    _frameCount = 1;
    _frameMaxCount = maxCount;
    addEventListener<::Event::Frame>(this, [this](const ::Event::Frame& frame) {
        // Closing does not remove the listener, so the flag silences it while the timer runs on
        // for other uses.
        if (!_frameEventOpened) return;
        // 0 means no limit. With a limit of 3, `onFrame` runs for counts 1 to 3 and the fourth
        // frame closes the event.
        if (_frameMaxCount == 0 || _frameCount <= _frameMaxCount) {
            onFrame(frame);
            ++_frameCount;
        } else {
            closeFrameEvent();
        }
    });
    openTimer();
}

void Panel::closeFrameEvent() {
    _frameEventOpened = false;
    // While `createStep` still has records to make, the timer must stay open, or the panel would
    // never be finished.
    if (!_isStepwise || _isAllNodeCreated || _nodeList.empty()) {
        if (!hasIntervalTimers()) closeTimer();
    }
}

void Panel::delayCall(Callback<> call, double seconds) {
    runAction(engine::action::sequence({engine::action::delay(seconds), engine::action::call(std::move(call))}));
}

void Panel::initLayout() {
    if (const auto parent = getNode()->getParent()) {
        const engine::Size room = parent->getContentSize();
        setPosition(room.width / 2, room.height / 2);
        adjustContent(room.width, room.height);
    }
    // Runs even when there is no parent to fit into.
    onPanelOpen();
}

// Children move by half the growth, so they stay centred as a group: from 400 to 600 wide they
// move by 100. When the panel shrinks they keep their places and only the size changes.
void Panel::adjustContent(float width, float height) {
    const engine::Size own = getContentSize();
    const float dx = width / 2 - own.width / 2;
    const float dy = height / 2 - own.height / 2;
    for (const auto& child : _children) {
        if (dx > 0) child->setPositionX(child->getPositionX() + dx);
        if (dy > 0) child->setPositionY(child->getPositionY() + dy);
    }
    setContentSize({width, height});
}

}  // namespace older
