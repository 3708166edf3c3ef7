// What the client keeps of the market: the current query and the pages of its goods, the player's own listings with
// their time left, the deal records, the call's cool-down and the templates that can be sold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseModel.h"
#include "platform/base/Ptr.h"
#include "protocol/MarketProtocol.h"
#include "zelgame/market/model/MarketDealRecords.h"
#include "zelgame/market/model/MarketGoodsPages.h"
#include "zelgame/market/model/MarketOwnListings.h"
#include "zelgame/market/model/MarketQuery.h"
#include "zelgame/props/model/vo/PropsVo.h"

struct BagRefreshInfo;
struct MarketDataRow;
struct MarketSubCategory;

class MarketModel : public BaseModel {
public:
    MarketModel();
    ~MarketModel() override;

    /// Back to the state of its creation.
    void reset();

    // Categories and filters.
    /// The categories in tab order.
    std::vector<Ptr<const MarketDataRow>> getTabListData() const;
    /// The category's position in tab order; -1 is taken as the first.
    int getIndexById(int categoryId) const;
    std::vector<MarketSubCategory> getSubTabListData(int categoryId) const;
    /// `position` counts from 1; 0 when there is no such sub-category.
    int getSubTabSearchType(int categoryId, int position) const;
    static std::string getColorName(int color);
    static std::string getLevelName(int value, int categoryId);
    static std::string getRebornName(int value);
    std::vector<int> getColorOptions() const;
    std::vector<int> getLevelOptions(int categoryId) const;

    // The query.
    const MarketQuery& getCurTypeInfo() const { return _query; }
    void reqOpenMarketData();
    void switchSubTab(int searchType, int color = 0, int level = 0);
    void switchOption(int kind, int value);
    void switchOrderType(int order);
    /// Asks for the current query's first page again.
    void reqCurSearchType();
    void setCurTypeInfo(std::optional<int> searchType, std::optional<int> order, int color = 0, int level = 0);
    std::vector<int> getSearchedItemIds(std::string_view text) const;
    void reqSearchGoods(const std::vector<int>& itemTids);
    /// A market link: the one template's goods, in the market window.
    void tryToOpenMarketBySearch(int itemTid);

    // Goods.
    const MarketGoodsList& getCurTypeGoodDatas();
    void updateGoodsList(const SC_SALE_ITEMLIST& packet);
    /// `first` and `last` are the visible rows, from 0.
    void tryToReqDataWhenScrolling(int first, int last);
    void reqBuyGood(std::int64_t index);
    void afterBuySucc(std::int64_t index);
    static std::string getFloatPrice(std::int64_t total, std::int64_t count);

    // Selling.
    /// The unbound bag stacks whose template can be sold, in the bag's order.
    ItemList getCanSaleItems() const;
    bool checkIsNeedRefreshMyScaleItems(const BagRefreshInfo& refresh) const;
    static bool isSellable(int itemTid, bool isBound);

    // Own listings.
    const std::vector<MarketGoodRecord>& getMyOnSaleList() const { return _own.list(); }
    void updateMyOnSaleList(const std::vector<MarketGoodRecord>& goods);
    void afterOnSale(const MarketGoodRecord& good);
    void afterDownGood(std::int64_t index);
    void afterOnSaleAgain(std::int64_t index);
    void reqCallGood(std::int64_t index);
    int getCallCd() const { return _callCd; }
    bool isHaveGoodOverdue() const { return _own.hasExpired(); }

    // Deal records.
    std::vector<MarketDealRecord> getDealRecordByType(int type) const { return _records.ofType(type); }
    void initMyDealRecords(const std::vector<MarketDealRecord>& records);
    void addDealRecord(const MarketDealRecord& record);
    bool isNeedRefreshDealAll() const { return _records.isNeedRefresh(); }
    void setDealRecordsAlreadyRefresh() { _records.setNeedRefresh(false); }
    void setNeedRefreshDealAll() { _records.setNeedRefresh(true); }

private:
    void resetData();
    void emptyGoods();
    void storeLinkGoods(const SC_SALE_ITEMLIST& packet);
    void dropOwnGoodsNoLongerListed();
    void collectSalableGoods();
    void startCountdown();
    void onCountdown(double seconds);
    void onCallCountdown();

    MarketQuery _query;
    MarketGoodsPages _pages;
    MarketOwnListings _own;
    MarketDealRecords _records;
    int _callCd = 0;
    TimerId _callTimer = 0;
    TimerId _countdownTimer = 0;
    double _countdownCarry = 0;
    std::vector<int> _salableGoods;
    std::optional<int> _saveSearchType;
};

/// Listings and deal records of templates the client knows; the others are logged and left out.
std::vector<MarketGoodRecord> knownGoods(const std::vector<MarketGoodRecord>& goods);
std::vector<MarketDealRecord> knownDeals(const std::vector<MarketDealRecord>& records);
/// The template of a record that passed those filters.
int marketTid(const std::string& itemTid);
