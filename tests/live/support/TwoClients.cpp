#include "live/support/TwoClients.h"

#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"

namespace {

/// Names the shared folder in the second client's environment.
constexpr auto SECOND_CLIENT = "VELMIRA_SECOND_CLIENT";
constexpr auto SETTINGS = "settings.json";
constexpr auto ENDED = "ended";
/// The word that a client is waiting to hear, which it leaves while it waits.
constexpr auto HEARING = "hearing";
/// Game seconds to a second of real time: a stall of the other side stays well inside the heartbeat's patience.
constexpr double PACE = 6;
/// Real time in which the second client must end once the first has.
constexpr auto MOST_WAIT = std::chrono::minutes(3);

std::string currentTest() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("{}.{}", test.test_suite_name(), test.name());
}

}  // namespace

TwoClients::TwoClients() {
    if (const char* shared = std::getenv(SECOND_CLIENT)) {
        _folder = shared;
        _first = getppid();
        // Another draw than the first's, which would offer the same name for the character.
        randomSeed = 1;
    } else {
        _shared = std::make_unique<TempFolder>();
        _folder = _shared->path();
    }
}

TwoClients::~TwoClients() {
    if (_second) _second->stop(SIGKILL);
}

void TwoClients::SetUp() {
    if (!_shared) {
        const auto overlaid = config.overlay(readFile(path(SETTINGS)).value_or("{}"));
        ensure(!overlaid, fmt::format("the first client's settings do not apply: {}", overlaid.value_or("")));
        boot();
        logIn("second");
        return;
    }
    PlayThrough::SetUp();
    _shared->write(SETTINGS, webSettings());
    _second.emplace("live_tests", std::vector<std::string>{"--gtest_filter=" + currentTest()}, path("second.log"),
                    std::vector<std::string>{fmt::format("{}={}", SECOND_CLIENT, _folder)});
}

void TwoClients::TearDown() {
    tell(ENDED);
    if (!_second) return;
    for (const auto end = std::chrono::steady_clock::now() + MOST_WAIT;
         otherRuns() && std::chrono::steady_clock::now() < end;)
        step();
    if (!_secondsExit) _secondsExit = _second->stop(SIGKILL);
    EXPECT_EQ(*_secondsExit, 0) << "the second client:\n" << secondsLog();
    _second.reset();
}

void TwoClients::step(double seconds) {
    if (isSecond()) {
        // The second's own server stands unused: the first's serves both.
        Playing::step(seconds);
    } else {
        PlayThrough::step(seconds);
    }
    _played += seconds;
    std::this_thread::sleep_until(_started + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                 std::chrono::duration<double>(_played / PACE)));
}

void TwoClients::play(const std::function<void()>& first, const std::function<void()>& second) {
    (isSecond() ? second : first)();
}

void TwoClients::tell(const std::string& word, const std::string& says) {
    const std::string name = isSecond() ? "second-" + word : "first-" + word;
    writeFileAtomically(path(name), says);
}

std::string TwoClients::hear(const std::string& word) {
    const std::string own = isSecond() ? "second-" : "first-";
    const std::string other = isSecond() ? "first-" : "second-";
    tell(HEARING, word);
    // However slow the machine, the word comes while the other plays on towards it; it never comes once the other
    // has ended, or waits itself for a word that this one, waiting, cannot say.
    for (;;) {
        if (const auto said = readFile(path(other + word))) return *said;
        if (readFile(path(other + ENDED)) || !otherRuns())
            fail(fmt::format("the other client ended before it said \"{}\"{}", word,
                             isSecond() ? std::string() : ":\n" + secondsLog()));
        if (const auto awaited = readFile(path(other + HEARING)); awaited && !readFile(path(own + *awaited)))
            fail(fmt::format("both clients wait: this one to hear \"{}\", the other \"{}\"", word, *awaited));
        advance(std::chrono::milliseconds(250));
    }
}

bool TwoClients::otherRuns() {
    if (isSecond()) return getppid() == _first;
    if (!_secondsExit) _secondsExit = _second->exitCode();
    return !_secondsExit;
}

std::string TwoClients::secondsLog() const {
    return readFile(path("second.log")).value_or("(no log)");
}
