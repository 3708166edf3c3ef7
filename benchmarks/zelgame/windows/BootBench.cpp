// What the start costs as the game grows: every controller is built before the login screen shows.
#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <vector>

#include "Bench.h"
#include "core/ui/UI.h"
#include "platform/base/Guard.h"
#include "support/GameTest.h"

namespace {

/// What the start and the login screen need: messages, the update, the settings, the loading screen, the session.
constexpr std::array<std::string_view, 7> LOGIN_MODULES{"Tip",   "HotUpdate", "Setting",   "Loading",
                                                        "Login", "Main",      "PlayerInfo"};

/// A client started in this process, tables and all, up to its login screen.
class StartingClient : public GameTest {
public:
    explicit StartingClient(bool hasOnlyTheLogin) {
        preloads = true;
        if (!hasOnlyTheLogin) return;
        std::ranges::copy_if(modules, std::back_inserter(_loginModules), [](const ModuleListing& listing) {
            return std::ranges::find(LOGIN_MODULES, listing.name) != LOGIN_MODULES.end();
        });
        ensure(_loginModules.size() == LOGIN_MODULES.size(), "a module of the login is missing from the table");
        modules = _loginModules;
    }

    void startToLogin() {
        launch();
        advanceUntil([] { return game().ui().isOpened("LoginView"); });
        ensure(takeErrors().empty(), "the start logs errors");
        // One game runs at a time, and the other client starts next.
        shutDown();
    }

private:
    void TestBody() override {}

    std::vector<ModuleListing> _loginModules;
};

}  // namespace

BENCH_FIGURE(boot_growth, bench::atMost(1.5)) {
    StartingClient whole(false);
    StartingClient login(true);
    return bench::timeRatio([&] { whole.startToLogin(); }, [&] { login.startToLogin(); });
}
