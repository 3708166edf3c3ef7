/*
 * Turns the server's reports on the three pay pages into claim states, display rows and red dots.
 * An init method replaces the earlier report, and a successful claim then marks its one entry as
 * got. The group-buy and rebate lists join those states with the table row of the current open
 * day, so they are empty once the opening days are over or when that row is missing. The seven-day
 * pay record reads no table: it works from a day count, a claim mask and an award list.
 */
#include "zelgame/openactivity/model/PayPageRecords.h"

#include <algorithm>
#include <optional>

#include "core/managers/ConfigManager.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/openactivity_pay.h"
#include "texts/common.h"
#include "texts/openactivity_pay.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/GameData.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"

namespace {

using namespace OpenActivityDefine;

constexpr int CLAIM_SUCCEEDED = 0;
constexpr int ANY_PAY = 0;
constexpr int PAY_TODAY = 1;

/// Today among the opening days; none once they are over, when the pages still open close within a second.
std::optional<int> openingDay() {
    const int day = GameData::get().getOpenDays();
    return day <= TotalActivityDays ? std::optional(day) : std::nullopt;
}

// A key the server has not reported reads as CanNotGet, so nothing is claimable before the first
// report. Looking it up adds no entry to the map.
int stateIn(const std::map<int, int>& states, int key) {
    const auto found = states.find(key);
    return found == states.end() ? CanNotGet : found->second;
}

// When an id comes twice, the later record wins.
std::map<int, int> statesOf(const std::vector<openactivity::ClaimStateRecord>& list) {
    std::map<int, int> states;
    for (const auto& record : list) states[record.id] = record.state;
    return states;
}

void sortByState(std::vector<OpenActivityAwardRow>& rows) {
    AwardClaim::sortRows(rows, &OpenActivityAwardRow::state, &OpenActivityAwardRow::id);
}

/// The texts of a group-buy row by its `need`: reached and not reached.
std::pair<int, int> groupTextsOf(int need) {
    // A need of 0 or 1 has its own pair of texts; any other value takes the last pair.
    if (need == ANY_PAY) return {text::GroupBuyPaidReached, text::GroupBuyPaidNotReached};
    if (need == PAY_TODAY) return {text::GroupBuyPayReached, text::GroupBuyPayNotReached};
    return {text::GroupBuyBigReached, text::GroupBuyBigNotReached};
}

}  // namespace

void FirstPayGroupRecord::initFirstPayGroupData(std::int64_t todayPayNum, int todayPayPeopleNum,
                                                const std::vector<openactivity::ClaimStateRecord>& list) {
    _todayPayNum = todayPayNum;
    _todayPayPeopleNum = todayPayPeopleNum;
    // The map is replaced whole, so a sort absent from the new list falls back to CanNotGet.
    _awardGetStates = statesOf(list);
}

bool FirstPayGroupRecord::afterFirstPayGroupGetAward(int sort, int result) {
    if (result != CLAIM_SUCCEEDED) return false;
    // The state is changed here at once, so the page can be redrawn without waiting for another
    // full report.
    _awardGetStates[sort] = AlreadyGot;
    return true;
}

Ptr<const SctgDataRow> FirstPayGroupRecord::getFPGConfig(int day) {
    const auto row = ConfigManager::getSctgData(day);
    if (!row) log_error("sctg_data has no row for open day {}", day);
    return row;
}

// An empty list stands for both a day past the opening days and a missing row, so callers need
// only handle having no tabs.
std::vector<SctgTab> FirstPayGroupRecord::getFPGCurTabDatas() {
    const auto day = openingDay();
    const auto row = day ? getFPGConfig(*day) : nullptr;
    return row ? row->awards_day : std::vector<SctgTab>{};
}

int FirstPayGroupRecord::getFPGAwardState(int sort) const {
    return stateIn(_awardGetStates, sort);
}

// Tabs count from 1 while the vector counts from 0; a tab out of range simply has no award.
bool FirstPayGroupRecord::isHaveAwardOnFPGTab(int tab) const {
    const auto tabs = getFPGCurTabDatas();
    if (tab < 1 || tab > countOf(tabs)) return false;
    return std::ranges::any_of(tabs.at(static_cast<std::size_t>(tab - 1)).awards,
                               [this](const SctgAward& award) { return getFPGAwardState(award.sort) == CanGet; });
}

// Stays on the given tab while it has something to claim, else goes to the lowest tab that has.
// Given 2, with awards waiting on 1 and 3, it answers 1. With nothing to claim it gives back the
// tab it was asked about, or 1 when none was given.
int FirstPayGroupRecord::getFPGNextSelectedIndexSmart(std::optional<int> tab) const {
    const int given = tab.value_or(1);
    if (isHaveAwardOnFPGTab(given)) return given;
    const int tabs = countOf(getFPGCurTabDatas());
    for (int at = 1; at <= tabs; ++at) {
        if (isHaveAwardOnFPGTab(at)) return at;
    }
    return given;
}

