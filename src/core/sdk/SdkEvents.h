// What the platform reports to the game.
#pragma once

#include <string>

namespace Event {

/// The platform has answered a payment, or its order has failed before it reached the platform.
struct SdkPayAnswer {
    bool isPaid = false;
    std::string message;
};

}  // namespace Event
