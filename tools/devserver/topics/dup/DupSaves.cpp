#include "devserver/topics/dup/DupSaves.h"

#include <fmt/format.h>

#include "devserver/server/Character.h"

namespace dev {
namespace {

/// Room for the resets a game master makes in one day.
constexpr std::int64_t RESETS_A_DAY = 100'000;

}  // namespace

std::int64_t& DupSaves::number(int dupId, std::string_view what) {
    return _character.number(fmt::format("dup.{}.{}", dupId, what));
}

std::int64_t& DupSaves::number(std::string_view what) {
    return _character.number(fmt::format("dup.{}", what));
}

std::int64_t& DupSaves::daily(int key, std::string_view what) {
    // A number belongs to the day, and the reset of the day, in which it was made.
    const std::int64_t stamp = _today * RESETS_A_DAY + number("resets") % RESETS_A_DAY;
    std::int64_t& madeIn = number(key, fmt::format("{}MadeIn", what));
    std::int64_t& value = number(key, what);
    if (madeIn != stamp) {
        madeIn = stamp;
        value = 0;
    }
    return value;
}

int DupSaves::runsToday(int key) {
    return static_cast<int>(daily(key, "runs"));
}

void DupSaves::countRun(int key) {
    ++daily(key, "runs");
}

bool DupSaves::hasCleared(int dupId) {
    return number(dupId, "cleared") != 0;
}

void DupSaves::markCleared(int dupId) {
    number(dupId, "cleared") = 1;
}

void DupSaves::resetDay() {
    ++number("resets");
}

}  // namespace dev
