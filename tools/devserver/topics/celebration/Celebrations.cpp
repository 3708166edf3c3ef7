/*
 * Runs three celebrations, the seven-day, the merge and the four-day one, through one set of
 * rules. Each is built from its tables into a Book of achievements and boxes, and claim and
 * exchange work on any Book together with the day it has reached. What a player has taken is
 * marked as numbers on the character, under keys that begin with the Book's key, while progress is
 * read from Counters. _sentProgress holds the counts last pushed to each player; entry, a new day
 * or a change of schedule sends the full lists again, and update sends only the kinds that have
 * moved.
 */
#include "devserver/topics/celebration/Celebrations.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/utils/Time.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/celebration/Counters.h"
#include "devserver/topics/celebration/ServerDays.h"
#include "devserver/topics/merge/ServerMerge.h"
#include "devserver/topics/schedule/Cycles.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "schema/celebration.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/fourDaysCelebration/model/constData/FourDaysCelebrationDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

namespace dev {
namespace {

constexpr int SEVEN_DAYS = 7;
/// From the midnight that begins the merge day to the merge celebration's end.
constexpr std::int64_t MERGE_SECONDS = 6 * Time::DAY;
constexpr double CHECK_SECONDS = 1;
constexpr int SEVEN_FRAGMENT = 2210001;
constexpr int CYCLE_FRAGMENT = 2210002;

// The Book's key comes first, so the same id in another celebration or another run has a mark of
// its own: achievement 5 of the second merge is kept under "merge2/got/5".
std::string claimKey(const Celebrations::Book& book, int id) {
    return fmt::format("{}/got/{}", book.key, id);
}

// The "box" part keeps these marks apart from the claims, as a box and an achievement of one Book
// may share a number.
std::string exchangeKey(const Celebrations::Book& book, int boxId) {
    return fmt::format("{}/box/{}", book.key, boxId);
}

// Serves the seven-day and merge tables, whose rows name these fields alike; the four-day rows
// keep their id in another field and are converted in fourDayBook.
template <class Row>
Celebrations::Achievement achievementOf(const Row& row) {
    return {.id = row.id, .day = row.open_days, .type = row.type, .need = row.need_value, .award = row.award};
}

// The id comes from the caller, which passes the row's position in its table. Marks on characters
// are stored under that position, so moving rows or inserting one ahead of others makes old marks
// point at different boxes.
template <class Row>
Celebrations::Exchange exchangeOf(int id, const Row& row) {
    return {.id = id, .day = row.open_days, .costItem = row.cost_item_id, .num = row.num, .award = row.box_award};
}

// The highest day that an achievement asks for, and 0 for an empty list, which mergeDay takes as
// no celebration.
int dayCount(const std::vector<Celebrations::Achievement>& achievements) {
    int days = 0;
    for (const auto& achievement : achievements) days = std::max(days, achievement.day);
    return days;
}

}  // namespace

// The four-day content is loaded once, here, and fourDayContent hands out pointers into it; the
// other tables are read each time a Book is built. The three signals all lead to sendAllAgain,
// since each can open or close a celebration or move its day.
Celebrations::Celebrations(Server& server) : Topic(server), _fourDays(loadFourDayContent()) {
    server.on(this, &Celebrations::onSevenClaim);
    server.on(this, &Celebrations::onSevenExchange);
    server.on(this, &Celebrations::onMergeClaim);
    server.on(this, &Celebrations::onMergeExchange);
    server.on(this, &Celebrations::onFourDayClaim);
    server.on(this, &Celebrations::onFourDayExchange);
    server.topic<Cycles>().changed.connect({this, [this] { sendAllAgain(); }});
    server.topic<ServerDays>().changed.connect({this, [this] { sendAllAgain(); }});
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) { sendAllAgain(); }});
    addGmCommands();
}

void Celebrations::addGmCommands() {
    _server.topic<Gm>().add("开服", "获得庆典碎片与轮回碎片各N个", "fragments 10",
                            [this](Session& session, const Gm::Arguments& arguments) {
                                // A negative argument becomes 0, and a missing one 10.
                                const int count = std::max(arguments.get(0, 10), 0);
                                _server.topic<Bag>().give(session, SEVEN_FRAGMENT, count);
                                _server.topic<Bag>().give(session, CYCLE_FRAGMENT, count);
                            });
}

