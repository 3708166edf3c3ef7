// What the celebrations' tests share: the sample achievement kinds, the fragment, and a server opened on the first of
// a month.
#pragma once

#include <cstdint>

#include "core/utils/Time.h"
#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/GameData.h"

namespace CelebrationSample {
constexpr int LOGIN = 11;
constexpr int LEVEL = 1;
constexpr int PET_LEVELS = 4;
constexpr int SPENDING = 5;
constexpr int TASKS = 6;
constexpr int FRAGMENT = 2210001;
}  // namespace CelebrationSample

class CelebrationTest : public InGame {
protected:
    static std::int64_t at(int day, int hour, int minute = 0, int second = 0) {
        return Time::toStamp({.year = 2030, .month = 5, .day = day, .hour = hour, .min = minute, .sec = second});
    }
    static void setServerTime(std::int64_t time) {
        GameData::get().serverTimeOffset += time - GameData::get().getServerTime();
    }
    /// The server opened at 10:00 on the first of the month.
    static void onOpeningDay(int day, int hour = 12, int minute = 0) {
        GameData::get().openTime = at(1, 10);
        setServerTime(at(day, hour, minute));
    }
    void holdFragments(std::int64_t count) {
        receive(SC_BAG_DATA{
            BagDefine::BagType::BAG, 100, {{.id = 1, .tid = CelebrationSample::FRAGMENT, .count = count, .pos = 1}}});
    }
};
