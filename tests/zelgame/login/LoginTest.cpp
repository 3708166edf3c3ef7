/*
 * Plays a login from the typed account to the entered game, with taps, server messages and a clock
 * that the tests move on by hand, and checks what is sent, dialled and shown. The fixture lists
 * three servers and builds its steps on one another: the account is entered, the connection is
 * made, then the answers that lead to naming a character are fed in. GameData, LoginController and
 * the stored preferences carry state between the steps, so a message must come after the request
 * it answers. A second fixture puts a recording phone platform under the same screens.
 */
#include "core/sdk/Sdk.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "protocol/AccountProtocol.h"
#include "support/GameTest.h"
#include "support/RecordingBridge.h"
#include "texts/common.h"
#include "texts/login.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/login/model/AccountHistory.h"
#include "zelgame/login/model/LoginModel.h"
#include "zelgame/login/model/PlayerNames.h"
#include "zelgame/tip/view/TipDialogView.h"

class ChooseServerView;
class LoginNoticeView;
class LoginView;
class RegisterView;
class ReqServerListView;
class UserInfoView;

namespace {

class Login : public AtLogin {
protected:
    Login() {
        config.SvrList = {{1, "一区 青云", "10.0.0.1", 1001, GameConsts::STATUS_SMOOTH, true, 1, false, ""},
                          {2, "二区 碧海", "10.0.0.2", 1002, GameConsts::STATUS_MAINTAIN, false, 1, false, ""},
                          {3, "三区 丹霞", "10.0.0.3", 1003, GameConsts::STATUS_HOT, true, 1, false, ""}};
    }

    void enterAccount() {
        type("account", "alice");
        click("btn_sure");
    }

    // Stops as soon as the connection stands and before any answer, so the test decides what the
    // server says next. An account must have been entered before the first call; later calls reuse
    // it.
    void start() {
        click("login");
        advanceUntil([] { return GameData::get().connected; });
    }