// The key holds no run number, so each of these awards can be taken once in a character's life.
Celebrations::Book Celebrations::sevenBook() const {
    Book book{.key = "qtsd"};
    for (const QtsdAchieveRow& row : ConfigManager::getQtsdAchieveData())
        book.achievements.push_back(achievementOf(row));
    const auto& boxes = ConfigManager::getQtsdBoxData();
    for (const QtsdBoxRow& box : boxes) book.boxes.push_back(exchangeOf(boxes.positionOf(box), box));
    book.days = SEVEN_DAYS;
    return book;
}

// Only the rows of the current merge count enter the Book, and the count is part of the key, so a
// further merge starts with nothing claimed. A count without rows gives an empty Book with 0 days.
Celebrations::Book Celebrations::mergeBook() const {
    const int count = _server.topic<ServerDays>().mergeCount();
    Book book{.key = fmt::format("merge{}", count)};
    for (const MergeQtsdAchieveRow& row : ConfigManager::getMergeServerCelebrateByIndex()) {
        if (row.merge_times == count) book.achievements.push_back(achievementOf(row));
    }
    const auto& boxes = ConfigManager::getMergeBoxData();
    for (const MergeQtsdBoxRow& box : boxes) {
        if (box.merge_times == count) book.boxes.push_back(exchangeOf(boxes.positionOf(box), box));
    }
    book.days = dayCount(book.achievements);
    return book;
}

// Null unless a cycle is running, its revelry kind is open and some content matches both the
// cycle's round and its loop. The pointer leads into _fourDays and is not the caller's to free.
Ptr<const FourDayContent> Celebrations::fourDayContent() const {
    const auto cycle = _server.topic<Cycles>().running();
    if (!cycle || !_server.topic<Cycles>().isKindOpen(LoopActivityDefine::TypeRevelry)) return nullptr;
    const auto found = std::ranges::find_if(_fourDays, [&cycle](const FourDayContent& content) {
        return content.round == cycle->round && content.ring == cycle->loop;
    });
    return found == _fourDays.end() ? nullptr : &*found;
}

Celebrations::Book Celebrations::fourDayBook() const {
    const auto content = fourDayContent();
    // An empty Book makes claim and exchange answer NotReached before they touch a mark, so
    // callers need no check of their own.
    if (!content) return {};
    // The run's key gives every run of the cycle its own marks, even when the same round and ring
    // return.
    Book book{.key = fmt::format("four{}", _server.topic<Cycles>().runKey())};
    for (const FourDayAchieveCfg& row : content->achievements) {
        book.achievements.push_back(
            {.id = row.sort, .day = row.open_days, .type = row.type, .need = row.need_value, .award = row.award});
    }
    const auto& boxes = ConfigManager::getFourDaysCelebrationBoxData();
    for (const JskhBoxRow& box : boxes) {
        if (box.round == content->round && box.ring == content->ring) {
            book.boxes.push_back(exchangeOf(boxes.positionOf(box), box));
        }
    }
    book.days = dayCount(book.achievements);
    return book;
}

// Whole days since the midnight of the cycle's start, rounded up.
int Celebrations::fourDayDay() const {
    const auto cycle = _server.topic<Cycles>().running();
    if (!cycle || !fourDayContent()) return 0;
    const std::int64_t since = _server.wholeNow() - Time::getZeroTime(cycle->startTime);
    // At ten in the morning of the first day this gives 1. At exactly the next midnight, since
    // equals one full day and the result is still 1; a second later it is 2.
    return since <= 0 ? 0 : static_cast<int>((since + Time::DAY - 1) / Time::DAY);
}

// Each ring of the cycle opens its celebration by a function of its own; outside a ring there is none to claim.
bool Celebrations::refusesFourDayClosed(Session& session, int requestId) const {
    const auto cycle = _server.topic<Cycles>().running();
    const auto function =
        cycle ? FourDaysCelebrationDefine::byRing(FourDaysCelebrationDefine::FUNC_OPEN_ID, cycle->loop) : std::nullopt;
    // False does not mean that the celebration is open: without a cycle or a function for its ring
    // the request goes on, and the empty Book then answers it with NotReached.
    return function && Progress::refusesClosed(session, *function, requestId);
}

