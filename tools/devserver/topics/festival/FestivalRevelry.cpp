/*
 * Follows the revelry's progress and pays its two kinds of award. Claiming a row adds the row's
 * value to an accumulated total, and that total opens the awards on the bar. revelryOf takes a
 * snapshot of a character's progress, claims and total; sendRevelryChanges compares it with the
 * last one kept for that character and sends it only when they differ. It runs from update at
 * intervals and straight after a successful claim, so claim handlers only have to change the
 * character's keys before calling it.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "core/utils/Time.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/celebration/Counters.h"
#include "devserver/topics/festival/Festival.h"
#include "devserver/topics/operate/OperateActivities.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace dev {
namespace {

using OperateActivityDefine::TypeFestivalRevelry;

}  // namespace

// The rows' kinds are the celebrations' counters, and 20 the monsters killed while the revelry runs; a game master adds
// to any kind.
std::int64_t Festival::revelryProgress(Character& character, int kind) const {
    constexpr int MONSTERS = 20;
    // The addition is kept by kind, so it moves all rows of that kind together.
    const std::int64_t added = character.number(fmt::format("festival/revelry/add/{}", kind));
    if (kind == MONSTERS) return character.number("festival/revelry/kills") + added;
    return _server.topic<Counters>().value(character, kind) + added;
}

int Festival::revelryDay() const {
    const auto record = _server.topic<OperateActivities>().openRecord(TypeFestivalRevelry);
    // With no open record the day is 0, so a row of day 1 or later counts as not yet due in
    // onRevelryClaim.
    if (!record) return 0;
    return Time::dayNumberSince(record->show_start_time, _server.wholeNow());
}

SC_AA_REVELRY_ACHIEVE Festival::revelryOf(Character& character) const {
    SC_AA_REVELRY_ACHIEVE report{.acc_value = character.number("festival/revelry/value")};
    // Rows of one kind share one entry: if rows 1 and 4 both have kind 7, the report has a single
    // progress for 7 and lists whichever of the two are claimed. The map also gives the kinds a
    // fixed order, so equal states compare equal in sendRevelryChanges.
    std::map<int, RevelryProgress> byKind;
    for (const RevelryRow& each : _revelryRows) {
        RevelryProgress& kind = byKind[each.row.type];
        kind.type = each.row.type;
        kind.cur_progress = revelryProgress(character, each.row.type);
        if (character.number(fmt::format("festival/revelry/row/{}", each.row.index)) != 0)
            kind.finish_index.push_back(each.row.index);
    }
    for (auto& [kind, progress] : byKind) report.progress.push_back(std::move(progress));
    for (const RevelryAccAward& award : _revelryAwards) {
        if (character.number(fmt::format("festival/revelry/bar/{}", award.index)) != 0)
            report.claimed.push_back(award.index);
    }
    return report;
}

// A change of any count goes out within a second.
void Festival::update(double dt) {
    constexpr double CHECK_EVERY = 1;
    if (!_revelryCheckInterval.passed(dt, CHECK_EVERY)) return;
    sendRevelryChanges();
}

void Festival::sendRevelryChanges() {
    if (!_server.topic<OperateActivities>().openRecord(TypeFestivalRevelry)) return;
    for (const Ptr<Session>& player : _server.players()) {
        // Taken by reference, so the assignment below updates the copy stored with the character;
        // otherwise the same report would go out at each check.
        auto& kept = player->character->kept<SC_AA_REVELRY_ACHIEVE>();
        const SC_AA_REVELRY_ACHIEVE now = revelryOf(*player->character);
        if (now == kept) continue;
        kept = now;
        player->send(now);
    }
}

void Festival::onRevelryClaim(Session& session, const CS_AA_REVELRY_ACHIEVE_AWARD& request) {
    constexpr int ID = CS_AA_REVELRY_ACHIEVE_AWARD::ID;
    const auto found =
        std::ranges::find_if(_revelryRows, [&](const RevelryRow& each) { return each.row.index == request.index; });
    Character& character = *session.character;
    if (!isOpen(session, TypeFestivalRevelry) || found == _revelryRows.end()) return session.refuse(ID, NOT_OPEN);
    std::int64_t& claimed = character.number(fmt::format("festival/revelry/row/{}", request.index));
    const bool isReached = revelryProgress(character, found->row.type) >= found->row.target_value;
    // A row already claimed, of a later day or short of its target is answered with result 0,
    // while a shut tab or an unknown index is refused outright. None of these changes the
    // character.
    if (claimed != 0 || found->row.day > revelryDay() || !isReached)
        return session.send(SC_AA_REVELRY_ACHIEVE_AWARD{.index = request.index, .result = 0});
    claimed = 1;
    character.number("festival/revelry/value") += found->value;
    _server.topic<Bag>().give(session, found->row.awards, BagDefine::SourceType::USE);
    session.send(SC_AA_REVELRY_ACHIEVE_AWARD{.index = request.index, .result = 1});
    // The row just claimed is new in the snapshot, so the player gets the change at once instead
    // of at the next check.
    sendRevelryChanges();
}

void Festival::onRevelryBarClaim(Session& session, const CS_AA_REVELRY_TARGET_AWARD& request) {
    constexpr int ID = CS_AA_REVELRY_TARGET_AWARD::ID;
    const auto award = std::ranges::find(_revelryAwards, request.index, &RevelryAccAward::index);
    Character& character = *session.character;
    if (!isOpen(session, TypeFestivalRevelry) || award == _revelryAwards.end()) return session.refuse(ID, NOT_OPEN);
    std::int64_t& claimed = character.number(fmt::format("festival/revelry/bar/{}", request.index));
    // The total is compared and not spent, so one total can open several awards: at 50, those
    // needing 20 and 50 can both be claimed, in either order.
    if (claimed != 0 || character.number("festival/revelry/value") < award->target_value)
        return session.send(SC_AA_REVELRY_TARGET_AWARD{.index = request.index, .result = 0});
    claimed = 1;
    _server.topic<Bag>().give(session, {{.tid = award->item_tid, .num = award->num, .bind = award->bind}},
                              BagDefine::SourceType::USE);
    session.send(SC_AA_REVELRY_TARGET_AWARD{.index = request.index, .result = 1});
    sendRevelryChanges();
}

}  // namespace dev
