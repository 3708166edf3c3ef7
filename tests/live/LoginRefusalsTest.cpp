// What the development server refuses on the way into the game, and the login screen from which the player goes on.
#include <fmt/format.h>

#include "core/GameConsts.h"
#include "devserver/topics/session/Players.h"
#include "devserver/web/WebApi.h"
#include "live/support/Playing.h"
#include "zelgame/global/GameData.h"

namespace {

/// A second server in the built-in list, which the development server is not.
constexpr int UNSERVED_ID = 9;
constexpr auto UNSERVED_NAME = "九区 远山";

class LoginRefusals : public AgainstServer {
protected:
    void SetUp() override {
        config.SvrList.push_back(
            {UNSERVED_ID, UNSERVED_NAME, "127.0.0.1", 1, GameConsts::STATUS_SMOOTH, true, 1, false, ""});
        boot();
        advanceUntil([] { return game().ui().isOpened("UserInfoView"); });
        type("account", "wanderer");
        click("btn_sure");
    }

    /// From the chooser's one group, as a player would.
    void chooseServer(int sid) {
        click("btn_changeserver");
        advanceUntil([] { return game().ui().isOpened("ChooseServerView"); });
        click("item3");
        for (int row = 0; isVisible(fmt::format("grid_server/{}", row)); ++row) {
            if (GameData::get().serverList.at(sid).name != textOf(fmt::format("grid_server/{}/serverName", row)))
                continue;
            click(fmt::format("grid_server/{}", row));
            break;
        }
        ASSERT_EQ(GameData::get().serverId, sid);
    }
};

TEST_F(LoginRefusals, AServerThatTheServerIsNotRefusesTheAccountAndMakesNoCharacterThere) {
    chooseServer(UNSERVED_ID);
    click("login");
    advance(2s);
    ASSERT_FALSE(game().ui().isOpened("RegisterView"));
    EXPECT_EQ(textOf("labState"), "服务器ID错误");
    EXPECT_FALSE(GameData::get().connected);
    EXPECT_FALSE(server.characters().findByAccount("wanderer"));
    EXPECT_TRUE(server.players().empty());

    chooseServer(dev::SERVER_ID);
    click("login");
    finishLogin();
    EXPECT_TRUE(server.characters().findByAccount("wanderer"));
}

}  // namespace
