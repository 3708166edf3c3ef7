// A server that keeps the connection open but answers no login or resume, over real sockets.
#include "core/ui/UI.h"
#include "core/utils/Lang.h"
#include "live/support/Playing.h"
#include "protocol/SysProtocol.h"
#include "texts/login.h"
#include "zelgame/global/GameData.h"

namespace {

class HeldLogin : public AgainstServer {
protected:
    HeldLogin() : AgainstServer(Link::Sockets) {}

    void SetUp() override { boot(); }

    /// While the server is held, it reads nothing of the connections it has accepted; while it is stopped, nothing at
    /// all, though its port still takes connections.
    void step(double seconds) override {
        if (isServerStopped || (isServerHeld && GameData::get().connected)) return Playing::step(seconds);
        AgainstServer::step(seconds);
    }

    bool isServerHeld = true;
    bool isServerStopped = false;
};

TEST_F(HeldLogin, IsGivenUpAfterItsBoundAndTheNextTryEnters) {
    pressStart("held");
    advanceUntil([] { return GameData::get().connected; });
    advance(9s);
    EXPECT_FALSE(showsText(lang(text::LoginUnanswered)));
    advance(2s);
    EXPECT_TRUE(showsText(lang(text::LoginUnanswered)));
    EXPECT_FALSE(GameData::get().connected);

    isServerHeld = false;
    click("btn_sure");
    finishLogin();
    EXPECT_TRUE(isInGame());
}

TEST_F(HeldLogin, AResumeLeftUnansweredLeadsBackToTheLoginScreenFromWhichTheNextLoginEnters) {
    isServerHeld = false;
    logIn("resumer");
    sendNetMsg(CS_GM_COMMAND{"cut"});
    advanceUntil([] { return !GameData::get().connected; });
    isServerStopped = true;
    advanceUntil([] { return GameData::get().connected; });
    advance(11s);
    EXPECT_TRUE(showsText(lang(text::LoginUnanswered)));
    EXPECT_FALSE(game().ui().isOpened("DisconnectView"));

    isServerStopped = false;
    click("btn_sure");
    EXPECT_TRUE(game().ui().isOpened("LoginView"));
    logIn("resumer");
    EXPECT_TRUE(isInGame());
}

}  // namespace
