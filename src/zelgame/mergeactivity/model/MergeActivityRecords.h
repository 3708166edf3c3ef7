// What the merge activity model keeps of each tab, one record a tab; a record's initial value is its reset.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "protocol/MergeActivityProtocol.h"

struct MergeBuyingRecord {
    /// The end of every merge activity; 0 until the buying panel has come.
    std::int64_t endTime = 0;
    std::map<int, MergeBuyingItemInfo> personalInfos;
    std::map<int, MergeBuyingItemInfo> serverInfos;
};

struct MergeLoginRecord {
    std::int64_t endTime = 0;
    bool isGotAward = false;
    std::vector<RewardRecord> awards;
};

struct MergeDoublePayRecord {
    std::int64_t end_time = 0;
    int pay_flag = 0;
    /// The player has left the page since the login.
    bool isOpenMergeDoublePayPanel = false;
};

struct MergePayRecord {
    std::int64_t need_pay_num = 0;
    std::vector<MergePayDayInfo> low_info_list;
    std::vector<MergePayDayInfo> high_info_list;
    std::map<int, MergePayDayInfo> low_info_dayList;
    std::map<int, MergePayDayInfo> high_info_dayList;
};

struct MergeConsumeRecord {
    std::int64_t end_time = 0;
    std::vector<int> pet_ids;
    std::vector<MergeConsumeRankAward> rank_awards;
    std::vector<MergeConsumeAward> consume_awards;
    std::string get_connect;
    std::string get_image;
    std::string get_des;
    std::string top_name;
    int player_rank = 0;
    std::int64_t player_consume = 0;
    std::vector<int> award_id_list;
};

struct MergeInvestRecord {
    bool isBuy = false;
    /// 0 also while no invest data has come.
    std::int64_t needGold = 0;
    std::map<int, MergeInvestDayAward> awards;
    std::map<int, int> gotStates;
    std::map<int, int> vipGotStates;
};

struct MergeTerritoryRecord {
    /// 0: no war in the merge days; 1: it has come or passed; else the server time it starts.
    std::int64_t warTime = 0;
    std::map<int, std::vector<RewardRecord>> rankAwards;
    std::vector<RewardRecord> joinAwards;
    int joinAwardState = 0;
    std::string topName;
    int myRank = 0;
    std::map<int, MergeTerritoryGuildRecord> rankList;
};

struct MergeGirlExchangeRecord {
    std::vector<MergeExchangePetInfo> data;
    /// The player closed the window since the last bag gain of a price item.
    bool isLooked = false;
};
