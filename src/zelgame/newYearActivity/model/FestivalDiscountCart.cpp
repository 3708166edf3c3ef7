/*
 * Keeps the discount shop's goods, tiers and cart, and prices the cart. Goods and tiers are stored
 * first, since cart lines and purchases are matched against the goods by index. The price is
 * worked out on demand from the cart lines, with each good's name and unit price cached until the
 * goods are replaced. A purchase raises the bought totals, empties the cart and sorts the goods
 * again.
 */
#include "zelgame/newYearActivity/model/FestivalDiscountCart.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/item_data.h"
#include "texts/newYearActivity.h"

namespace {

constexpr double RATE_PER_TEN = 10;

// Negative numbers become 0, which for max_buy means no limit and for discount_price means no
// reduction.
DiscountShopGood clamped(DiscountShopGood good) {
    for (auto* value : {&good.num, &good.price, &good.discount_price}) *value = std::max<std::int64_t>(*value, 0);
    good.max_buy = std::max(good.max_buy, 0);
    good.cur_buy = std::max(good.cur_buy, 0);
    return good;
}

// A tier's discount is in hundredths of the price, and the rate is in tenths: 85 gives 8.5, so a
// total of 200 becomes 200 * 8.5 / 10 = 170.
double rateOf(const DiscountTier& tier) {
    return tier.discount / RATE_PER_TEN;
}

}  // namespace

void FestivalDiscountCart::init(const std::vector<DiscountShopGood>& goods, const std::vector<DiscountTier>& tiers) {
    _data.goods.clear();
    for (const DiscountShopGood& good : goods) _data.goods.push_back(clamped(good));
    _data.discountInfos = tiers;
    // The cached names and prices belong to the old goods and would otherwise outlive them.
    _data.goodParseInfos.clear();
    _sortDiscountShopData();
    // detail() relies on this ascending order: the last tier that fits is the one reached, the one
    // after it is the next, and the back one is the best.
    std::ranges::stable_sort(_data.discountInfos, {}, &DiscountTier::count);
}

void FestivalDiscountCart::_sortDiscountShopData() {
    // False sorts before true, so sold-out goods go to the end, and each group runs by index.
    std::ranges::sort(_data.goods, [](const DiscountShopGood& a, const DiscountShopGood& b) {
        return std::pair(isSoldOut(a), a.index) < std::pair(isSoldOut(b), b.index);
    });
}

bool FestivalDiscountCart::initCart(const std::vector<DiscountCartEntry>& cart) {
    if (cart.empty()) {
        _data.cartInfos.clear();
        return true;
    }
    // A cart that already holds lines is kept as it is, so a late answer does not overwrite the
    // player's choices.
    if (!_data.cartInfos.empty()) return false;
    for (const DiscountCartEntry& line : cart) {
        if (!good(line.index) || line.num <= 0) {
            log_warn("a cart line of the unknown good {}", line.index);
            continue;
        }
        _data.cartInfos.push_back(line);
    }
    return false;
}

std::vector<RewardRecord> FestivalDiscountCart::afterBuy(const std::vector<DiscountCartEntry>& bought) {
    std::vector<RewardRecord> rewards;
    for (const DiscountCartEntry& line : bought) {
        const auto found = std::ranges::find(_data.goods, line.index, &DiscountShopGood::index);
        if (found == _data.goods.end()) {
            log_warn("a purchase of the unknown good {}", line.index);
            continue;
        }
        // The line carries the good's new total, not the units just bought, so the difference must
        // be taken before cur_buy is overwritten. With cur_buy 2 and a line of 5, 3 units were
        // gained; at 10 items a unit the reward is 30.
        const int gained = line.num - found->cur_buy;
        found->cur_buy = std::max(line.num, 0);
        if (gained > 0)
            rewards.push_back(
                {.tid = found->item_tid, .num = gained * found->num, .bind = found->bind, .deadline = found->deadline});
    }
    _data.cartInfos.clear();
    _sortDiscountShopData();
    return rewards;
}

