/*
 * Holds the card draw's state and answers the page's questions about it. A panel or a single draw
 * fills the board, keyed by position, and a panel without cards clears it for a new deal. The
 * awards for draws are stored as they arrive and sorted on each query, so their order on arrival
 * does not matter. Both logs go through one merge, each with its own set of seen ids.
 */
#include "zelgame/newYearActivity/model/FestivalLottery.h"

#include <algorithm>
#include <ranges>

#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/common/RewardOrder.h"

namespace {

bool isOnBoard(int position) {
    return position >= 1 && position <= FestivalLottery::CARD_COUNT;
}

}  // namespace

bool FestivalLottery::initPanel(const SC_SEND_FESTIVAL_DRAW_PANEL& panel) {
    _panel = panel;
    _panel.draws_left = std::max(_panel.draws_left, 0);
    // The cards live in the position map alone; the stored panel keeps its other fields.
    _panel.cards.clear();
    _accAwards = panel.acc_awards;
    if (panel.cards.empty()) {
        _cards.clear();
        return true;
    }
    for (const FestivalDrawCard& card : panel.cards) {
        if (!isOnBoard(card.pos)) {
            log_warn("a festival card at the position {} off the board", card.pos);
            continue;
        }
        // Cards are written over the board by position, and those that the panel does not name
        // stay turned up.
        _cards[card.pos] = {
            .tid = card.item_tid, .num = std::max<std::int64_t>(card.item_num, 0), .bind = card.item_bind};
    }
    return false;
}

bool FestivalLottery::setCard(const SC_FESTIVAL_DRAW& draw) {
    if (!isOnBoard(draw.pos)) {
        log_warn("a festival draw at the position {} off the board", draw.pos);
        return false;
    }
    _cards[draw.pos] = {.tid = draw.item_tid, .num = std::max<std::int64_t>(draw.item_num, 0), .bind = draw.item_bind};
    return true;
}

Ptr<const RewardRecord> FestivalLottery::card(int position) const {
    const auto found = _cards.find(position);
    return found != _cards.end() ? &found->second : nullptr;
}

// The bind flag is not compared, so a bound and an unbound card of the same template and count are
// taken as equal.
bool FestivalLottery::isAlreadyGotAward(int tid, std::int64_t num) const {
    return std::ranges::any_of(_cards,
                               [&](const auto& each) { return each.second.tid == tid && each.second.num == num; });
}

std::vector<RewardRecord> FestivalLottery::pool() const {
    return rewardsBestFirst(_pool);
}

std::vector<FestivalDrawAccAward> FestivalLottery::accAwards() const {
    std::vector<FestivalDrawAccAward> sorted = _accAwards;
    std::ranges::stable_sort(sorted, {}, &FestivalDrawAccAward::need_times);
    return sorted;
}

std::optional<FestivalDrawAccAward> FestivalLottery::shownAccAward() const {
    const auto sorted = accAwards();
    // The order of the states is the order of preference. If the awards at 3, 6 and 9 draws are
    // claimed, claimable and not reached, the one at 6 is shown; once it is claimed, the one at 9.
    for (const int state : {AwardClaimState::CanGet, AwardClaimState::CanNotGet}) {
        const auto found = std::ranges::find(sorted, state, &FestivalDrawAccAward::state);
        if (found != sorted.end()) return *found;
    }
    // Searching from the back finds the claimed award that needs the most draws.
    const auto last =
        std::ranges::find(sorted | std::views::reverse, AwardClaimState::AlreadyGot, &FestivalDrawAccAward::state);
    if (last == (sorted | std::views::reverse).end()) return std::nullopt;
    return *last;
}

int FestivalLottery::accAwardState(int position) const {
    const auto sorted = accAwards();
    const auto award = findNth(sorted, position);
    return award ? award->state : 0;
}

int FestivalLottery::barValue() const {
    return static_cast<int>(
        std::ranges::count_if(_accAwards, [](const FestivalDrawAccAward& award) { return award.state > 0; }));
}

std::vector<FestivalDrawAccAward> FestivalLottery::accAwardWindowList() const {
    auto sorted = accAwards();
    // The partition is stable, so both the open and the claimed awards stay ascending by draws.
    std::ranges::stable_partition(
        sorted, [](const FestivalDrawAccAward& award) { return award.state != AwardClaimState::AlreadyGot; });
    return sorted;
}

bool FestivalLottery::isRed() const {
    const bool isClaimable = std::ranges::any_of(
        _accAwards, [](const FestivalDrawAccAward& award) { return award.state == AwardClaimState::CanGet; });
    return isClaimable || _panel.draws_left > 0;
}

bool FestivalLottery::mergeLogs(const std::vector<FestivalDrawLog>& personal,
                                const std::vector<FestivalDrawLog>& server) {
    merge(_personal, _seenPersonal, personal);
    merge(_server, _seenServer, server);
    // Tells whether records were sent, not whether they were new: a list of known ids still gives
    // true.
    return !personal.empty() || !server.empty();
}

// A record seen once never comes back, also after it has dropped out of the log.
void FestivalLottery::merge(std::vector<FestivalDrawLog>& log, std::set<int>& seen,
                            std::vector<FestivalDrawLog> records) {
    // Each record goes in at the front, so sorting by ascending time leaves the newest of the
    // batch first: times 7 and 5 are inserted as 5, then 7, and read 7, 5. The list is a copy, so
    // the caller's order is untouched.
    std::ranges::stable_sort(records, {}, &FestivalDrawLog::time);
    for (const FestivalDrawLog& record : records) {
        if (!seen.insert(record.id).second) continue;
        // Room is made before the insert, so the log never grows past LOG_LENGTH.
        if (std::ssize(log) >= LOG_LENGTH) log.pop_back();
        log.insert(log.begin(), record);
    }
}
