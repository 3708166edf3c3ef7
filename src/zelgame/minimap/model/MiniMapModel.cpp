/*
 * Keeps the flight choices in the device preferences, each under the player id followed by a
 * suffix, so players sharing a device do not share choices. A value never stored reads as "0",
 * which means off or not answered.
 */
#include "zelgame/minimap/model/MiniMapModel.h"

#include "core/GameMode.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr auto FLY_KEY = "IsAutoUseFlyShoes";
constexpr auto ANSWER_KEY = "IsAutoUseGold";
constexpr auto ANSWER_SURE = "2";
constexpr auto ANSWER_CANCEL = "1";

std::string stored(const std::string& suffix) {
    return game().preferences().getString(MainPlayData::get().playerId + suffix, "0");
}

void store(const std::string& suffix, std::string value) {
    game().preferences().setString(MainPlayData::get().playerId + suffix, std::move(value));
}

}  // namespace

bool MiniMapModel::getIsAutoUseFlyShoes() {
    return stored(FLY_KEY) == "1";
}

void MiniMapModel::setIsAutoUseFlyShoes(bool isOn) {
    store(FLY_KEY, isOn ? "1" : "0");
}

// Two records must agree: the time under the question's key has to fall on the server's current
// date, and the answer has to be "2" or "1". A missing or unreadable time counts as 0 and so gives
// no answer.
std::optional<bool> MiniMapModel::getGoldAnswer(const std::string& key) {
    if (!Time::IsSameDate(parseInteger(stored(key)).value_or(0), GameData::get().getServerTime())) return {};
    const std::string answer = stored(ANSWER_KEY);
    if (answer != ANSWER_SURE && answer != ANSWER_CANCEL) return {};
    return answer == ANSWER_SURE;
}

void MiniMapModel::setGoldAnswer(const std::string& key, std::optional<bool> pays) {
    // The answer has one slot per player whatever the key; only the time is kept per key.
    store(ANSWER_KEY, !pays ? "0" : *pays ? ANSWER_SURE : ANSWER_CANCEL);
    store(key, std::to_string(pays ? GameData::get().getServerTime() : 0));
}
