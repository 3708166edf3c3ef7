// What the platform services need to know of one entry of the recharge goods list.
#pragma once

#include <cstdint>
#include <string>

struct PayGoods {
    std::string item_id;
    std::string item_name;
    /// In hundredths of the currency unit.
    std::int64_t amount = 0;
    std::string money_type;

    double price() const { return static_cast<double>(amount) / 100; }
};
