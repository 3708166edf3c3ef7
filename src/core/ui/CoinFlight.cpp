/*
 * Plays a burst of coins from one place to another. goldFlyEffect launches up to four widgets,
 * each of which runs its own action sequence: appear, drop, lie still, fly, remove itself and
 * report its arrival. Delays and positions are random, but the timing is balanced so that the
 * coins leave together.
 */
#include "core/ui/CoinFlight.h"

#include <algorithm>

#include "core/GameMode.h"
#include "core/ui/WidgetEffects.h"
#include "platform/base/Random.h"
#include "platform/engine/action/Action.h"

namespace {

constexpr int MOST_COINS = 4;
constexpr int COIN_EFFECT = 70073;
constexpr int COIN_ORDER = 9999;
constexpr int COIN_SCATTER = 80;
constexpr float COIN_DROP_HEIGHT = 200;
constexpr double COIN_DROP_SECONDS = 0.15;
constexpr double COIN_FLIGHT_SECONDS = 0.55;
/// A coin that appears later lies shorter, so that all set off together.
constexpr int COIN_DELAY_STEPS = 3;
constexpr double COIN_DELAY_STEP_SECONDS = 0.1;
constexpr double COIN_WAIT_SECONDS = 0.5;

void launchCoin(zel::Widget& container, std::string name, engine::Vec2 from, engine::Vec2 to,
                const Callback<>& onArrival) {
    using namespace engine::action;
    Random& random = game().random();
    const auto coin = container.createChild(std::move(name));
    WidgetEffects::addEffect(coin, COIN_EFFECT);
    coin->setOrder(COIN_ORDER);
    const engine::Vec2 scatter{random.between(1, COIN_SCATTER), random.between(1, COIN_SCATTER)};
    // Starts above the scattered resting place by the drop height, which the moveBy below takes
    // off again.
    coin->setDerivedPosition(from + scatter + engine::Vec2(0, COIN_DROP_HEIGHT));
    coin->setVisible(false);

    // The delay is taken off the lying time: a coin that appears after 0.1 s lies for 0.4 s, one
    // after 0.3 s for 0.2 s, and both set off at 0.65 s. COIN_WAIT_SECONDS must therefore not fall
    // below the longest delay.
    const double late = random.between(1, COIN_DELAY_STEPS) * COIN_DELAY_STEP_SECONDS;
    const Callback<> arrive{*coin, [coin, onArrival] {
                                coin->removeSelf();
                                onArrival();
                            }};
    // The target is converted to the container's own coordinates once, at launch, because moveTo
    // works in those.
    coin->runAction(sequence({delay(late), show(), moveBy(COIN_DROP_SECONDS, {0, -COIN_DROP_HEIGHT}),
                              delay(COIN_WAIT_SECONDS - late),
                              moveTo(COIN_FLIGHT_SECONDS, container.derivedToLocal(to)), call(arrive)}));
}

}  // namespace

// A count of 10 launches four coins and so gives four arrivals; 0 or less launches none, and the
// callback then never runs.
void CoinFlight::goldFlyEffect(Ptr<zel::Widget> container, engine::Vec2 from, engine::Vec2 to, int count,
                               const Callback<>& onArrival) {
    // Every coin is a widget of its own, so flights that overlap never share one.
    for (int number = 1; number <= std::min(count, MOST_COINS); ++number) {
        launchCoin(*container, "iconImg" + std::to_string(number), from, to, onArrival);
    }
}
