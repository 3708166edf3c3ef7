// What a run of the game is given from outside. The program passes the real things, a test its stand-ins.
#pragma once

#include <cstdint>

#include "core/mvc/ModuleTable.h"
#include "platform/base/Ptr.h"

class Clock;
class FileSystem;
class Preferences;
class SdkBridge;
struct Config;

namespace engine {
class Window;
}

namespace ZV {
class Http;
class Transport;
}  // namespace ZV

struct Host {
    /// Each run starts from a copy.
    const Config& config;
    const Clock& clock;
    const FileSystem& files;
    Preferences& preferences;
    ZV::Transport& transport;
    ZV::Http& http;
    ModuleTable modules{};
    std::uint64_t randomSeed = 0;
    /// Without one, nothing is drawn unless a picture of the screen is asked for.
    Ptr<engine::Window> window{};
    /// Without any, background loads land in the next frame.
    int loaderThreads = 0;
    /// What the program itself starts.
    static constexpr int PROGRAM_LOADER_THREADS = 2;
    /// What the program prints, with `--quit-at-login`, once it has drawn the login screen.
    static constexpr auto LOGIN_SHOWN = "the login screen shows";
    /// The phone's native shell. Without one, the platform is the desktop.
    Ptr<SdkBridge> sdkBridge{};
};
