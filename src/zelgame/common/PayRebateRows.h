// The rows of the rebate pages for pay, as the pages show them, whichever feature's packets they came in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/ProtocolType.h"

/// A row of a rebate by day: the accumulated pay it needs, its claim state and its awards.
struct PayDayRow {
    int id = 0;
    int day = 0;
    std::int64_t num = 0;
    int state = 0;
    std::vector<RewardRecord> awards;
};

/// A row of a rebate of today's pay, as its page lists it.
struct AccPayRebateListRow {
    int id = 0;
    std::int64_t needPayNum = 0;
    int state = 0;
    std::string desc;
    std::vector<RewardRecord> awards;
};
