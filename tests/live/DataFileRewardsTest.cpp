// How the development server reads its data files and canned replies, and the items that its data files list: both
// forms, the defaults, and a broken entry.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/TempFolder.h"
#include "devserver/server/CannedReplies.h"
#include "devserver/server/DataFiles.h"
#include "devserver/server/Rewards.h"
#include "platform/base/Process.h"

namespace {

// One entry as JSON text, the binding to assume where the entry names none, and the reward it must
// be read as.
struct Case {
    const char* entry;
    dev::Binding binding;
    RewardRecord expected;
};

// A value in the entry wins over the default: "bind": 0 stays 0 although the caller asks for
// Bound. A missing count becomes 1. The short form [10002, 800] holds item and count only, so its
// binding is the caller's.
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
    // One list may mix both forms; the count of 4 shows that the second entry was read as a pair.
    const auto list = dev::rewardsOf(nlohmann::json::parse(R"([{"tid": 1}, [2, 4]])"));
    ASSERT_EQ(list.size(), 2U);
    EXPECT_EQ(list.back().num, 4);
}

TEST(DataFileRewards, AnEntryWithoutItsItemOrCountStopsTheReading) {
    // The item is missing, then the count in the short form, which has no default there, and last
    // the entry is neither an object nor a list.
    for (const char* broken : {R"({"num": 2})", R"([10002])", R"("10002")"})
        EXPECT_THROW(dev::rewardOf(nlohmann::json::parse(broken)), std::exception) << broken;
}

// Only a whole document is taken; what is refused names its file and its fault, whatever the fault is.
TEST(DataFileRewards, AFileIsReadWholeAndAFaultNamesTheFile) {
    using namespace std::string_literals;
    struct Broken {
        std::string text;
        const char* fault;
    };
    // The s suffix keeps the text after the NUL. As a plain literal it would end at {"wheels":
    // []}, which is valid, and the case would test nothing. The number 1e999 is too large for a
    // double, and the last text lacks its closing brace.
    const Broken cases[] = {
        {"{\"wheels\": []}\0{\"wheels\": [1]}"s, "NUL"},
        {R"({"price": 1e999})", "overflow"},
        {R"({"price": 12)", "parse"},
    };
    for (const Broken& each : cases) {
        // Caught by hand and not with EXPECT_THROW, because the message must be looked at too.
        try {
            dev::parseDataText("prices.json", each.text);
            ADD_FAILURE() << each.fault << " was taken";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("prices.json")) << each.fault;
            EXPECT_THAT(error.what(), testing::HasSubstr(each.fault));
        }
    }
    EXPECT_EQ(dev::parseDataText("prices.json", R"({"price": 12})").at("price"), 12);
}

TEST(DataFileRewards, ACannedReplyFileWithContentAfterANulByteStopsTheServerNamingTheFile) {
    const TempFolder replies;
    // The part before the NUL is a complete document, so a reader that stopped there would accept
    // the file. The NUL is added as a character, since a literal would be cut at it.
    replies.write("pings.json", std::string(R"({"entry": []})") + '\0' + "garbage");
    try {
        // The files are read during construction, so the fault comes from here and no request is
        // needed.
        const dev::CannedReplies canned(programFolder() + "../devserver/protocol", replies.path());
        ADD_FAILURE() << "the file was taken";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("pings.json"));
        EXPECT_THAT(error.what(), testing::HasSubstr("NUL"));
    }
}

}  // namespace
