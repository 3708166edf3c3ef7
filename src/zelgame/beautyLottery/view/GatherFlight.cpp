/*
 * Moves a set of prize widgets to one point and later back, using the places remembered by number
 * in place(). Both flights hang their follow-up on the last widget in the list, which can speak
 * for the rest because all start together and take the same time. A number has to go through
 * place() before the first gather, or its resting position is not known.
 */
#include "zelgame/beautyLottery/view/GatherFlight.h"

#include "core/ui/WidgetEffects.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Widget.h"

using namespace engine::action;

void GatherFlight::place(int number, Ptr<zel::Widget> widget) {
    widget->setVisible(true);
    widget->setScale(1);
    const auto known = _places.find(number);
    if (known == _places.end()) {
        _places.emplace(number, widget->getPosition());
    } else {
        // A widget last seen gathered is put back here, so a redraw does not record the gathering
        // point as its place.
        widget->setPosition(known->second);
    }
}

void GatherFlight::gather(const std::vector<Ptr<zel::Widget>>& widgets, engine::Vec2 point, Ptr<zel::Widget> holder,
                          engine::Vec2 offset, std::function<void()> onBurst) {
    const auto burst = [this, holder, offset, onBurst = std::move(onBurst)] {
        WidgetEffects::removeEffect(holder, BURST_EFFECT);
        WidgetEffects::addEffectRo(holder, BURST_EFFECT,
                                   {.offset = offset, .once = true, .remove = true, .onDone = {_steps, onBurst}});
    };
    // Without widgets there is no last sequence to carry the burst, so it plays at once and
    // onBurst still follows.
    if (widgets.empty()) return burst();
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        const auto& widget = widgets[index];
        widget->stopAllActions();
        // A hidden widget runs no more actions, so the burst is called before the hiding.
        std::vector<engine::Action> steps{
            spawn({moveTo(FLIGHT_SECONDS, point), scaleTo(FLIGHT_SECONDS, GATHERED_SCALE)})};
        if (index + 1 == widgets.size()) steps.push_back(call({_steps, burst}));
        steps.push_back(hide());
        widget->runAction(sequence(std::move(steps)));
    }
}

void GatherFlight::flyBack(const std::vector<std::pair<int, Ptr<zel::Widget>>>& widgets, std::function<void()> onBack) {
    if (widgets.empty()) {
        if (onBack) onBack();
        return;
    }
    for (std::size_t index = 0; index < widgets.size(); ++index) {
        const auto& [number, widget] = widgets[index];
        widget->stopAllActions();
        widget->setVisible(true);
        const auto known = _places.find(number);
        // A number that was never placed keeps its current position and only grows back to full
        // size.
        const engine::Vec2 target = known == _places.end() ? widget->getPosition() : known->second;
        std::vector<engine::Action> steps{spawn({moveTo(FLIGHT_SECONDS, target), scaleTo(FLIGHT_SECONDS, 1)})};
        if (index + 1 == widgets.size() && onBack) {
            steps.push_back(delay(AGAIN_DELAY));
            steps.push_back(call({_steps, onBack}));
        }
        widget->runAction(sequence(std::move(steps)));
    }
}

void GatherFlight::stop() {
    // Only the callbacks are dropped; the movements already running on the widgets are not stopped
    // here.
    _steps.dropCallbacks();
}
