/*
 * Checks a client connection by comparing the exact texts it reports, first over a fake transport,
 * then over a real loopback socket. Connect results, packets and losses each become a short text,
 * and step() moves the clock, runs one update and hands over the texts gathered since the last
 * step. With the fake server a test decides when time passes and bytes arrive; with the socket it
 * polls until something is reported.
 */
#include <chrono>
#include <functional>
#include <thread>

#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <gmock/gmock.h>

#include "common/LogCapture.h"
#include "platform/base/Clock.h"
#include "platform/base/Guard.h"
#include "platform/net/CNetWork.h"
#include "support/FakeTransport.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using namespace std::string_literals;

/// A connection that writes down all it reports.
struct ObservedConnection : Owner {
    explicit ObservedConnection(ZV::Transport& transport) : net(transport, clock) {
        net.setHeartPacketId(9);
        net.setHeartInterval(5);
        net.setHeartTimeout(30);
        net.registerScriptHandler({
            .packet = {this, &ObservedConnection::onPacket},
            .connected = {this, [this](ZV::ConnectResult result) { note("connect ", static_cast<int>(result)); }},
            .lost = {this, [this](ZV::DisconnectReason reason) { note("lost ", static_cast<int>(reason)); }},
        });
    }

    // Results are kept as numbers. In the tests below "connect" 0 is success, 1 a failure and 2 a
    // timeout; "lost" 1 is a cut by the other end, 2 is silence and 3 an impossible length.
    void note(const std::string& what, int value) { reports.push_back(what + std::to_string(value)); }

    void onPacket(const ZV::Frame& frame) {
        // Noted before the hook runs, so a packet whose handler throws still shows in the reports.
        note("packet ", frame.id);
        if (duringPacket) duringPacket(frame);
    }

    std::vector<std::string> step(double seconds = 0) {
        clock.advance(seconds);
        net.update();
        return std::exchange(reports, {});
    }

    SteppedClock clock;
    ZV::CNetWork net;
    std::vector<std::string> reports;
    std::function<void(const ZV::Frame&)> duringPacket;
};

struct GameConnection : testing::Test {
    void SetUp() override {
        client.net.connect("game", 1);
        ASSERT_THAT(client.step(), ElementsAre("connect 0"));
    }

    LogCapture log;
    FakeTransport server;
    ObservedConnection client{server};
};

TEST(Framing, FramesSplitOrJoinedAtAnyByteArriveWhole) {
    const std::vector<ZV::Frame> frames = {{13001, "a\0\xff"s}, {7, ""}, {70000, std::string(300, 'x')}};
    std::string stream;
    for (const auto& frame : frames) stream += ZV::encodeFrame(frame.id, frame.body);
    // The length is big-endian and counts the four id bytes but not itself: 4 + 3 body bytes = 7.
    // Id 13001 is 0x32c9.
    ASSERT_TRUE(stream.starts_with("\0\0\0\x07\0\0\x32\xc9"s));

    for (std::size_t pieceSize = 1; pieceSize <= stream.size(); ++pieceSize) {
        ZV::FrameReader reader;
        std::vector<ZV::Frame> read;
        for (std::size_t offset = 0; offset < stream.size(); offset += pieceSize) {
            reader.append(stream.substr(offset, pieceSize));
            while (auto frame = reader.next()) read.push_back(*frame);
        }
        ASSERT_EQ(read, frames) << pieceSize;
    }
}

TEST_F(GameConnection, AnImpossibleLengthEndsItAfterTheGoodFrames) {
    // 0x00400001 is one more than 4 MiB, and 3 is too short to hold the four-byte id. The packet
    // queued in front is still delivered.
    for (const std::string& length : {"\0\x40\0\x01"s, "\0\0\0\x03"s}) {
        server.push(1, "");
        server.pushBytes(length);
        EXPECT_THAT(client.step(), ElementsAre("packet 1", "lost 3"));
        EXPECT_FALSE(server.isOpen());
        client.net.connect("game", 1);
        EXPECT_THAT(client.step(), ElementsAre("connect 0"));
    }
}

TEST_F(GameConnection, BeatsEveryIntervalAndGivesUpOnASilentServer) {
    client.step(4.5);
    EXPECT_THAT(server.sent, IsEmpty());
    // Time 5 brings the first beat. The reply is read at time 10, along with the second beat, so
    // silence counts from 10 and reaches its limit of 30 at time 40, after steps of 29 and 1.
    client.step(0.5);
    server.push(10, "");
    client.step(5);
    EXPECT_THAT(server.sent, ElementsAre(ZV::Frame{9, ""}, ZV::Frame{9, ""}));
    EXPECT_THAT(client.step(29), IsEmpty());
    EXPECT_THAT(client.step(1), ElementsAre("lost 2"));
    EXPECT_THAT(client.step(60), IsEmpty());
}

