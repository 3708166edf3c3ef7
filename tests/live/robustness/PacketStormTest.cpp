// Every server packet of the schemas, in hostile forms and any order, into a live client with windows open.
// VELMIRA_SEED chooses the storm, and VELMIRA_LENGTH how many times each packet comes in each form.
// At the end it prints how many packets it sent, in how many frames, how often it opened or closed a window and
// entered afresh, and the errors the packets made the client log, by kind.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <iostream>
#include <map>
#include <ranges>
#include <set>

#include <fmt/format.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMIRA_ADDRESS_SANITIZER 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

#include "live/robustness/ErrorKinds.h"
#include "live/robustness/PacketForger.h"
#include "live/support/Playing.h"
#include "platform/base/Process.h"
#include "zelgame/global/GameData.h"

namespace {

/// The processor's time, in seconds, that this thread, which runs the whole client, has taken.
double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class PacketStorm : public AgainstServer {
protected:
    using Kind = PacketForger::Kind;

    PacketStorm() {
        serverWrote.connect({_listening, [this](std::string_view bytes) { forger.overhear(bytes); }});
    }

    void sendRound() {
        const auto round = PacketForger::roundOf(forger.serverPackets(), random.next());
        for (const auto& [packet, kind] : round) {
            send(*packet, kind);
            // A server's packets land in bursts, many to a frame, before any window has redrawn.
            if (random.chance(FRAME_CHANCE)) betweenBursts();
        }
        endFrame();
    }

    /// What a player does at the pace of frames: a window opened or closed, a way back in after being sent out.
    void betweenBursts() {
        endFrame();
        if (random.chance(WINDOW_CHANCE)) toggleWindow();
        // A loading screen, as after a second end of the player's data, ends by itself.
        if (random.chance(REENTRY_CHANCE) && !GameData::get().isOnLine()) enterAfresh();
    }

    void send(const codegen::PacketSchema& packet, Kind kind) {
        // Forging a long packet takes a while of its own, which is not the client's.
        const std::string body = forger.forge(packet, kind);
        const double started = processorSeconds();
        receive(packet.id, body);
        ++sent;
        const double took = processorSeconds() - started;
        EXPECT_LT(took, NEARLY_HANGS) << packet.name() << " nearly hangs the client";
        auto& longest = slowest[packet.name()];
        longest = std::max(longest, took);
    }

    void endFrame() {
        const double started = processorSeconds();
        ++frames;
        step(random.chance(LONG_FRAME_CHANCE) ? LONG_FRAME : FRAME);
        for (const auto window : game().ui().getOpenedUIs()) windowsShown.insert(window->getName());
        EXPECT_LT(processorSeconds() - started, NEARLY_HANGS) << "a frame after the storm nearly hangs the client";
        errorKinds.add(takeErrors());
        takeWarnings();
    }

    void toggleWindow() {
        const auto names = game().ui().getViewNames();
        const std::string name = random.pick(names);
        ++windowsToggled;
        guarded([&] { game().ui().isOpened(name) ? game().ui().close(name) : void(game().ui().open(name)); });
    }

    void enterAfresh() {
        errorKinds.add(takeErrors());
        ++entries;
        returnToLogin();
        // An unlocked button that is still in flight blocks touches until it lands.
        advance(500ms);
        logIn("first");
        for (const std::string& error : takeErrors()) ADD_FAILURE() << "after the return to login: " << error;
    }

    void report(int rounds) const {
        std::cout << "storm: seed " << seed << ", " << rounds << " rounds, " << sent << " hostile packets, "
                  << errorKinds.total() << " errors logged of " << errorKinds.kinds() << " kinds; " << frames
                  << " frames, " << windowsToggled << " windows opened or closed (" << windowsShown.size() << " of "
                  << game().ui().getViewNames().size() << " shown), " << entries << " entries afresh\n";
        errorKinds.print(std::cout);
        reportSlowest();
    }

    /// The packets whose handling took longest, so that a slow one shows before it nearly hangs the client.
    void reportSlowest() const {
        constexpr int SLOWEST_SHOWN = 8;
        std::vector<std::pair<double, std::string>> times;
        for (const auto& [name, seconds] : slowest) times.emplace_back(seconds, name);
        std::ranges::sort(times, std::greater{});
        std::cout << "slowest packets, by the processor's time:";
        for (const auto& [seconds, name] : times | std::views::take(SLOWEST_SHOWN))
            std::cout << " " << name << " " << fmt::format("{:.2f}", seconds) << " s;";
        std::cout << "\n";
    }

    const int seed = numberFromEnvironment("VELMIRA_SEED", 1);
    Random random{static_cast<std::uint64_t>(seed)};
    PacketForger forger{static_cast<std::uint64_t>(seed)};
    std::int64_t sent = 0;
    std::int64_t frames = 0;
    std::int64_t windowsToggled = 0;
    /// Every window that showed while packets came in.
    std::set<std::string> windowsShown;
    std::int64_t entries = 0;
    ErrorKinds errorKinds;
    /// The longest handling of each packet, in seconds of the processor.
    std::map<std::string, double> slowest;

private:
    static constexpr double FRAME_CHANCE = 1.0 / 16;
    static constexpr double WINDOW_CHANCE = 0.5;
    static constexpr double REENTRY_CHANCE = 0.5;
    static constexpr double LONG_FRAME_CHANCE = 0.2;
    static constexpr double LONG_FRAME = 0.2;
    /// In seconds of the processor, which the client takes on one thread: on a loaded machine the clock's time of
    /// one handling grows many times over (1.8 s of the processor took 33 s), and a real hang grows both.
    static constexpr double NEARLY_HANGS = 20;

    Owner _listening;
};

/// The memory the client holds, and how much more it may hold after the storm. Under the address sanitizer the resident
/// size also holds the freed memory that the sanitizer keeps back to catch late uses, which grows for hundreds of
/// rounds: there the live heap is weighed.
std::size_t heldMemory() {
#ifdef VELMIRA_ADDRESS_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    return getUsedMemory();
#endif
}

#ifdef VELMIRA_ADDRESS_SANITIZER
constexpr std::size_t MOST_GROWTH = std::size_t{1} << 29;
#else
constexpr std::size_t MOST_GROWTH = std::size_t{1} << 30;
#endif

constexpr std::size_t MEGABYTE = std::size_t{1} << 20;

long secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
}

TEST_F(PacketStorm, TheClientSurvivesAndEntersAfreshWithoutError) {
    const std::size_t memoryBefore = heldMemory();
    const auto started = std::chrono::steady_clock::now();
    int rounds = 0;
    for (int left = numberFromEnvironment("VELMIRA_LENGTH", 2); left > 0 && !HasFailure(); --left, ++rounds) {
        gm("all");
        sendRound();
        enterAfresh();
        EXPECT_LT(heldMemory(), memoryBefore + MOST_GROWTH);
        // So that a run that dies still shows how far it came, and how the memory it holds grew.
        std::cout << "storm: seed " << seed << ", round " << rounds + 1 << " done, " << sent << " packets, "
                  << secondsSince(started) << " s, " << heldMemory() / MEGABYTE << " MB held ("
                  << memoryBefore / MEGABYTE << " at the start)" << std::endl;
    }
    report(rounds);
}

}  // namespace
