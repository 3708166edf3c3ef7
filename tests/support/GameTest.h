// The whole client in-process, on the sample content, with a stepped clock and a server that the test plays.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "core/Config.h"
#include "core/Host.h"
#include "core/mvc/BaseView.h"
#include "platform/base/Clock.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Preferences.h"
#include "platform/engine/input/InputEvents.h"
#include "platform/net/codec/Codec.h"
#include "platform/net/codec/TableFile.h"
#include "support/FakeHttp.h"
#include "support/FakeTransport.h"

using namespace std::chrono_literals;

/// Starts nothing by itself; most tests derive from `InGame`. A logged error that the test does not take fails it.
class GameTest : public testing::Test {
protected:
    /// A power of two, so that frames add up to whole seconds exactly.
    static constexpr double FRAME = 1.0 / 64;

    GameTest();
    ~GameTest() override;

    /// Makes a run of the game from `config` and `modules`, in place of any earlier one, and launches it.
    void launch();
    /// Launches the game and runs it up to the login screen.
    void boot();
    /// Ends the run, as leaving the program does.
    void shutDown();

    // Time.

    virtual void step(double seconds = FRAME);
    /// In frames, so that timers and animations run as they would.
    void advance(std::chrono::duration<double> time);
    /// Throws when that takes more than a minute of game time.
    void advanceUntil(const std::function<bool()>& isDone,
                      std::source_location where = std::source_location::current());
    /// Until the floating messages have risen and gone, so that a picture shows the window under them.
    void letMessagesPass();
    /// Until the figures in windows have faded and slid into their places, so that a picture shows them whole.
    void letFiguresSettle();

    // Windows.

    template <class V, class... Args>
    V& open(Args&&... args) {
        const auto opened = game().ui().open<V>(std::forward<Args>(args)...);
        step();
        return *opened;
    }
    template <class V>
    void close() {
        game().ui().close<V>();
        step();
    }
    template <class V>
    bool isOpen() const {
        return game().ui().isOpened<V>();
    }
    /// Throws unless it shows.
    template <class V>
    V& view() const {
        return static_cast<V&>(shownView(viewName<V>()));
    }
    /// Fails on what a player would see as broken, and saves the screen as "<window>[-<state>].png" when the variable
    /// VELMIRA_SCREENSHOTS names a folder.
    template <class V>
    void inspect(const std::string& state = {}) {
        inspect(viewName<V>(), state);
    }
    void inspect(std::string_view name, const std::string& state = {});
    /// Inspects the window as a player sees a list of it filled beyond its room: at its start ("<state>") and scrolled
    /// to its end ("<state>-end"), failing unless it scrolls and shows its rows whole at both.
    template <class V>
    void inspectThroughList(std::string_view list, const std::string& state) {
        inspectThroughList(viewName<V>(), list, state);
    }
    void inspectThroughList(std::string_view name, std::string_view list, const std::string& state);
    /// Fails on a label of the window that can hardly be read where it stands.
    void checkReadability(const BaseView& frame, std::string_view name);
    /// Fails on what a panel of the HUD's trace slot draws over the joystick's base, which the player steers on.
    void checkClearOfTheStick(const BaseView& frame, std::string_view name);

    // Widgets. A path is names joined by "/", each at any depth below the one before; a number picks a list's item,
    // from 0, and scrolls it into view. It finds what is visible, in the frontmost window that has it.

    /// Empty when no such widget is visible.
    Ptr<zel::Widget> findWidget(std::string_view path) const;
    /// Throws when no such widget is visible.
    template <class T = zel::Widget>
    T& widget(std::string_view path) const {
        return *Ptr(&visibleWidget(path)).template as<T>();
    }
    bool isVisible(std::string_view path) const { return static_cast<bool>(findWidget(path)); }
    std::string textOf(std::string_view path) const;
    /// Whether any visible widget's text contains this.
    bool showsText(std::string_view part) const;
    /// Where a label's text is drawn, in design units from the screen's bottom left.
    engine::Rect textFrameOf(std::string_view path) const;
    /// How well a label's text stands out from what is drawn behind it: 1 not at all, 21 black on white.
    double contrastOf(std::string_view path);
    /// How well a label's text stands out from each part of what lies behind it, as over a picture: the least.
    double leastContrastOf(std::string_view path);
    /// The least contrast at which a text of the game's sizes reads without effort.
    static constexpr double READABLE_CONTRAST = 3;
    /// Below it a text can hardly be read: every label of a window that a test inspects must reach it.
    static constexpr double LEGIBLE_CONTRAST = 2;

