/*
 * Builds the game on fakes and temporary folders and runs it frame by frame under a clock that
 * moves only when told to. Starting a run replaces the game and fills its hooks again, which lead
 * back to the fixture's own session, player and notes.
 */
#include "core/platform/ServicesTest.h"

#include <cmath>
#include <filesystem>

#include "core/utils/Common.h"
#include "core/utils/Url.h"
#include "platform/base/Process.h"
#include "platform/engine/loop/Director.h"

ServicesTest::ServicesTest() {
    for (const auto& entry : std::filesystem::directory_iterator(defaultAssetFolder())) {
        const std::string name = entry.path().filename();
        // The version and ext folders are left out so that a test can write its own; through a
        // link, such writes would land in the shared assets.
        if (name != "version" && name != "ext") std::filesystem::create_symlink(entry, app.path() + name);
    }
    config.UpdateURL = "http://cdn";
    config.WebUrl = "http://web";
    config.ServerWebUrl = "http://servers";
    config.SdkWebUrl = "http://accounts";
    config.ChatVoiceServer = "http://voice";
    config.pfname = "pf";
}

void ServicesTest::start() {
    // emplace destroys the running game before it builds the next, and the new one has no hooks
    // until they are filled here.
    _game.emplace(host);
    fillHooks(game().hooks());
}

void ServicesTest::startOn(TargetPlatform platform, const ZV::Json& info) {
    // The old game goes first, because emplace destroys the bridge that host.sdkBridge points to.
    // The answers have to be set before start(), which already asks for them.
    _game.reset();
    host.sdkBridge = &bridge.emplace(platform);
    bridge->answers["getInfo"].value = bridge->native(info);
    bridge->answers["getDeviceInfo"].value = bridge->native({{"versionCode", "35"}, {"model", "P1"}, {"cpu", "arm"}});
    start();
}

void ServicesTest::fillHooks(GameHooks& hooks) {
    const auto noting = [this](const char* name) { return Callback<>{this, [this, name] { notes.push_back(name); }}; };
    hooks.doBackLogin = noting("doBackLogin");
    hooks.onRequireNotice = noting("onRequireNotice");
    hooks.onRequestLogin = noting("onRequestLogin");
    hooks.useDefaultSvrList = noting("useDefaultSvrList");
    hooks.updateHistoryServer = noting("updateHistoryServer");
    hooks.refreshDefaultServerShow = noting("refreshDefaultServerShow");
    hooks.getSession = {this, [this] { return Ptr(&session); }};
    // Returns a copy, so a change to player is seen the next time the game asks.
    hooks.getPlatformPlayer = {this, [this] { return player; }};
    hooks.isAudioOn = hooks.isMusicOn = {this, [] { return true; }};
    hooks.getServerTime = {this, [] { return 1000; }};
    hooks.showMsgOnNode = {this, [this](const std::string& text) { notes.push_back(text); }};
    hooks.showMessageWithButton = {this, [this](auto&, const std::string& text, auto&, Callback<> onPress) {
                                       // A text ending in "\n(9201)" is noted as "dialog(9201)",
                                       // one without a code as "dialog". The button's callback is
                                       // kept for the test to press.
                                       const auto code = text.find("\n(");
                                       notes.push_back("dialog" + (code == text.npos ? "" : text.substr(code + 1)));
                                       pressDialogButton = onPress;
                                   }};
}

void ServicesTest::advance(double seconds) {
    constexpr double FRAME = 0.02;
    // Rounding keeps a floating-point error from losing a frame: 0.1 seconds make five. The clock
    // moves first, so the step sees the new time.
    for (long frames = std::lround(seconds / FRAME); frames > 0; --frames) {
        clock.advance(FRAME);
        game().director().step(FRAME);
    }
}

ServicesTest::Fields ServicesTest::decodeForm(const std::string& form) {
    Fields fields;
    // Splitting comes before decoding, since a decoded value may itself contain "&" or "=".
    for (const std::string& pair : Common::split(form, "&")) {
        const auto sides = Common::split(pair, "=");
        fields[Url::urlDecode(sides.at(0))] = Url::urlDecode(sides.at(1));
    }
    return fields;
}

void ServicesTest::serveData(const std::string& urlPart, const std::string& data) {
    http.serve(urlPart, R"({"status": 1, "data": )" + data + "}");
}
