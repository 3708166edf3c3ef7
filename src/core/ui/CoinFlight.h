// Coins that drop where they were won and fly to their counter.
#pragma once

#include "platform/base/Callback.h"
#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}

class CoinFlight {
public:
    /// Four coins at most, between two derived positions. The callback runs once for each coin that arrives.
    static void goldFlyEffect(Ptr<zel::Widget> container, engine::Vec2 from, engine::Vec2 to, int count,
                              const Callback<>& onArrival = {});
};
