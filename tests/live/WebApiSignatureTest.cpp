// The development server's web API answers only a request whose signature covers its data and its time with the key.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/utils/Url.h"
#include "devserver/web/WebApi.h"
#include "platform/net/Md5.h"

namespace {

constexpr auto KEY = "key";
constexpr auto PATH = "/ApiServer/getPfSrvPageList/g/5";
constexpr auto TIME = "1767787200";

// Sends the three fields as one encoded body to the fixed path and reads the status out of the
// JSON answer. An answer without that field throws, so it fails the test instead of passing for a
// refusal.
int statusOf(const dev::WebApi& api, const std::string& data, const std::string& time, const std::string& sign) {
    const auto answer = api.answer(PATH, Url::makeData({{"data", data}, {"time", time}, {"sign", sign}}));
    return nlohmann::json::parse(answer.value()).at("status").get<int>();
}

TEST(WebApiSignature, OnlyTheDataAndTheTimeThatWereSignedWithTheKeyAreAnswered) {
    const dev::WebApi api{.key = KEY};
    const std::string data = Url::makeData({{"page_num", "1"}});
    // The digest runs over the encoded data, the time and the key, joined in that order with
    // nothing between them.
    const std::string sign = ZV::MD5(data + TIME + KEY);
    // Without this accepted request, the zeros below could come from an API that refuses
    // everything.
    EXPECT_EQ(statusOf(api, data, TIME, sign), 1);

    const struct {
        const char* what;
        std::string data, time, sign;
    } refused[] = {
        {"other data", Url::makeData({{"page_num", "2"}}), TIME, sign},
        {"another time", data, "1767787201", sign},
        {"another key", data, TIME, ZV::MD5(data + TIME + "other")},
        {"a wrong one of the same length", data, TIME, std::string(sign.size(), 'a')},
        {"no signature", data, TIME, ""},
    };
    for (const auto& request : refused) {
        EXPECT_EQ(statusOf(api, request.data, request.time, request.sign), 0) << request.what;
    }
}

}  // namespace
