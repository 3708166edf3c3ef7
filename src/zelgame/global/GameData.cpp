/*
 * Supplies the session's clock, its login log and a few switches. Server time is the device clock
 * shifted by `serverTimeOffset`, and both the day counts and the log's time stamps build on it, so
 * a new offset moves them together. The time of the last server list request lives in the field
 * and in the preferences, which carry it over to the next run.
 */
#include "zelgame/global/GameData.h"

#include <fmt/core.h>

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/sdk/Sdk.h"
#include "core/update/HotUpdateLogic.h"
#include "core/utils/Time.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/base/Preferences.h"

GameData::GameData() : lastRequestServerListTime(game().preferences().getInt(SERVER_LIST_TIME_KEY)) {
    loginTime = getDeviceTime();
}

std::int64_t GameData::getDeviceTime() {
    return floorToInt<std::int64_t>(game().clock().unixSeconds());
}

// The count rises one second after each midnight: the midnight itself still belongs to the day before.
int GameData::daysSince(std::int64_t time) const {
    return Time::dayNumberSince(time, getServerTime() - 1);
}

void GameData::addLoginStep(std::string_view text) {
    constexpr int MOST_OLD_LINES = 50;
    // The check comes before the new line goes in, so the log levels off at 51 lines.
    if (countOf(loginState) > MOST_OLD_LINES) loginState.erase(loginState.begin());
    const Time::Date now = Time::toDate(getServerTime());
    loginState.push_back(fmt::format("{:02}:{:02}:{:02}:{}", now.hour, now.min, now.sec, text));
}

void GameData::onRequestLogin() {
    game().hooks().onRequestLogin();
}

void GameData::forgetServerListTime() {
    // Both copies have to go: the constructor would otherwise bring the stored time back in the
    // next run.
    lastRequestServerListTime = 0;
    game().preferences().setInt(SERVER_LIST_TIME_KEY, 0);
}

void GameData::randomIsCreatePlayerDrama() {
    isShowCreatePlayerDrama = game().config().isCopyright;
}

bool GameData::getIsExaminePackage() {
    constexpr auto REVIEW_MARKER = "tarnwick_rs";
    if (!_isExaminePackage) {
        _isExaminePackage = HotUpdateLogic::get().getUpdateUrl().find(REVIEW_MARKER) != std::string::npos;
    }
    return *_isExaminePackage;
}

bool GameData::isExamineCreateView() {
    const Config& config = game().config();
    return !config.isDisableExamine && ((getIsExaminePackage() && Sdk::get().isIos) || config.isExaminePackage);
}
