/*
 * Runs the top right panel from timers set once and a radar that lives only while the panel is
 * active on a map. Creation starts one tick for the radar and two slower ones for the clock and
 * the device strip. Activation makes the radar for the current map, refreshes the buttons and the
 * strip, and only then hides what a duel map must not show. Later shows and hides arrive as global
 * events.
 */
#include "zelgame/hud/view/topRight/HudTopRightView.h"

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/sdk/Sdk.h"
#include "core/utils/Time.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/animation/AnimationData.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/ui/SpriteWidget.h"
#include "schema/scene.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/hud/HudEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

constexpr double RADAR_PERIOD_SECONDS = 0.4;
constexpr double DEVICE_PERIOD_SECONDS = 2;
constexpr int LOW_BATTERY_PERCENT = 20;

}  // namespace

void HudTopRightView::bindAllEvents() {
    bindEvent(_ui.wt1.img_bg, [] { fireGlobalEvent(Event::OpenMiniMap{}); });
}

void HudTopRightView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UpdateTopRightViewBtnsVisible>(
        [this](const auto& event) { onAllBtnsVisibleUpdate(event.show); });
    addGlobalEventHandler<Event::UpdateTopRightViewRadarMapVisible>(
        [this](const auto& event) { _ui.wt1->setVisible(event.show); });
}

void HudTopRightView::onCreate() {
    // This tick goes on when the panel is inactive or the map has no scene row, and the radar is
    // empty then, hence the test.
    setTimer(RADAR_PERIOD_SECONDS, [this] {
        if (_radar) _radar->update();
    });
    setTimer(DEVICE_PERIOD_SECONDS, &HudTopRightView::refreshTime);
    setTimer(DEVICE_PERIOD_SECONDS, &HudTopRightView::refreshSignPower);
}

void HudTopRightView::active() {
    refreshMap();
    _buttons.refresh();
    _buttons.activate();
    refreshTime();
    refreshSignPower();
    // Here and not at its making: the notice may open the start window, which no window's making may do.
    _notice.onUpdateActivityNotice();
    // Comes after the buttons and the notice are refreshed, since either could bring back what is
    // hidden here. A single combat hides buttons, notice and radar; a multi combat keeps the
    // radar.
    const bool isDuel = MapTypeUtil::isInPeakCompetitionSingleCombat();
    if (isDuel || MapTypeUtil::isInPeakCompetitionMultiCombat()) onAllBtnsVisibleUpdate(false);
    _ui.wt1->setVisible(!isDuel);
}

void HudTopRightView::onAllBtnsVisibleUpdate(bool show) {
    _buttons.setAllVisible(show);
    // Inside a dungeon the buttons may come back, but the notice bar stays hidden.
    if (show && !MapTypeUtil::isInDup()) return showNoticeView();
    hideNoticeView();
}

// A button's light runs beyond its frame, as far as the light's largest picture.
std::vector<engine::Rect> HudTopRightView::shownButtonFrames() const {
    std::vector<engine::Rect> frames;
    for (const Ptr<zel::Widget>& button : _ui.btns->getWidgets()) {
        if (!button->isVisibleInTree()) continue;
        engine::Rect frame = button->getDerivedRect();
        for (const Ptr<zel::Widget>& part : button->getWidgets()) {
            // Only a child that is a visible sprite with an animation widens the frame; other
            // children are passed over.
            const auto light = part.as<zel::SpriteWidget>();
            const auto animation =
                light && light->isVisible() ? light->getAnimation().getCurrentAnimationData() : nullptr;
            if (!animation) continue;
            const engine::Rect bounds = animation->getBoundingBox();
            const engine::Vec2 place = light->getDerivedPosition();
            // The picture's bounds count from the light's own position. With a button spanning x
            // 100 to 180 and a light at 140 whose bounds start at -60 and are 120 wide, the light
            // spans 80 to 200, and so does the result.
            frame = frame.united({place.x + bounds.x, place.y + bounds.y, bounds.width, bounds.height});
        }
        frames.push_back(frame);
    }
    return frames;
}

void HudTopRightView::refreshMap() {
    // Emptied first, so that a map without a scene row leaves no radar instead of the former
    // map's.
    _radar.reset();
    if (const auto scene = ConfigManager::getScene(MainPlayData::get().mapId)) _radar.emplace(_ui.wt1, *scene);
}

void HudTopRightView::refreshTime() {
    const Time::Date now = Time::toDate(toInt<Time::Stamp>(game().clock().unixSeconds()));
    // Only the minutes are padded: hour 9 and minute 5 give 9:05.
    _ui.wt1.wtBatteryTimeSignal.label_systime->setText(fmt::format("{}:{:02}", now.hour, now.min));
}

void HudTopRightView::refreshSignPower() {
    const auto& strip = _ui.wt1.wtBatteryTimeSignal;
    const auto [signal, power] = Sdk::get().Util.getSignalPower();
    // A device that tells no charge counts as full, which keeps the low battery mark away.
    const int percent = power.value_or(100);
    strip.simgSignal->setState(signal == 0 ? 2 : signal == 1 ? 1 : 0);
    // One of the two battery pictures shows at a time: at 20 percent the low mark, at 21 the bar.
    strip.imgLowBattery->setVisible(percent <= LOW_BATTERY_PERCENT);
    strip.wtBattery->setVisible(percent > LOW_BATTERY_PERCENT);
    strip.wtBattery.imgBatteryBar->setValue(percent);
}
