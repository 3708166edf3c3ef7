/*
 * Takes a pay order from its placing to its credit. An order is stored unpaid under a new id, a
 * matching notice marks it paid and queues it, and takeCredits empties the queue. One mutex guards
 * prices, orders, queue and serial. Orders and serial are saved at each change; the queue is
 * rebuilt from the paid orders on loading. Prices are not saved, so setPrices must run before an
 * order can be placed.
 */
#include "devserver/web/PayDesk.h"

#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/server/SavedFile.h"
#include "platform/base/Log.h"

namespace dev {
namespace {

constexpr auto STORE_FILE = "pay_orders.store";

}  // namespace

PayDesk::PayDesk(std::string folder) : _folder(std::move(folder)) {
    // Runs without the lock: no other thread can know the desk yet.
    load();
}

void PayDesk::setPrices(std::map<std::string, std::int64_t> prices) {
    const std::scoped_lock lock(_mutex);
    _prices = std::move(prices);
}

std::optional<std::string> PayDesk::place(const std::string& characterId, const std::string& goodsId,
                                          std::int64_t amount, std::int64_t now) {
    const std::scoped_lock lock(_mutex);
    const auto price = _prices.find(goodsId);
    // The amount must equal the price exactly: goods priced 600 are refused at 599 and at 601.
    if (price == _prices.end() || price->second != amount) {
        log_warn("a pay order for goods {} at {} hundredths is not placed: no goods is sold so", goodsId, amount);
        return std::nullopt;
    }
    // The serial keeps two orders of one second apart.
    std::string orderId = fmt::format("{}-{}-{}", characterId, now, ++_serial);
    _orders[orderId] = {.order = {orderId, characterId, goodsId, amount}};
    // The serial is saved with the order, so that numbering goes on after a restart: after
    // "hero-1700000000-7" comes a 8 at the end, even within the same second.
    save();
    log_info("pay order {} for goods {}", orderId, goodsId);
    return orderId;
}

PayDesk::Notice PayDesk::notify(const std::string& orderId, const std::string& goodsId, std::int64_t amount) {
    const std::scoped_lock lock(_mutex);
    const auto found = _orders.find(orderId);
    if (found == _orders.end() || found->second.order.goodsId != goodsId || found->second.order.amount != amount) {
        log_warn("a pay notice for order {} does not match it", orderId);
        return Notice::Refused;
    }
    // Paid orders stay in the map for this check; erasing them would turn a repeated notice into a
    // refusal.
    if (found->second.isPaid) {
        log_info("order {} was credited before: its notice credits nothing", orderId);
        return Notice::AlreadyCredited;
    }
    found->second.isPaid = true;
    // Saved before it is queued, so that a credit handed out has had its payment written first.
    save();
    _waiting.push_back(found->second.order);
    return Notice::Credited;
}

std::vector<PayDesk::Order> PayDesk::takeCredits() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_waiting, {});
}

void PayDesk::load() {
    SavedFile::load(_folder, STORE_FILE, [this](const nlohmann::json& saved) {
        // Read into a local map first: an entry that lacks a field throws before the desk's own
        // orders or serial change.
        std::map<std::string, Placed> orders;
        for (const nlohmann::json& entry : saved.at("orders")) {
            Placed placed{.order = {entry.at("id"), entry.at("character"), entry.at("goods"), entry.at("amount")},
                          .isPaid = entry.at("paid")};
            orders[placed.order.orderId] = std::move(placed);
        }
        const std::int64_t serial = saved.at("serial");
        _orders = std::move(orders);
        _serial = serial;
    });
    for (const auto& [id, placed] : _orders) {
        if (placed.isPaid) _waiting.push_back(placed.order);
    }
}

void PayDesk::save() const {
    auto orders = nlohmann::json::array();
    for (const auto& [id, placed] : _orders) {
        orders.push_back({{"id", id},
                          {"character", placed.order.characterId},
                          {"goods", placed.order.goodsId},
                          {"amount", placed.order.amount},
                          {"paid", placed.isPaid}});
    }
    SavedFile::save(_folder, STORE_FILE, {{"orders", orders}, {"serial", _serial}});
}

}  // namespace dev
