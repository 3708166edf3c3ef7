/*
 * Checks the calls to the web server from the signed request to what the player and the session
 * learn of the answer. A test serves a body, makes the request and advances the clock; dialogs,
 * callbacks and feature calls then appear as notes in the order they happened. Much of it concerns
 * bad input: failed requests, answers of the wrong shape, broken entries inside good lists, and
 * answers that come too late. The session and the WebUtil singleton carry state from one request
 * to the next within a test, and several tests depend on that.
 */
#include "core/WordFilters.h"
#include "core/platform/ServicesTest.h"
#include "core/sdk/Sdk.h"
#include "core/update/HotUpdateLogic.h"
#include "core/utils/WebUtil.h"
#include "platform/net/Md5.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct WebApi : ServicesTest {
    WebApi() { start(); }

    /// Runs a request against one answer, and gives what the player and the features learn of it.
    std::vector<std::string> outcome(const std::function<void()>& request, const std::string& body, int status = 200) {
        http.serve("", body, status);
        request();
        advance(0.1);
        return takeNotes();
    }

    // What is added comes last, so a key it repeats wins over the earlier one: a second "status"
    // of "0" turns the server to maintenance. Numbers stand here both as text and as plain
    // numbers, and the reader must take both.
    static std::string serverRecord(int id, const std::string& more = "") {
        return R"({"srv_id": ")" + std::to_string(id) + R"(", "srv_name": "s", "domain": "d", "client_port": "8011",
            "status": "1", "style_status": "1", "is_recommend": "0", "is_hot_update": "0", "srv_type": 4)" +
               more + "}";
    }

    // One good server and one empty record are recommended. Of the characters, "a" has no time of
    // last play, "b" has it as a number and "c" as text, which tests both the reading and the
    // sorting.
    void fetchRecommended(int serverCount) {
        serveData("getRecommendAndLogin", R"({"recommend_list": {"7": )" + serverRecord(7) + R"(, "x": {}},
            "player_srv_list": [], "page_size": 100, "srv_count": )" +
                                              std::to_string(serverCount) + R"(,
            "player_list": {"7": {"a": {"level": "3"}, "b": {"last_update_time": 5}, "c": {"last_update_time": "9"}}}})");
        WebUtil::get().servers.requestRecommendAndLoginPfSrvList(done);
        advance(0.1);
    }

    Callback<> done{this, [this] { notes.push_back("done"); }};
    Callback<void(bool)> answered{this, [this](bool yes) { notes.push_back(yes ? "true" : "false"); }};
};

TEST_F(WebApi, TheSignatureCoversTheDataAsSentTheTimeAndTheKey) {
    game().config().WEB_KEY = "key";
    // Decoding the form once leaves the data still encoded, since it is encoded by itself first
    // and again as a field. The signature is taken over that inner text, then the time, then the
    // key, with nothing between them.
    const Fields body = decodeForm(WebUtil::get().makeUrlData({{"a", "x y&=%"}}));
    EXPECT_EQ(body.at("data"), "a=x+y%26%3D%25");
    EXPECT_EQ(body.at("sign"), ZV::MD5("a=x+y%26%3D%251767787200key"));
    EXPECT_EQ(body.at("time"), "1767787200");
}