    // The player. Each act takes a frame.

    /// A touch on the widget's centre. Throws when something else lies over it there.
    void click(std::string_view path) { click(Ptr(&visibleWidget(path))); }
    void click(Ptr<zel::Widget> target);
    /// Clicks an edit box and replaces its text.
    void type(std::string_view path, std::string_view text);
    /// These two are in window space, y up.
    void tap(engine::Vec2 location);
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Turns a mouse wheel over the place by so many notches, towards the end of a list where positive.
    void turnWheel(engine::Vec2 location, float notches);
    /// Down and up again.
    void press(engine::Key key);

    // The server.

    /// The packet is encoded, decoded and handled before this returns. No time passes.
    template <ZV::ServerPacket Packet>
    void receive(const Packet& packet) {
        receive(Packet::ID, ZV::encode(packet));
    }
    void receive(int id, std::string_view body);

    /// Those that the client has sent, the oldest first.
    template <ZV::ClientPacket Packet>
    std::vector<Packet> sent() const {
        std::vector<Packet> packets;
        for (const ZV::Frame& frame : transport.sent) {
            if (frame.id == Packet::ID) packets.push_back(decoded<Packet>(frame.body));
        }
        return packets;
    }
    /// Throws when there is none.
    template <ZV::ClientPacket Packet>
    Packet lastSent() const {
        const auto packets = sent<Packet>();
        if (packets.empty()) fail("the client has not sent " + std::string(Packet::NAME));
        return packets.back();
    }
    void clearSent();

    /// From now on the script is run for each such request, at the end of the frame in which it was sent.
    template <ZV::ClientPacket Packet>
    void onRequest(std::function<void(const Packet&)> script) {
        _scripts[Packet::ID] = [script](const std::string& body) { script(decoded<Packet>(body)); };
    }

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> takeErrors();
    std::vector<std::string> takeWarnings() { return _log.takeWarnings(); }

private:
    LogCapture _log;

protected:
    /// Adds rows to a table of the sample content; from a fixture's constructor.
    template <class Row>
    void addRows(const std::string& table, const std::vector<Row>& rows) {
        const std::string name = "config/" + table + ".bin";
        const std::string file = files.read(name).value();
        const auto sample = ZV::unpackTableFile(file).value();
        std::vector<std::string> encoded(sample.begin(), sample.end());
        for (const Row& row : rows) encoded.push_back(ZV::encode(row));
        writable.write("package/" + name, ZV::packTableFile(encoded));
    }

    // What the game is made from. A fixture's constructor may change them.

    /// The defaults, without logos and not a debug build.
    Config config;
    /// Whether the loading screens read sounds and art ahead, which few tests have time for.
    bool preloads = false;
    /// Without any, every background load lands in the next frame, the same on every run.
    int loaderThreads = 0;
    /// Every feature.
    ModuleTable modules;
    TempFolder writable;
    FileSystem files;
    SteppedClock clock;
    Preferences preferences;
    FakeTransport transport;
    FakeHttp http;
    /// When set, these take the places of the two fakes.
    Ptr<ZV::Transport> realTransport;
    Ptr<ZV::Http> realHttp;
    /// When set, it takes the place of `preferences`, which keeps nothing on disk.
    Ptr<Preferences> storedPreferences;
    Ptr<SdkBridge> sdkBridge;
    /// The same on every run, so that what the game draws is too.
    std::uint64_t randomSeed = 0;

private:
    template <class Packet>
    static Packet decoded(const std::string& body) {
        Packet packet;
        EXPECT_TRUE(ZV::decode(body, packet)) << Packet::NAME << " is malformed";
        return packet;
    }

    BaseView& shownView(std::string_view name) const;
    zel::Widget& visibleWidget(std::string_view path) const;
    void runScripts();

    std::map<int, std::function<void(const std::string&)>> _scripts;
    std::size_t _scriptedCount = 0;
    std::unique_ptr<Host> _host;
    std::unique_ptr<GameMode> _game;
};

/// Every module is started and nobody is logged in.
class AtLogin : public GameTest {
protected:
    void SetUp() override { boot(); }
};
