// A connection cut on the way into the game, at each step of the login, against the development server.
#include <optional>

#include <fmt/format.h>

#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/base/EventBus.h"
#include "core/utils/Lang.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/net/Frame.h"
#include "protocol/AccountProtocol.h"
#include "protocol/SysProtocol.h"
#include "texts/login.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/vo/SceneInfoVo.h"

namespace {

/// Over real sockets; the client loses the connection as a network failure would, seen by the client first.
class EntryCut : public AgainstServer {
protected:
    // Real sockets let simulateDisconnect() act on a connection as the client would hold it in
    // play.
    EntryCut() : AgainstServer(Link::Sockets) {}

    // Boots the client without logging in, so the test names its own account and can have its
    // listener in place before the entry under test begins.
    void SetUp() override { boot(); }
};

// The cut falls as the loading view of the map change opens: the server has been asked for map
// 102, but the client has not settled there. The resume must end in the new map, not in the one
// the player left.
TEST_F(EntryCut, ACutWhileAMapChangeLoadsEndsInTheNewMap) {
    constexpr int NEXT_MAP = 102;
    logIn("traveller");
    const Owner listening;
    bool isCut = false;
    EventBus::get().addEventListener<Event::UIOpen>(&listening, [&](const Event::UIOpen& event) {
        // The listener hears every view that opens. The flag keeps it to one cut, since the entry
        // after the cut may open the loading view again and would otherwise be cut once more.
        if (isCut || event.view->getName() != "LoadingView") return;
        isCut = true;
        game().hooks().simulateDisconnect();
    });
    gm(fmt::format("map {}", NEXT_MAP));
    advanceUntil([&] { return isCut; });
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    EXPECT_EQ(MainPlayData::get().mapId, NEXT_MAP);
    ASSERT_TRUE(SceneQueries::getSceneInfo());
    // The player's data and the built scene are checked apart, as one could name map 102 while the
    // other still holds the old map.
    EXPECT_EQ(SceneQueries::getSceneInfo()->getSceneId(), NEXT_MAP);
    EXPECT_FALSE(game().ui().isOpened("LoadingView"));
    EXPECT_FALSE(game().ui().isOpened("DisconnectView"));
}

/// The server goes down while the player is in the game.
class ServerGone : public AgainstServer {
protected:
    ServerGone() : AgainstServer(Link::Sockets) {}
};

// Follows the disconnect window from its first label to the final notice, then enters by the
// ordinary login. The name is kept from before, to show that the same character comes back.
TEST_F(ServerGone, IsTriedForThirtySecondsThenTheLoginScreenEntersOnceItIsBack) {
    const std::string name = MainPlayData::get().playerName;
    stopListening();
    advance(1s);
    EXPECT_TRUE(game().ui().isOpened("DisconnectView"));
    EXPECT_EQ(textOf("label_connecting"), lang(text::ConnectionLost));
    // With the second above this makes 27 seconds, just short of the thirty: the label has changed
    // by now, but the notice that gives up must not be there yet.
    advance(26s);
    EXPECT_EQ(textOf("label_connecting"), lang(text::Reconnecting));
    EXPECT_FALSE(showsText(lang(text::NetworkUnavailable)));
    advanceUntil([this] { return showsText(lang(text::NetworkUnavailable)); });
    EXPECT_FALSE(game().ui().isOpened("DisconnectView"));
    EXPECT_TRUE(server.players().empty());

    // The server has to listen before the login below. Confirming the notice leads to the login
    // screen and does not itself enter the game.
    listenAgain();
    click("btn_sure");
    EXPECT_TRUE(game().ui().isOpened("LoginView"));
    logIn("first");
    EXPECT_EQ(MainPlayData::get().playerName, name);
    EXPECT_EQ(server.players().size(), 1U);
}

/// A link in memory, where what the client writes can be lost before the server reads it.
class LoginCuts : public AgainstServer {
protected:
    void SetUp() override { boot(); }

    /// The next request of this kind is lost with the connection, before the server reads it.
    void cutAtTheNext(int packetId) {
        // Drops the callback of an earlier call, so that a test arming this several times does not
        // go on watching for the former request. The flag is reset with it, or the new cut would
        // never happen.
        _listening.dropCallbacks();
        _hasCut = false;
        clientWrote.connect({_listening, [this, packetId](std::string_view bytes) {
                                 // The reader is new for each write and gives its first frame, so
                                 // the request is recognised when it stands at the start of what
                                 // the client wrote.
                                 ZV::FrameReader reader;
                                 reader.append(bytes);
                                 const auto frame = reader.next();
                                 if (_hasCut || !frame || frame->id != packetId) return;
                                 _hasCut = true;
                                 cutConnection();
                             }});
    }

