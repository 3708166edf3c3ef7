// Two whole clients on one development server, over real sockets: this process plays the first, and starts its own
// program again to play the second. Each test gives both their parts; the clients meet through the server, and where
// one must wait for the other, through words left in a folder that both read.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sys/types.h>

#include "common/TempFolder.h"
#include "live/support/PlayThrough.h"
#include "live/support/Program.h"

class TwoClients : public PlayThrough {
protected:
    TwoClients();
    ~TwoClients() override;

    /// The first client enters as the account "first", the second as "second".
    void SetUp() override;
    /// The first waits for the second to end, serving it meanwhile, and fails with what the second wrote if it failed.
    void TearDown() override;
    /// Both clients keep to one pace of game time against real time, so that neither runs far ahead of the server.
    void step(double seconds = FRAME) override;

    /// Plays the part of the client that this process is.
    void play(const std::function<void()>& first, const std::function<void()>& second);
    /// Leaves a word for the other client, with what it says.
    void tell(const std::string& word, const std::string& says = {});
    /// Plays on until the other client has left the word, and gives what it says. What one client waits for of the
    /// other's doing is heard first, and only then awaited: a wait in game time alone would count the other's pace,
    /// which a busy machine slows.
    std::string hear(const std::string& word);

private:
    bool isSecond() const { return !_shared; }
    std::string path(const std::string& word) const { return _folder + word; }
    std::string secondsLog() const;
    /// Whether the other client's process still runs.
    bool otherRuns();

    /// The folder that both read; the first makes it.
    std::unique_ptr<TempFolder> _shared;
    std::string _folder;
    std::optional<Program> _second;
    std::optional<int> _secondsExit;
    /// The first client's process, as the second knows it.
    pid_t _first = 0;
    std::chrono::steady_clock::time_point _started = std::chrono::steady_clock::now();
    double _played = 0;
};
