/*
 * Keeps the times of the server's opening, its last merge and an announced merge, and works out
 * the opening day from them. Each game master command changes a time, lets the merge push the
 * opening back, saves, and then tells the players online. That order matters: the file and the
 * listeners of the changed signal must get the opening after it was adjusted.
 */
#include "devserver/topics/celebration/ServerDays.h"

#include <algorithm>

#include <fmt/format.h>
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
constexpr auto BULLETIN_TITLE = "本服即将与其他服务器合并";
constexpr auto BULLETIN_MESSAGE =
    "<font color='#ffd36b'>合并时间：{}月{}日10:00</font><br/>合服后角色、物品与帮派均会保留，同名的角色与帮派可免费"
    "改名一次；合服当天起开启合服庆典等活动，敬请期待！";

}  // namespace

ServerDays::ServerDays(Server& server) : Topic(server) {
    load();
    addGmCommands();
}

void ServerDays::addGmCommands() {
    auto& gm = _server.topic<Gm>();
    gm.add("开服", "设为开服第N天（当天10点开服之后的第N天）", "openday 1",
           [this](Session&, const Gm::Arguments& arguments) {
               // Day 1 is today at 10:00, and smaller numbers count as 1.
               _openTime = dayBack(std::max(arguments.get(0, 1), 1));
               // May override the day just asked for, when a merge is set or announced too close
               // to it.
               keepOpeningBeforeMerge();
               save();
               tellEveryone();
           });
    gm.add("开服", "设为合服第N天及合服次数（0：从未合服）", "mergeday 1 1",
           [this](Session&, const Gm::Arguments& arguments) {
               _mergeCount = std::max(arguments.get(1, 1), 0);
               // A count of 0 means never merged, so it clears the time as well and the day
               // argument is ignored.
               _mergeTime = _mergeCount == 0 ? 0 : dayBack(std::max(arguments.get(0, 1), 1));
               keepOpeningBeforeMerge();
               save();
               tellEveryone();
           });
    gm.add("开服", "发布N天后合服的公告", "mergesoon 3", [this](Session&, const Gm::Arguments& arguments) {
        // Counted from today at 10:00, at least one day on: 3 on the 15th announces the 18th at
        // 10:00.
        _comingMerge = dayBack(1) + std::int64_t{std::max(arguments.get(0, 3), 1)} * Time::DAY;
        keepOpeningBeforeMerge();
        save();
        tellEveryone();
        // For the players already online; those who come later get it from onEntry.
        if (const auto told = bulletin())
            for (const auto& session : _server.players()) session->send(*told);
    });
}

void ServerDays::onEntry(Session& session) {
    if (const auto told = bulletin()) session.send(*told);
}

std::optional<SC_MERGE_BULLETIN> ServerDays::bulletin() const {
    if (_comingMerge <= _server.wholeNow()) return std::nullopt;
    const Time::Date date = Time::toDate(_comingMerge);
    return SC_MERGE_BULLETIN{.title = BULLETIN_TITLE, .message = fmt::format(BULLETIN_MESSAGE, date.month, date.day)};
}

void ServerDays::keepOpeningBeforeMerge() {
    // A merge that has been set goes before an announced one.
    const std::int64_t merge = _mergeCount != 0 ? _mergeTime : _comingMerge;
    if (merge == 0) return;
    const std::int64_t latest = merge - OPENING_DAYS * Time::DAY;
    // An unset opening is fixed here too, since creation days could otherwise lie after the merge.
    // A merge on the 20th at 10:00 allows an opening on the 12th at 10:00 at the latest.
    if (_openTime == 0 || _openTime > latest) _openTime = latest;
}

std::int64_t ServerDays::dayBack(int day) const {
    const std::int64_t today = Time::getZeroTime(_server.wholeNow());
    // On the 15th, day 3 gives the 13th at 10:00.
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
    // The dates go out before the signal, so a client knows the new days when listeners send it
    // what depends on them.
    for (const auto& session : _server.players()) _server.topic<Accounts>().sendDate(*session);
    changed.emit();
}

void ServerDays::load() {
    SavedFile::load(_server.options().dataFolder, DAYS_FILE, [this](const nlohmann::json& saved) {
        _openTime = saved.at("open").get<std::int64_t>();
        _mergeTime = saved.at("merge").get<std::int64_t>();
        _mergeCount = saved.at("mergeCount").get<int>();
        // The one field that may be absent from the file, which then means no announced merge;
        // at() throws if one of the other three is missing.
        _comingMerge = saved.value("comingMerge", std::int64_t{0});
    });
}

void ServerDays::save() const {
    SavedFile::save(
        _server.options().dataFolder, DAYS_FILE,
        {{"open", _openTime}, {"merge", _mergeTime}, {"mergeCount", _mergeCount}, {"comingMerge", _comingMerge}});
}

}  // namespace dev