// Maps each day outside 1 to 7 to 0, the value that the senders and claim read as closed; day 8
// gives 0.
int Celebrations::sevenDay(Character& character) const {
    const int day = _server.topic<ServerDays>().openDay(character);
    return day >= 1 && day <= SEVEN_DAYS ? day : 0;
}

// Counts back from the end, so that the Book's last day is the celebration's last. With 6 days and
// a merge at 15:00, 5 days and 9 hours are left at that moment, and 6 - 5 gives day 1; with less
// than a day left it is 6 - 0, day 6.
int Celebrations::mergeDay(const Book& book) const {
    const std::int64_t merged = _server.topic<ServerDays>().mergeTime();
    // The test for 0 days also guards the clamp below, whose upper bound must not be under its
    // lower bound of 1.
    if (merged == 0 || book.days == 0) return 0;
    const std::int64_t left = Time::getZeroTime(merged) + MERGE_SECONDS - _server.wholeNow();
    if (left <= 0) return 0;
    // The lower bound matters at the exact first midnight, where 6 - 6 is 0, and for shorter
    // Books: with 4 days the first day would be 4 - 5, and it stays at 1 until the end is near
    // enough.
    return static_cast<int>(std::clamp<std::int64_t>(book.days - left / Time::DAY, 1, book.days));
}

// Achievements of one type share a counter, so they fold into one record per type, with the
// claimed ids gathered in finish_index. A type with nothing claimed still gets its record, and the
// map puts the records in order of type.
std::vector<AchievementRecord> Celebrations::recordsOf(const Book& book, Character& character) const {
    std::map<int, AchievementRecord> byKind;
    const Counters& counters = _server.topic<Counters>();
    for (const Achievement& achievement : book.achievements) {
        AchievementRecord& record = byKind[achievement.type];
        record.type = achievement.type;
        record.cur_process = counters.value(character, achievement.type);
        if (character.number(claimKey(book, achievement.id)) != 0) record.finish_index.push_back(achievement.id);
    }
    std::vector<AchievementRecord> records;
    for (auto& [kind, record] : byKind) records.push_back(std::move(record));
    return records;
}

std::vector<int> Celebrations::exchangedOf(const Book& book, Character& character) const {
    std::vector<int> taken;
    for (const Exchange& box : book.boxes) {
        if (character.number(exchangeKey(book, box.id)) != 0) taken.push_back(box.id);
    }
    return taken;
}

// A claim needs its day to have come and its count to be reached, once.
Celebrations::Result Celebrations::claim(const Book& book, int today, Session& session, int type, int id) {
    const auto found = std::ranges::find(book.achievements, id, &Achievement::id);
    // The type comes from the client and has to fit the row, as it also picks the counter read
    // below. Days already past stay open: on day 3 the achievements of days 1 to 3 can be claimed.
    if (found == book.achievements.end() || found->type != type || today == 0 || found->day > today) return NotReached;
    std::int64_t& got = session.character->number(claimKey(book, id));
    if (got != 0) return AlreadyClaimed;
    // The count is compared and not spent: with a need of 10, a count of 9 is refused, and 10 or
    // more passes for this and for any lower step of the same type.
    if (_server.topic<Counters>().value(*session.character, type) < found->need) return NotReached;
    // Marked before the award is given, so whatever the giving sets off already finds the claim
    // taken.
    got = 1;
    _server.topic<Bag>().give(session, found->award, BagDefine::SourceType::GM);
    return Claimed;
}

Celebrations::Result Celebrations::exchange(const Book& book, int today, Session& session, int boxId) {
    const auto found = std::ranges::find(book.boxes, boxId, &Exchange::id);
    if (found == book.boxes.end() || today == 0 || found->day > today) return NotReached;
    std::int64_t& taken = session.character->number(exchangeKey(book, boxId));
    if (taken != 0) return AlreadyClaimed;
    // Taking the cost is the last check because it is the one that changes the bag; a box not yet
    // open or already taken must cost nothing. If the bag refuses, the mark stays unset and the
    // player can try again.
    if (!_server.topic<Bag>().take(session, found->costItem, found->num)) return NotReached;
    taken = 1;
    _server.topic<Bag>().give(session, found->award, BagDefine::SourceType::GM);
    return Claimed;
}

