// What the server reports of the three pay pages of the first seven days: the first-pay group buy, the pay rebate and
// the seven-day pay sign-in, each with its claim rules and the rows of today's table row.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/OpenActivityPayProtocol.h"
#include "schema/openactivity_pay.h"
#include "zelgame/openactivity/model/OpenActivityAwardRow.h"

class FirstPayGroupRecord {
public:
    void initFirstPayGroupData(std::int64_t todayPayNum, int todayPayPeopleNum,
                               const std::vector<openactivity::ClaimStateRecord>& list);
    /// False for a failed claim, which changes nothing.
    bool afterFirstPayGroupGetAward(int sort, int result);

    /// Logs the day when its row is missing.
    static Ptr<const SctgDataRow> getFPGConfig(int day);
    static std::vector<SctgTab> getFPGCurTabDatas();
    int getFPGAwardState(int sort) const;
    bool isHaveAwardOnFPGTab(int tab) const;
    int getFPGNextSelectedIndexSmart(std::optional<int> tab = std::nullopt) const;
    std::vector<OpenActivityAwardRow> getFPGAwardItemDatasByTabIndex(int tab) const;
    bool isHaveAwardOnPFGFunc() const;
    std::int64_t getFPGTodayMyPayNum() const { return _todayPayNum; }

private:
    std::int64_t _todayPayNum = 0;
    int _todayPayPeopleNum = 0;
    std::map<int, int> _awardGetStates;
};

class AccPayRebateRecord {
public:
    void initAccPayRebateDataInit(std::int64_t todayPayNum, const std::vector<openactivity::ClaimStateRecord>& list);
    bool afterAccPayRebateGetAward(int id, int result);

    static Ptr<const PayFeedbackCfgRow> getAPRConfig(int day);
    int getAPRAwardState(int id) const;
    std::vector<OpenActivityAwardRow> getAccPayRebateListData() const;
    bool isHaveAwardOnAPRFunc() const;
    std::int64_t getAPRTodayMyPayNum() const { return _todayPayNum; }
    bool isAPRNeedRefresh() const { return _isNeedRefreshLv; }
    void setAPRAlreadyRefresh() { _isNeedRefreshLv = false; }
    void setAPRNeedRefresh() { _isNeedRefreshLv = true; }
    std::map<int, int> getAPROrderTabByStates() const { return _awardGetStates; }

private:
    bool _isNeedRefreshLv = true;
    std::int64_t _todayPayNum = 0;
    std::map<int, int> _awardGetStates;
};

/// The days paid and claimed, and each day's award; the states follow whichever of the two came last.
class SevenDaysPayRecord {
public:
    void initSevenDaysPay(int payAccDay, int bits);
    void initSevenDaysPayCfg(const std::vector<openactivity::SevenDaysPayDayAward>& list);
    bool isHaveAwardOnSevenDaysPay() const;

    int payAccDay() const { return _payAccDay; }
    /// Day n's state, from 1.
    int stateOf(int day) const;
    const std::vector<openactivity::SevenDaysPayDayAward>& awardCfg() const { return _awardCfg; }

private:
    void workOutStates();

    int _payAccDay = 0;
    int _bits = 0;
    std::map<int, int> _awardState;
    std::vector<openactivity::SevenDaysPayDayAward> _awardCfg;
};
