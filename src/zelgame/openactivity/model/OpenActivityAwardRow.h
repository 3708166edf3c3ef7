// One row of a first-seven-days page as the page shows it: its key, text, claim state and items, with the fields of
// the pages that need more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ProtocolType.h"

/// One of a levy stage's two awards.
struct LevyStageItem {
    int itemTid = 0;
    std::int64_t cnt = 0;
    int itemAcer = 0;  // 0 the first award, 1 the second
    int itemAward = 0;
    int itemSort = 0;
};

struct OpenActivityAwardRow {
    int id = 0;
    std::string desc;
    int state = 0;
    std::vector<RewardRecord> awards;
    std::int64_t needPayNum = 0;
    int needPeopleNum = 0;
    std::int64_t todayPayNum = 0;
    int progress = 0;
    std::vector<LevyStageItem> index;
    int order = 0;
    std::int64_t taskLevel = 0;
    int needXFNum = 0;
};