void Celebrations::onEntry(Session& session) {
    // Forgets the old counts first, so kinds of a celebration that has closed since do not linger
    // in the record.
    _sentProgress.erase(session.character->id());
    sendSeven(session);
    sendMerge(session);
    sendFourDay(session);
}

void Celebrations::onLeave(Session& session) {
    // A session can leave before it has a character.
    if (session.character) _sentProgress.erase(session.character->id());
}

void Celebrations::sendSeven(Session& session) {
    if (sevenDay(*session.character) == 0) return;
    const Book book = sevenBook();
    const auto records = recordsOf(book, *session.character);
    // Noting what goes out here keeps the next check from sending the same counts again.
    for (const auto& record : records) _sentProgress[session.character->id()][record.type] = record.cur_process;
    session.send(SC_QTSD_ACHIEVE_LIST{.list = records});
    session.send(SC_QTSD_BOX{.box_ids = exchangedOf(book, *session.character)});
}

void Celebrations::sendMerge(Session& session) {
    const Book book = mergeBook();
    // The day is worked out from the Book itself, so the Book has to be built before it is known
    // whether the celebration runs.
    if (mergeDay(book) == 0) return;
    const auto records = recordsOf(book, *session.character);
    for (const auto& record : records) _sentProgress[session.character->id()][record.type] = record.cur_process;
    session.send(SC_MERGE_KH_ACHIEVE_LIST{.merge_count = _server.topic<ServerDays>().mergeCount(), .list = records});
    session.send(SC_MERGE_KH_BOX{.box_ids = exchangedOf(book, *session.character)});
}

void Celebrations::sendFourDay(Session& session) {
    const auto content = fourDayContent();
    if (!content) return;
    const Book book = fourDayBook();
    const auto records = recordsOf(book, *session.character);
    for (const auto& record : records) _sentProgress[session.character->id()][record.type] = record.cur_process;
    session.send(SC_FOUR_DAY_ACHIEVE_CFG_LIST{.achieve_list = content->achievements, .award_list = content->days});
    session.send(SC_FOUR_DAY_ACHIEVE_LIST{.list = records});
    session.send(SC_FOUR_DAY_BOX{.box_keys = exchangedOf(book, *session.character)});
}

void Celebrations::sendAllAgain() {
    // Replays the entry for each player, which also renews _sentProgress to match what is sent.
    for (const auto& session : _server.players()) onEntry(*session);
}

void Celebrations::update(double dt) {
    if (!_checkInterval.passed(dt, CHECK_SECONDS)) return;
    for (const auto& session : _server.players()) sendChanges(*session);
}

// The kinds whose counts moved since they were last sent.
void Celebrations::sendChanges(Session& session) {
    auto& sent = _sentProgress[session.character->id()];
    const auto changedOf = [&](const Book& book) {
        std::vector<AchievementRecord> changed;
        for (const auto& record : recordsOf(book, *session.character)) {
            const auto last = sent.find(record.type);
            // A kind that was never sent counts as changed, even when its count is 0. Only the
            // count is compared, so a claim, which alters finish_index alone, is not noticed here;
            // the claim handlers send the list themselves.
            if (last != sent.end() && last->second == record.cur_process) continue;
            changed.push_back(record);
        }
        return changed;
    };
    const bool seven = sevenDay(*session.character) != 0;
    const Book merge = mergeBook();
    const bool merged = mergeDay(merge) != 0;
    // All three lists are worked out before any count is noted below. They share one record by
    // kind, so noting the first celebration's counts at once would hide the same change from the
    // others.
    const auto sevenChanges = seven ? changedOf(sevenBook()) : std::vector<AchievementRecord>{};
    const auto mergeChanges = merged ? changedOf(merge) : std::vector<AchievementRecord>{};
    const auto fourDayChanges = fourDayContent() ? changedOf(fourDayBook()) : std::vector<AchievementRecord>{};
    for (const auto& changes : {sevenChanges, mergeChanges, fourDayChanges}) {
        for (const auto& record : changes) sent[record.type] = record.cur_process;
    }
    if (!sevenChanges.empty()) session.send(SC_UPDATE_QTSD_ACHIEVE_LIST{.list = sevenChanges});
    if (!mergeChanges.empty()) session.send(SC_UPDATE_MERGE_KH_ACHIEVE_LIST{.list = mergeChanges});
    // The same message that carries the whole list on entry brings only the moved kinds here.
    if (!fourDayChanges.empty()) session.send(SC_FOUR_DAY_ACHIEVE_LIST{.list = fourDayChanges});
}

