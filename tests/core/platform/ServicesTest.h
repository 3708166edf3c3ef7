// A game without features, for the services below them. The hooks write down what they are asked.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/Host.h"
#include "core/sdk/PlatformSession.h"
#include "platform/base/Clock.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Preferences.h"
#include "support/FakeHttp.h"
#include "support/FakeTransport.h"
#include "support/RecordingBridge.h"

class ServicesTest : public testing::Test, public Owner {
protected:
    using Fields = std::map<std::string, std::string>;

    ServicesTest();

    /// Starts a run, in place of the current one; the writable folder stays.
    void start();
    /// `info` is what the platform says of its account service.
    void startOn(TargetPlatform platform, const ZV::Json& info = ZV::Json::object());
    void advance(double seconds);
    std::vector<std::string> takeNotes() { return std::exchange(notes, {}); }

    static Fields decodeForm(const std::string& form);
    /// The signed fields of the newest request.
    Fields lastFields() const { return decodeForm(decodeForm(http.requests.back().form.value()).at("data")); }
    /// Answers with status 1 and this JSON text as the data.
    void serveData(const std::string& urlPart, const std::string& data);

    LogCapture log;
    /// The app's own files: the sample content, and what a test adds.
    TempFolder app;
    TempFolder writable;
    FileSystem files{app.path(), writable.path()};
    Config config;
    SteppedClock clock;
    Preferences preferences;
    FakeTransport transport;
    FakeHttp http;
    std::optional<RecordingBridge> bridge;
    Host host{config, clock, files, preferences, transport, http};

    PlatformSession session;
    PlatformPlayer player;
    std::vector<std::string> notes;
    Callback<> pressDialogButton;

private:
    void fillHooks(GameHooks& hooks);

    std::optional<GameMode> _game;
};
