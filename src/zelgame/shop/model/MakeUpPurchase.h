// What buying the missing units of a material costs, reckoned as the server buys them: through the goods that the
// shop shows for the item, bound gold for what its balance covers and gold for the rest, each within what its goods'
// limits leave, a stage of a chain that runs out handing the rest to the next.
#pragma once

#include <cstdint>

struct MakeUpPurchase {
    enum class Outcome {
        /// Every unit has its goods, and the gold pays for them.
        Paid,
        /// No goods lists the item in bound gold or gold; the server makes it up at a price of its own, if at all.
        Unlisted,
        /// Listed, but no goods offers it now.
        NotSold,
        /// The goods that offer it leave fewer units than are missing.
        SoldOut,
        /// The gold, or the bound gold where no goods sells the item for gold, cannot pay.
        GoldShort,
    };

    Outcome outcome = Outcome::Paid;
    std::int64_t bindGold = 0;
    std::int64_t gold = 0;

    /// Nothing is missing below 1, which costs nothing.
    static MakeUpPurchase of(int itemTid, std::int64_t missing);
    bool isPaid() const { return outcome == Outcome::Paid; }
};
