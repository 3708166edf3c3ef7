// How the development server reads the items that its data files list: both forms, the defaults, and a broken entry.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "devserver/server/Rewards.h"

namespace {

struct Case {
    const char* entry;
    dev::Binding binding;
    RewardRecord expected;
};

TEST(DataFileRewards, AnEntryTakesItsCountAndBindingFromTheFileOrFromTheDefaults) {
    const Case cases[] = {
        {R"({"tid": 2050001, "num": 3, "bind": 0})", dev::Binding::Bound, {.tid = 2050001, .num = 3, .bind = 0}},
        {R"({"tid": 2050001})", dev::Binding::Bound, {.tid = 2050001, .num = 1, .bind = 1}},
        {R"({"tid": 2050001, "num": 5})", dev::Binding::Free, {.tid = 2050001, .num = 5, .bind = 0}},
        {R"([10002, 800])", dev::Binding::Free, {.tid = 10002, .num = 800, .bind = 0}},
        {R"([10002, 800])", dev::Binding::Bound, {.tid = 10002, .num = 800, .bind = 1}},
    };
    for (const Case& each : cases) {
        const RewardRecord read = dev::rewardOf(nlohmann::json::parse(each.entry), each.binding);
        EXPECT_EQ(read.tid, each.expected.tid) << each.entry;
        EXPECT_EQ(read.num, each.expected.num) << each.entry;
        EXPECT_EQ(read.bind, each.expected.bind) << each.entry;
    }
    const auto list = dev::rewardsOf(nlohmann::json::parse(R"([{"tid": 1}, [2, 4]])"));
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list.back().num, 4);
}

TEST(DataFileRewards, AnEntryWithoutItsItemOrCountStopsTheReading) {
    for (const char* broken : {R"({"num": 2})", R"([10002])", R"("10002")"})
        EXPECT_THROW(dev::rewardOf(nlohmann::json::parse(broken)), std::exception) << broken;
}

}  // namespace