TEST_F(GameConnection, TheBudgetSpreadsPacketsAndTheLossComesAfterTheLast) {
    client.net.enableRecvLimitTime(0.005);
    // After packet 1 only 0.003 of the 0.005 is spent, so packet 2 is handled too; then 0.006 is
    // over the budget and packet 3 waits for the next update.
    client.duringPacket = [&](const ZV::Frame&) { client.clock.advance(0.003); };
    for (const int id : {1, 2, 3}) server.push(id, "");
    server.cut();
    EXPECT_THAT(client.step(), ElementsAre("packet 1", "packet 2"));
    EXPECT_THAT(client.step(), ElementsAre("packet 3", "lost 1"));
}

TEST_F(GameConnection, AHandlerMayThrowOrDisconnect) {
    client.duringPacket = [&](const ZV::Frame& frame) {
        // Packet 1 fails here, which costs one logged error but not the connection. Packet 2
        // disconnects, after which neither packet 3 nor the cut is reported.
        ensure(frame.id != 1, "a faulty handler");
        client.net.disconnect();
    };
    for (const int id : {1, 2, 3}) server.push(id, "");
    server.cut();
    EXPECT_THAT(client.step(), ElementsAre("packet 1", "packet 2"));
    EXPECT_THAT(client.step(), IsEmpty());
    EXPECT_THAT(log.takeErrors(), SizeIs(1));
}

TEST_F(GameConnection, AnUnansweredAttemptTimesOut) {
    server.answer = FakeTransport::Answer::SILENCE;
    // Replaces the open connection without a "lost" report. Sending is refused while the attempt
    // is pending, and 9 + 1 = 10 seconds end it.
    client.net.connect("game", 1);
    EXPECT_FALSE(client.net.send(1, ""));
    EXPECT_THAT(client.step(9), IsEmpty());
    EXPECT_THAT(client.step(1), ElementsAre("connect 2"));
}

struct RealSocket : testing::Test {
    // Polls with steps of zero, so the client's own clock stands still and neither beats nor
    // timeouts interfere. The 20 seconds are real time; an empty list means nothing came.
    std::vector<std::string> nextReports() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto reports = client.step(); !reports.empty()) return reports;
            std::this_thread::yield();
        }
        return {};
    }

    asio::io_context context;
    // Port 0 lets the system pick a free port, which the next member reads back, so the order of
    // these members matters.
    asio::ip::tcp::acceptor acceptor{context, {asio::ip::address_v4::loopback(), 0}};
    int port = acceptor.local_endpoint().port();
    std::unique_ptr<ZV::Transport> transport = ZV::makeTcpTransport();
    ObservedConnection client{*transport};
};

TEST_F(RealSocket, CarriesLargeFramesBothWaysAndSurvivesAReset) {
    client.net.connect("localhost", port);
    ASSERT_THAT(nextReports(), ElementsAre("connect 0"));
    auto peer = acceptor.accept();

    const std::string body(3'000'000, 'x');
    // The echo blocks, so it needs its own thread while this one keeps updating the client.
    std::thread echo([&] {
        std::string frame(body.size() + ZV::FRAME_HEADER_SIZE, '\0');
        asio::read(peer, asio::buffer(frame));
        asio::write(peer, asio::buffer(frame));
    });
    client.duringPacket = [&](const ZV::Frame& frame) { EXPECT_TRUE(frame.body == body); };
    client.net.send(5, body);
    EXPECT_THAT(nextReports(), ElementsAre("packet 5"));
    echo.join();

    // Lingering for zero seconds makes close() send a reset in place of an orderly end. The three
    // sends after it must still lead to one loss only.
    peer.set_option(asio::socket_base::linger(true, 0));
    peer.close();
    for (int i = 0; i < 3; ++i) client.net.send(5, "into the void");
    EXPECT_THAT(nextReports(), ElementsAre("lost 1"));
}

TEST_F(RealSocket, ARefusedOrImpossibleAddressFailsOnce) {
    acceptor.close();
    for (const int target : {port, 0, 70000}) {
        // The next connect replaces this attempt before any update, so one result is expected for
        // the two. 70000 is past the last port, 65535.
        client.net.connect("127.0.0.1", port);
        client.net.connect("127.0.0.1", target);
        EXPECT_THAT(nextReports(), ElementsAre("connect 1")) << target;
    }
}

}  // namespace