    // It is the empty player list that leads to the creation: a list with a character in it leads
    // on to the entry into the game. The account's answer has to come before the list, and the
    // last step gives the screen a frame to react.
    void reachCreation() {
        enterAccount();
        start();
        receive(SC_ACCOUNT_LOGIN{.account_id = "7"});
        receive(SC_ACCOUNT_PLAYERLIST{});
        step();
    }
};

TEST_F(Login, ANewAccountCreatesItsPlayerAndEnters) {
    inspect<UserInfoView>();
    reachCreation();
    EXPECT_EQ(transport.attempts.back(), "10.0.0.1:1001");
    EXPECT_EQ(lastSent<CS_ACCOUNT_LOGIN>().account, "alice");
    EXPECT_EQ(lastSent<CS_ACCOUNT_LOGIN>().server_id, 1);
    // The server is remembered under the account's name once the login has gone this far.
    EXPECT_EQ(AccountHistory::getHistoryServerId("alice"), 1);

    // The box tapped last decides: the man is chosen first and the woman after him, so the request
    // below must carry SEX_WOMAN.
    click("manTouchBox");
    advance(0.2s);
    inspect<RegisterView>("man");
    click("womanTouchBox");
    advance(2s);
    inspect<RegisterView>("woman");
    // A name of the most characters it may have, and one more typed after it.
    type("txt_name", "南宫月下听箫");
    // The same six characters with 声 as a seventh. The request expected below holds six, so the
    // surplus one must not get into the name.
    type("txt_name", "南宫月下听箫声");
    inspect<RegisterView>("longest");
    click("wtBegin");
    click("wtBegin");
    // Comparing the whole list of sent requests checks the name, the sex and the count in one go.
    EXPECT_EQ(sent<CS_CREATE_PLAYER>(), (std::vector{CS_CREATE_PLAYER{"南宫月下听箫", GameConsts::SEX_WOMAN}}))
        << "a second tap while the first is answered asks for a second character";

    receive(SC_CREATE_PLAYER{.result = 1});
    advanceUntil([this] { return showsText(lang(text::NameTaken)); });
    click("wtBegin");
    // The list of sent requests runs over the whole test: one from before the refusal and one from
    // after it.
    EXPECT_EQ(sent<CS_CREATE_PLAYER>().size(), 2U) << "a refusal frees the button";
    // With no result given the field keeps its default, which counts as success.
    receive(SC_CREATE_PLAYER{.player_id = "55"});
    receive(SC_ENTER_GAME{.session = "s"});
    EXPECT_EQ(MainPlayData::get().playerId, "55");
    EXPECT_FALSE(isOpen<RegisterView>() || isOpen<LoginView>());
}

TEST_F(Login, NamesAreCheckedBeforeTheyAreSent) {
    EXPECT_EQ(PlayerNames::findFault(""), text::NameIsEmpty);
    // Blanks, joiners and fillers that draw nothing on the screen: a name made of these alone has
    // a length above zero and must still count as empty.
    for (const char* blanks : {" \u3000 ", "\uFEFF", "\u200B\u200C\u200D", " \u2060 \u00AD", "\u3164\uFFA0"})
        EXPECT_EQ(PlayerNames::findFault(blanks), text::NameIsEmpty) << "shows as no name";
    // Both names have five characters. Four Latin letters and digits beside one Chinese character
    // are too many, while three digits beside two Chinese characters pass.
    EXPECT_EQ(PlayerNames::findFault("云12ab"), text::NameTooManyLetters);
    EXPECT_EQ(PlayerNames::findFault("云风123"), std::nullopt);
    // One random name proves little, so 250 are drawn for each of the arguments 1 and 2, and each
    // must pass the check that typed names go through.
    for (int i = 0; i < 500; ++i) EXPECT_EQ(PlayerNames::findFault(PlayerNames::makeRandom(1 + i % 2)), std::nullopt);
}

TEST_F(Login, EveryFailureLeavesAScreenFromWhichToTryAgain) {
    enterAccount();
    // Result 2 has a text of its own, while 77 stands for a result without one and falls back to
    // the general message. The second round also shows that a refused login can be started again
    // without entering the account anew.
    for (const auto& [result, shown] : {std::pair<int, std::string>{2, "账号被封号"}, {77, lang(text::LoginFailed)}}) {
        start();
        EXPECT_EQ(textOf("labState"), lang(text::LoginUnderWay));
        receive(SC_ACCOUNT_LOGIN{.result = result});
        EXPECT_EQ(textOf("labState"), shown);
        EXPECT_FALSE(transport.isOpen());
    }

    start();
    transport.cut();
    advance(5s);
    EXPECT_EQ(textOf("labState"), lang(text::LoginConnectFailed));
    // Two refused logins and the one just cut make three: within the five seconds the game has not
    // dialled again by itself.
    EXPECT_EQ(transport.attempts.size(), 3U);
    inspect<LoginView>();
    click("wtTrubleShot");
    // The log names the step with its server id and account, here 1 and alice.
    EXPECT_THAT(textOf("pg_loginState/0"), testing::HasSubstr("reqAccountLogin:1,alice"));
    inspect<LoginView>("log");

    click("btnClose");
    start();
    receive(SC_ACCOUNT_LOGIN{.account_id = "7"});
    // One character in the list means that the entry into the game is awaited next, so the refusal
    // that follows meets a login that is nearly through.
    receive(SC_ACCOUNT_PLAYERLIST{{{"55", "云长风", 1, 1, 30}}});
    receive(SC_ENTER_GAME{.result = 1});
    step();
    EXPECT_TRUE(isOpen<LoginView>());
    EXPECT_EQ(textOf("labState"), lang(text::LoginFailed)) << "a refused entry says so on the screen it returns to";
    EXPECT_FALSE(transport.isOpen());
}

// Taps the button at three moments: twice in a row before the connection stands, and once more
// when it stands but nothing has been answered. All three together may cause one connection and
// one request.
TEST_F(Login, TheStartButtonWaitsForTheLoginUnderWay) {
    enterAccount();
    click("login");
    click("login");
    advanceUntil([] { return GameData::get().connected; });
    click("login");
    EXPECT_EQ(transport.attempts.size(), 1U);
    EXPECT_EQ(sent<CS_ACCOUNT_LOGIN>().size(), 1U);

    // The refusal ends the login under way and frees the button, so this start makes the second
    // attempt.
    receive(SC_ACCOUNT_LOGIN{.result = 2});
    start();
    EXPECT_EQ(transport.attempts.size(), 2U);
}

TEST_F(Login, ALoginThatIsNeverAnsweredIsGivenUpAndOffersToTryAgain) {
    enterAccount();
    start();
    // The two waits enclose the bound: after 9 seconds the login is still awaited, after 9 + 2 =
    // 11 it has been given up and the connection closed.
    advance(9s);
    EXPECT_EQ(textOf("labState"), lang(text::LoginUnderWay));
    advance(2s);
    EXPECT_EQ(textOf("labState"), lang(text::LoginUnanswered));
    EXPECT_FALSE(transport.isOpen());
    inspect<LoginView>("unanswered");

    click("btn_sure");
    advanceUntil([] { return GameData::get().connected; });
    EXPECT_EQ(transport.attempts.size(), 2U);
    receive(SC_ACCOUNT_LOGIN{.account_id = "7"});
    // Nine seconds are still within the bound, so the list arrives in time. The 20 seconds after
    // it would exceed the bound, but by then the wait is for the player and not for the server.
    advance(9s);
    receive(SC_ACCOUNT_PLAYERLIST{});
    advance(20s);
    EXPECT_TRUE(isOpen<RegisterView>()) << "naming a character takes no bound";
    EXPECT_EQ(transport.attempts.size(), 2U);
}

TEST_F(Login, ALoginAwaitedWhenThePlayerGoesBackToTheLoginScreenOffersNoRetryThere) {
    enterAccount();
    start();
    // The login is left after 5 seconds and watched for 10 more. That makes 15, past the bound, so
    // a wait that had outlived the old screen would show itself here.
    advance(5s);
    LoginController::get().doBackLogin();
    advance(10s);
    EXPECT_TRUE(isOpen<LoginView>());
    EXPECT_FALSE(isVisible("labState")) << "the new screen awaits nothing";
    EXPECT_FALSE(isOpen<TipDialogView>()) << "the retry belongs to the login left behind";
    EXPECT_EQ(transport.attempts.size(), 1U);
}

TEST_F(Login, ACutDuringTheCreationLeadsBackToTheLoginScreen) {
    reachCreation();
    transport.cut();
    advance(5s);
    EXPECT_TRUE(isOpen<LoginView>());
    EXPECT_FALSE(isOpen<RegisterView>());
    // A cut at this point is not followed by a new connection; the player has to start again from
    // the login screen.
    EXPECT_EQ(transport.attempts.size(), 1U);
}

TEST_F(Login, ReviewModeAsksForAReadyMadePlayerUnseen) {
    // The flag has to be set before the player list arrives, since that is when the creation
    // screen is either opened or passed over.
    game().config().isExaminePackage = true;
    reachCreation();
    EXPECT_FALSE(isOpen<RegisterView>());
    EXPECT_FALSE(lastSent<CS_CREATE_INNER_PLAYER>().name.empty());
    EXPECT_LT(lastSent<CS_CREATE_INNER_PLAYER>().ride, 10000);

    // Nobody names it: an answer that never comes is given up, and the player is taken back to the login screen.
    advance(11s);
    EXPECT_TRUE(showsText(lang(text::LoginUnanswered)));
    EXPECT_FALSE(transport.isOpen());
    // In the retry test this button dials again; here it leads back to the login screen.
    click("btn_sure");
    EXPECT_TRUE(isOpen<LoginView>());

    // A refusal shows the screen, where the player names the character at leisure.
    reachCreation();
    // One request from each of the two passes through the creation.
    EXPECT_EQ(sent<CS_CREATE_INNER_PLAYER>().size(), 2U);
    receive(SC_CREATE_PLAYER{.result = 1});
    // Well past the 11 seconds that ended the first pass, so the refusal must have stopped the
    // wait for an answer.
    advance(20s);
    EXPECT_TRUE(isOpen<RegisterView>());
    EXPECT_FALSE(showsText(lang(text::LoginUnanswered)));
}

TEST_F(Login, StaticPicturesStandInForTheModels) {
    game().config().isRegisterStatic = true;
    reachCreation();
    click("womanTouchBox");
    inspect<RegisterView>("static");
    // This form of the screen is started with btnStart, where the one with models has wtBegin. No
    // name is typed, and only the sex is checked.
    click("btnStart");
    EXPECT_EQ(lastSent<CS_CREATE_PLAYER>().sex, GameConsts::SEX_WOMAN);
}

TEST_F(Login, AServerInMaintenanceOrNotYetOpenIsNotConnectedTo) {
    enterAccount();
    click("btn_changeserver");
    click("item3");
    inspect<ChooseServerView>();
    // The cells count from 0, so cell 1 is the second server, the one in maintenance.
    click("grid_server/1");
    EXPECT_EQ(textOf("serverName"), "二区 碧海");
    click("login");
    EXPECT_TRUE(showsText("服务器维护中,请稍后再试"));

    // The time is written straight into the chosen server's record, so the screen has to be told
    // to read it again. The message gives month and day without a leading zero and the clock with
    // two digits each, as in 5月3日09:05. It comes up although the server's state is still
    // maintenance.
    GameData::get().defaultServerInfo->open_time = Time::toStamp({2030, 5, 3, 9, 5});
    LoginController::get().refreshDefaultServerShow();
    widget("login").performClick();
    EXPECT_TRUE(showsText("本服于5月3日09:05开启"));
    EXPECT_TRUE(transport.attempts.empty());
}

TEST_F(Login, TheChosenServerIsKeptAndFollowsItsListedAddress) {
    enterAccount();
    GameData::get().serverPlayerInfo = {{"3", "9", 88, 15, 2, "慕容慕容若雪"}, {"1", "8", 12, 0, 1, "云长风"}};
    click("btn_changeserver");
    inspect<ChooseServerView>("longest");
    // The first listed character lives on server 3, so tapping it chooses that server.
    click("grid_playerinfo/0");

    // Index 2 is server 3. Its port changes between two runs, and boot starts the game anew, so
    // the choice can only come from what was stored. The dialled port 2003 shows that the list's
    // address wins over the stored one, and the account is there without being typed.
    config.SvrList.at(2).port = 2003;
    boot();
    click("btn_sure");
    start();
    EXPECT_EQ(transport.attempts.back(), "10.0.0.3:2003");
    EXPECT_EQ(lastSent<CS_ACCOUNT_LOGIN>().account, "alice");
}

TEST_F(Login, AStoredDefaultServerIsTakenWhateverServerItNamesAndPassedOverWhenDamaged) {
    enterAccount();
    // Each case pairs a stored text with the server it must lead to. A listed id takes the list's
    // address, and an unlisted one, 7, keeps the stored address. A text cut short, an array, an
    // object as the id and 100000 nested brackets all fall back to server 1.
    const struct {
        std::string stored;
        int sid;
        std::string ip;
    } cases[] = {
        {"{\"sid\": 3, \"ip\": \"1.1.1.1\", \"port\": 1}", 3, "10.0.0.3"},
        {"{\"sid\": 7, \"name\": \"旧服\", \"ip\": \"10.9.9.9\", \"port\": 7007}", 7, "10.9.9.9"},
        {"{\"sid\": 3, \"ip", 1, "10.0.0.1"},
        {"[3, \"10.0.0.3\", 1003]", 1, "10.0.0.1"},
        {"{\"sid\": {\"sid\": 3}, \"ip\": \"10.0.0.3\", \"port\": 1003}", 1, "10.0.0.1"},
        {std::string(100000, '[') + std::string(100000, ']'), 1, "10.0.0.1"},
    };
    for (const auto& [stored, sid, ip] : cases) {
        game().preferences().setString("historyDefaultServerInfo", stored);
        // Clearing the server first makes sure that the values checked come from this case and not
        // from the one before.
        GameData::get().defaultServerInfo.reset();
        LoginController::get().requstDefaultServerInfo();
        // The lines below dereference the server, so the case cannot go on without one. Only 40
        // characters are printed, because one of the stored texts is 200000 long.
        ASSERT_TRUE(GameData::get().defaultServerInfo) << stored.substr(0, 40);
        EXPECT_EQ(GameData::get().defaultServerInfo->sid, sid) << stored.substr(0, 40);
        EXPECT_EQ(GameData::get().defaultServerInfo->ip, ip) << stored.substr(0, 40);
    }
    // Server 7 is in no list, so its name on the screen can only come from the stored text.
    game().preferences().setString("historyDefaultServerInfo", cases[1].stored);
    LoginController::get().requstDefaultServerInfo();
    EXPECT_EQ(textOf("serverName"), "旧服");
}

TEST_F(Login, AnotherAccountIsShownNoneOfTheCharactersListedForTheLast) {
    enterAccount();
    GameData::get().serverPlayerInfo = {{"1", "8", 12, 0, 1, "云长风"}};
    // Alice signs in again first, which must keep her characters; only the change to bob may empty
    // the list.
    for (const auto& [account, hasCharacters] : {std::pair{"alice", true}, {"bob", false}}) {
        click("btn_user");
        type("account", account);
        click("btn_sure");
        click("btn_changeserver");
        EXPECT_EQ(isVisible("grid_playerinfo/0"), hasCharacters) << account;
        click("btn_close");
    }
}

TEST_F(Login, ABusyWindowShowsWhileTheWebListsLoad) {
    enterAccount();
    game().config().IsWebServer = true;
    // Held answers keep the lists loading, so the waiting window stays up to be looked at.
    http.isHeld = true;
    click("btn_changeserver");
    inspect<ReqServerListView>();
    EXPECT_EQ(textOf("labState"), "服务器列表连接中...");
    EXPECT_FALSE(widget("labState").getWorldBoundingBox().intersects(widget("box").getWorldBoundingBox()))
        << "the busy box cuts the state line that says the same";
    EXPECT_FALSE(isOpen<ChooseServerView>());
}

TEST_F(Login, TheHistoryKeepsTheLatestAccounts) {
    GameData& session = GameData::get();
    // After e the list reads edcba. The second b moves to the front and makes it bedca, and f
    // pushes out a, the oldest, leaving fbedc: five accounts, each listed once.
    for (const char* account : {"a", "b", "c", "d", "e", "b", "f"}) {
        session.account = account;
        AccountHistory::saveHistoryServer();
    }
    std::string order;
    for (const auto& history : session.allHistoryServerList) order += history.account;
    EXPECT_EQ(order, "fbedc");
}

TEST_F(Login, ANewBulletinOpensOnceOnItsOwnTab) {
    const auto ask = [this](const std::string& data) {
        http.serve("http", R"({"status": 1, "data": )" + data + "}");
        step(601);
        LoginController::get().onRequireNotice();
        advance(0.1s);
    };
    // The content is escaped more than once: %26gt; becomes &gt; and then the > that is looked for
    // below, and &lt;br/&gt; stands for a line break tag. The versions differ too, 5 for the newer
    // bulletin and 4 for the other.
    const std::string bulletins = R"({"version": "5", "bulletin_list": {
        "10": {"type_name": "活动", "title": "开服庆典", "content": "开服七日内，战力%26gt;1000 的少侠均可参加开服庆典。&lt;br/&gt;每日登录、冲榜、充值均有好礼相送，奖励丰厚。&lt;br/&gt;活动时间：开服第1天至第7天", "version": 5},
        "9": {"type_name": "维护", "title": "例行维护", "content": "每周四 6:00-8:00 例行维护，届时将无法登录游戏，请少侠提前下线。", "version": 4}}})";
    // A text where the list should be opens nothing. It names version 5 just as the good answer
    // below does, and that one still opens, so a broken answer must not mark the version as seen.
    ask(R"({"version": 5, "bulletin_list": "none"})");
    EXPECT_FALSE(isOpen<LoginNoticeView>());

    ask(bulletins);
    inspect<LoginNoticeView>();
    EXPECT_TRUE(showsText("战力>1000"));
    // The window opened on bulletin 10, yet tab 0 holds bulletin 9: the tabs go by number, whereas
    // sorted as texts "10" would come first.
    click("pgvTabItemList/0");
    EXPECT_TRUE(showsText("例行维护"));
    click("btn_close");

    ask(bulletins);
    EXPECT_FALSE(isOpen<LoginNoticeView>());
}

