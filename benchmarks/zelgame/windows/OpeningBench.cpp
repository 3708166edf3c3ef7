// How long the player waits: for a window to open, and for the program to reach the login screen.
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <thread>

#include "Bench.h"
#include "common/TempFolder.h"
#include "core/Host.h"
#include "core/ui/UI.h"
#include "core/ui/ViewArgs.h"
#include "platform/base/Guard.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/texture/ResourceThreadPool.h"
#include "support/InWorld.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 60;

/// Windows that show one row of the sample tables, and the row they are opened on.
const std::map<std::string, ViewArgs, std::less<>> SAMPLE_ARGUMENTS{
    {"BossFamilyKillRecord", {540110}},
    {"BossFamilyNoticeView", {540110}},
    {"FuncOpenView", {1}},
    {"GuildDigChestTipsView", {2}},
    {"NewDressView", {1001, false}},
    {"NewMountView", {1, 10001}},
    {"NewTitleView", {1}},
    {"TipBossDetail", {540001}},
    {"TipDressView", {30010001}},
    {"TipPetChipView", {2180004}},
};

const ViewArgs& sampleArgumentsOf(const std::string& name) {
    static const ViewArgs NONE;
    const auto found = SAMPLE_ARGUMENTS.find(name);
    return found == SAMPLE_ARGUMENTS.end() ? NONE : found->second;
}

/// A client that has just entered the world and loads in the background as the program does. Nothing of a window
/// is cached, its pictures neither.
class FreshClient : public InWorld {
public:
    FreshClient() {
        loaderThreads = Host::PROGRAM_LOADER_THREADS;
        InWorld::SetUp();
    }

    /// Up to the batches of the first frame that shows it. Nothing for one that does not open with these arguments,
    /// whose first error goes into `problem`.
    std::optional<double> millisecondsToOpen(const std::string& name, const ViewArgs& args, std::string& problem) {
        UI& ui = game().ui();
        if (ui.findView(name) || ui.isCached(name)) ui.clearAllUI();
        step();
        game().director().buildFrame();
        waitForTheLoader();
        const double time = bench::millisecondsOf([&] {
            guarded([&] { ui.open(name, nullptr, args); });
            step();
            game().director().buildFrame();
        });
        const auto errors = takeErrors();
        if (errors.empty()) return time;
        problem = errors.front();
        return std::nullopt;
    }

    std::vector<std::string> windowNames() const { return game().ui().getViewNames(); }

private:
    /// What the world still loads in the background would take the workers from the window.
    void waitForTheLoader() {
        constexpr auto PATIENCE = std::chrono::seconds(10);
        const auto start = std::chrono::steady_clock::now();
        while (!game().director().loader().isIdle()) {
            ensure(std::chrono::steady_clock::now() - start < PATIENCE, "the loader does not settle");
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void TestBody() override {}
};

/// The program itself, started with what the tests start from: no logo, no update, and frames as fast as they come.
class BootingProgram {
public:
    /// Up to the line by which the program says that it has shown the login screen.
    double millisecondsToLogin() const {
        const auto command =
            fmt::format("'{}' --config '{}' --data-dir '{}' --quit-at-login", PROGRAM, _settings, _data.path());
        std::FILE* output = nullptr;
        bool isShown = false;
        const double time = bench::millisecondsOf([&] {
            output = popen(command.c_str(), "r");
            ensure(output != nullptr, "cannot start " + PROGRAM);
            for (std::array<char, LINE_BYTES> line{}; !isShown && std::fgets(line.data(), LINE_BYTES, output);) {
                isShown = std::string_view(line.data()).starts_with(Host::LOGIN_SHOWN);
            }
        });
        const int status = pclose(output);
        ensure(isShown && status == 0, "the program does not reach the login screen");
        return time;
    }

private:
    static constexpr auto SETTINGS = R"({"ShowLogo": false, "IsUpdate": false, "IsWebUpdate": false, "FPS": 1000})";
    static constexpr int LINE_BYTES = 4096;
    inline static const std::string PROGRAM =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().append("velmira").string();

    TempFolder _data;
    std::string _settings = _data.write("boot.json", SETTINGS);
};

}  // namespace

BENCH_FIGURE(window_open_p95_frames, bench::atMost(1)) {
    std::vector<double> frames;
    const auto names = FreshClient().windowNames();
    for (const std::string& name : names) {
        std::string problem;
        if (const auto time = FreshClient().millisecondsToOpen(name, sampleArgumentsOf(name), problem)) {
            frames.push_back(*time / FRAME_MS);
        } else {
            fmt::print("  left out {}: {}\n", name, problem.substr(0, problem.find('\n')));
        }
    }
    fmt::print("({} of {} windows open, {} of them with sample arguments)\n", frames.size(), names.size(),
               SAMPLE_ARGUMENTS.size());
    return bench::quantileOf(frames, 0.95);
}

BENCH_FIGURE(boot_ms, bench::NO_TARGET) {
    const BootingProgram program;
    std::vector<double> times(5);
    for (double& time : times) time = program.millisecondsToLogin();
    return bench::medianOf(times);
}
