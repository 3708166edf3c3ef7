/*
 * Checks and pays two kinds of VIP award, keeping what was collected as numbers on the character.
 * A claim takes the VIP level from Recharge, refuses if the level is too low or the mark is
 * already there, then sets the mark, pays through Purse and answers the client. The weekly mark
 * holds the week's Monday midnight, so it lapses by itself when the week changes and nothing has
 * to clear it.
 */
#include "devserver/topics/shop/VipAwards.h"

#include <string>
#include <vector>

#include "core/utils/Time.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/vip/VipDefine.h"

namespace dev {
namespace {

/// What an award gives for each VIP level of the player's.
struct PerLevel {
    int tid;
    std::int64_t num;
};
constexpr int BOUND_GOLD_TID = 10002;
constexpr PerLevel ONCE_AWARD[] = {{BOUND_GOLD_TID, 100}, {2030001, 2}};
constexpr PerLevel WEEK_AWARD[] = {{BOUND_GOLD_TID, 20}, {5050001, 5}};

constexpr const char* WEEK_KEY = "vip/week";
constexpr const char* WEEK_LEVEL_KEY = "vip/weekLevel";
constexpr int SUNDAY = 1;  // as the date counts the days of the week
constexpr int DAYS_A_WEEK = 7;

std::string onceKey(int level) {
    return "vip/once/" + std::to_string(level);
}

template <std::size_t N>
std::vector<RewardRecord> awardOf(const PerLevel (&kinds)[N], int level) {
    std::vector<RewardRecord> award;
    // Amounts grow linearly with the level: the one-time award of level 3 holds 300 bound gold and
    // 6 of item 2030001.
    for (const PerLevel& kind : kinds) award.push_back({.tid = kind.tid, .num = kind.num * level, .bind = 1});
    return award;
}

}  // namespace

VipAwards::VipAwards(Server& server) : Topic(server), _lastWeek(thisWeek()) {
    server.on(this, &VipAwards::onOnce);
    server.on(this, &VipAwards::onWeek);
    server.topic<Days>().newDay.connect({this, &VipAwards::onNewDay});
}

std::int64_t VipAwards::thisWeek() const {
    const std::int64_t now = _server.wholeNow();
    // Adding DAYS_A_WEEK keeps the left side of % from going negative on a Sunday. Monday (2)
    // gives 7 % 7 = 0, Sunday (1) gives 6 % 7 = 6, so Sunday closes the week.
    const int sinceMonday = (Time::toDate(now).wday - SUNDAY + DAYS_A_WEEK - 1) % DAYS_A_WEEK;
    return Time::getZeroTime(now) - sinceMonday * Time::DAY;
}

void VipAwards::fill(Character& character, SC_VIP_INFO& info) {
    info.once_awards.clear();
    for (int level = 1; level <= VipDefine::VipMaxLv; ++level) {
        if (character.number(onceKey(level)) != 0) info.once_awards.push_back(level);
    }
    // A level stored in an earlier week is still there but counts as 0.
    const bool isThisWeeks = character.number(WEEK_KEY) == thisWeek();
    info.week_award_level = isThisWeeks ? static_cast<int>(character.number(WEEK_LEVEL_KEY)) : 0;
}

void VipAwards::onOnce(Session& session, const CS_VIP_ONCE_AWARD& request) {
    Character& character = *session.character;
    const int reached = _server.topic<Recharge>().vipLevel(character);
    // Any level up to the present one may be claimed, in any order, each under its own mark.
    if (request.level < 1 || request.level > reached)
        return session.refuse(CS_VIP_ONCE_AWARD::ID, text::AwardConditionNotMet);
    std::int64_t& collected = character.number(onceKey(request.level));
    if (collected != 0) return session.refuse(CS_VIP_ONCE_AWARD::ID, text::Claimed);
    collected = 1;
    _server.topic<Purse>().pay(session, {}, awardOf(ONCE_AWARD, request.level), BagDefine::SourceType::VIP);
    session.send(SC_VIP_ONCE_AWARD{.level = request.level});
}

void VipAwards::onWeek(Session& session, const CS_VIP_WEEK_AWARD&) {
    Character& character = *session.character;
    const int level = _server.topic<Recharge>().vipLevel(character);
    if (level < 1) return session.refuse(CS_VIP_WEEK_AWARD::ID, text::AwardConditionNotMet);
    if (character.number(WEEK_KEY) == thisWeek()) return session.refuse(CS_VIP_WEEK_AWARD::ID, text::Claimed);
    character.number(WEEK_KEY) = thisWeek();
    // The level paid is kept, since the player's level may rise later in the week; that brings no
    // second award.
    character.number(WEEK_LEVEL_KEY) = level;
    _server.topic<Purse>().pay(session, {}, awardOf(WEEK_AWARD, level), BagDefine::SourceType::VIP);
    session.send(SC_VIP_WEEK_AWARD{.level = level});
}

// A new week's award waits: every player hears his record again.
void VipAwards::onNewDay(std::int64_t) {
    // Days within the same week stop here.
    if (thisWeek() == _lastWeek) return;
    _lastWeek = thisWeek();
    for (const Ptr<Session>& player : _server.players())
        player->send(_server.topic<Recharge>().vipInfoOf(*player->character));
}

}  // namespace dev
