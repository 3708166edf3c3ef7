/*
 * Shows the download's progress as a bar, a size text and an average speed. The controller sets
 * the maximum and then the value; each change of the value refreshes the speed, and a timer
 * refreshes it between changes so that a stall is noticed. active() resets the counters and starts
 * that timer, which deactive() stops.
 */
#include "zelgame/hotupdate/view/HotUpdateView.h"

#include <cmath>

#include <fmt/format.h>

#include "core/sdk/Sdk.h"
#include "core/update/HotUpdateLogic.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"

using GameConsts::MB_SIZE;

void HotUpdateView::bindAllEvents() {
    bindEvent(_ui.wt1, &HotUpdateView::onPanelSpotClicked);
}

void HotUpdateView::active() {
    constexpr double SPEED_INTERVAL = 5;
    setBackgroundImage("platform/changeBG_1.jpg");
    setTips("");
    _previousValue = 0;
    _startTime = game().clock().steadySeconds();
    _idleRefreshes = 0;
    _touchCount = 0;
    setValue(0);
    // Has to follow setValue(0), which writes a text of its own into this label.
    _ui.lblRate->setText("0%");
    _speedTimer = setTimer(SPEED_INTERVAL, &HotUpdateView::refreshSpeed);
}

bool HotUpdateView::isLargeDownload() const {
    return _ui.pbLoading->getMaximumValue() / MB_SIZE > GameConsts::UPDATE_TIPS_SIZE;
}

void HotUpdateView::setValue(std::int64_t bytes) {
    zel::ProgressBar& bar = *_ui.pbLoading;
    // The bar's own value is compared before and after, so a report without progress does not
    // count as an idle refresh.
    const double before = bar.getValue();
    bar.setValue(static_cast<double>(bytes));
    _ui.lblRate->setText(isLargeDownload()
                             ? fmt::format("{:.2f}M/{:.2f}M", bar.getValue() / MB_SIZE, bar.getMaximumValue() / MB_SIZE)
                             : " ");
    if (bar.getValue() != before) refreshSpeed();
    // The light moves with the end of the bar: at a width of 400, a percent of 0.75 shifts it by
    // 100 and 0 by -200.
    _ui.imgLight->setOffset({static_cast<float>(bar.getPercent() - 0.5) * bar.getWidth(), 0});
}

void HotUpdateView::refreshSpeed() {
    constexpr int REFRESHES_UNTIL_STALLED = 3;
    constexpr double KILO = 1024;
    _ui.lbLoadSpeed->setVisible(isLargeDownload());
    const double value = _ui.pbLoading->getValue();
    // The exchange compares with the last value and stores the new one in one go. After the last
    // progress only the timer calls, so the third idle refresh comes 10 to 15 seconds later.
    _idleRefreshes = value == std::exchange(_previousValue, value) ? _idleRefreshes + 1 : 0;
    // The average since the screen opened, in units of 1024 bytes per whole second: 10485760 bytes
    // after 5.7 seconds give 2048, shown as "2.00M/s".
    const double speed = ratioOr(value, KILO * std::floor(game().clock().steadySeconds() - _startTime));
    if (speed <= 0) return;
    if (_idleRefreshes >= REFRESHES_UNTIL_STALLED) return _ui.lbLoadSpeed->setText("0Kb/s");
    _ui.lbLoadSpeed->setText(speed < KILO ? fmt::format("{:.2f}Kb/s", speed) : fmt::format("{:.2f}M/s", speed / KILO));
}

void HotUpdateView::onPanelSpotClicked() {
    constexpr int IGNORED_TOUCHES = 10;
    // The eleventh touch since active() opens the panel.
    if (++_touchCount <= IGNORED_TOUCHES) return;
    _ui.apkState->setVisible(true);
    _ui.apkState.lbCDN->setText("CDN:" + HotUpdateLogic::get().getUpdateUrl());
    _ui.apkState.labVersion->setText("pfid:" + Sdk::get().Info.getUserSdkInfo().channel +
                                     ", version:" + WebUtil::get().getAppVersion());
}