TEST_F(WebApi, EveryBadAnswerShowsItsCode) {
    WebUtil& web = WebUtil::get();
    const auto update = [&] { web.requestUpdate(answered); };
    const auto login = [&] { web.requestLogin(); };
    const auto order = [&] { web.requestPayGoods({}); };
    const auto lists = [&] { web.servers.requestRecommendAndLoginPfSrvList(done); };
    const std::string noPaging = R"({"status":1,"data":{"recommend_list":{},"player_srv_list":{},"player_list":{},)";
    // The code's third digit tells the request: 91 for the update, 92 for the login, 93 for the
    // lists. An error code sent by the server is shown in place of the client's own, and a refusal
    // without one opens a dialog with no code.
    const std::tuple<std::function<void()>, std::string, int, std::string> cases[] = {
        {update, "", 500, "dialog(9101)"},
        {update, "<html>", 200, "dialog(9102)"},
        {update, R"({"status":0})", 200, "dialog"},
        {update, R"({"status":1,"data":7})", 200, "dialog(9103)"},
        {update, R"({"status":1,"data":{"hot_update_url":"u","client_version":"abc"}})", 200, "dialog(9104)"},
        {login, "[]", 200, "dialog(9202)"},
        {login, R"({"status":2,"errorcode":"E2"})", 200, "dialog(E2)"},
        {login, R"({"status":1,"data":{"account_id":"a","time":"1","token":"t"}})", 200, "dialog(9203)"},
        {order, "", 0, "充值异常c501"},
        {order, "", 200, "充值异常c502"},
        {order, R"({"status":40,"errorcode":7})", 200, "充值异常response errorCode = 7"},
        {order, R"({"status":1,"data":{"order_id":"o"}})", 200, "充值异常c503"},
        {lists, "1", 200, "dialog(9302)"},
        {lists, R"({"status":1,"errorcode":3})", 200, "dialog(3)"},
        {lists, noPaging + R"("page_size":0,"srv_count":5}})", 200, "dialog(9303)"},
        {lists, noPaging + R"("page_size":1,"srv_count":2e9}})", 200, "dialog(9303)"},
    };
    for (const auto& [request, body, status, shown] : cases) {
        EXPECT_THAT(outcome(request, body, status), ElementsAre(shown)) << body;
    }
    // Four cases are orders, but the one with status 0 had no answer, which leaves three errors.
    EXPECT_THAT(log.takeErrors(), SizeIs(3)) << "one for each answer to an order";
}

TEST_F(WebApi, TheRetryButtonAsksAgainWithTheSameCallback) {
    outcome([&] { WebUtil::get().requestUpdate(answered); }, "", 500);
    const std::string good = R"({"status":1,"data":{"hot_update_url":"http://new","client_version":"12"}})";
    // Pressing the button repeats the failed request, which this time meets the good answer. The
    // callback given to the first call hears of it, and the address gains its closing slash.
    EXPECT_THAT(outcome(pressDialogButton, good), ElementsAre("true"));
    EXPECT_EQ(HotUpdateLogic::get().getUpdateUrl(), "http://new/");

    outcome([&] { WebUtil::get().requestLogin(); }, R"({"status":1012})");
    // After status 1012 the same button leads back to the login instead of asking again.
    EXPECT_THAT(outcome(pressDialogButton, ""), ElementsAre("doBackLogin"));
}

TEST_F(WebApi, AnAppThatIsTooOldIsStoppedOnlyWhenANewOneCanBeHad) {
    startOn(TargetPlatform::Ios);
    const auto request = [&] { WebUtil::get().requestUpdateNew(answered); };
    const std::string start = R"({"status":1,"data":{"hot_update_url":"u","min_version":)";
    // A minimum of 35 lets this app pass and 36 does not. Without a download address even 36 lets
    // the player in, as a stop would leave no way on.
    EXPECT_THAT(outcome(request, start + R"(35,"download_url":"app"}})"), ElementsAre("true"));
    EXPECT_THAT(outcome(request, start + "36}}"), ElementsAre("true"));
    WebUtil::get().openPackUrl();
    EXPECT_THAT(outcome(request, start + R"(36,"download_url":"app"}})"), ElementsAre("false"));
    WebUtil::get().openPackUrl();
    // The first answer had named "app", yet the second, which named nothing, opens the server's
    // jump page: an address does not outlive the answer it came with.
    EXPECT_EQ(bridge->records("openUrl").at(0)["urlStr"], "http://servers/ApiServer/newPackageUploadJump/g/5?pf_id=1");
    EXPECT_EQ(bridge->records("openUrl").at(1)["urlStr"], "app");
}

TEST_F(WebApi, TheShieldedWordsReachTheChatFilter) {
    const auto request = [] { WebUtil::get().requestShieldedFontLibrary(); };
    // The first line is the level, the rest the words between bars. The bar in front makes an
    // empty piece that must not count as a word. Each character found becomes one star: one for 坏
    // and three for "bad".
    outcome(request, "3\r\n|坏|bad");
    EXPECT_EQ(WordFilters::get().chatFilterUtil.filter("好坏bad").text, "好****");
    // An answer with no words empties the filter, while the level stays at the last one that could
    // be read.
    outcome(request, "x");
    EXPECT_EQ(WordFilters::get().chatFilterUtil.filter("bad").text, "bad");
    EXPECT_EQ(session.shieldedLevel, 3);
}

