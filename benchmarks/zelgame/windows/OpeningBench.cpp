// How long the player waits: for a window to open, and for the program to reach the login screen.
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "Bench.h"
#include "platform/base/Guard.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Window.h"
#include "support/InWorld.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60;
/// Set for the process that `boot_ms` starts.
constexpr auto BOOT_ONLY = "VELMIRA_BOOT_ONLY";

/// A client that has just entered the world, so that nothing of a window is cached, its pictures neither.
class FreshClient : public InWorld {
public:
    FreshClient() { InWorld::SetUp(); }

    /// Up to the batches of the first frame that shows it. Nothing for one that cannot do without arguments.
    std::optional<double> millisecondsToOpen(const std::string& name) {
        UI& ui = game().ui();
        if (ui.findView(name) || ui.isCached(name)) ui.clearAllUI();
        step();
        game().director().buildFrame();
        const double time = bench::millisecondsOf([&] {
            guarded([&] { ui.open(name); });
            step();
            game().director().buildFrame();
        });
        return takeErrors().empty() ? std::optional(time) : std::nullopt;
    }

    std::vector<std::string> windowNames() const { return game().ui().getViewNames(); }

private:
    void TestBody() override {}
};

class BootingClient : public GameTest {
public:
    [[noreturn]] void showLoginAndExit() {
        preloads = true;
        boot();
        advanceUntil([] { return game().ui().isOpened("LoginView"); });
        game().director().buildFrame();
        game().director().rasterize();
        game().director().window()->finish();
        std::filesystem::remove_all(writable.path());
        std::_Exit(EXIT_SUCCESS);
    }

private:
    void TestBody() override {}
};

}  // namespace

BENCH_FIGURE(window_open_p95_frames, bench::atMost(1)) {
    std::vector<double> frames;
    const auto names = FreshClient().windowNames();
    for (const std::string& name : names) {
        if (const auto time = FreshClient().millisecondsToOpen(name)) frames.push_back(*time / FRAME_MS);
    }
    fmt::print("({} of {} windows open without arguments)\n", frames.size(), names.size());
    return bench::quantileOf(frames, 0.95);
}

BENCH_FIGURE(boot_ms, bench::NO_TARGET) {
    if (std::getenv(BOOT_ONLY)) BootingClient().showLoginAndExit();

    const auto program = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto command = fmt::format("{}=1 exec '{}' /dev/null '^boot_ms$' >/dev/null", BOOT_ONLY, program);
    std::vector<double> times(5);
    for (double& time : times) {
        time = bench::millisecondsOf([&] { ensure(std::system(command.c_str()) == 0, "the client does not start"); });
    }
    return bench::medianOf(times);
}
