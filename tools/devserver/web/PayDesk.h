// The pay orders that the web API has placed and the platform's notices of their payment. The web port's threads
// write here; the game loop takes the credits. The orders are saved in the characters' folder as they are placed and
// paid, so that a restart between an order and its notice, or between a notice and its credit, loses no payment.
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

    /// With an empty folder the orders last only as long as the desk. The saved orders whose notice has come are
    /// credited again: a credit is run once for its order, so one that the game loop ran before changes nothing.
    explicit PayDesk(std::string folder = {});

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
    struct Placed {
        Order order;
        bool isPaid = false;
    };

    void load();
    /// Under the lock.
    void save() const;

    std::string _folder;
    std::mutex _mutex;
    std::map<std::string, std::int64_t> _prices;
    std::map<std::string, Placed> _orders;
    std::vector<Order> _waiting;
    std::int64_t _serial = 0;
};

}  // namespace dev
