/*
 * Turns the server's flat list of entries into prize cells and one super-award list, and compares
 * draw prices with the player's gold. A full store replaces everything; after a draw, storePrice
 * touches a single price.
 */
#include "zelgame/destinyGiftBox/model/RingBoard.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "zelgame/destinyGiftBox/model/constData/DestinyGiftBoxDefine.h"
#include "zelgame/global/MainPlayData.h"

void RingBoard::store(const std::vector<DestinyBoxPanelEntry>& entries, std::int64_t onePrice, std::int64_t tenPrice,
                      std::int64_t endTime) {
    _items.clear();
    _superItems.clear();
    for (const DestinyBoxPanelEntry& entry : entries) {
        // The check on an empty award list also protects the front() call below.
        if (entry.show <= 0 || entry.extra_award.empty()) {
            log_warn("a draw board's entry at {} is left out", entry.show);
            continue;
        }
        // Position 13 still becomes a cell and keeps its first award; position 14 replaces the
        // whole super list.
        if (entry.show <= DestinyGiftBoxDefine::JustOneItemGirdNum) {
            _items[entry.show] = entry.extra_award.front();
        } else {
            _superItems = entry.extra_award;
        }
    }
    // A negative price is stored as 0 and therefore counts as free.
    _onePrice = std::max<std::int64_t>(onePrice, 0);
    _tenPrice = std::max<std::int64_t>(tenPrice, 0);
    _endTime = endTime;
}

bool RingBoard::storePrice(int drawType, std::int64_t price) {
    std::int64_t* stored = drawType == DestinyGiftBoxDefine::DRAW_TYPE_ONE   ? &_onePrice
                           : drawType == DestinyGiftBoxDefine::DRAW_TYPE_TEN ? &_tenPrice
                                                                             : nullptr;
    // An unknown draw type changes nothing and reports no change, whereas priceOf treats it as a
    // single draw.
    if (!stored) return false;
    price = std::max<std::int64_t>(price, 0);
    const bool changed = *stored != price;
    *stored = price;
    return changed;
}

const RewardRecord* RingBoard::itemAt(int position) const {
    const auto found = _items.find(position);
    return found == _items.end() ? nullptr : &found->second;
}

std::int64_t RingBoard::priceOf(int drawType) const {
    return drawType == DestinyGiftBoxDefine::DRAW_TYPE_TEN ? _tenPrice : _onePrice;
}

bool RingBoard::canPay(int drawType) const {
    const std::int64_t price = priceOf(drawType);
    return price == 0 || price <= MainPlayData::get().getGold();
}
