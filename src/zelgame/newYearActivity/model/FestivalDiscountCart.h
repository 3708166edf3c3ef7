// The festival discount shop: goods with prices, limits and tags, the cart that the server mirrors, and the tiers by
// which the whole cart's price falls as it holds more units.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/NewYearActivityProtocol.h"

/// A cart line's good as the cart shows it.
struct DiscountCartGood {
    std::string name;
    int color = 0;
    std::int64_t num = 0;
    /// The unit price: the reduced one when there is one.
    std::int64_t price = 0;
};

/// The cart's price at its tier.
struct DiscountDetail {
    double totalPrice = 0;
    std::string curTips;
    std::string nxtTips;
    bool isBest = false;
};

struct FestivalDiscountData {
    std::vector<DiscountShopGood> goods;
    std::vector<DiscountTier> discountInfos;
    std::vector<DiscountCartEntry> cartInfos;
    std::map<int, DiscountCartGood> goodParseInfos;
    bool isShowTips = true;
};

class FestivalDiscountCart {
public:
    static constexpr const char* LOOKED_KEY = "FestivalDiscountShopLooked";

    /// Goods and tiers in place of the last; the cart stays.
    void init(const std::vector<DiscountShopGood>& goods, const std::vector<DiscountTier>& tiers);
    /// The server's cart fills only an empty one; an empty one empties it. True when the cart was emptied.
    bool initCart(const std::vector<DiscountCartEntry>& cart);
    /// The rewards of a granted purchase, by each good's new total; the cart is emptied.
    std::vector<RewardRecord> afterBuy(const std::vector<DiscountCartEntry>& bought);

    FestivalDiscountData& data() { return _data; }
    const FestivalDiscountData& data() const { return _data; }
    Ptr<const DiscountShopGood> good(int index) const;
    /// Empty for a good that is not offered.
    Ptr<const DiscountCartGood> cartGood(int index);
    DiscountDetail detail();
    void removeGood(int index);
    /// Units a line may hold; empty without a limit.
    std::optional<int> maxUnits(int index) const;

    static bool isSoldOut(const DiscountShopGood& good) { return good.max_buy > 0 && good.cur_buy >= good.max_buy; }
    /// A bare picture name only; empty for none or for a name that reaches elsewhere.
    static std::string tagPicture(const std::string& tag);

    void reset() { _data = {}; }

private:
    void _sortDiscountShopData();

    FestivalDiscountData _data;
};
