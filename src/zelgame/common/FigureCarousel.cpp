/*
 * Creates all the figures hidden at the start, then lets a repeating timer send the current one
 * out and bring the next one in. The figures are held weakly, since the area may destroy them
 * first; one that is gone is passed over while the turning goes on.
 */
#include "zelgame/common/FigureCarousel.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/WidgetEffects.h"
#include "platform/base/Numbers.h"
#include "platform/engine/action/Action.h"

namespace {

constexpr float FAINT = 0.1F;
constexpr int FAINT_OPACITY = 26;

}  // namespace

void FigureCarousel::start(Ptr<zel::Widget> area, const std::vector<int>& effectIds, const Motion& motion,
                           std::function<void(int)> onShow) {
    clear();
    _motion = motion;
    _onShow = std::move(onShow);
    for (const int effectId : effectIds) {
        const auto figure = WidgetEffects::addEffect2(area, effectId);
        figure->setScale(motion.scale);
        figure->setVisible(false);
        _figures.emplace_back(figure);
    }
    if (_figures.empty()) return;
    showCurrent();
    // A single figure needs no timer: it slides in and stays.
    if (_figures.size() > 1) _timer = game().timer().setTimer(motion.every, {this, [this] { turn(); }});
}

void FigureCarousel::clear() {
    if (_timer != 0) game().timer().killTimer(std::exchange(_timer, 0));
    for (const auto& figure : std::exchange(_figures, {})) {
        if (figure) figure->destroy();
    }
    _index = 1;
}

void FigureCarousel::showCurrent() {
    using namespace engine::action;
    const auto figure = findNth(_figures, _index);
    if (!figure || !*figure) return;
    const auto shown = figure->get();
    // Ends a leaving motion that still runs, whose final hide would otherwise make the returning
    // figure vanish.
    shown->stopAllActions();
    // With the default motion a figure starts at 340, rests at 340 - 170 = 170 and leaves towards
    // 170 - 340 = -170.
    shown->setPositionX(_motion.enterX);
    shown->setAlpha(FAINT);
    shown->setVisible(true);
    shown->runAction(spawn({moveBy(_motion.slideSeconds, {_motion.enterBy, 0}), fadeIn(_motion.slideSeconds)}));
    if (_onShow) _onShow(_index);
}

void FigureCarousel::turn() {
    using namespace engine::action;
    if (const auto figure = findNth(_figures, _index); figure && *figure) {
        const auto leaving = figure->get();
        leaving->stopAllActions();
        // The fade-in may have been cut short just above, so the figure leaves from full strength.
        leaving->setAlpha(1);
        // The hide waits for the longer of the two motions, by default the 2.5 s fade rather than
        // the 2 s slide.
        leaving->runAction(sequence({spawn({moveBy(_motion.slideSeconds, {_motion.leaveBy, 0}),
                                            fadeTo(_motion.leaveFadeSeconds, FAINT_OPACITY)}),
                                     hide()}));
    }
    // With three figures the index goes 1, 2, 3 and back to 1.
    _index = _index >= count() ? 1 : _index + 1;
    showCurrent();
}
