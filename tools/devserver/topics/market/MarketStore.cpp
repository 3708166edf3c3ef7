/*
 * Keeps the listings and deals in memory and writes them to one file as packed protocol messages
 * inside JSON. The constructor reads back what save wrote, with the single pieces in a separate
 * object keyed by listing index. Additions and removals raise the version that callers compare to
 * see whether their kept results still hold; a change made through a found pointer needs touch for
 * that.
 */
#include "devserver/topics/market/MarketStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "devserver/server/SavedFile.h"
#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "protocol/PropsProtocol.h"

namespace dev {
namespace {

constexpr auto STORE_FILE = "market.store";
constexpr auto PIECES = "pieces";

}  // namespace

MarketStore::MarketStore(std::string folder) : _folder(std::move(folder)) {
    SavedFile::load(_folder, STORE_FILE, [this](const nlohmann::json& saved) {
        // Everything is read into locals first and moved into the members last, so an exception
        // halfway leaves no half-loaded store.
        std::vector<MarketListing> listings;
        for (const MarketGoodRecord& record : SavedFile::unpacked<SC_SALE_MYOWN>(saved.at("listings")).goods)
            listings.push_back({record, static_cast<int>(parseInteger(record.item_tid).value_or(0))});
        // A store saved before pieces were kept whole has none; such a listing hands out what its record names.
        const auto pieces = saved.value(PIECES, nlohmann::json::object());
        for (MarketListing& listing : listings) {
            const auto entry = pieces.find(std::to_string(listing.record.index));
            if (entry == pieces.end()) continue;
            const auto items = SavedFile::unpacked<SC_BAG_DATA>(*entry).items;
            ensure(items.size() == 1, "a saved listing's piece is damaged");
            listing.piece = items.front();
        }
        decltype(_deals) deals;
        for (const auto& [playerId, records] : saved.at("deals").items())
            deals[playerId] = SavedFile::unpacked<SC_SALE_RECORD>(records).records;
        _lastIndex = saved.at("lastIndex");
        _listings = std::move(listings);
        _deals = std::move(deals);
    });
}

void MarketStore::save() const {
    SC_SALE_MYOWN listings;
    auto pieces = nlohmann::json::object();
    for (const MarketListing& listing : _listings) {
        listings.goods.push_back(listing.record);
        // Only listings with a whole piece get an entry; for the others the constructor finds no
        // key and leaves the piece unset.
        if (listing.piece)
            pieces[std::to_string(listing.record.index)] = SavedFile::packed(SC_BAG_DATA{.items = {*listing.piece}});
    }
    auto deals = nlohmann::json::object();
    for (const auto& [playerId, records] : _deals) deals[playerId] = SavedFile::packed(SC_SALE_RECORD{records});
    SavedFile::save(
        _folder, STORE_FILE,
        {{"lastIndex", _lastIndex}, {"listings", SavedFile::packed(listings)}, {PIECES, pieces}, {"deals", deals}});
}

MarketListing& MarketStore::add(MarketListing listing) {
    // The counter is saved too, so the index of a removed listing is not given out again after a
    // restart. Any index the caller filled in is overwritten.
    listing.record.index = ++_lastIndex;
    ++_version;
    // The reference lasts only until the next add or remove, since either can move the vector's
    // elements.
    return _listings.emplace_back(std::move(listing));
}

Ptr<MarketListing> MarketStore::find(std::int64_t index) {
    const auto found =
        std::ranges::find(_listings, index, [](const MarketListing& entry) { return entry.record.index; });
    return found == _listings.end() ? nullptr : &*found;
}

void MarketStore::remove(std::int64_t index) {
    // Rises even when no listing has this index; the cost is one needless new query.
    ++_version;
    std::erase_if(_listings, [index](const MarketListing& entry) { return entry.record.index == index; });
}

std::vector<Ptr<const MarketListing>> MarketStore::ownedBy(const std::string& playerId) const {
    std::vector<Ptr<const MarketListing>> owned;
    for (const MarketListing& listing : _listings) {
        // Expired listings are included, unlike in the goods pages.
        if (listing.record.seller_id == playerId) owned.push_back(&listing);
    }
    return owned;
}

void MarketStore::addDeal(const std::string& playerId, const MarketDealRecord& deal) {
    auto& deals = _deals[playerId];
    deals.insert(deals.begin(), deal);
    // The newest deal is at the front, so the 101st pushes out the oldest.
    if (deals.size() > MOST_DEALS) deals.pop_back();
}

}  // namespace dev
