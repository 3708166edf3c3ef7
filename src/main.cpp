// The program: it reads the command line, opens the window, and runs the game again after each restart.

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/Config.h"
#include "core/GameMode.h"
#include "core/Host.h"
#include "core/base/Stage.h"
#include "core/ui/UI.h"
#include "platform/base/Clock.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"
#include "platform/base/Process.h"
#include "platform/base/Random.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Window.h"
#include "platform/net/Http.h"
#include "platform/net/Transport.h"
#include "zelgame/ModuleDefine.h"

namespace {

// This relies on the joining of adjacent string literals, so the macro has to expand to a quoted
// literal.
constexpr auto VERSION = "Velmira " VELMIRA_VERSION;
constexpr auto BANNER = R"(
 __   __   _       _
 \ \ / /__| |_ __ (_)_ _ __ _
  \ V / -_) | '  \| | '_/ _` |
   \_/\___|_|_|_|_|_|_| \__,_|
)";

struct Options {
    // Left empty when the option is absent, and then loadSettings skips that layer.
    std::string configFile;
    std::string assetFolder = defaultAssetFolder();
    std::string dataFolder = defaultDataFolder("velmira");
    bool isHeadless = false;
    bool quitsAtLogin = false;
};

// The app keeps references to the fields of `options` and writes to them during parsing, so both
// must stay alive until then. Default texts are captured here, so the fields need their defaults
// beforehand.
void describeOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", VERSION);
    app.add_option("--config", options.configFile, "A JSON file of settings, laid over the built-in ones")
        ->type_name("FILE");
    app.add_option("--assets", options.assetFolder, "The folder of the game's content")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--data-dir", options.dataFolder, "The folder for preferences, downloads and the log")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_flag("--headless", options.isHeadless, "Run without a display");
    app.add_flag("--quit-at-login", options.quitsAtLogin,
                 fmt::format("Print \"{}\" once the login screen has been drawn, and quit: to time the start",
                             Host::LOGIN_SHOWN));
}

// Lays the settings in a fixed order, each layer over the one before: the shipped ones, the two
// folders, the file given by the user, and last the private overlay from the writable folder.
Config loadSettings(const Options& options, const FileSystem& files) {
    Config config = Config::shipped();
    // The writable path already ends in a slash: a data folder of "/tmp/v" gives
    // "/tmp/v/download/".
    config.DownloadPath = files.getWritablePath() + "download/";
    config.ReleasePath = files.getWritablePath() + "release/";
    if (!options.configFile.empty()) {
        if (const auto problem = config.overlayFile(options.configFile)) fail(*problem);
    }
    if (const auto problem = config.overlayPrivate(files.getWritablePath())) fail(*problem);
    return config;
}

/// The frame that shows the login screen is presented before the next update.
void quitOnceLoginShows(GameMode& run) {
    // Both callbacks share this flag and outlive this function, so it lives on the heap. Setting
    // it before a draw and reading it after an update puts one presented frame in between: a view
    // opened in update 10 is noted before draw 10, and the line is printed after update 11.
    const auto isShown = std::make_shared<bool>(false);
    run.director().onBeforeDraw.connect({run, [&run, isShown] { *isShown = run.ui().isOpened("LoginView"); }});
    run.director().onAfterUpdate.connect({run, [&run, isShown] {
                                              if (!*isShown) return;
                                              fmt::print("{}\n", Host::LOGIN_SHOWN);
                                              // Output to a pipe is buffered in blocks, so without
                                              // the flush a program timing the start would see the
                                              // line late.
                                              std::fflush(stdout);
                                              run.director().requestQuit();
                                          }});
}

/// True when the game wants to be run again.
bool runOnce(const Host& host, bool quitsAtLogin) {
    fmt::print("{}\n", BANNER);
    std::fflush(stdout);
    // Each run gets its own GameMode, destroyed on return, so a restart begins with a new one.
    GameMode run(host);
    run.launch();
    if (quitsAtLogin) quitOnceLoginShows(run);
    run.director().run();
    // A request to quit outweighs a request to restart, so a player who quits while a restart is
    // pending does not get the game back.
    return run.isRestartRequested() && !run.director().isQuitRequested();
}

// Prepares what outlasts a restart, then repeats runOnce until it answers false.
void play(const Options& options) {
    const FileSystem files(options.assetFolder, options.dataFolder);
    const Config config = loadSettings(options, files);
    // The lookup also covers the package folder. Checking here stops a wrong asset folder before
    // the log and the window are opened.
    if (!files.isFileExist(GameMode::UI_RESOURCE_FILE)) fail(fmt::format("no game content in {}", options.assetFolder));
    // The log is opened inside this folder, so it has to exist first. A folder that is already
    // there counts as success.
    if (!createFolders(files.getWritablePath())) fail(fmt::format("cannot make the folder {}", options.dataFolder));
    Logger::openFile(files.getWritablePath() + "velmira.log");

    const SystemClock clock;
    Preferences preferences(files.getWritablePath() + "preferences.json");
    // Preferences and window stay outside the loop, so a restart keeps the same window and the
    // same preferences object.
    engine::Window window({.title = "velmira", .size = Stage::windowSizeFor(config), .headless = options.isHeadless});
    for (bool runsAgain = true; runsAgain;) {
        // Network objects are made anew for each run. They outlive the GameMode that uses them,
        // because runOnce destroys it before returning.
        const auto transport = ZV::makeTcpTransport();
        const auto http = ZV::makeCurlHttp();
        runsAgain = runOnce({.config = config,
                             .clock = clock,
                             .files = files,
                             .preferences = preferences,
                             .transport = *transport,
                             .http = *http,
                             .modules = getModuleData(),
                             .randomSeed = Random::freshSeed(),
                             .window = &window,
                             .loaderThreads = Host::PROGRAM_LOADER_THREADS},
                            options.quitsAtLogin);
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App app("The client of Velmira, an online role-playing game.", "velmira");
        Options options;
        describeOptions(app, options);
        // The macro returns from main by itself after a parse error, and also after the help or
        // version text, so play is reached only with valid options.
        CLI11_PARSE(app, argc, argv);
        play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // By now the stack of play has been unwound, so the window and the network objects are
        // gone before the message appears.
        fmt::print(stderr, "velmira: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
