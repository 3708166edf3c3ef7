// The client with its shipped settings, against the development server's own process, over TCP and HTTP.
#include "Publisher.h"
#include "live/support/EndToEnd.h"
#include "protocol/SysProtocol.h"
#include "zelgame/global/MainPlayData.h"

namespace {

TEST_F(EndToEnd, ANewcomerEntersAndFindsTheCharacterAgainAtTheNextStart) {
    startServer();
    startClient();
    logIn("newcomer");
    // As the console sends it, with the word capitalised.
    gm("Level 7");
    advanceUntil([] { return MainPlayData::get().level == 7; });
    const std::string name = MainPlayData::get().playerName;
    shutDown();
    EXPECT_EQ(devserver->stop(), 0);

    startServer();
    startClient();
    logIn("newcomer");
    EXPECT_EQ(MainPlayData::get().playerName, name);
    EXPECT_EQ(MainPlayData::get().level, 7);
}

TEST_F(EndToEnd, ACutConnectionIsResumedAndAServerGoneForGoodLeadsBackToTheLogin) {
    startServer();
    startClient();
    logIn("traveller");
    sendNetMsg(CS_GM_COMMAND{"cut"});
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    gm("gold 5");
    advanceUntil([] { return MainPlayData::get().gold == 5; });

    devserver->stop(SIGKILL);
    advanceUntil([] { return game().ui().isOpened("DisconnectView"); });
    advanceUntil([this] { return showsText("退出"); });
    advance(500ms);
    click("btn_sure");
    EXPECT_TRUE(game().ui().isOpened("LoginView"));
}

TEST_F(EndToEnd, TheProgramDownloadsAnUpdateRestartsAndUsesTheNewFile) {
    // The new logo is no picture: the restarted program shows that it reads it by naming it in the log.
    scratch.write("source/ui/other/logo.png", "no picture");
    publish({.source = scratch.path() + "source", .target = scratch.path() + "update", .version = 2});
    startServer({"--updates", scratch.path() + "update"});

    const std::string data = scratch.path() + "client/";
    const std::string output = scratch.path() + "client.log";
    Program client("velmira", {"--headless", "--config", settingsFile, "--data-dir", data}, output);
    EXPECT_TRUE(waitForFile(data + "package/ui/other/logo.png", "no picture")) << *readFile(output);
    EXPECT_TRUE(waitForFile(output, "ui/other/logo.png")) << *readFile(output);
    EXPECT_EQ(client.stop(), 0) << *readFile(output);
    EXPECT_THAT(*readFile(data + "preferences.json"), testing::HasSubstr("\"isRestart\": true"));
}

}  // namespace
