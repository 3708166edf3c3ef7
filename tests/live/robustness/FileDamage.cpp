/*
 * Spoils a file's contents at random and returns the result with a description of what was done to
 * it. Damage is done either to raw bytes, by cutting or overwriting them, or to the values of a
 * JSON object, which stays well-formed. Settings text goes one way or the other by a draw.
 */
#include "live/robustness/FileDamage.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace {

// Shared by three draws: the way settings are damaged, cutting against overwriting, and whether a
// value is replaced.
constexpr double ODD_VALUE_CHANCE = 0.5;

}  // namespace

Damage damagedBytes(Random& random, std::string bytes) {
    // Taken before the cut, since the description gives the original length too.
    const std::size_t size = bytes.size();
    if (random.chance(ODD_VALUE_CHANCE)) {
        bytes.resize(static_cast<std::size_t>(random.between(0, static_cast<int>(size))));
        return {bytes, fmt::format("cut to {} of {} bytes", bytes.size(), size)};
    }
    std::vector<std::size_t> changed;
    // Empty input skips the loop, as it has no position to draw. A position may be drawn twice and
    // is then listed twice.
    for (int changes = random.between(1, 8); changes > 0 && !bytes.empty(); --changes) {
        changed.push_back(static_cast<std::size_t>(random.between(0, static_cast<int>(size) - 1)));
        bytes[changed.back()] = static_cast<char>(random.between(0, 255));
    }
    return {bytes, fmt::format("with bytes changed at {} of {}", fmt::join(changed, ", "), size)};
}

Damage withOddValues(Random& random, const std::string& text) {
    static const std::vector<nlohmann::json> ODD{-1,
                                                 0,
                                                 std::numeric_limits<std::int64_t>::max(),
                                                 1e308,
                                                 true,
                                                 "",
                                                 "-1",
                                                 "99999999999999999999999",
                                                 "-9223372036854775808",
                                                 "9223372036854775807",
                                                 "{",
                                                 "[1,",
                                                 "null",
                                                 "[[[]]]",
                                                 R"({"accountSettings":[{"accountId":{}}]})",
                                                 "侠客行",
                                                 std::string(5000, '9')};
    constexpr std::size_t SHOWN_OF_A_VALUE = 24;
    // With exceptions off, text that can't be parsed yields a discarded value, which is no object
    // either, so it's returned untouched just as an array is.
    auto values = nlohmann::json::parse(text, nullptr, false);
    if (!values.is_object()) return {text, "kept as it was (no settings to change)"};
    std::vector<std::string> changed;
    // Walks the top level only: a nested object is replaced whole or left alone.
    for (auto& [key, value] : values.items()) {
        if (!random.chance(ODD_VALUE_CHANCE)) continue;
        value = random.pick(ODD);
        // Cuts only the description: the 5000 nines show as a quote and 23 digits.
        changed.push_back(key + "=" + value.dump().substr(0, SHOWN_OF_A_VALUE));
    }
    if (changed.empty()) return {values.dump(), "kept as it was (no value drawn)"};
    return {values.dump(), fmt::format("with odd values {}", fmt::join(changed, " "))};
}

Damage damagedSettings(Random& random, const std::string& text) {
    return random.chance(ODD_VALUE_CHANCE) ? withOddValues(random, text) : damagedBytes(random, text);
}