    bool hasCut() const { return _hasCut; }

private:
    // A member, because the callback must stay connected after cutAtTheNext() has returned.
    Owner _listening;
    bool _hasCut = false;
};

// A first login makes the character and gives the name to compare with. The second entry is the
// one that is cut.
TEST_F(EntryCut, ACutBetweenTheEntryAndTheEndOfThePlayersDataStillLeadsIntoTheWorld) {
    logIn("early");
    const std::string name = MainPlayData::get().playerName;
    returnToLogin();

    const Owner listening;
    bool isCut = false;
    // The login screen closes as the server accepts the entry, before the player's data is read.
    EventBus::get().addEventListener<Event::UIClose>(&listening, [&](const Event::UIClose& event) {
        // The login screen's closing counts once isEnterGame is set, which leaves out a closing
        // that is not part of an entry.
        if (isCut || event.view->getName() != "LoginView" || !GameData::get().isEnterGame) return;
        isCut = true;
        game().hooks().simulateDisconnect();
    });
    pressStart("early");
    advanceUntil([&] { return isCut; });
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    EXPECT_TRUE(SceneQueries::getSceneInfo());
    EXPECT_EQ(MainPlayData::get().playerName, name);
    EXPECT_FALSE(game().ui().isOpened("DisconnectView"));
}

// Cuts one step later than the test above, at the loading view of the game's start. At the end a
// single player on the server shows that the resume left no second one behind.
TEST_F(EntryCut, ACutWhileTheGameStartLoadsStillLeadsIntoTheWorld) {
    logIn("loader");
    returnToLogin();

    const Owner listening;
    int cuts = 0;
    EventBus::get().addEventListener<Event::UIOpen>(&listening, [&](const Event::UIOpen& event) {
        if (cuts > 0 || event.view->getName() != "LoadingView" || !GameData::get().isEnterGame) return;
        ++cuts;
        game().hooks().simulateDisconnect();
    });
    pressStart("loader");
    advanceUntil([&] { return cuts > 0; });
    advanceUntil([this] { return isInGame(); });
    advance(3s);
    EXPECT_TRUE(SceneQueries::getSceneInfo());
    EXPECT_TRUE(GameData::get().isOnLine());
    EXPECT_FALSE(game().ui().isOpened("DisconnectView"));
    EXPECT_FALSE(game().ui().isOpened("LoadingView"));
    EXPECT_EQ(server.players().size(), 1U);
}

// Runs the same loss at each request of the entry. With a character these are the login, the list
// and the selection; without one, the login and the creation.
TEST_F(LoginCuts, ARequestLostWithTheConnectionLeavesTheLoginScreenFromWhichTheNextTryEnters) {
    struct Case {
        int request;
        bool hasCharacter;
    };
    const Case cases[] = {{CS_ACCOUNT_LOGIN::ID, true},
                          {CS_ACCOUNT_PLAYERLIST::ID, true},
                          {CS_ACCOUNT_SELECTPLAYER::ID, true},
                          {CS_ACCOUNT_LOGIN::ID, false},
                          {CS_CREATE_PLAYER::ID, false}};
    int number = 0;
    for (const auto& [request, hasCharacter] : cases) {
        // Each case has an account of its own, lost1 to lost5, so a character left by one case
        // cannot change the road of the next.
        const std::string account = fmt::format("lost{}", ++number);
        SCOPED_TRACE(account);
        if (hasCharacter) {
            logIn(account);
            returnToLogin();
        }
        // Armed after the preparing login, which sends the same kinds of request and would be cut
        // itself.
        cutAtTheNext(request);
        pressStart(account);
        // The creation request waits for the player in the register view, so this case has to
        // press on there before the cut can come.
        if (request == CS_CREATE_PLAYER::ID) {
            advanceUntil([] { return game().ui().isOpened("RegisterView"); });
            advance(1s);
            click(isVisible("btnStart") ? "btnStart" : "wtBegin");
        }
        advanceUntil([this] { return hasCut(); });
        advance(1s);
        EXPECT_TRUE(game().ui().isOpened("LoginView"));
        EXPECT_FALSE(game().ui().isOpened("RegisterView"));
        EXPECT_FALSE(game().ui().isOpened("DisconnectView"));

        logIn(account);
        EXPECT_TRUE(SceneQueries::getSceneInfo());
        // The server's character for the account is the one being played, also where the first
        // creation request was lost.
        EXPECT_EQ(server.characters().findByAccount(account)->id(), MainPlayData::get().playerId);
        returnToLogin();
    }
}

// The other login happens inside the disconnect event, so it is in place before the client can
// resume.
TEST_F(LoginCuts, AnAccountThatLoggedInElsewhereDuringACutSaysSoInsteadOfResuming) {
    logIn("twin");
    const Owner listening;
    std::optional<RawPlayer> elsewhere;
    EventBus::get().addEventListener<Event::Disconnect>(&listening, [&] {
        // Made once, even if the event comes again, and held outside the callback so that the
        // second session lives until the end of the test.
        if (!elsewhere) elsewhere.emplace(server, "twin", RawPlayer::Returning{});
    });
    cutConnection();
    advanceUntil([this] { return showsText(lang(text::KickedByOtherLogin)); });
    advance(5s);
    EXPECT_FALSE(game().ui().isOpened("DisconnectView"));
    ASSERT_TRUE(elsewhere);
    EXPECT_TRUE(elsewhere->received<SC_SYS_KICK>().empty()) << "the resume takes nothing from the new session";
    click("btn_sure");
    EXPECT_TRUE(game().ui().isOpened("LoginView"));
}

TEST_F(LoginCuts, AResumeOverALinkThatDiedUnnoticedBringsWhatTheServerSentIntoIt) {
    constexpr int LEVEL = 12;
    logIn("unnoticed");
    // Taken while the link still works, since the request below is handed to the server in this
    // session's name.
    dev::Session& gone = session();
    silenceConnection();
    // What the player asked for just before the link died is done, and its answer is lost on the way.
    server.receive(gone, ZV::encodeFrame(CS_GM_COMMAND::ID, ZV::encode(CS_GM_COMMAND{fmt::format("level {}", LEVEL)})));
    // The loss has to be noticed first. Waiting straight for isInGame() would succeed at once, on
    // the state from before the resume.
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    advance(1s);
    EXPECT_EQ(MainPlayData::get().level, LEVEL);
}

}  // namespace
