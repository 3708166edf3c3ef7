// What a countdown overlay of the competition is opened with.
#pragma once

#include <functional>
#include <optional>
#include <string>

struct PeakCountdownRecord {
    /// Seconds; each overlay has its own default.
    std::optional<int> cd{};
    /// A title picture; none when empty.
    std::string titleUrl{};
    /// Runs once when the count reaches 0.
    std::function<void()> callBack{};
};
