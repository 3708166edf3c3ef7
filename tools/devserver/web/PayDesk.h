// The pay orders that the web API has placed and the platform's notices of their payment. The web port's threads
// write here; the game loop takes the credits.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace dev {

class PayDesk {
public:
    struct Order {
        std::string orderId;
        std::string characterId;
        std::string goodsId;
        /// In hundredths of a yuan.
        std::int64_t amount = 0;
    };

    enum class Notice { Credited, AlreadyCredited, Refused };

    /// The goods that orders may name, by id, with their prices in hundredths of a yuan.
    void setPrices(std::map<std::string, std::int64_t> prices);
    /// A new, unique order id; none for a goods that is not sold or for another price than its own.
    std::optional<std::string> place(const std::string& characterId, const std::string& goodsId, std::int64_t amount,
                                     std::int64_t now);
    /// Credits only an order placed here, once, for its own goods and amount.
    Notice notify(const std::string& orderId, const std::string& goodsId, std::int64_t amount);
    /// The credits that wait for the game loop, oldest first.
    std::vector<Order> takeCredits();

private:
    std::mutex _mutex;
    std::map<std::string, std::int64_t> _prices;
    std::map<std::string, Order> _orders;
    std::map<std::string, bool> _isCredited;
    std::vector<Order> _waiting;
    std::int64_t _serial = 0;
};

}  // namespace dev
