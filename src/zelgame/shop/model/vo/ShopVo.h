// One goods of a shop as the server describes it, with its item's look, its discount and what is left of its limit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Ptr.h"

struct AwakenGoodsRecord;
struct ShopDiscountRecord;
struct ShopGoodsRecord;
class ShopVo;

using ShopGoods = Shared<ShopVo>;

class ShopVo {
public:
    /// Nothing when the item id is no number or has no item_data row.
    static ShopGoods initDataByNet(const ShopGoodsRecord& record);
    static ShopGoods initDataByAwakenShop(const AwakenGoodsRecord& record);

    void updateNetData(const ShopDiscountRecord& record);

    bool isInDiscountTime() const;
    std::int64_t getNowPrice() const { return isInDiscountTime() ? discountPrice : price; }
    std::int64_t getPrePrice() const { return price; }
    /// In tenths of the full price, cut down: 8 for 85 of 100. 0 for a full price of 0 or less.
    int getDiscountRatio() const;
    bool isDiscount() const { return discountPrice < price && discountPrice != 0; }
    bool isLimitDiscount() const { return disStartTime != 0; }
    /// Whether the row shows the discount: without a window, or inside it.
    bool showsDiscount() const { return isDiscount() && price > 0 && (!isLimitDiscount() || isInDiscountTime()); }
    bool isLimitBuy() const { return maxBuy > 0; }
    /// Negative for goods without a limit that were bought.
    std::int64_t getLimitRemainderNum() const { return maxBuy - boughtNum; }
    bool isSoldOut() const { return isLimitBuy() && getLimitRemainderNum() <= 0; }
    int getMaxbuy() const { return maxBuy; }
    int getBuyedNum() const { return boughtNum; }
    void setBuyedNum(int count) { boughtNum = count; }
    bool isLimitTime() const { return limitTime != 0; }
    std::int64_t getLimitTime() const { return limitTime; }
    bool getIsForbidBuy() const { return forbidBuy == 1; }
    bool isActivityGoods() const;
    int getIsReset() const { return isReset; }
    std::int64_t getShowNum() const { return showNum; }
    int getState() const { return state; }
    std::int64_t getDisEndTime() const { return disEndTime; }
    bool hasPreLinkShop() const { return buyPreId != 0; }
    bool isLinkShop() const { return buyPreId != 0 || buyNextId != 0; }
    /// The next goods of the chain, from the shop's index; empty at the end or when the index lacks it.
    ShopGoods getNexLinkShop() const;
    /// The member of the chain that stands for this goods now: the first with something left of its limit, or
    /// the last. A link back to a goods already passed ends the walk where it is.
    ShopGoods getLinkCurShopVo(const ShopGoods& self) const;

    int getGoodsId() const { return goodsId; }
    int getId() const { return id; }
    const std::string& getName() const { return name; }
    int getIcon() const { return icon; }
    int getColor() const { return color; }
    int getType() const { return type; }
    int getSubType() const { return subType; }
    int getOrder() const { return order; }
    const std::string& getDes() const { return desc; }
    int getPayType() const { return payType; }
    int getIsBind() const { return isBind; }
    int getUseLv() const { return useLv; }
    const std::string& getTypeName() const { return typeName; }
    int getShopType() const { return shopType; }
    std::int64_t getDiscountPrice() const { return discountPrice; }

private:
    bool fillItem(int itemTid);

    int goodsId = 0, id = 0;
    std::string name, typeName;
    int icon = 0, color = 0, useLv = 0, type = 0, subType = 0;
    int order = 0;
    std::string desc;
    int payType = 0, state = 0;
    std::int64_t price = 0;
    int isBind = 0, maxBuy = 0, guildLevel = 0, isReset = 0, shopType = 0;
    std::int64_t discountPrice = 0, disStartTime = 0, disEndTime = 0, limitTime = 0;
    int forbidBuy = 0, buyPreId = 0, buyNextId = 0;
    int boughtNum = 0;
    std::int64_t showNum = 0;
};
