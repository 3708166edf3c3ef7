#include "devserver/web/PayDesk.h"

#include <utility>

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace dev {

void PayDesk::setPrices(std::map<std::string, std::int64_t> prices) {
    const std::scoped_lock lock(_mutex);
    _prices = std::move(prices);
}

std::optional<std::string> PayDesk::place(const std::string& characterId, const std::string& goodsId,
                                          std::int64_t amount, std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    const auto price = _prices.find(goodsId);
    if (price == _prices.end() || price->second != amount) {
        log_warn("a pay order for goods {} at {} hundredths is not placed: no goods is sold so", goodsId, amount);
        return std::nullopt;
    }
    // The serial keeps two orders of one second apart.
    std::string orderId = fmt::format("{}-{}-{}", characterId, now, ++_serial);
    _orders[orderId] = {orderId, characterId, goodsId, amount};
    log_info("pay order {} for goods {}", orderId, goodsId);
    return orderId;
}

PayDesk::Notice PayDesk::notify(const std::string& orderId, const std::string& goodsId, std::int64_t amount) {
    const std::scoped_lock lock(_mutex);
    const auto order = _orders.find(orderId);
    if (order == _orders.end() || order->second.goodsId != goodsId || order->second.amount != amount) {
        log_warn("a pay notice for order {} does not match it", orderId);
        return Notice::Refused;
    }
    if (_isCredited[orderId]) {
        log_info("order {} was credited before: its notice credits nothing", orderId);
        return Notice::AlreadyCredited;
    }
    _isCredited[orderId] = true;
    _waiting.push_back(order->second);
    return Notice::Credited;
}

std::vector<PayDesk::Order> PayDesk::takeCredits() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_waiting, {});
}

}  // namespace dev
