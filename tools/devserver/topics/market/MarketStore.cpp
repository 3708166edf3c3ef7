#include "devserver/topics/market/MarketStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace dev {
namespace {

constexpr auto STORE_FILE = "/market.store";

template <class Packet>
nlohmann::json encodedAsBinary(const Packet& packet) {
    const std::string bytes = ZV::encode(packet);
    return nlohmann::json::binary({bytes.begin(), bytes.end()});
}

template <class Packet>
Packet decodedFrom(const nlohmann::json& value) {
    const auto& binary = value.get_binary();
    Packet packet;
    ensure(ZV::decode(std::string(binary.begin(), binary.end()), packet), "a saved market record is damaged");
    return packet;
}

}  // namespace

MarketStore::MarketStore(std::string folder) : _folder(std::move(folder)) {
    if (_folder.empty()) return;
    const auto bytes = readFile(_folder + STORE_FILE);
    if (!bytes) return;
    try {
        const auto saved = nlohmann::json::from_cbor(*bytes);
        _lastIndex = saved.at("lastIndex");
        for (const MarketGoodRecord& record : decodedFrom<SC_SALE_MYOWN>(saved.at("listings")).goods)
            _listings.push_back({record, static_cast<int>(parseInteger(record.item_tid).value_or(0))});
        for (const auto& [playerId, deals] : saved.at("deals").items())
            _deals[playerId] = decodedFrom<SC_SALE_RECORD>(deals).records;
    } catch (const std::exception& error) {
        log_warn("the saved market is damaged and was set aside: {}", error.what());
        moveFile(_folder + STORE_FILE, _folder + STORE_FILE + ".corrupt");
        _listings.clear();
        _deals.clear();
    }
}

void MarketStore::save() const {
    if (_folder.empty()) return;
    SC_SALE_MYOWN listings;
    for (const MarketListing& listing : _listings) listings.goods.push_back(listing.record);
    auto deals = nlohmann::json::object();
    for (const auto& [playerId, records] : _deals) deals[playerId] = encodedAsBinary(SC_SALE_RECORD{records});
    std::string bytes;
    nlohmann::json::to_cbor({{"lastIndex", _lastIndex}, {"listings", encodedAsBinary(listings)}, {"deals", deals}},
                            bytes);
    if (!writeFileAtomically(_folder + STORE_FILE, bytes)) log_error_once("cannot write the market");
}

MarketListing& MarketStore::add(MarketListing listing) {
    listing.record.index = ++_lastIndex;
    ++_version;
    return _listings.emplace_back(std::move(listing));
}

Ptr<MarketListing> MarketStore::find(std::int64_t index) {
    const auto found =
        std::ranges::find(_listings, index, [](const MarketListing& entry) { return entry.record.index; });
    return found == _listings.end() ? nullptr : &*found;
}

void MarketStore::remove(std::int64_t index) {
    ++_version;
    std::erase_if(_listings, [index](const MarketListing& entry) { return entry.record.index == index; });
}

std::vector<Ptr<const MarketListing>> MarketStore::ownedBy(const std::string& playerId) const {
    std::vector<Ptr<const MarketListing>> owned;
    for (const MarketListing& listing : _listings) {
        if (listing.record.seller_id == playerId) owned.push_back(&listing);
    }
    return owned;
}

void MarketStore::addDeal(const std::string& playerId, const MarketDealRecord& deal) {
    auto& deals = _deals[playerId];
    deals.insert(deals.begin(), deal);
    if (deals.size() > MOST_DEALS) deals.pop_back();
}

}  // namespace dev
