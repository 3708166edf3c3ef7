/*
 * Pure functions that turn the boss activity's numbers into button states, texts and a count-down.
 * They keep no state, so each result depends on the arguments and fixed limits alone.
 */
#include "zelgame/guild/model/boss/GuildBossRules.h"

#include <cmath>

#include <fmt/core.h>

#include "core/ui/UIUtil.h"
#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "texts/guild.h"

namespace GuildBossRules {
namespace {

enum SummonState { NOT_SUMMONED = 0, OVER = 2 };
constexpr int SUPER_AVAILABLE = 0;
constexpr std::int64_t PLAIN_UP_TO = 100000;
constexpr double TEN_THOUSAND = 10000;
constexpr int ACTIVITY_HOUR = 19;
constexpr int ACTIVITY_MINUTE = 30;
constexpr double RATIO_STEP = 1000;

}  // namespace

// Any state but NOT_SUMMONED shows the damage ranking with every button off.
ButtonStates buttonStates(bool running, int summonState, bool isOfficer) {
    if (summonState != NOT_SUMMONED) return {.page = RankPage::Damage};
    return {.page = RankPage::Feed, .normalSummon = running, .feed = true, .summonDot = running && isOfficer};
}

bool maySuperSummon(bool running, int summonState, int superState, std::int64_t price, std::int64_t gold) {
    return running && summonState == OVER && superState == SUPER_AVAILABLE && price <= gold;
}

// 100000 itself is still written out, while 123456 becomes 12 ten thousands.
std::string rankValueText(std::int64_t value) {
    if (value <= PLAIN_UP_TO) return std::to_string(value);
    return lang(text::GuildBossTenThousands, fmt::format("{:.0f}", static_cast<double>(value) / TEN_THOUSAND));
}

std::string stageText(int stage) {
    return UIUtil::toChineseNumber(stage) + "阶";
}

// Splits by character, not byte, so multi-byte Chinese characters stay whole.
std::string downwards(const std::string& text) {
    std::string written;
    for (const std::string& character : Utf8::characters(text)) {
        if (!written.empty()) written += "<br/>";
        written += character;
    }
    return written;
}

std::int64_t secondsToActivity(std::int64_t now) {
    std::int64_t start = Time::GetTudayTimeByTime(now, ACTIVITY_HOUR, ACTIVITY_MINUTE);
    // At exactly 19:30 the result is 0; one second later it is 86399.
    if (start < now) start = Time::GetTudayTimeByTime(now + Time::DAY, ACTIVITY_HOUR, ACTIVITY_MINUTE);
    return start - now;
}

double truncatedRatio(std::int64_t part, std::int64_t whole) {
    if (whole == 0) return 0;
    // Rounding down keeps 9999 of 10000 at 0.999, so a share just short of full never reads as
    // 100%.
    return std::floor(static_cast<double>(part) / static_cast<double>(whole) * RATIO_STEP) / RATIO_STEP;
}

std::string percentText(double ratio) {
    // 0.571 becomes 571, then 57.1; rounding removes floating-point remainders.
    return numberText(std::round(ratio * 1000) / 10) + "%";
}

}  // namespace GuildBossRules
