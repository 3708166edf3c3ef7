// The client's copy of the shop: every goods by id and in one ordered list per currency, the bought counts, the red
// dots of three tabs, and the companion awakening shop's own stock.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/shop/model/constData/ShopDefine.h"
#include "zelgame/shop/model/vo/ShopVo.h"

struct AwakenGoodsRecord;
struct ShopBoughtRecord;
struct ShopDiscountRecord;
struct ShopGoodsRecord;

using ShopGoodsList = std::vector<ShopGoods>;

/// Orders a list as the shop always has: a bubble sort in which goods of equal order trade places at every
/// comparison, so that their final order follows from the server's.
void sortShopGoodsByOrder(ShopGoodsList& list);

/// The stock that the server draws for the companion awakening shop.
struct AwakenShopStock {
    ShopGoodsList goods;
    int freeLeft = 0;
    int freePerDay = 0;
    std::int64_t refreshGold = 0;
};

class ShopModel : public BaseModel {
public:
    // Goods lists and lookups. A list key is a PayType, Gold2 for every rank-activity goods.
    void initShopModelByNetData(const std::vector<ShopGoodsRecord>& records);
    void updateShopDataByNet(const std::vector<ShopDiscountRecord>& records);
    void resetBuyCount();
    void setLimitCount(int goodsId, int count);
    /// The counts of a whole list, told as one change for every goods, so that a window redraws once.
    void setLimitCounts(const std::vector<ShopBoughtRecord>& bought);
    void retsetAllList();
    void sellOutInBack(int viewTab);
    ShopGoods getGoodsByGoodsId(int goodsId) const;
    ShopGoods getGoodsByIdAndType(int itemTid, int payType) const;
    /// The goods that a quick buy of the item goes through in a currency: that goods' chain stage that stands for it
    /// now, whose limit the purchase counts against.
    ShopGoods getQuickBuyGoods(int itemTid, int payType) const;
    const ShopGoodsList& getGoodsListByIndex(int viewTab) const;
    int getGoodsCountByType(int viewTab) const;
    /// The goods at a position from 1, after its chain has moved on; the list keeps the member it moved to.
    ShopGoods getGoodInfoByTypeAndIndex(int viewTab, int position);
    std::optional<std::int64_t> getPriceByItemId(int itemTid, std::int64_t count, int payType) const;
    std::int64_t getNowPrice(int itemTid, int payType) const;
    bool isActivityShopOpen() const { return _isActivityShopOpen; }
    /// ViewTab and TabView pairs, with the rank-activity tab first while that shop is open.
    std::vector<ShopDefine::TabEntry> getTabList() const;

    // Red dots, only of the XianLing, Feats and ForceFeats tabs.
    void initTabRedFlag();
    void updateTabRedFlag(int viewTab);
    bool canBuySomeGoopdsByType(int viewTab) const;
    void removeTabRedFlag(int viewTab);
    bool hasRedPt() const;
    bool hasRedPtByType(int viewTab) const;

    // The awakening shop.
    void initAwakenShopData(int freeLeft, int freePerDay, std::int64_t refreshGold,
                            const std::vector<AwakenGoodsRecord>& records);
    void setAwakenShopBuyed(int goodsId);
    const ShopGoodsList& getAwakenGoodsList() const { return _awaken.goods; }
    int getPetAwakenFreeNum() const { return _awaken.freeLeft; }
    int getPetAwakenFreeMaxNum() const { return _awaken.freePerDay; }
    std::int64_t getPetAwakenRefreshGold() const { return _awaken.refreshGold; }
    void setReOpenAwakenViewFlag(bool flag) { _reopenAwakenView = flag; }
    bool getReOpenAwakenViewFlag() const { return _reopenAwakenView; }

    // The activity shop, which no packet fills.
    void initActivityShopDataByNet() { _activityShop.clear(); }
    const ShopGoodsList& getActivityShopData(int activityType) const;
    /// Only for a window shown with goods of its own: no packet fills these lists.
    void setActivityShopData(int activityType, ShopGoodsList goods) { _activityShop[activityType] = std::move(goods); }

    /// For a return to login: nothing of the last player stays.
    void clear();

private:
    const ShopGoodsList* listOfTab(int viewTab) const;
    void storeLimitCount(int goodsId, int count);

    std::map<int, ShopGoods> _index;
    std::map<int, ShopGoodsList> _lists;
    std::map<int, int> _boughtCounts;
    std::map<int, bool> _tabRedFlags;
    bool _isActivityShopOpen = false;
    std::map<int, ShopGoodsList> _activityShop;
    AwakenShopStock _awaken;
    bool _reopenAwakenView = false;
};