Ptr<const DiscountShopGood> FestivalDiscountCart::good(int index) const {
    const auto found = std::ranges::find(_data.goods, index, &DiscountShopGood::index);
    return found != _data.goods.end() ? &*found : nullptr;
}

// Looks the good up once and then answers from the cache. Map entries do not move when others are
// added, so the pointer holds until init() or reset() drops the cache.
Ptr<const DiscountCartGood> FestivalDiscountCart::cartGood(int index) {
    if (const auto cached = _data.goodParseInfos.find(index); cached != _data.goodParseInfos.end())
        return &cached->second;
    const auto offered = good(index);
    if (!offered) return nullptr;
    const auto row = conf(table::item_data).find(offered->item_tid);
    DiscountCartGood made{.name = row ? row->name : "",
                          .color = row ? row->defaultcolor : 0,
                          .num = offered->num,
                          .price = offered->discount_price > 0 ? offered->discount_price : offered->price};
    return &_data.goodParseInfos.emplace(index, std::move(made)).first->second;
}

// Without any tier the total is the plain sum, and no next tier is told.
DiscountDetail FestivalDiscountCart::detail() {
    double total = 0;
    int units = 0;
    for (const DiscountCartEntry& line : _data.cartInfos) {
        const auto shown = cartGood(line.index);
        if (!shown) continue;
        total += static_cast<double>(shown->price) * line.num;
        units += line.num;
    }
    if (units == 0) return {};
    const auto& tiers = _data.discountInfos;
    // Points into the sorted tiers, so that the next tier can be reached by stepping on from it.
    const DiscountTier* reached = nullptr;
    for (const DiscountTier& tier : tiers) {
        if (tier.count <= units) reached = &tier;
    }
    DiscountDetail detail{.isBest = !tiers.empty() && reached == &tiers.back()};
    if (!reached) {
        detail.totalPrice = total;
        detail.curTips = lang(text::FestivalDiscountNoTier);
        if (!tiers.empty())
            detail.nxtTips =
                lang(text::FestivalDiscountNextTier, tiers.front().count - units, rateOf(tiers.front()), 0);
        return detail;
    }
    // Take tiers of 3 units at 90 and 5 units at 80, and a cart of 4 units at 100 each: the total
    // of 400 falls to 360, the saving is 40, and the next tier is 1 unit away at rate 8.
    detail.totalPrice = total * rateOf(*reached) / RATE_PER_TEN;
    const double saving = total - detail.totalPrice;
    detail.curTips = lang(text::FestivalDiscountThisTier, rateOf(*reached), saving);
    if (detail.isBest) {
        detail.nxtTips = lang(text::FestivalDiscountBestTier);
    } else {
        // Stepping on is valid only because the best tier, which is the last, was handled above.
        const DiscountTier& next = *(reached + 1);
        detail.nxtTips = lang(text::FestivalDiscountNextTier, next.count - units, rateOf(next), saving);
    }
    return detail;
}

void FestivalDiscountCart::removeGood(int index) {
    std::erase_if(_data.cartInfos, [index](const DiscountCartEntry& line) { return line.index == index; });
}

// An unknown good and a good without a limit both give an empty result. With max_buy 5 and cur_buy
// 2, 3 units are left.
std::optional<int> FestivalDiscountCart::maxUnits(int index) const {
    const auto offered = good(index);
    if (!offered || offered->max_buy <= 0) return std::nullopt;
    return offered->max_buy - offered->cur_buy;
}

std::string FestivalDiscountCart::tagPicture(const std::string& tag) {
    // The text "0" stands for no tag, as an empty one does, and is not logged.
    if (tag.empty() || tag == "0") return {};
    if (tag.find_first_of("/\\") != std::string::npos || tag.find("..") != std::string::npos) {
        log_warn("a discount tag that is no bare picture name: {}", tag);
        return {};
    }
    return tag;
}