TEST_F(WebApi, AListThatCannotBeHadFallsBackAndItsReportHoldsNoToken) {
    startOn(TargetPlatform::Android);
    player.playerId = "42";
    session.token = "secret";
    // Starting the counter at 19 brings the fallback within the second that the test waits.
    WebUtil::get().requestTimes = 19;
    WebUtil::get().servers.requestServerList(done);
    advance(1);
    EXPECT_THAT(takeNotes(), ElementsAre("useDefaultSvrList", "updateHistoryServer", "done"));
    ASSERT_THAT(http.requests, SizeIs(3));
    // The middle request is the report: it names the call that failed but must leave out the
    // token, which the list request after it does send as login_code.
    EXPECT_THAT(*http.requests[1].form,
                testing::AllOf(testing::HasSubstr("getPfSrvList"), testing::Not(testing::HasSubstr("secret"))));
    EXPECT_EQ(http.requests[2].timeout, 4.6);
    EXPECT_EQ(lastFields()["login_code"], "secret");
    EXPECT_THAT(log.takeErrors(), SizeIs(2));
}

TEST_F(WebApi, TheDefaultServerIsDroppedOnceThePlayerHasChosen) {
    serveData("getDefaultPfSrv", R"({"srv_info": )" + serverRecord(7) + "}");
    WebUtil::get().servers.requestDefaultServerList(done);
    // The player chooses while the request is under way. That answer is dropped whole: the notes
    // read further down hold a single refresh and a single "done", both from the second request.
    session.serverId = 3;
    advance(0.1);
    EXPECT_FALSE(session.defaultServerInfo);

    session.serverId = 0;
    WebUtil::get().servers.requestDefaultServerList(done);
    advance(0.1);
    EXPECT_THAT(takeNotes(), ElementsAre("refreshDefaultServerShow", "done"));
    EXPECT_EQ(session.defaultServerInfo.value().port, 8011);
}

TEST_F(WebApi, TheFullListSkipsInvalidServers) {
    // The 5 among the groups and the server whose domain is a number are left out without spoiling
    // their neighbours.
    serveData("getPfSrvList", R"({"group_list": [{"type_name": "电信", "srv_type": "4"}, 5], "srv_list": [)" +
                                  serverRecord(1, R"(, "status": "0")") + "," + serverRecord(2, R"(, "domain": 1)") +
                                  "," + serverRecord(3, R"(, "is_hot_update": "1", "hot_update_url": "u")") + "]}");
    WebUtil::get().servers.requestServerList(done);
    advance(0.1);
    ASSERT_THAT(session.serverList, SizeIs(2));
    EXPECT_EQ(session.serverList.at(1).state, GameConsts::STATUS_MAINTAIN);
    const ServerInfo& third = session.serverList.at(3);
    EXPECT_EQ(std::tie(third.state, third.group, third.updateurl), std::tuple(int{GameConsts::STATUS_HOT}, 4, "u"));
    EXPECT_EQ(session.serverGroupList.at(4).name, "电信");
    EXPECT_THAT(log.takeErrors(), ElementsAre("server list error"));
}

TEST_F(WebApi, FetchedPagesLastUntilThePagingChanges) {
    fetchRecommended(250);
    EXPECT_THAT(session.recommendServerList, ElementsAre(7));
    EXPECT_TRUE(session.serverList.at(7).recommend);
    // 250 servers at 100 a page make three pages; the last is named for its full range, not cut to
    // 250.
    EXPECT_EQ(session.serverGroupList.rbegin()->second.name, "201-300");
    const auto hasId = [](const char* id) { return testing::Field(&ServerPlayerEntry::id, id); };
    // Latest play comes first: 9, then 5, then the one without a time.
    EXPECT_THAT(session.serverPlayerInfo, ElementsAre(hasId("c"), hasId("b"), hasId("a")));

    serveData("getPfSrvPageList", "[" + serverRecord(102) + ", {}, " + serverRecord(101) + "]");
    // Both answers arrive during the advance of the next fetch. Page 9 lies beyond the three pages
    // and must not add a group; page 2 keeps the server's order, 102 before 101, and skips the
    // empty record.
    for (const int page : {9, 2}) WebUtil::get().servers.requestRecommendAndLoginPfSrvList(done, page);
    fetchRecommended(250);
    EXPECT_THAT(session.serverGroupList, SizeIs(3));
    EXPECT_THAT(session.serverGroupList.at(2).serList, ElementsAre(102, 101));
    // 251 servers still make three pages, but the count has changed, so the fetched page is thrown
    // away.
    fetchRecommended(251);
    EXPECT_THAT(session.serverGroupList.at(2).serList, IsEmpty());
}

}  // namespace
