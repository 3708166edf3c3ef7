// The login screen's windows on their roads, against the development server over real sockets and its web.
#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "texts/login.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

namespace {

/// The lists of servers and the bulletins come from the web, as in the shipped build.
class LoginScreens : public PlayThrough {
protected:
    void SetUp() override {
        config.IsWebServer = true;
        boot();
    }

    /// Until the web's lists have come, or the client has given them up.
    void enterAccount(const std::string& account) {
        advanceUntil([] { return game().ui().isOpened("UserInfoView"); });
        type("account", account);
        click("btn_sure");
        advance(1s);
        advanceUntil([] { return !game().ui().isOpened("ReqServerListView"); });
    }
};

TEST_F(LoginScreens, TheNewBulletinsOpenByThemselvesOnTheirFirstTabOnceThePlatformKnowsTheAccount) {
    enterAccount("reader");
    advanceUntil([] { return game().ui().isOpened("LoginNoticeView"); });
    advance(1s);
    EXPECT_TRUE(showsText("欢迎来到 Velmira"));
    inspect("LoginNoticeView", "live");
    click("pgvTabItemList/1");
    EXPECT_TRUE(showsText("新手指南"));
    EXPECT_FALSE(showsText("欢迎来到 Velmira"));
    inspect("LoginNoticeView", "second");
    click("btn_close");
    EXPECT_FALSE(game().ui().isOpened("LoginNoticeView"));
}

TEST_F(LoginScreens, TheChooserListsTheAccountsCharacterWhichLeadsToItsServer) {
    constexpr int LEVEL = 12;
    logIn("chooser");
    gm(fmt::format("level {}", LEVEL));
    const std::string name = MainPlayData::get().playerName;
    returnToLogin();
    enterAccount("chooser");

    click("btn_changeserver");
    advanceUntil([] { return game().ui().isOpened("ChooseServerView"); });
    EXPECT_EQ(textOf("grid_playerinfo/0/name"), name);
    EXPECT_EQ(textOf("grid_playerinfo/0/level"), std::to_string(LEVEL));
    EXPECT_EQ(textOf("grid_playerinfo/0/serverName"), GameData::get().defaultServerInfo->name);
    inspect("ChooseServerView", "characters");
    click("grid_playerinfo/0");
    EXPECT_FALSE(game().ui().isOpened("ChooseServerView"));

    click("login");
    finishLogin();
    EXPECT_EQ(MainPlayData::get().playerName, name);
    EXPECT_EQ(MainPlayData::get().level, LEVEL);
}

TEST_F(LoginScreens, ANewAccountsChooserOpensOnTheRecommendedServers) {
    enterAccount("unseen");
    advanceUntil([] { return game().ui().isOpened("LoginNoticeView"); });
    click("btn_close");
    click("btn_changeserver");
    advanceUntil([] { return game().ui().isOpened("ChooseServerView"); });
    EXPECT_TRUE(isVisible("grid_server"));
    EXPECT_FALSE(isVisible("grid_playerinfo"));
    EXPECT_EQ(textOf("grid_server/0/serverName"), GameData::get().defaultServerInfo->name);
    inspect("ChooseServerView", "recommended");
}

TEST_F(LoginScreens, WithoutTheWebsListsThePlayerChoosesFromTheBuiltInListAndEnters) {
    // Nothing listens there: every request is refused at once, and tried again until the client gives up.
    config.ServerWebUrl = config.WebUrl = "http://127.0.0.1:9";
    boot();
    enterAccount("stranded");
    EXPECT_EQ(textOf("serverName"), "") << "a default server that did not come is none";

    click("btn_changeserver");
    advanceUntil([] { return game().ui().isOpened("ChooseServerView"); });
    // The built-in list recommends nothing; its one group holds the server.
    EXPECT_FALSE(isVisible("grid_server/0"));
    // The group's page is fetched afresh, which falls back to the built-in list again.
    click("item3");
    advanceUntil([this] { return isVisible("grid_server/0"); });
    inspect("ChooseServerView", "built-in");
    click("grid_server/0");
    EXPECT_EQ(GameData::get().serverId, config.SvrList.at(0).sid);
    click("login");
    finishLogin();
    EXPECT_TRUE(isInGame());
    for (const std::string& error : takeErrors()) EXPECT_THAT(error, testing::HasSubstr("server list request failed"));
}

/// The same account logs in elsewhere.
class SecondLogin : public AgainstServer {
protected:
    SecondLogin() : AgainstServer(Link::Sockets) {}
};

TEST_F(SecondLogin, EndsTheFirstSessionForGoodAndItsLoginScreenTakesItBack) {
    const std::string name = MainPlayData::get().playerName;
    RawPlayer elsewhere(server, "first", RawPlayer::Returning{});
    advanceUntil([this] { return showsText(lang(text::KickedByOtherLogin)); });
    advance(5s);
    EXPECT_FALSE(game().ui().isOpened("DisconnectView"));
    EXPECT_EQ(server.players().size(), 1U) << "the client tries no resume";
    EXPECT_TRUE(elsewhere.received<SC_SYS_KICK>().empty());

    click("btn_sure");
    EXPECT_TRUE(game().ui().isOpened("LoginView"));
    logIn("first");
    EXPECT_EQ(MainPlayData::get().playerName, name);
    EXPECT_FALSE(elsewhere.received<SC_SYS_KICK>().empty());
}

}  // namespace
