/*
 * Drives the network layer through a fake transport and a stepped clock, with one controller
 * writing down the packets it is handed. The fixture registers that controller, sends a connect
 * request and runs one frame, so each test begins with "connect 0" already heard. From there the
 * tests push raw frames, let time pass or destroy the controller, then compare what was heard,
 * sent and logged.
 */
#include "core/mvc/BaseController.h"
#include "core/net/Net.h"
#include "core/net/Network.h"
#include "core/platform/ServicesTest.h"
#include "protocol/ConnectProtocol.h"
#include "protocol/SysProtocol.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct LinkWatcher : BaseController {
    void onSCConnect(const SC_CONNECT& packet) { heard.push_back("connect " + std::to_string(packet.result)); }
    void onSCDisconnect(const SC_DISCONNECT& packet) { heard.push_back("lost " + std::to_string(packet.reason)); }
    void onSCDelay(const SC_DELAY& packet) { heard.push_back("delay " + std::to_string(packet.delay)); }
    void onSCTcpNodelayNormal(const SC_TCP_NODELAY_NORMAL&) {}

    std::vector<std::string> heard;
};

struct Dispatcher : ServicesTest {
    Dispatcher() {
        start();
        game().network().registerCtrlSocketLister(*watcher, ConnectProtocol::bind(*watcher));
        sendNetMsg(CS_CONNECT{.ip = "game.example", .port = 8011});
        advance(0.02);
    }

    // Held by pointer so that a test can end its life early; the initializer runs before the
    // constructor body, which already binds it.
    std::unique_ptr<LinkWatcher> watcher = std::make_unique<LinkWatcher>();
};

TEST_F(Dispatcher, TheLinkIsOpenedAndReportedByPacketsThatAreNeverOnTheWire) {
    EXPECT_THAT(transport.attempts, ElementsAre("game.example:8011"));
    // A disconnect that comes in from the transport is not passed on: after 6 seconds the watcher
    // has still heard the connect alone. The loss it does hear, with reason 2, is raised locally
    // after the ping has gone unanswered.
    transport.push(SC_DISCONNECT::ID, "");
    advance(6);
    EXPECT_THAT(transport.sent, ElementsAre(ZV::Frame{CS_SYS_PING::ID, ""}));
    EXPECT_THAT(watcher->heard, ElementsAre("connect 0"));
    advance(25);
    EXPECT_THAT(watcher->heard, ElementsAre("connect 0", "lost 2"));
}

TEST_F(Dispatcher, AMalformedOrUnknownPacketIsDroppedAndTheNextIsHandled) {
    transport.push(SC_DELAY::ID, "\x08");
    transport.push(424242, "");
    // The id is registered, but as a request, so when it comes in it is logged just like the
    // unknown 424242.
    transport.push(CS_CONNECT::ID, "");
    transport.push(SC_DELAY::ID, ZV::encode(SC_DELAY{.delay = 7}));
    advance(0.02);
    EXPECT_THAT(watcher->heard, ElementsAre("connect 0", "delay 7"));
    EXPECT_THAT(log.takeWarnings(), ElementsAre(HasSubstr("packetId 4 is malformed"), "packetId 424242 has not handle",
                                                "packetId 1 has not handle"));
}

TEST_F(Dispatcher, AnIdBelongsToOneControllerForAsLongAsThatLives) {
    Network& network = game().network();
    EXPECT_EQ(network.getCtrlDic().at(CS_CONNECT::ID).get(), watcher.get());
    LinkWatcher other;
    EXPECT_ANY_THROW(network.registerCtrlSocketLister(other, ConnectProtocol::bind(other)));

    // The registration does not keep its controller alive: once that is gone, its id counts as
    // having no handler.
    watcher.reset();
    network.dispatch(SC_DELAY::ID, "");
    EXPECT_THAT(log.takeWarnings(), ElementsAre("packetId 4 has not handle"));
}

TEST_F(Dispatcher, TheTrafficReportCountsWholeFramesById) {
    // Sent before the profile starts, so it is missing from the count: the two later pings make 2
    // frames of 8 bytes, 16 in all.
    sendNetMsg(CS_SYS_PING2{});
    game().network().startProfile();
    sendNetMsg(CS_SYS_PING2{});
    sendNetMsg(CS_SYS_PING2{});
    transport.push(SC_DELAY::ID, ZV::encode(SC_DELAY{.delay = 7}));
    advance(0.02);
    game().network().stopProfile(writable.path());
    EXPECT_EQ(readFile(writable.path() + "send.csv"), "id, count, size(byte)\n9003, 2, 16\n");
    EXPECT_EQ(readFile(writable.path() + "receive.csv"), "id, count, size(byte)\n4, 1, 10\n");
}

}  // namespace
