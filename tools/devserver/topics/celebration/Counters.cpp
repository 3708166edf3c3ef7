/*
 * Keeps a character's counts as numbers under "counter/" keys and answers value() from them or
 * from the live character. Signals from the purse, the tasks and the day change raise the stored
 * counts, and entry counts the login. Game master values lie under separate "counter/set/" keys,
 * so the two are joined when a count is read.
 */
#include "devserver/topics/celebration/Counters.h"

#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/task/Tasks.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr int PET_FIGHTING = 2;
constexpr int PET_FITTED = 3;
constexpr const char* LAST_LOGIN_DAY = "counter/lastLoginDay";

std::string keyOf(int kind) {
    return fmt::format("counter/{}", kind);
}

std::string setKeyOf(int kind) {
    return fmt::format("counter/set/{}", kind);
}

}  // namespace

Counters::Counters(Server& server) : Topic(server) {
    server.topic<Purse>().spent.connect({this, [](Session& session, int attribute, std::int64_t amount) {
                                             // Spending of other attributes passes through the
                                             // same signal and is left out.
                                             if (attribute != AttributeConsts::UPDATE_GOLD) return;
                                             session.character->number(keyOf(CounterKind::GoldSpent)) += amount;
                                         }});
    server.topic<Tasks>().handedIn.connect(
        {this, [](Session& session, int) { ++session.character->number(keyOf(CounterKind::TasksHandedIn)); }});
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) { onNewDay(); }});
    addGmCommands();
}

void Counters::addGmCommands() {
    _server.topic<Gm>().add("开服", "设置计数（1等级 2战力 4出战附身美人等级 5消费元宝 6完成任务 11登录天数）",
                            "counter 11 3", [](Session& session, const Gm::Arguments& arguments) {
                                // The set value leaves play's own count untouched, so setting 0
                                // hands the count back to play.
                                session.character->number(setKeyOf(arguments.get(0, 0))) =
                                    std::max(arguments.get(1, 0), 0);
                            });
}

void Counters::onEntry(Session& session) {
    countLogin(*session.character);
}

void Counters::onNewDay() {
    // Players online across midnight get the new day without entering again.
    for (const auto& session : _server.players()) countLogin(*session->character);
}

void Counters::countLogin(Character& character) {
    std::int64_t& last = character.number(LAST_LOGIN_DAY);
    const std::int64_t today = _server.topic<Days>().today();
    // Entering again on a counted day changes nothing: logins on days 3, 3 and 7 count 2.
    if (last == today) return;
    last = today;
    ++character.number(keyOf(CounterKind::DaysLoggedIn));
}

std::int64_t Counters::played(Character& character, int kind) const {
    switch (kind) {
        case CounterKind::Level: return baseData(character).level;
        case CounterKind::FightPower: return baseData(character).fight;
        case CounterKind::PetLevels: {
            std::int64_t levels = 0;
            for (const PetRecord& pet : PetStore::petsOf(character)) {
                // A fighting pet of level 12, a fitted one of 8 and one of 30 in another state
                // give 20.
                if (pet.state == PET_FIGHTING || pet.state == PET_FITTED) levels += pet.level;
            }
            return levels;
        }
        // Kinds without a case, such as the 42 to 47 that the seven-day target asks for, read
        // their own stored number.
        default: return character.number(keyOf(kind));
    }
}

std::int64_t Counters::value(Character& character, int kind) const {
    return std::max(played(character, kind), character.number(setKeyOf(kind)));
}

}  // namespace dev
