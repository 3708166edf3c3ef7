// The state of the activities that the server configures: their records by id and kind, and the festival theme.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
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

    /// The rebate rows' and the sale's red dots, which follow their detail data.
    bool isHaveAwardOnAccAward(int /*type*/) const { return notYetBuilt(false); }
    bool isRedShowOnLimitBuy() const { return notYetBuilt(false); }

    void clearData();

private:
    const OperateActivityData* recordOfType(int type) const;
    bool isShownOrAnnounced(int type) const;
    void store(OperateActivityData data);

    std::map<int, OperateActivityData> _activityDatas;
    std::map<int, int> _activityTypeToId;
    std::map<int, OperateActivityDetail> _activityDetailDatas;
    int _curOpenedThemeType = OperateActivityDefine::NoTheme;
};
