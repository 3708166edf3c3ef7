// The state of the activities after a server merge: one record a tab, the one-second tick that ends them after the
// seventh merge day, and the red dots. Each tab's operations are in a file of their own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseModel.h"
#include "zelgame/mergeactivity/model/MergeActivityRecords.h"

class MergeActivityModel : public BaseModel {
public:
    ~MergeActivityModel() override;

    /// Everything back to its initial value, the tick stopped.
    void reset();

    // The frame.
    void startTimer();
    void onSecond();
    std::int64_t getMergeActivityEndTime() const { return _mergeBuyingData.endTime; }
    /// Days, hours, minutes and seconds until the end.
    std::array<std::int64_t, 4> getMergeActivityLeftDays() const;
    bool isHaveRedOnMergeActivityFunc() const;

    // Buying.
    void initMergeBuyingInfo(std::int64_t endTime, const std::vector<MergeBuyingItemInfo>& personal,
                             const std::vector<MergeBuyingItemInfo>& server);
    void updateMergeBuyingItemInfo(const std::vector<MergeBuyingItemInfo>& changed);
    void afterMergeBuyingBuySuccess(int type, int id);
    /// Rows that can still be bought first, then the sold-out ones, each by id.
    std::vector<MergeBuyingItemInfo> getMergeBuyingItemInfoList(int type) const;
    Ptr<const MergeBuyingItemInfo> findMergeBuyingItem(int type, int id) const;
    int getMergeBuyingSelectedIndexSmart() const;
    bool isShowRedOnMergeBuying() const;
    /// The player has looked at the buying tab: its dot goes until a whole day of the time left has passed.
    void markMergeBuyingLooked();

    // Login gift.
    void initMergeLoginInfo(std::int64_t endTime, int claimedFlag, const std::vector<RewardRecord>& awards);
    void afterMergeLoginGetAward();
    bool isShowRedOnMergeLogin() const { return !_mergeLoginData.isGotAward; }
    const MergeLoginRecord& getMergeLoginData() const { return _mergeLoginData; }

    // Double pay.
    void updateMergeDoublePayData(std::int64_t endTime, int payFlag);
    std::int64_t getMergeDoublePayEndTime() const { return _mergeDoublePayData.end_time; }
    bool getMergeDoublePayIsEnd() const;
    int getMergeDoublePayFlag() const { return _mergeDoublePayData.pay_flag; }
    bool isShowMergeDoublePayIsShowRed() const;
    void setMergeDoublePayPanelOpenState(bool state);

    // Pay rewards.
    void updateMeregPayData(const std::vector<MergePayDayInfo>& low, const std::vector<MergePayDayInfo>& high,
                            std::int64_t needPayNum);
    /// The row state of that day's row in the list of that type; 0 when the list has no such day.
    int getAwardState(int day, int listType) const;
    int getLowAwardState(int day) const { return getAwardState(day, LOW_LIST); }
    int getHighAwardState(int day) const { return getAwardState(day, HIGH_LIST); }
    int getAwardTimesTotal(int listType) const;
    int getMeregPayLowSort(const MergePayDayInfo& row) const;
    int getMeregPayHighSort(const MergePayDayInfo& row) const;
    bool getMergePaylowShowRed() const;
    bool getMergePayHighShowRed() const;
    bool isShowMergePayRed() const { return getMergePaylowShowRed() || getMergePayHighShowRed(); }
    const std::vector<MergePayDayInfo>& getLowInfoList() const { return _mergePayData.low_info_list; }
    const std::vector<MergePayDayInfo>& getHighInfoList() const { return _mergePayData.high_info_list; }
    const std::map<int, MergePayDayInfo>& getLowInfoDayList() const { return _mergePayData.low_info_dayList; }
    const std::map<int, MergePayDayInfo>& getHighInfoDayList() const { return _mergePayData.high_info_dayList; }
    std::int64_t getNeedPayNum() const { return _mergePayData.need_pay_num; }

