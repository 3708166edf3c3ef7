/*
 * Shows the server's notices on three strips, each fed from its own queue in the model. A notice
 * is queued first, and starts its strip only if that stands idle; from then on the end of each
 * animation fetches the next one, until the queue is empty and the strip is hidden. The weak strip
 * runs independently, while the strong one interrupts the common one and hands over to it when
 * done.
 */
#include "zelgame/hud/view/HudRunningText.h"

#include <algorithm>

#include "core/ui/UIUtil.h"
#include "platform/engine/action/Action.h"
#include "zelgame/hud/model/HudModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/sociality/SocialityEvents.h"

namespace {

using HudDefine::RunningType;

constexpr int COMMON_LOCATION = 6;
constexpr int WEAK_LOCATION = 7;

// Distance per second: a strip of 800 and a text of 500 make 1300, which takes 10 seconds.
constexpr double SCROLL_SPEED = 130;
constexpr double COMMON_PAUSE_SECONDS = 0.5;
constexpr float HORN_DEGREES = 8;
constexpr double HORN_SECONDS = 0.3;
constexpr int STRONG_EFFECT = 70213;

constexpr float WEAK_START_SCALE = 0.8F;
constexpr double WEAK_POP_SECONDS = 0.2;
constexpr double WEAK_HOLD_SECONDS = 1.5;
/// A notice longer than its strip is set smaller, down to this share of its size, before the strip cuts it.
constexpr float WEAK_LEAST_TEXT_SHARE = 0.75F;

HudModel& notices() {
    return ModelManager::getModel<HudModel>();
}

}  // namespace

void HudRunningText::addAllGlobalEventHandler() {
    addGlobalEventHandler(&HudRunningText::addRunningMsg);
    // Stops what is on screen but leaves the queues as they are.
    addGlobalEventHandler<Event::MapChange>([this] {
        if (MapTypeUtil::isInPeakCompetitionSingleCombat()) stopAllStrips();
    });
}

void HudRunningText::active() {
    UIUtil::addEffectRo(_ui.wtStrong, STRONG_EFFECT);
}

void HudRunningText::deactive() {
    UIUtil::removeEffect(_ui.wtStrong, STRONG_EFFECT);
    stopAllStrips();
}

void HudRunningText::addRunningMsg(const Event::RunningNotice& notice) {
    HudModel& model = notices();
    // In this mode a notice for any of the strips is dropped, and the common queue is emptied as
    // well.
    if (MapTypeUtil::isInPeakCompetitionSingleCombat()) return model.clearQueue(RunningType::Common);
    if (notice.location == WEAK_LOCATION) {
        model.insertVo(RunningType::Weak, notice.data);
        if (!model.isRunning(RunningType::Weak)) showWeakOneItem();
    } else if (notice.location == COMMON_LOCATION) {
        model.insertVo(RunningType::Common, notice.data);
        // The strong strip starts this one itself when it runs out, so here it is enough to queue
        // the notice.
        if (!model.isRunning(RunningType::Common) && !model.isRunning(RunningType::Strong)) showOneItem();
    } else {
        // Takes every location other than the two above.
        model.insertVo(RunningType::Strong, notice.data);
        if (!model.isRunning(RunningType::Strong)) showStrongOneItem();
    }
}

void HudRunningText::showOneItem() {
    // Taking a notice also sets the busy flag that addRunningMsg() checks, and finding none clears
    // it.
    const auto text = notices().takeNext(RunningType::Common);
    if (!text) return stopRuningAction(RunningType::Common);
    scroll(_ui.wtCommon, *text, COMMON_PAUSE_SECONDS, {this, &HudRunningText::showOneItem});
}

void HudRunningText::showStrongOneItem() {
    const auto text = notices().takeNext(RunningType::Strong);
    if (!text) {
        stopRuningAction(RunningType::Strong);
        // Resumes the common notices that were queued before or during the strong ones.
        return showOneItem();
    }
    // Ends the common notice in mid-scroll. Its closing call goes with it, so the common chain
    // cannot run on beneath the strong one.
    stopRuningAction(RunningType::Common);
    scroll(_ui.wtStrong, *text, 0, {this, &HudRunningText::showStrongOneItem});
}

void HudRunningText::scroll(const layout::HudNoticeStrip& strip, const std::string& text, double pause,
                            Callback<> next) {
    using namespace engine::action;
    const auto& label = strip.panel.content;
    strip->setVisible(true);
    label->setText(text);
    // The text starts just beyond the right edge and travels the strip's width plus its own, until
    // its end has left on the left. The label must have its new text before it is measured.
    const float distance = strip.panel->getWidth() + label->getWidth();
    label->setPositionX(strip.panel->getWidth());
    label->runAction(sequence({moveBy(distance / SCROLL_SPEED, {-distance, 0}), delay(pause), call(std::move(next))}));
    // The horn swings forever, so the last notice's swing has to end before another begins.
    strip.imgHorn->stopAllActions();
    strip.imgHorn->runAction(
        repeatForever(sequence({rotateTo(HORN_SECONDS, HORN_DEGREES), rotateTo(HORN_SECONDS, -HORN_DEGREES)})));
}

void HudRunningText::showWeakOneItem() {
    using namespace engine::action;
    const auto text = notices().takeNext(RunningType::Weak);
    if (!text) return stopRuningAction(RunningType::Weak);
    fitWeakText(*text);
    _ui.wtWeak->setVisible(true);
    _ui.wtWeak->setScale(WEAK_START_SCALE);
    _ui.wtWeak->runAction(sequence(
        {scaleTo(WEAK_POP_SECONDS, 1), delay(WEAK_HOLD_SECONDS), call({this, &HudRunningText::showWeakOneItem})}));
}

void HudRunningText::fitWeakText(const std::string& text) {
    const auto& content = _ui.wtWeak.panel.content;
    if (!_weakTextSize) _weakTextSize = content->getFontSize();
    // Back to full size before measuring; otherwise each long notice would shrink the one after
    // it.
    content->setFontSize(*_weakTextSize);
    content->setText(text);
    const float room = _ui.wtWeak.panel->getBox().maxWidth;
    const float width = content->measure().width;
    // With room for 400 and a size of 20, a text 500 wide is set at 16; one 800 wide would need 10
    // but stops at 15.
    if (width > room) content->setFontSize(*_weakTextSize * std::max(WEAK_LEAST_TEXT_SHARE, room / width));
}

void HudRunningText::stopRuningAction(RunningType strip) {
    const auto stop = [](const auto& ui) {
        // This also cancels the call that would fetch the next notice. With the flag cleared
        // below, the next arrival can start the strip again.
        ui->stopActionsInTree();
        ui.panel.content->setText("");
        ui->setVisible(false);
    };
    notices().setIdle(strip);
    if (strip == RunningType::Weak) return stop(_ui.wtWeak);
    stop(strip == RunningType::Common ? _ui.wtCommon : _ui.wtStrong);
}

void HudRunningText::stopAllStrips() {
    // Waiting notices stay queued and come up once a new notice starts their strip.
    for (const auto strip : {RunningType::Weak, RunningType::Common, RunningType::Strong}) stopRuningAction(strip);
}
