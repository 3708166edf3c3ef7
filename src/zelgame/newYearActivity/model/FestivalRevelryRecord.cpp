/*
 * Joins the revelry's configured rows and awards with what the server reports of them. The
 * configuration sets up a state for each row and award, reports of progress move those states on,
 * and claim replies mark them as got and hand back what was won. The queries for red dots, the day
 * to open, a day's list and the bar read these states, so a configuration has to come before the
 * reports that refer to it.
 */
#include "zelgame/newYearActivity/model/FestivalRevelryRecord.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/NumberTexts.h"
#include "platform/base/Log.h"
#include "zelgame/common/AwardClaim.h"

namespace {

using namespace AwardClaimState;

constexpr std::int64_t SHORTENED_FROM = 10000;
constexpr const char* REACHED = "#00b011";
constexpr const char* SHORT = "#fc1b1b";

// 9999 is written in full; 10000 is the first value to be shortened.
std::string shortNumber(std::int64_t value) {
    return value >= SHORTENED_FROM ? NumberTexts::toChangeNumber(value) : std::to_string(value);
}

// Claimable rows are given -1 to bring them to the front of a day's list; the other states sort by
// their own number.
int sortKey(int state) {
    return state == CanGet ? -1 : state;
}

}  // namespace

void FestivalRevelryRecord::initConfig(const std::vector<RevelryAchieveRow>& rows,
                                       const std::vector<RevelryAccAward>& awards) {
    _itemCfgs = rows;
    _accAwardCfgs = awards;
    _itemInfos.clear();
    _accAwardStates.clear();
    for (const RevelryAchieveRow& row : rows) {
        // A target of 0 is claimable from the start. Update could not open such a row on a report
        // of 0, since it skips progress that is not above the current value.
        _itemInfos[row.index] = {
            .type = row.type, .totalVal = row.target_value, .state = row.target_value == 0 ? CanGet : CanNotGet};
    }
    for (const RevelryAccAward& award : awards) _accAwardStates[award.index] = CanNotGet;
}

// A report names rows and awards by index; one the configuration lacks is logged and the rest applies.
FestivalRevelryRecord::Raised FestivalRevelryRecord::update(const std::vector<RevelryProgress>& progress,
                                                            std::int64_t value, const std::vector<int>& claimed) {
    Raised raised;
    std::map<int, std::int64_t> byKind;
    for (const RevelryProgress& entry : progress) {
        // One figure serves all rows of its kind, so it is gathered first and dealt out below. A
        // kind reported twice keeps the last figure.
        byKind[entry.type] = entry.cur_progress;
        for (const int index : entry.finish_index) {
            const auto info = _itemInfos.find(index);
            if (info == _itemInfos.end()) {
                log_warn("a revelry report for the unknown row {}", index);
                continue;
            }
            // Finished rows are marked before the progress is applied; the loop below opens only
            // rows that are still CanNotGet, so a claimed row does not become claimable again.
            info->second.state = AlreadyGot;
        }
    }
    for (auto& [index, info] : _itemInfos) {
        const auto reported = byKind.find(info.type);
        // Progress only grows here: a kind that was not reported, or a figure equal to or below
        // the current one, leaves the row as it is.
        if (reported == byKind.end() || reported->second <= info.curVal) continue;
        info.curVal = reported->second;
        // With a target of 5, progress going from 3 to 5 opens the row; going on to 7 changes the
        // figure but not the state.
        if (info.curVal >= info.totalVal && info.state == CanNotGet) info.state = CanGet;
        raised.items = true;
    }
    for (const int index : claimed) {
        // The check keeps an unknown index out, which the subscript would otherwise insert as a
        // new award.
        if (_accAwardStates.contains(index)) _accAwardStates[index] = AlreadyGot;
    }
    // This has to be worked out before the assignment, which takes the new value even when it is
    // lower.
    const bool isRaised = value > _curVal;
    _curVal = value;
    if (!isRaised) return raised;
    for (const RevelryAccAward& award : _accAwardCfgs) {
        int& state = _accAwardStates[award.index];
        // With needs of 10, 20 and 50, a rise from 15 to 20 opens the second award, as reaching
        // the need exactly is enough.
        if (state == CanNotGet && award.target_value <= value) state = CanGet;
    }
    raised.accAwards = true;
    return raised;
}

std::optional<std::vector<RewardRecord>> FestivalRevelryRecord::afterGetAward(int index, int result) {
    constexpr int CLAIMED = 1;
    const auto info = _itemInfos.find(index);
    const auto row = std::ranges::find(_itemCfgs, index, &RevelryAchieveRow::index);
    // Both lookups are needed, the info for the state to change and the row for the awards to
    // return. They come before the result is looked at, so a refused claim for an unknown row is
    // logged too.
    if (info == _itemInfos.end() || row == _itemCfgs.end()) {
        log_warn("a revelry claim reply for the unknown row {}", index);
        return std::nullopt;
    }
    if (result != CLAIMED) return std::nullopt;
    info->second.state = AlreadyGot;
    return row->awards;
}