TEST_F(Login, AStoredTimeAheadOfTheDeviceClockHoldsNoRequestBack) {
    enterAccount();
    // 86400 seconds put the stored time one day ahead, as happens when the device's clock is set
    // back. Measured against it, the time since the last request would be negative.
    const auto later = std::to_string(GameData::getDeviceTime() + 86400);
    game().preferences().setString("LoginNoticeTime", later);
    const int asked = http.count("getLoginBulletins");
    LoginController::get().onRequireNotice();
    EXPECT_GT(http.count("getLoginBulletins"), asked) << "the bulletins";

    constexpr int GROUP = 1;
    // Each group of servers has a time of its own, stored under the common key followed by the
    // group's number.
    game().preferences().setInt(GameData::SERVER_LIST_TIME_KEY + std::to_string(GROUP),
                                GameData::getDeviceTime() + 86400);
    EXPECT_TRUE(LoginController::getModel().isServerGroupRequestOverTime(GROUP)) << "a group's page of servers";
}

class PhoneLogin : public AtLogin {
protected:
    // The member bridge is fully built when this body runs, and the destructor's body shuts the
    // game down before the member goes, so the game does not hold a pointer to a bridge that no
    // longer exists.
    PhoneLogin() { sdkBridge = &bridge; }
    ~PhoneLogin() override { shutDown(); }

    RecordingBridge bridge{TargetPlatform::Android};
};

TEST_F(PhoneLogin, ThePlatformIsAskedForTheAccountUntilItHasGivenOne) {
    // Counts anew at every call, since the bridge goes on recording.
    const auto logins = [this] { return std::ranges::count(bridge.calls, "login", &BridgeCall::method); };
    Sdk::get().Info.getUserSdkInfo().isSdkLogin = true;
    // Going back to the login screen asks the platform by itself, which is the first call. The tap
    // asks again, because no account has come yet.
    LoginController::get().doBackLogin();
    advance(1s);
    EXPECT_FALSE(isOpen<UserInfoView>());
    EXPECT_EQ(logins(), 1);
    click("login");
    EXPECT_EQ(logins(), 2);

    // The id and the token are set before the game is told, as the platform would have done it.
    // From then on a tap sends the login to the server.
    Sdk::get().Info.setUserId("u");
    Sdk::get().Info.setLoginToken("t");
    GameData::onRequestLogin();
    click("login");
    advance(0.2s);
    EXPECT_EQ(lastSent<CS_ACCOUNT_LOGIN>().device_type, 1);
}

}  // namespace
