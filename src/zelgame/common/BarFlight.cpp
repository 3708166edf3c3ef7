/*
 * Sends icons from scattered starting points to one target, counts them down as they land and lets
 * a bar glow for a moment. Landings and the end of the glow run through callbacks owned by this
 * object, so `stop` can cancel them together.
 */
#include "zelgame/common/BarFlight.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/base/Shader.h"
#include "platform/base/Random.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/Widget.h"

namespace {

constexpr int ICON_ORDER = 9999;

}  // namespace

engine::Vec2 BarFlight::fillPoint(zel::Widget& bar, double value, double maximum) {
    const engine::Rect rect = bar.getDerivedRect();
    // For a bar at x 100 that is 200 wide, 30 of 120 is a share of 0.25 and gives x 150. A
    // negative value stays at the left edge.
    const double share = maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0.0;
    return {rect.x + static_cast<float>(rect.width * share), rect.y + rect.height / 2};
}

void BarFlight::fly(Ptr<zel::Widget> container, engine::Vec2 from, engine::Vec2 to, const BarFlightOptions& options,
                    std::function<void()> onLast) {
    using namespace engine::action;
    Random& random = game().random();
    for (int number = 1; number <= options.count; ++number) {
        const auto icon = container->createChild<zel::Picturebox>("flyIcon" + std::to_string(number));
        icon->setPictureName(options.picture);
        icon->setScale(options.scale);
        icon->setOrder(ICON_ORDER);
        const engine::Vec2 scatter{random.between(-options.scatter, options.scatter),
                                   random.between(-options.scatter, options.scatter)};
        icon->setDerivedPosition(from + scatter);
        // The count is shared by all flights of this object. If a second starts before the first
        // has landed, only the icon that brings the count to 0 runs its own `onLast`. A flight of
        // no icons never runs it.
        ++_flying;
        _icons.push_back(icon);
        const Callback<> arrive{_callbacks, [this, icon, onLast] {
                                    icon->removeSelf();
                                    if (--_flying == 0) {
                                        _icons.clear();
                                        onLast();
                                    }
                                }};
        // The target comes in derived units, but the move works in the container's own, hence the
        // conversion. The scatter applies to the start only, so all icons meet at one point.
        icon->runAction(sequence({moveTo(options.seconds, container->derivedToLocal(to)), call(arrive)}));
    }
}

void BarFlight::glow(Ptr<zel::Widget> bar) {
    Shader::setShader(Ptr<engine::Node>(bar.get()), GLOW_SHADER);
    _glowing = bar;
    game().timer().delayCallback(GLOW_SECONDS, {_callbacks, [this] {
                                                    // The bar is held weakly, as it may be gone before
                                                    // the glow ends.
                                                    if (zel::Widget* shown = _glowing.get())
                                                        Shader::setShader(Ptr<engine::Node>(shown));
                                                    _glowing = {};
                                                }});
}

void BarFlight::stop() {
    // Callbacks go first, so neither a landing nor the glow's timer can run afterwards. That
    // leaves the icons, the count and the bar's shader to be reset by hand below.
    _callbacks.dropCallbacks();
    for (const auto& weak : _icons) {
        if (zel::Widget* icon = weak.get()) icon->removeSelf();
    }
    _icons.clear();
    _flying = 0;
    if (zel::Widget* shown = _glowing.get()) Shader::setShader(Ptr<engine::Node>(shown));
    _glowing = {};
}
