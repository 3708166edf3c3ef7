// The client with its shipped settings, against the development server's own process, over TCP and HTTP.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "live/support/Playing.h"
#include "live/support/Program.h"

class EndToEnd : public Playing {
protected:
    EndToEnd();
    ~EndToEnd() override;

    void startServer(std::vector<std::string> arguments = {});
    /// Boots the client on the settings that the server wrote; `desktopPay` chooses the desktop's stand-in platform.
    void startClient(bool desktopPay = false);
    /// What the server's process has written so far.
    std::string serverLog() const;

    /// The other process lives in real time.
    void step(double seconds = FRAME) override;

    TempFolder scratch;
    const std::string settingsFile = scratch.path() + "settings.json";
    std::optional<Program> devserver;

private:
    std::unique_ptr<ZV::Transport> _tcp;
    std::unique_ptr<ZV::Http> _curl;
};