void Celebrations::onSevenClaim(Session& session, const CS_GET_QTSD_ACHI_AWARD& request) {
    if (Progress::refusesClosed(session, FuncId::SevenDaysCelebrate, CS_GET_QTSD_ACHI_AWARD::ID)) return;
    const Book book = sevenBook();
    // Past the seventh day sevenDay gives 0, and the claim answers NotReached even if the function
    // is still open to the player.
    const Result result = claim(book, sevenDay(*session.character), session, request.type, request.id);
    session.send(SC_GET_QTSD_ACHI_AWARD{.result = result});
    // The answer goes first and the renewed list only after a success, as a refusal has changed
    // nothing. The other claims and exchanges below keep this order.
    if (result == Claimed) session.send(SC_UPDATE_QTSD_ACHIEVE_LIST{.list = recordsOf(book, *session.character)});
}

void Celebrations::onSevenExchange(Session& session, const CS_GET_QTSD_BOX_AWARD& request) {
    if (Progress::refusesClosed(session, FuncId::SevenDaysCelebrate, CS_GET_QTSD_BOX_AWARD::ID)) return;
    const Book book = sevenBook();
    const Result result = exchange(book, sevenDay(*session.character), session, request.box_id);
    session.send(SC_GET_QTSD_BOX_AWARD{.result = result});
    if (result == Claimed) session.send(SC_QTSD_BOX{.box_ids = exchangedOf(book, *session.character)});
}

void Celebrations::onMergeClaim(Session& session, const CS_GET_MERGE_KH_ACHI_AWARD& request) {
    if (ServerMerge::refusesClosed(session, CS_GET_MERGE_KH_ACHI_AWARD::ID)) return;
    const Book book = mergeBook();
    // One Book serves the day, the claim and the list sent afterwards, so all three speak of the
    // same merge.
    const Result result = claim(book, mergeDay(book), session, request.type, request.id);
    session.send(SC_GET_MERGE_KH_ACHI_AWARD{.result = result});
    if (result == Claimed) {
        session.send(SC_UPDATE_MERGE_KH_ACHIEVE_LIST{.list = recordsOf(book, *session.character)});
    }
}

void Celebrations::onMergeExchange(Session& session, const CS_GET_MERGE_KH_BOX_AWARD& request) {
    if (ServerMerge::refusesClosed(session, CS_GET_MERGE_KH_BOX_AWARD::ID)) return;
    const Book book = mergeBook();
    const Result result = exchange(book, mergeDay(book), session, request.box_id);
    session.send(SC_GET_MERGE_KH_BOX_AWARD{.result = result});
    if (result == Claimed) session.send(SC_MERGE_KH_BOX{.box_ids = exchangedOf(book, *session.character)});
}

void Celebrations::onFourDayClaim(Session& session, const CS_GET_ACHI_AWARD& request) {
    if (refusesFourDayClosed(session, CS_GET_ACHI_AWARD::ID)) return;
    const Book book = fourDayBook();
    const Result result = claim(book, fourDayDay(), session, request.type, request.id);
    session.send(SC_GET_ACHI_AWARD{.result = result});
    if (result == Claimed) session.send(SC_FOUR_DAY_ACHIEVE_LIST{.list = recordsOf(book, *session.character)});
}

void Celebrations::onFourDayExchange(Session& session, const CS_GET_FOUR_DAY_BOX_AWARD& request) {
    if (refusesFourDayClosed(session, CS_GET_FOUR_DAY_BOX_AWARD::ID)) return;
    const Book book = fourDayBook();
    // The box_key of the request is the row's position in the whole box table, not its place
    // within the current ring; a key from another ring is not found in the Book and gives
    // NotReached.
    const Result result = exchange(book, fourDayDay(), session, request.box_key);
    session.send(SC_GET_FOUR_DAY_BOX_AWARD{.result = result});
    if (result == Claimed) session.send(SC_FOUR_DAY_BOX{.box_keys = exchangedOf(book, *session.character)});
}

}  // namespace dev
