// How much of a shield comes back at each recovery, for the player and for a pet alike.
#pragma once

#include <cstdint>

struct ShieldRecovery {
    std::int64_t amountOf(std::int64_t shieldMax) const;

    /// Comes back whatever the shield's size.
    std::int64_t fix = 0;
    /// A rating whose share of the shield approaches a quarter.
    std::int64_t reduceRate = 0;
    /// A further share of the shield, in percent.
    double percent = 0;
};
