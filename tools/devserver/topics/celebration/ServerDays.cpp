#include "devserver/topics/celebration/ServerDays.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/utils/Time.h"
#include "devserver/server/SavedFile.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"

namespace dev {
namespace {

constexpr const char* DAYS_FILE = "server_days.store";
/// The opening's activities run this many days, the longest of them its promotion ranks; no server is merged
/// before they are over, and the HUD has no room for both kinds of button at once.
constexpr std::int64_t OPENING_DAYS = 8;

}  // namespace

ServerDays::ServerDays(Server& server) : Topic(server) {
    load();
    addGmCommands();
}

void ServerDays::addGmCommands() {
    auto& gm = _server.topic<Gm>();
    gm.add("开服", "设为开服第N天（当天10点开服之后的第N天）", "openday 1",
           [this](Session&, const Gm::Arguments& arguments) {
               _openTime = dayBack(std::max(arguments.get(0, 1), 1));
               keepOpeningBeforeMerge();
               save();
               tellEveryone();
           });
    gm.add("开服", "设为合服第N天及合服次数（0：从未合服）", "mergeday 1 1",
           [this](Session&, const Gm::Arguments& arguments) {
               _mergeCount = std::max(arguments.get(1, 1), 0);
               _mergeTime = _mergeCount == 0 ? 0 : dayBack(std::max(arguments.get(0, 1), 1));
               keepOpeningBeforeMerge();
               save();
               tellEveryone();
           });
}

void ServerDays::keepOpeningBeforeMerge() {
    if (_mergeCount == 0) return;
    const std::int64_t latest = _mergeTime - OPENING_DAYS * Time::DAY;
    if (_openTime == 0 || _openTime > latest) _openTime = latest;
}

std::int64_t ServerDays::dayBack(int day) const {
    const std::int64_t today = Time::getZeroTime(_server.wholeNow());
    return today - std::int64_t{day - 1} * Time::DAY + std::int64_t{EVENT_HOUR} * Time::HOUR;
}

std::int64_t ServerDays::openTime(Character& character) const {
    if (_openTime != 0) return _openTime;
    return Time::getZeroTime(baseData(character).create_time);
}

int ServerDays::openDay(Character& character) const {
    return Time::dayNumberSince(openTime(character), _server.wholeNow());
}

void ServerDays::tellEveryone() {
    for (const auto& session : _server.players()) _server.topic<Accounts>().sendDate(*session);
    changed.emit();
}

void ServerDays::load() {
    SavedFile::load(_server.options().dataFolder, DAYS_FILE, [this](const nlohmann::json& saved) {
        _openTime = saved.at("open").get<std::int64_t>();
        _mergeTime = saved.at("merge").get<std::int64_t>();
        _mergeCount = saved.at("mergeCount").get<int>();
    });
}

void ServerDays::save() const {
    SavedFile::save(_server.options().dataFolder, DAYS_FILE,
                    {{"open", _openTime}, {"merge", _mergeTime}, {"mergeCount", _mergeCount}});
}

}  // namespace dev