std::vector<OpenActivityAwardRow> FirstPayGroupRecord::getFPGAwardItemDatasByTabIndex(int tab) const {
    const auto tabs = getFPGCurTabDatas();
    if (tab < 1 || tab > countOf(tabs)) return {};
    // Refers into the local copy of the tabs, so that copy must live as long as this is used.
    const SctgTab& shown = tabs.at(static_cast<std::size_t>(tab - 1));
    // Picks the text only; the claim state comes from the server. With num 10 and 7 people paid,
    // the row shows the not-reached text filled with 10, 7 and 10.
    const bool reached = shown.num <= _todayPayPeopleNum;
    std::vector<OpenActivityAwardRow> rows;
    for (const SctgAward& award : shown.awards) {
        const auto [reachedText, openText] = groupTextsOf(award.need);
        const auto items = ConfigManager::getAwardInfo(award.award_id);
        rows.push_back({.id = award.sort,
                        .desc = lang(reached ? reachedText : openText, shown.num, _todayPayPeopleNum, shown.num),
                        .state = getFPGAwardState(award.sort),
                        .awards = items ? items->index : std::vector<RewardRecord>{}});
    }
    sortByState(rows);
    return rows;
}

// Goes by today's tabs, so a claimable state whose sort is in none of them lights no dot.
bool FirstPayGroupRecord::isHaveAwardOnPFGFunc() const {
    const int tabs = countOf(getFPGCurTabDatas());
    for (int tab = 1; tab <= tabs; ++tab) {
        if (isHaveAwardOnFPGTab(tab)) return true;
    }
    return false;
}

void AccPayRebateRecord::initAccPayRebateDataInit(std::int64_t todayPayNum,
                                                  const std::vector<openactivity::ClaimStateRecord>& list) {
    _todayPayNum = todayPayNum;
    _awardGetStates = statesOf(list);
    // Tells the page that its list is out of date; the flag stays set until setAPRAlreadyRefresh
    // clears it.
    _isNeedRefreshLv = true;
}

bool AccPayRebateRecord::afterAccPayRebateGetAward(int id, int result) {
    if (result != CLAIM_SUCCEEDED) return false;
    _awardGetStates[id] = AlreadyGot;
    _isNeedRefreshLv = true;
    return true;
}

Ptr<const PayFeedbackCfgRow> AccPayRebateRecord::getAPRConfig(int day) {
    const auto row = ConfigManager::getPayFeedbackCfg(day);
    if (!row) log_error("pay_feedback_cfg has no row for open day {}", day);
    return row;
}

int AccPayRebateRecord::getAPRAwardState(int id) const {
    return stateIn(_awardGetStates, id);
}

std::vector<OpenActivityAwardRow> AccPayRebateRecord::getAccPayRebateListData() const {
    const auto day = openingDay();
    const auto config = day ? getAPRConfig(*day) : nullptr;
    if (!config) return {};
    std::vector<OpenActivityAwardRow> rows;
    // The id is the entry's place in the table row, counted from 1, and it is the key into the
    // server's states. Moving entries in the table would therefore pair them with other states.
    for (int id = 1; id <= countOf(config->awards); ++id) {
        const PayFeedbackEntry& entry = config->awards.at(static_cast<std::size_t>(id - 1));
        const bool reached = _todayPayNum >= entry.num;
        rows.push_back({.id = id,
                        .desc = lang(reached ? text::PayTodayReached : text::PayTodayNotReached, entry.num,
                                     _todayPayNum, entry.num),
                        .state = getAPRAwardState(id),
                        .awards = entry.awards,
                        .needPayNum = entry.num});
    }
    sortByState(rows);
    return rows;
}

// Only what the server said: the pay amount alone makes no red dot.
bool AccPayRebateRecord::isHaveAwardOnAPRFunc() const {
    return std::ranges::any_of(_awardGetStates, [](const auto& entry) { return entry.second == CanGet; });
}

void SevenDaysPayRecord::initSevenDaysPay(int payAccDay, int bits) {
    _payAccDay = payAccDay;
    _bits = bits;
    workOutStates();
}

// The award list may come after the days paid: the states are worked out again from the kept count and mask.
void SevenDaysPayRecord::initSevenDaysPayCfg(const std::vector<openactivity::SevenDaysPayDayAward>& list) {
    _awardCfg = list;
    workOutStates();
}

// Bit n-1 of the mask means day n is claimed. With 3 days paid, mask 1 and 7 awards, day 1 is
// AlreadyGot, days 2 and 3 are CanGet, and days 4 to 7 are CanNotGet.
void SevenDaysPayRecord::workOutStates() {
    constexpr int MASK_BITS = 31;
    _awardState.clear();
    int highest = 0;
    for (int day = 1; day <= MASK_BITS; ++day) {
        if ((_bits >> (day - 1)) & 1) highest = day;
    }
    // Covers each claimed day even before the award list has come. Paid days beyond this range get
    // no entry until the list arrives, and stateOf reads them as CanNotGet.
    const int last = std::max(highest, countOf(_awardCfg));
    for (int day = 1; day <= last; ++day) {
        // The test against highest comes first to keep the shift within 30 bits, however long the
        // award list is.
        const bool claimed = day <= highest && ((_bits >> (day - 1)) & 1);
        _awardState[day] = claimed ? AlreadyGot : day <= _payAccDay ? CanGet : CanNotGet;
    }
}

int SevenDaysPayRecord::stateOf(int day) const {
    return stateIn(_awardState, day);
}

bool SevenDaysPayRecord::isHaveAwardOnSevenDaysPay() const {
    return std::ranges::any_of(_awardState, [](const auto& entry) { return entry.second == CanGet; });
}
