// What the server reports of the other pages of the first seven days: the levy of the whole server, the seven-day
// target and the skill feedback, each with its claim rules and the rows of today's table rows.
#pragma once

#include <map>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/OpenActivityPayProtocol.h"
#include "zelgame/openactivity/model/OpenActivityAwardRow.h"

struct Up7dayRow;
struct Up7dayStageRow;
struct SevendaysTargetCfgRow;

class LevyInMessRecord {
public:
    void initLevyInMessDataInit(std::int64_t todayPayNum, const std::vector<openactivity::LevyStageRecord>& list);
    /// Result 0 gives the first award, 1 the second; another changes nothing.
    bool afterLevyInMessGetAward(int stage, int result);

    static Ptr<const Up7dayRow> getLIMConfig(int day);
    static Ptr<const Up7dayStageRow> getLIMAwardItem(int stage);
    int getLIMAwardState(int stage) const;
    std::vector<OpenActivityAwardRow> getLevyInMessListData() const;
    bool isHaveAwardOnLIMFunc() const;
    std::int64_t getLIMTodayMyPayNum() const { return _todayPayNum; }

private:
    std::int64_t _todayPayNum = 0;
    std::map<int, int> _awardGetStates;
    std::map<int, int> _nowProgress;
};

class SevenDaysTargetRecord {
public:
    static constexpr int TARGETS_A_DAY = 5;

    void initSevenDaysTargetDataInit(const std::vector<openactivity::SevenDaysTargetRecord>& list);
    bool afterSevenDaysTargetGetAward(int id, int result);

    static Ptr<const SevendaysTargetCfgRow> getSDTAwardItem(int id);
    int getSDTAwardState(int id) const;
    std::vector<OpenActivityAwardRow> getSevenDaysTargetListData() const;
    bool isHaveAwardOnSDTFunc() const;

private:
    std::map<int, int> _awardGetStates;
    std::map<int, std::int64_t> _nowProgress;
};

class XFFeedbackRecord {
public:
    void initXFFeedbackDataInit(int todayXFNum, const std::vector<openactivity::XFFeedbackAward>& list);
    bool afterXFFeedbackGetAward(int id, int result);
    /// False when the count is the stored one, which changes nothing.
    bool updateXFFeedbackXFNum(int todayXFNum);

    int getXFFBAwardState(int id) const;
    std::vector<OpenActivityAwardRow> getXFFeedbackListData() const;
    bool isHaveAwardOnXFFBFunc() const;
    int getXFFBTodayXFNum() const { return _todayXFNum; }
    bool hasRows() const { return !_awardDatas.empty(); }
    bool isXFFBNeedRefresh() const { return _isNeedRefreshLv; }
    void setXFFBAlreadyRefresh() { _isNeedRefreshLv = false; }
    void setXFFBNeedRefresh() { _isNeedRefreshLv = true; }

private:
    bool _isNeedRefreshLv = true;
    int _todayXFNum = 0;
    std::map<int, openactivity::XFFeedbackAward> _awardDatas;
};
