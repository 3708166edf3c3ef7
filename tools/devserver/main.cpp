// The development server: a test rig on loopback that speaks the real wire and the web, update and voice interfaces.
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "core/Config.h"
#include "core/managers/TableStore.h"
#include "devserver/server/Server.h"
#include "devserver/sockets/GamePort.h"
#include "devserver/web/WebPort.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"

namespace {

// Handed to game.serve in each round of the loop; the time that the world advances by is measured,
// not assumed to be this.
constexpr double TICK_SECONDS = 0.05;
constexpr int HIGHEST_PORT = 65535;
constexpr int MOST_BOTS = 1000;

// A signal handler may portably write little more than a volatile sig_atomic_t. The loop reads it
// between rounds, so a stop waits for the current round to end.
volatile std::sig_atomic_t isStopAsked = 0;

struct Arguments {
    // 0 asks for a free port. CLI::Range with a single bound starts at 0, so 0 passes the check.
    int gamePort = 0;
    int webPort = 0;
    std::string dataFolder = defaultDataFolder("velmira-devserver");
    std::string assetFolder = defaultAssetFolder();
    std::string updateFolder;
    std::string settingsFile;
    std::string webKey = Config().WEB_KEY;
    int bots = 0;
    int marketListings = 0;
    std::uint64_t seed = 1;
    bool isVerbose = false;
};

// Options are bound to the members by reference, so arguments must stay in place until parsing is
// over. The checks apply to values given on the command line, not to defaults: updateFolder may
// stay empty.
void declare(CLI::App& app, Arguments& arguments) {
    app.add_option("--game-port", arguments.gamePort, "The game's port; a free one by default")
        ->check(CLI::Range(HIGHEST_PORT));
    app.add_option("--web-port", arguments.webPort, "The HTTP port; a free one by default")
        ->check(CLI::Range(HIGHEST_PORT));
    app.add_option("--data-dir", arguments.dataFolder, "Where characters and voices are kept")->capture_default_str();
    app.add_option("--assets", arguments.assetFolder, "The baked content")->check(CLI::ExistingDirectory);
    app.add_option("--updates", arguments.updateFolder, "A published update to serve")->check(CLI::ExistingDirectory);
    app.add_option("--write-config", arguments.settingsFile, "Once listening, write the client's --config file here");
    app.add_option("--web-key", arguments.webKey, "The key that web requests are signed with");
    app.add_option("--bots", arguments.bots, "Moving, fighting players to add")->check(CLI::Range(MOST_BOTS));
    app.add_option("--seed", arguments.seed, "The seed of the world's randomness");
    app.add_option("--market-listings", arguments.marketListings, "Generated listings that the market starts with")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--verbose", arguments.isVerbose, "Also log the requests that get no reply");
}

void serve(const Arguments& arguments) {
    const SystemClock clock;
    const FileSystem files(arguments.assetFolder, arguments.dataFolder);
    TableStore tables(files);
    dev::Server server(clock, files,
                       {.dataFolder = arguments.dataFolder + "/characters",
                        .voiceFolder = arguments.dataFolder + "/voices",
                        .bots = arguments.bots,
                        .seed = arguments.seed,
                        .story = true,
                        .marketListings = arguments.marketListings});
    dev::GamePort game(server, arguments.gamePort);
    // Comes after the game port because it is given game.port(), the port in use, which differs
    // from the argument when that is 0.
    const dev::WebPort web({arguments.webKey, game.port(), arguments.webPort, server.payDesk(), server.accountRoll()},
                           {arguments.updateFolder, arguments.assetFolder, server.options().voiceFolder});

    fmt::print("The development server listens on 127.0.0.1: game port {}, web port {}\n", game.port(),
               web.api().webPort);
    // Output to a pipe is buffered, and a program waiting for this line would otherwise not see it
    // while the server runs.
    std::fflush(stdout);
    // Written only once both ports are known, and atomically, so whoever waits for the file never
    // reads half of it.
    if (!arguments.settingsFile.empty()) {
        ensure(writeFileAtomically(arguments.settingsFile, web.api().clientSettings()),
               "cannot write " + arguments.settingsFile);
    }
    for (double last = clock.steadySeconds(); !isStopAsked;) {
        game.serve(TICK_SECONDS);
        const double now = clock.steadySeconds();
        // exchange returns the old time while storing the new: with last 10.00 and now 10.07,
        // update gets 0.07. Time spent in update itself counts towards the next step.
        server.update(now - std::exchange(last, now));
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Velmira's development server");
    Arguments arguments;
    declare(app, arguments);
    // Returns from main right here after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    Logger::setVerbose(arguments.isVerbose);
    // The handler only sets the flag, so serve returns normally and its objects are destroyed in
    // reverse order.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isStopAsked = 1; });
    try {
        serve(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "devserver: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
