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

std::int64_t& DupSaves::runs(int dupId) {
    // A count belongs to the day, and the reset of the day, in which it was made.
    const std::int64_t stamp = _today * RESETS_A_DAY + number("resets") % RESETS_A_DAY;
    std::int64_t& madeIn = number(dupId, "runsMadeIn");
    std::int64_t& count = number(dupId, "runs");
    if (madeIn != stamp) {
        madeIn = stamp;
        count = 0;
    }
    return count;
}

int DupSaves::runsToday(int dupId) {
    return static_cast<int>(runs(dupId));
}

void DupSaves::countRun(int dupId) {
    ++runs(dupId);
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
