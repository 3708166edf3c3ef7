/*
 * Dims the screen with one indicator per packet id, all placed in a common host window. create()
 * builds an indicator, which starts its timer, and stores it in the map that owns it. remove()
 * lowers its count and drop() takes it away, closing the host when the map is empty. A time-out
 * first dispatches its event and then goes through the same remove().
 */
#include "zelgame/global/view/WaittingUI.h"

#include "core/GameMode.h"
#include "core/base/Stage.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Widget.h"
#include "zelgame/global/view/TipsWindows.h"

namespace older {
namespace {

constexpr std::string_view HOST = "WaittingUI";
constexpr std::string_view TIMEOUT_TEXT = "网络超时";
constexpr float FULL_TURN = 360;

}  // namespace

WaittingIndicator::WaittingIndicator(int packetId, double timeout)
    : Object(makeShared<zel::Widget>(), "WaittingUI"), packetId(packetId), timeout(timeout) {
    setName("WaittingUI");
}

void WaittingIndicator::build() {
    const Stage& stage = Stage::get();
    setContentSize({stage.width, stage.height});
    setPosition(stage.width / 2, stage.height / 2);
    addOlderChild(
        makeShared<LayerColor>("TopWaitting", engine::Color::rgb(0, 0, 0, DIM_ALPHA), stage.width, stage.height));
    createChildren(readSkin("waitting"));
    if (const auto label = findChild("txttip")) {
        label->setPosition(stage.width / 2, stage.height / 2);
        auto flower = Sprite::createWithSpriteFrameName("com.img.waitFlower");
        flower->setAnchorPoint(0.5F, 0.5F);
        const engine::Size size = label->getContentSize();
        const auto holder = label->getParent();
        // The middle of the label's left edge, whatever its anchor. A label 100 wide at x 400 with
        // anchor 0.5 gives 350, and the flower stands at 325.
        const engine::Vec2 at = label->getPosition() - engine::Vec2{label->getAnchorPoint().x * size.width,
                                                                    (label->getAnchorPoint().y - 0.5F) * size.height};
        flower->setPosition(at.x - FLOWER_GAP, at.y);
        flower->runAction(engine::action::repeatForever(engine::action::rotateBy(TURN_SECONDS, FULL_TURN)));
        if (const auto parent = dynamic_cast<Object*>(holder.get())) parent->addOlderChild(flower);
    }
    _timer = game().timerManager().delayToTime({this,
                                                [this] {
                                                    // Copied first, because a listener may drop this
                                                    // indicator, and packetId could then no longer be
                                                    // read.
                                                    const int id = packetId;
                                                    dispatchEvent(Event::Timeout{.packetId = id});
                                                    WaittingUIs::get().remove(id);
                                                }},
                                               timeout);
}

Ptr<WaittingIndicator> WaittingUIs::addWaittingUI(std::optional<double> seconds) {
    // Every call uses the id NO_PACKET, so a second one replaces the indicator of the first.
    const auto indicator = create(WaittingIndicator::NO_PACKET, seconds);
    indicator->addEventListener<Event::Timeout>(
        &*indicator, [] { TipsWindow::showTopTipsOnlyConfirm(std::string(TIMEOUT_TEXT), {}, {}); });
    return indicator;
}

Ptr<WaittingIndicator> WaittingUIs::create(int packetId, std::optional<double> seconds) {
    // Takes the old node off the screen before its map slot is reused. If it was the only
    // indicator this closes the host, which is opened again below.
    drop(packetId);
    const auto indicator =
        makeShared<WaittingIndicator>(packetId, seconds.value_or(WaittingIndicator::DEFAULT_TIMEOUT));
    indicator->build();
    indicator->counter = 1;
    UI& ui = game().ui();
    // Without a host view the indicator is still stored and its timer runs, but its node is
    // attached to nothing.
    if (ui.hasView(HOST)) {
        ui.getEntry(HOST) = entryFor(FIRST_TEMP_LABEL);
        if (const auto host = ui.open(HOST)) host->getRootWidget()->addChild(indicator->getNode());
    }
    _indicators[packetId] = indicator;
    return indicator;
}

void WaittingUIs::remove(int packetId, bool isWhole) {
    const auto found = _indicators.find(packetId);
    if (found == _indicators.end()) return;
    // A count of 2 falls to 1 and the indicator stays; at 1 it falls to 0 and goes. isWhole skips
    // the count.
    if (!isWhole && --found->second->counter > 0) return;
    drop(packetId);
}

void WaittingUIs::drop(int packetId) {
    const auto found = _indicators.find(packetId);
    if (found == _indicators.end()) return;
    // This copy keeps the indicator alive after the erase, so that its node can still be detached.
    const Shared<WaittingIndicator> indicator = found->second;
    _indicators.erase(found);
    indicator->getNode()->removeFromParent();
    if (_indicators.empty()) game().ui().close(HOST);
}

// Starts from the beginning each time, as drop() erases the entry and would invalidate an iterator
// held across it.
void WaittingUIs::cleanup() {
    while (!_indicators.empty()) drop(_indicators.begin()->first);
}

Ptr<WaittingIndicator> WaittingUIs::find(int packetId) const {
    const auto found = _indicators.find(packetId);
    return found == _indicators.end() ? nullptr : found->second.get();
}

}  // namespace older
