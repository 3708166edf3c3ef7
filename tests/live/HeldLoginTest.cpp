// A server that keeps the connection open but answers no login, over real sockets.
#include "core/utils/Lang.h"
#include "live/support/Playing.h"
#include "texts/login.h"
#include "zelgame/global/GameData.h"

namespace {

class HeldLogin : public AgainstServer {
protected:
    HeldLogin() : AgainstServer(Link::Sockets) {}

    void SetUp() override { boot(); }

    /// While the server is held, it reads nothing of the connections it has accepted.
    void step(double seconds) override {
        if (isServerHeld && GameData::get().connected) return Playing::step(seconds);
        AgainstServer::step(seconds);
    }

    bool isServerHeld = true;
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

}  // namespace
