/*
 * Runs the server as a process of its own and boots the client on the settings file it writes, so
 * startServer comes before startClient.
 */
#include "live/support/EndToEnd.h"

#include <chrono>
#include <thread>

#include "core/Config.h"
#include "platform/base/Files.h"

using namespace std::chrono_literals;

EndToEnd::EndToEnd() : _tcp(ZV::makeTcpTransport()), _curl(ZV::makeCurlHttp()) {
    realTransport = _tcp;
    realHttp = _curl;
}

EndToEnd::~EndToEnd() {
    // The members, the server's process among them, are destroyed only after this body.
    shutDown();
}

void EndToEnd::startServer(std::vector<std::string> arguments) {
    // A file left by an earlier start could end the wait below too soon.
    removePath(settingsFile);
    arguments.insert(arguments.end(), {"--data-dir", scratch.path() + "server", "--write-config", settingsFile});
    devserver.emplace("devserver", arguments, scratch.path() + "server.log");
    ASSERT_TRUE(waitForFile(settingsFile, "}")) << serverLog();
}

void EndToEnd::startClient(bool desktopPay) {
    config = Config::shipped();
    config.ShowLogo = false;
    config.DesktopPay = desktopPay;
    ASSERT_EQ(config.overlay(*readFile(settingsFile)), std::nullopt);
    boot();
}

std::string EndToEnd::serverLog() const {
    return readFile(scratch.path() + "server.log").value_or("");
}

void EndToEnd::step(double seconds) {
    Playing::step(seconds);
    // Each step also spends real time, in which the server's process can work.
    std::this_thread::sleep_for(2ms);
}