std::optional<RewardRecord> FestivalRevelryRecord::afterGetAccAward(int index, int result) {
    constexpr int CLAIMED = 1;
    const auto award = std::ranges::find(_accAwardCfgs, index, &RevelryAccAward::index);
    if (award == _accAwardCfgs.end()) {
        log_warn("a revelry bar claim reply for the unknown award {}", index);
        return std::nullopt;
    }
    if (result != CLAIMED) return std::nullopt;
    _accAwardStates[index] = AlreadyGot;
    return RewardRecord{.tid = award->item_tid, .num = award->num, .bind = award->bind};
}

bool FestivalRevelryRecord::isHaveAwardByDay(int day, int today) const {
    // Rows with a target of 0 are claimable from the configuration on, so without this a day still
    // to come could show an award.
    if (day > today) return false;
    return std::ranges::any_of(_itemCfgs, [&](const RevelryAchieveRow& row) {
        const auto info = _itemInfos.find(row.index);
        return row.day == day && info != _itemInfos.end() && info->second.state == CanGet;
    });
}

bool FestivalRevelryRecord::isHaveAward(int today) const {
    // Days are counted from 1. With today at 0 or below the loop does not run and only the bar's
    // awards decide.
    for (int day = 1; day <= today; ++day) {
        if (isHaveAwardByDay(day, today)) return true;
    }
    return std::ranges::any_of(_accAwardStates, [](const auto& each) { return each.second == CanGet; });
}

// Stays on the start day while it has something to claim, otherwise goes to the earliest day that
// has. On day 4, with start 3 and claimable rows in days 1 and 5, it gives 1; with day 5 alone it
// gives 3.
int FestivalRevelryRecord::nextSelectedDay(int start, int days, int today) const {
    if (isHaveAwardByDay(start, today)) return start;
    for (int day = 1; day <= days; ++day) {
        if (isHaveAwardByDay(day, today)) return day;
    }
    return start;
}

std::vector<RevelryShownRow> FestivalRevelryRecord::rowsOfDay(int day) const {
    std::vector<RevelryShownRow> shown;
    for (const RevelryAchieveRow& row : _itemCfgs) {
        if (row.day != day) continue;
        const auto found = _itemInfos.find(row.index);
        // A row without an info is still listed, with no progress and state 0.
        const RevelryItemInfo info = found != _itemInfos.end() ? found->second : RevelryItemInfo{};
        std::string desc = row.content;
        if (row.target_value > 0) {
            desc += fmt::format("<font color={}>({}/{})</font>", info.curVal >= row.target_value ? REACHED : SHORT,
                                shortNumber(info.curVal), shortNumber(row.target_value));
        }
        shown.push_back({.row = row, .desc = std::move(desc), .state = info.state, .noStr = row.btnDesc});
    }
    std::ranges::stable_sort(shown, [](const RevelryShownRow& a, const RevelryShownRow& b) {
        return std::pair(sortKey(a.state), a.row.index) < std::pair(sortKey(b.state), b.row.index);
    });
    return shown;
}

const std::vector<FestivalShowcaseItem>& FestivalRevelryRecord::showDatas() {
    // The list is built on the first call that finds something to show and then reused; while it
    // is empty, each call tries again.
    if (!_showDatas.empty()) return _showDatas;
    for (const RevelryAccAward& award : _accAwardCfgs) {
        if (award.is_show != 1) continue;
        auto item = FestivalShowcase::read(award.item_tid);
        if (!item) continue;
        // The showcase expects a shop good, so the award stands in for one: its index as the
        // good's index, its need as the price.
        item->v.index = award.index;
        item->v.new_price = award.target_value;
        _showDatas.push_back(std::move(*item));
    }
    return _showDatas;
}

RevelryBar FestivalRevelryRecord::bar() const {
    RevelryBar bar{.curVal = _curVal, .totalVal = _accAwardCfgs.empty() ? 0 : _accAwardCfgs.back().target_value};
    for (const RevelryAccAward& award : _accAwardCfgs)
        bar.awards.push_back({.award = award, .needVal = award.target_value, .state = accAwardState(award.index)});
    return bar;
}

int FestivalRevelryRecord::accAwardState(int index) const {
    const auto found = _accAwardStates.find(index);
    return found != _accAwardStates.end() ? found->second : CanNotGet;
}