    // Consume rank.
    void updateMergeConsumeCfg(const SC_MERGE_CONSUME_DATA& packet);
    void updateMergeConsumeInfo(const SC_MERGE_CONSUME_INFO& packet);
    bool isOpenOnMergeConsume() const { return _mergeConsumeData.end_time > 0; }
    int getMergeConsumeAwardState(const MergeConsumeAward& target) const;
    bool getAwardID(int id) const;
    std::int64_t getConsumeAwardsSort(const MergeConsumeAward& target) const;
    Ptr<const MergeConsumeAward> getSelfConsumeAwardVo() const;
    bool isShowMergeConsumeRed() const;
    std::vector<std::string> getLinkIDList() const;
    std::vector<std::string> getLinkIconImageList() const;
    std::vector<std::string> getLinkNameList() const;
    std::int64_t getMergeConsumeEndTime() const { return _mergeConsumeData.end_time; }
    const std::vector<MergeConsumeAward>& getMergeConsumeAwards() const { return _mergeConsumeData.consume_awards; }
    const std::vector<MergeConsumeRankAward>& getRankAwards() const { return _mergeConsumeData.rank_awards; }
    const std::vector<int>& getMergeConsumePetID() const { return _mergeConsumeData.pet_ids; }
    const std::string& getTopName() const { return _mergeConsumeData.top_name; }
    int getPlayerRank() const { return _mergeConsumeData.player_rank; }
    std::int64_t getPlayerConsume() const { return _mergeConsumeData.player_consume; }

    // Invest.
    void initMergeInvestData(const SC_MERGE_INVEST_DATA& packet);
    void afterMergeInvestBuySuccess();
    void afterGotMergeInvestAward(int day, int type);
    void onEnterSecondDay();
    void refreshAwardStates();
    bool isMergeInvestOpen() const;
    bool isHaveAwardOnMergeInvest(int day) const;
    bool isRedOnMergeInvest() const;
    int getSelectedDaySmart() const;
    /// The midnight that ends the last merge day of the offer.
    std::int64_t getMergeInvestOfferEnd() const;
    const MergeInvestRecord& getMergeInvestData() const { return _mergeInvestData; }

    // Territory.
    void initMergeTerritoryData(const SC_MERGE_TERRITORY_PANEL& packet);
    void afterMergeTerritoryGotAward();
    bool isRedOnMergeTerritory() const;
    const MergeTerritoryRecord& getMergeTerritoryData() const { return _mergeTerritoryData; }

    // Pet exchange.
    void initMergeGirlExchangeInfos(const std::vector<MergeExchangePetInfo>& rows);
    void afterMergeGirlExchangeSuccess(int index);
    const std::vector<MergeExchangePetInfo>& getMergeGirlExchangeData() const { return _mergeGirlExchange.data; }
    void setRedIsLooked(bool flag) { _mergeGirlExchange.isLooked = flag; }
    bool checkRedIsLooked() const { return _mergeGirlExchange.isLooked; }
    bool isOpenOnMergeGirlExchange() const;
    bool isRedOnMergeGirlExchange() const;
    /// The row can be paid for from the bag and has not been exchanged.
    static bool canPayForMergeGirl(const MergeExchangePetInfo& row);

    static constexpr int LOW_LIST = 1;
    static constexpr int HIGH_LIST = 2;

private:
    void stopTimer();
    const std::vector<MergePayDayInfo>& payListOf(int listType) const;
    void sortMeregPayData();
    void setInvestStatesByDayRule(bool keepsClaimed);

    TimerId _tickTimer = 0;
    std::optional<bool> _startCheckInvestLimit;

    MergeBuyingRecord _mergeBuyingData;
    MergeLoginRecord _mergeLoginData;
    MergeDoublePayRecord _mergeDoublePayData;
    MergePayRecord _mergePayData;
    MergeConsumeRecord _mergeConsumeData;
    MergeInvestRecord _mergeInvestData;
    MergeTerritoryRecord _mergeTerritoryData;
    MergeGirlExchangeRecord _mergeGirlExchange;
};
