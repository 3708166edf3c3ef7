// Every server packet of the schemas, in hostile forms and any order, into a live client with windows open.
// VELMIRA_SEED chooses the storm, and VELMIRA_LENGTH how many times each packet comes in each form.
#include <algorithm>
#include <chrono>

#include "live/robustness/PacketForger.h"
#include "live/support/Playing.h"
#include "platform/base/Process.h"

namespace {

class PacketStorm : public AgainstServer {
protected:
    using Kind = PacketForger::Kind;

    PacketStorm() {
        serverWrote.connect({_listening, [this](std::string_view bytes) { forger.overhear(bytes); }});
    }

    void sendRound() {
        std::vector<std::pair<const codegen::PacketSchema*, Kind>> round;
        for (const auto& packet : forger.serverPackets()) {
            for (const Kind kind : {Kind::Empty, Kind::Extreme, Kind::Plausible, Kind::Tampered})
                round.emplace_back(&packet, kind);
        }
        std::ranges::shuffle(round, std::mt19937_64(random.next()));
        for (const auto& [packet, kind] : round) {
            send(*packet, kind);
            if (random.chance(WINDOW_CHANCE)) toggleWindow();
            if (random.chance(REENTRY_CHANCE) && !isInGame()) enterAfresh();
        }
    }

    void send(const codegen::PacketSchema& packet, Kind kind) {
        const auto started = std::chrono::steady_clock::now();
        receive(packet.id, forger.forge(packet, kind));
        step(random.chance(LONG_FRAME_CHANCE) ? LONG_FRAME : FRAME);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 20s) << packet.name() << " nearly hangs the client";
        takeErrors();
        takeWarnings();
    }

    void toggleWindow() {
        const auto names = game().ui().getViewNames();
        const std::string name = random.pick(names);
        guarded([&] { game().ui().isOpened(name) ? game().ui().close(name) : void(game().ui().open(name)); });
    }

    void enterAfresh() {
        takeErrors();
        returnToLogin();
        // An unlocked button that is still in flight blocks touches until it lands.
        advance(500ms);
        logIn("first");
        for (const std::string& error : takeErrors()) ADD_FAILURE() << "after the return to login: " << error;
    }

    const int seed = numberFromEnvironment("VELMIRA_SEED", 1);
    Random random{static_cast<std::uint64_t>(seed)};
    PacketForger forger{static_cast<std::uint64_t>(seed)};

private:
    static constexpr double WINDOW_CHANCE = 0.15;
    static constexpr double REENTRY_CHANCE = 0.1;
    static constexpr double LONG_FRAME_CHANCE = 0.2;
    static constexpr double LONG_FRAME = 0.2;

    Owner _listening;
};

TEST_F(PacketStorm, TheClientSurvivesAndEntersAfreshWithoutError) {
    // Above what the address sanitizer holds back of freed memory.
    constexpr std::size_t MOST_GROWTH = std::size_t{1} << 30;
    const std::size_t memoryBefore = getUsedMemory();
    for (int round = numberFromEnvironment("VELMIRA_LENGTH", 2); round > 0 && !HasFailure(); --round) {
        gm("all");
        sendRound();
        enterAfresh();
        EXPECT_LT(getUsedMemory(), memoryBefore + MOST_GROWTH);
    }
}

}  // namespace
