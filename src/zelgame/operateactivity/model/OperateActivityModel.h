// The state of the activities that the server configures: their records by id and kind, and the festival theme.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "zelgame/common/frames/TabListEntry.h"
#include "zelgame/operateactivity/model/OperateActivityRecords.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

struct OperateActivityRecord;

class OperateActivityModel : public BaseModel {
public:
    /// A record of a kind and what arrived for it; either may be missing.
    struct TypeData {
        const OperateActivityData* record = nullptr;
        const OperateActivityDetail* detail = nullptr;
    };

    /// A full list adds and replaces records by id; its show periods are clamped to the activity periods.
    void initAllOperateActivityInfo(const std::vector<OperateActivityRecord>& records);
    /// One record replaced as sent.
    void updateOperateActivityState(const OperateActivityRecord& record);
    void setActivityDetail(int id, OperateActivityDetail detail);

    std::optional<TypeData> getActivityDataByType(int type) const;
    const OperateActivityData* getActivityData(int id) const;
    int getActivityTypeToID(int type) const;

    bool isLvEnough(int type) const;
    bool isCanShowActivity(int type) const;
    bool isOpen() const;
    bool isCanShowEnter() const;
    bool isInShowTime(int id) const;
    TabList getTabList() const;
    bool isRedOnFunc() const;
    bool isCurLvJustEqualOpenLv() const;
    std::string getOpenTimeTips(int type) const;
    std::optional<std::string> findEarliestOpenActivityTips() const;

    int getCurOpenedThemeType() const { return _curOpenedThemeType; }
    /// Whether the current theme changed.
    bool updateCurOpenedThemeType();
    /// The theme's kind is open and level-met; without a theme, the current one.
    bool getActivityOpen(std::optional<int> theme, int activityType) const;

    int getActivityDays(int type) const;
    int getActivityCurDay(int type) const;

    /// A rebate's rows arrived: sorted and kept for the record id; the HUD re-checks its button at the first.
    void initAccPayInfo(int id, std::int64_t curVal, std::vector<OperateAwardRow> rows);
    void initAccCostInfo(int id, std::int64_t curVal, std::vector<OperateAwardRow> rows);
    /// The first row of that index is claimed; an answer naming no row changes nothing.
    void afterGetAccPayAward(int id, int index);
    void afterGetAccCostAward(int id, int index);
    /// Claims a row of the kind's record.
    void reqGetAccAward(int type, int index) const;
    /// The kind's rows in their shown order; empty before they arrive.
    const std::vector<OperateAwardRow>& getAccPayOrCostItemList(int type = OperateActivityDefine::TypeAccPay) const;
    const OperateViewParams* getViewParamsByType(int type) const;
    std::int64_t getCurValByType(int type) const;
    /// The rebate can be shown and has a claimable row.
    bool isHaveAwardOnAccAward(int type) const;

    /// The sale's items arrived: items of no known template are left out, the rest not bought and in sale order.
    void initLimitBuyInfo(int id, const std::vector<LimitSaleItem>& items);
    void reqLimitBuy(int type, int cycle, int saleId) const;
    /// The entries named by the bought list are bought.
    void limitBuyFeedBack(const std::vector<LimitSaleBought>& bought);
    const std::vector<LimitSaleEntry>& getLimitSaleItems() const { return _saleItems; }
    bool isSoldOut() const;
    /// On from each sale list until the sale page is hidden, and never while everything is sold.
    bool isRedShowOnLimitBuy() const { return _isShowRed && !isSoldOut(); }
    void setShowRed(bool isShown) { _isShowRed = isShown; }
    void RefreshRedOnClose();

    void clearData();

private:
    const OperateActivityData* recordOfType(int type) const;
    bool isShownOrAnnounced(int type) const;
    void store(OperateActivityData data);
    /// Stores a rebate's rows; whether the record had no detail data before.
    bool storeRebate(int id, std::int64_t curVal, std::vector<OperateAwardRow> rows);
    /// Marks the row claimed and re-sorts; false when the record has no such row.
    bool markClaimed(int id, int index);
    void storeSale();

    std::map<int, OperateActivityData> _activityDatas;
    std::map<int, int> _activityTypeToId;
    std::map<int, OperateActivityDetail> _activityDetailDatas;
    int _curOpenedThemeType = OperateActivityDefine::NoTheme;
    std::vector<LimitSaleEntry> _saleItems;
    /// The record of the last sale list.
    int _saleId = 0;
    bool _isShowRed = true;
};
