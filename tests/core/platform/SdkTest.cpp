/*
 * Checks how the game talks to the platform's account, payment and device services, on the desktop
 * and through a recording bridge for Android and iOS. A test starts a run, raises a platform
 * callback or calls the Sdk or WebUtil, and advances frames so that web requests can finish. It
 * then compares the bridge records, the signed form fields, the session and the notes left by the
 * hooks. Tests that take a parameter run once for each phone, and the places where they branch on
 * isIos are the real differences between the two conventions.
 */
#include "core/platform/ServicesTest.h"
#include "core/sdk/Sdk.h"
#include "core/utils/WebUtil.h"
#include "platform/engine/loop/Director.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using testing::SizeIs;

TEST_F(ServicesTest, TheDesktopGivesFixedAnswersAndLogsNoToken) {
    start();
    Sdk& sdk = Sdk::get();
    const UserSdkInfo& user = sdk.Info.getUserSdkInfo();
    EXPECT_TRUE(sdk.isWin32 && user.isPayGold && user.isPayGoods && !user.isSdkLogin);
    EXPECT_EQ(user.channel + "/" + user.webRealChannel, "1/0");
    EXPECT_TRUE(sdk.Util.getNetWorkState() && !sdk.Util.isWifiEnabled() && !sdk.Util.getSignalPower().power);

    std::string lines;
    const LogListener listener([&](LogLevel, std::string_view line) { lines += line; });
    const bool wasVerbose = Logger::isVerbose();
    // Verbose lines are captured too, so the token may not appear even at that level. The setting
    // is static and outlives the test, which is why the earlier value is put back.
    Logger::setVerbose(true);
    sdk.User.loginRsp("uid7", "secret");
    Logger::setVerbose(wasVerbose);
    EXPECT_THAT(lines, testing::AllOf(testing::HasSubstr("uid7"), testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(ServicesTest, EachPhoneIsCalledByItsOwnConvention) {
    // Adds one setTag call and lists everything the bridge has recorded since the run started,
    // with that call's arguments last. Android gets a class path, a JNI signature and arguments by
    // position, ["boss"]; iOS gets a bare class name and arguments by name, {"tag":"boss"}.
    const auto describe = [&] {
        Sdk::get().Push.setTag("boss");
        std::vector<std::string> lines;
        for (const BridgeCall& call : bridge->calls)
            lines.push_back(call.className + " " + call.method + call.signature);
        lines.push_back(bridge->calls.back().arguments.dump());
        return lines;
    };
    startOn(TargetPlatform::Android);
    EXPECT_THAT(describe(), ElementsAre("com/vantorix/UtilSdk getDeviceInfo()Ljava/lang/String;",
                                        "com/vantorix/userSdk/UserSdk getInfo()Ljava/lang/String;",
                                        "com/vantorix/userSdk/UserSdk registerLuaFunc(IIII)V",
                                        "com/vantorix/xunfeiSdk/XunFeiSdk registerXunfeiLuaFunc(IIIIII)V",
                                        "com/vantorix/xunfeiSdk/XunFeiSdk setXunFeiPath(Ljava/lang/String;)V",
                                        "com/vantorix/pushSdk/PushSdk setTag(Ljava/lang/String;)V", R"(["boss"])"));
    startOn(TargetPlatform::Ios);
    EXPECT_THAT(describe(), ElementsAre("UtilSdk getDeviceInfo", "UserSdk getInfo", "UserSdk registerLuaFunc",
                                        "XunfeiSdk registerXunfeiLuaFunc", "XunfeiSdk setXunFeiPath", "PushSdk setTag",
                                        R"({"tag":"boss"})"));
    // An answer marked false is a failed bridge call, and login() turns it into an exception.
    bridge->answers["login"] = {false, "no such method"};
    EXPECT_ANY_THROW(Sdk::get().User.login());
}

TEST_F(ServicesTest, OnlyOneScreenSizeIsNotchedAndNeverOnAndroid) {
    config.isIPhoneX = true;
    start();
    EXPECT_TRUE(Sdk::get().isIphoneX());
    // The config flag is still set, so it is the window size alone that turns the answer around.
    game().director().setWinSize({2436, 1124});
    EXPECT_FALSE(Sdk::get().isIphoneX());
    startOn(TargetPlatform::Android);
    EXPECT_FALSE(Sdk::get().isIphoneX());
}

struct OnPhone : ServicesTest, testing::WithParamInterface<TargetPlatform> {
    OnPhone() {
        // The channel 59 comes back in the login URL as pf/59, and subChannel2 is what the web
        // requests send as pf_id.
        startOn(GetParam(), {{"isSdkLogin", true}, {"isPayGoods", true}, {"channel", 59}, {"subChannel2", "8"}});
        player = {.playerId = "42", .playerName = "青", .level = 30, .vip = 2, .gold = 500};
    }

    // Hands the data over in the platform's native form, then runs five frames so that the
    // callback and the requests it starts are worked off.
    void raise(const std::string& handler, const ZV::Json& data) {
        bridge->raise(handler, bridge->native(data));
        advance(0.1);
    }

    bool isIos = GetParam() == TargetPlatform::Ios;
};

INSTANTIATE_TEST_SUITE_P(Both, OnPhone, testing::Values(TargetPlatform::Android, TargetPlatform::Ios));

TEST_P(OnPhone, ThePlatformLoginLeadsThroughTheWebLoginIntoTheSession) {
    serveData("http://accounts/User/Login/g/5/pf/59/p/pf",
              R"({"account_id": "acc", "time": 77, "token": "T", "access_token": "A", "adult": 1, "channel": 9})");
    session.serverId = 5;
    // The status is the text "0" here and the number 0 in the switch callback of the next test;
    // both count as success.
    raise("login", {{"status", "0"}, {"userId", "u1"}, {"token", "secret"}, {"ext", {{"srv_id", 7}}}});

    EXPECT_THAT(lastFields(),
                IsSupersetOf({Pair("account_id", "u1"), Pair("sid", "secret"), Pair("pf_id", "8"), Pair("srv_id", "7"),
                              Pair("device", "P1"), Pair("devOS", isIos ? "2" : "1")}));
    EXPECT_THAT(takeNotes(), ElementsAre("onRequireNotice", "onRequestLogin"));
    // The session starts out with server 5, and the login sets it back to 0. The adult flag of the
    // answer ends up in fcm.
    EXPECT_EQ(std::tie(session.account, session.token, session.loginTime, session.fcm, session.serverId),
              std::tuple("acc", "T", 77, 1, 0));
    EXPECT_EQ(Sdk::get().Info.getUserSdkInfo().webRealChannel, "9");
    const ZV::Json loginInfo = {{"uid", "acc"}, {"token", "A"}};
    const ZV::Json whole = {{"code", 0}, {"loginInfo", loginInfo}};
    // The platform is told the access_token "A", not the session token "T". iOS receives the login
    // info alone, Android the envelope with the code around it.
    EXPECT_EQ(bridge->records("loginRsp").at(0), isIos ? loginInfo : whole);
    EXPECT_THAT(log.takeWarnings(), ElementsAre("platform login of user u1"));
}

TEST_P(OnPhone, OtherAccountCallbacksStartNoWebLoginButASwitchDoes) {
    // Success without a token is not enough for a web login, and a status of 1 is ignored for a
    // switch and a logout.
    raise("login", {{"status", 0}, {"userId", "u1"}, {"token", ""}});
    raise("switch", {{"status", 1}});
    raise("logout", {{"status", 1}});
    EXPECT_THAT(takeNotes(), IsEmpty());
    raise("login", "garbage");
    raise("logout", {{"status", 0}});
    raise("pay", {{"status", 3}, {"msg", "cancelled"}});
    // The unreadable login, the logout and the failed payment together give two returns to login
    // and the payment's own message.
    EXPECT_THAT(takeNotes(), ElementsAre("doBackLogin", "doBackLogin", "cancelled"));
    EXPECT_THAT(http.requests, IsEmpty());

    raise("switch", {{"status", 0}, {"userId", "u2"}, {"token", "t2"}});
    EXPECT_THAT(takeNotes(), ElementsAre("doBackLogin", "dialog(9201)"));
    // No route answers this web login, so it is sent three times before the dialog with code 9201
    // comes up.
    EXPECT_THAT(http.requests, SizeIs(3));
    EXPECT_EQ(lastFields()["account_id"], "u2");
}

TEST_P(OnPhone, AnOrderThatGetsThroughAtLastStartsOnePayment) {
    Sdk::get().Info.setSdkUid("uid");
    session.serverId = 5;
    session.defaultServerInfo = ServerInfo{.name = "一服"};
    http.route("/Pay/order/", [&](const ZV::HttpRequest&) {
        // The first tries are answered with 502 and a later one with 200, though the body is the
        // same valid order each time; the status code therefore decides, and just one payGoods
        // record may follow.
        return ZV::HttpResponse{http.requests.size() < 3 ? 502 : 200,
                                R"({"status":1,"data":{"order_id":"o","url":"n"}})"};
    });
    WebUtil::get().requestTimes = 1;
    WebUtil::get().requestPayGoods({.item_id = "g1", .amount = 99});
    advance(0.2);

    // The amount is given in hundredths: 99 is sent as money "0.99" and reaches the platform as
    // the price 0.99.
    EXPECT_THAT(lastFields(), IsSupersetOf({Pair("account_id", "uid"), Pair("money", "0.99")}));
    ZV::Json expected = ZV::parseJson(R"({"goodsName": "元宝", "orderId": "o", "price": 0.99, "notifyUrl": "n",
        "ext": "orderId=o#itemId=g1#pf_id=8", "goodsId": "g1", "userId": "uid", "serverId": 5, "serverName": "一服",
        "playerId": "42", "playerName": "青", "playerLevel": 30, "partyName": "0", "vip": 2, "balance": "0",
        "currency": 500})");
    // The two phones expect the same fields, except that iOS takes the server id as text.
    if (isIos) expected["serverId"] = "5";
    EXPECT_THAT(bridge->records("payGoods"), ElementsAre(expected));
    // The start info turns on isPayGoods and does not mention isPayGold; payGold throws in this
    // run.
    EXPECT_ANY_THROW(Sdk::get().User.payGold("o", 10, "n", ""));
}

TEST_P(OnPhone, AnOrderAnsweredAfterItsPlayerLeftStartsNoPayment) {
    Sdk::get().Info.setSdkUid("uid");
    session.serverId = 5;
    session.defaultServerInfo = ServerInfo{.name = "一服"};
    http.serve("/Pay/order/", R"({"status":1,"data":{"order_id":"o","url":"n"}})");
    // Holds the answer back while the player changes from 42 to 43. The order belongs to 42, so
    // when its answer comes through it is dropped with a warning that names that player.
    http.isHeld = true;
    WebUtil::get().requestPayGoods({.item_id = "g1", .amount = 99});
    advance(0.1);
    player = {.playerId = "43", .playerName = "白", .level = 12};
    http.isHeld = false;
    advance(0.2);
    EXPECT_THAT(bridge->records("payGoods"), IsEmpty());
    EXPECT_THAT(log.takeWarnings(), ElementsAre(testing::HasSubstr("player 42")));
}

TEST_P(OnPhone, RoleReportsDifferByTheirOccasion) {
    const SdkUser& user = Sdk::get().User;
    user.notifyCreateRole();
    user.notifyEnterGame();
    user.notifyLevelChange();
    user.quit();
    const ZV::Json created = bridge->records("notifyCreateRole").at(0);
    // The creation report carries a placeholder name and level 1, although the current player has
    // a name and is at level 30.
    EXPECT_EQ(created["playerName"], "角色名为空");
    EXPECT_EQ(created["playerLevel"], "1");
    EXPECT_EQ(bridge->records("notifyEnterGame").at(0).size(), 18U);
    EXPECT_FALSE(bridge->records("notifyLevelChange").at(0).contains("lastLevelUpTime"));
    EXPECT_THAT(bridge->records("quit"), IsEmpty());
}

TEST_P(OnPhone, WifiStatesMeanDifferentThings) {
    // The same number is read in opposite ways: 2 means enabled on iOS and not on Android, 3 the
    // reverse.
    bridge->answers["getWifiState"].value = 2;
    EXPECT_EQ(Sdk::get().Util.isWifiEnabled(), isIos);
    bridge->answers["getWifiState"].value = 3;
    EXPECT_EQ(Sdk::get().Util.isWifiEnabled(), !isIos);
}

TEST_P(OnPhone, OneErrorIsReportedOnceAPlayerIsSelected) {
    // Without a player the report is dropped and does not use up the single one allowed, so
    // "first" still goes out and "second" does not.
    const PlatformPlayer selected = std::exchange(player, {});
    WebUtil::get().uploadError("too early");
    player = selected;
    WebUtil::get().uploadError("first");
    WebUtil::get().uploadError("second");
    ASSERT_THAT(http.requests, SizeIs(1));
    EXPECT_EQ(lastFields()["content"], "first");
    // The device field is JSON text inside the form and needs a second parse. The bridge gave
    // versionCode as the text "35", and it is sent as a number.
    const ZV::Json device = ZV::parseJson(lastFields()["device"]);
    EXPECT_TRUE(device["cpu"] == "arm" && device["versionCode"] == 35 && device["part_id"] == (isIos ? 2 : 1));
}

}  // namespace
