/*
 * Builds each opening page afresh from stored numbers, the config tables and the character's open
 * day, and settles the claims made on it. Payments and won xinfa are stored under the server's
 * day, claims under their page, day and id. A claim handler rebuilds its page, looks the requested
 * row up in it and hands the result to grant(), which marks and pays. The pages go out on entry
 * and resume, at a new day and when the server days change, while a payment resends those that
 * depend on pay.
 */
#include "devserver/topics/celebration/OpeningPages.h"

#include <algorithm>
#include <functional>
#include <iterator>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/celebration/Counters.h"
#include "devserver/topics/celebration/ServerDays.h"
#include "devserver/topics/pet/SkillBoxes.h"
#include "devserver/topics/rank/Ranks.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/shop/Recharge.h"
#include "schema/dress.h"
#include "schema/item_data.h"
#include "schema/openactivity_pay.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {
namespace {

using namespace openactivity;

constexpr int LAST_DAY = 7;
constexpr int SKILL_FIRST_DAY = 5;
constexpr int TARGETS_A_DAY = 5;
constexpr int OK = 0;
// Answers the levy's second award; the other claims answer with OK or REFUSED.
constexpr int SECOND = 1;
constexpr int REFUSED = 2;
/// On the second day a levy stage's level is a name: step n stands for level 10 n.
constexpr int LEVEL_NAME_DAY = 2;
constexpr int LEVELS_A_STEP = 10;
/// The counters that the seven-day target measures after its first day, by day: 40 + the day.
constexpr int TARGET_COUNTER_BASE = 40;
/// The seven-day pay's claims count over the whole week, not by day.
constexpr const char* SEVEN_DAYS_PAGE = "sevenDays";
// Stands in the day's place in the claim key, so a mark made on day 2 is still found on day 6.
constexpr int WHOLE_WEEK = 0;

namespace PageState {
constexpr int NotReached = 0;
constexpr int Claimable = 1;
constexpr int Claimed = 2;
}  // namespace PageState

namespace Levy {
// The state names the award that comes next: First can be taken now, Second means that the first
// is taken and the second waits, Both that nothing is left.
constexpr int NotReached = 0;
constexpr int First = 1;
constexpr int Second = 2;
constexpr int Both = 3;
}  // namespace Levy

nlohmann::json readPagesFile() {
    return readDataFile("opening_pages.json");
}

// The key takes the running day number from Days, not the open day of 1 to 7; paidDays() converts
// between the two.
std::string paidKey(std::int64_t serverDay) {
    return fmt::format("opening/paid/{}", serverDay);
}

/// The xinfa won from the boxes on a day of the server.
std::string skillsKey(std::int64_t serverDay) {
    return fmt::format("opening/skills/{}", serverDay);
}

// Row 2 of the rebate on open day 3 is "opening/rebate/3/2". The keys are stored with the
// character, so renaming a page would lose sight of the claims already made.
std::string claimKey(const char* page, int day, int id) {
    return fmt::format("opening/{}/{}/{}", page, day, id);
}

template <class Record>
bool isClaimable(const std::vector<Record>& list, int id) {
    // An id that the page doesn't list is refused just like a row that isn't reached or is already
    // claimed.
    const auto found = std::ranges::find(list, id, &Record::id);
    return found != list.end() && found->state == PageState::Claimable;
}

}  // namespace

OpeningPages::OpeningPages(Server& server) : Topic(server) {
    // The parsed file outlives the loops that read it.
    const nlohmann::json file = readPagesFile();
    // Both tables are read once, at construction, so a change to the file shows after a restart,
    // and a missing key throws here.
    for (const auto& row : file.at("seven_days_pay")) {
        _sevenDaysPay.push_back({.pay_acc_day = row.at("pay_acc_day").get<int>(), .award = rewardsOf(row.at("award"))});
    }
    for (const auto& row : file.at("skill_feedback")) {
        _skillRows.push_back(
            {.id = row.at("id").get<int>(), .num = row.at("num").get<int>(), .awards = rewardsOf(row.at("awards"))});
    }
    server.on(this, &OpeningPages::onRebateClaim);
    server.on(this, &OpeningPages::onGroupClaim);
    server.on(this, &OpeningPages::onLevyClaim);
    server.on(this, &OpeningPages::onTargetClaim);
    server.on(this, &OpeningPages::onSkillClaim);
    server.on(this, &OpeningPages::onSevenDaysClaim);
    // The payment and xinfa signals keep the day's numbers up to date; the two below them resend
    // the pages, because a changed open day selects other rows.
    server.topic<Recharge>().credited.connect({this, &OpeningPages::onPaid});
    server.topic<SkillBoxes>().xinfaWon.connect({this, &OpeningPages::onXinfaWon});
    server.topic<ServerDays>().changed.connect({this, [this] { sendAll(); }});
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) { sendAll(); }});
    addGmCommands();
}

void OpeningPages::addGmCommands() {
    _server.topic<Gm>().add(
        "开服", "今日获得心法数", "skillfeed 3", [this](Session& session, const Gm::Arguments& arguments) {
            // Replaces today's count instead of adding to it, and a negative argument becomes 0.
            session.character->number(skillsKey(_server.topic<Days>().today())) = std::max(arguments.get(0, 0), 0);
            session.send(SC_XINFA_FEEBACK_NUM{.todayXFNum = skillsOf(*session.character).todayXFNum});
        });
}

void OpeningPages::sendAll() {
    // Entry's own sending is used again, so players online at midnight get the same pages as those
    // who enter later.
    for (const auto& session : _server.players()) onEntry(*session);
}

int OpeningPages::dayOf(Character& character) const {
    return _server.topic<ServerDays>().openDay(character);
}

bool OpeningPages::isOpen(Character& character) const {
    const int day = dayOf(character);
    // Both ends matter: a day below 1 is shut just as day 8 is.
    return day >= 1 && day <= LAST_DAY;
}

// The skill feedback's rows come on every day, none outside its days: its window and button go when they are gone.
void OpeningPages::onEntry(Session& session) {
    Character& character = *session.character;
    session.send(skillsOf(character));
    if (!isOpen(character)) return;
    session.send(rebateOf(character));
    session.send(groupOf(character));
    session.send(levyOf(character));
    session.send(targetsOf(character));
    session.send(sevenDaysConfig(baseData(character).sex));
    session.send(sevenDaysOf(character));
}

std::int64_t OpeningPages::paidToday(Character& character) const {
    return character.number(paidKey(_server.topic<Days>().today()));
}

// Gives the open days, 1 to 7, on which the character paid. Several payments on one day count
// once, and days that haven't come yet are left out.
std::set<int> OpeningPages::paidDays(Character& character) const {
    std::set<int> days;
    const std::int64_t today = _server.topic<Days>().today();
    const int openDay = dayOf(character);
    for (int day = 1; day <= std::min(openDay, LAST_DAY); ++day) {
        // Counts back from today to the server's day. With today 100 and open day 3, days 1 to 3
        // are read from 98, 99 and 100; on open day 9 the loop stops at 7, which is 98.
        if (character.number(paidKey(today - (openDay - day))) > 0) days.insert(day);
    }
    return days;
}

// Characters who paid today, and the bots whose seed has them pay on this day.
int OpeningPages::payingPlayersToday() {
    const std::int64_t today = _server.topic<Days>().today();
    int count = 0;
    for (const auto& contender : _server.topic<Ranks>().contenders()) {
        // A contender without a character is a bot.
        if (contender.character) {
            count += contender.character->number(paidKey(today)) > 0 ? 1 : 0;
        } else {
            // The hash of the bot's id and the day picks about half of the bots. It gives the same
            // answer at each call on that day while the server runs, so the count doesn't jump
            // between two sendings, and a new day picks anew.
            count += std::hash<std::string>{}(fmt::format("{}/pay/{}", contender.entry.player_id, today)) % 2;
        }
    }
    return count;
}

void OpeningPages::onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods) {
    // Stored before the checks below, so a payment without a session, or outside the opening week,
    // still counts for its day.
    character.number(paidKey(_server.topic<Days>().today())) += goods.gold;
    if (!session) return;
    Session& player = *session;
    if (!isOpen(character)) return;
    // The target and skill pages don't depend on pay and aren't resent. Only the payer gets new
    // pages; other players see the raised number of paying players when their group page is next
    // built.
    player.send(rebateOf(character));
    player.send(groupOf(character));
    player.send(levyOf(character));
    player.send(sevenDaysOf(character));
}

// Each xinfa won counts for today's skill feedback at once.
void OpeningPages::onXinfaWon(Session& session, int count) {
    session.character->number(skillsKey(_server.topic<Days>().today())) += count;
    // Sends the number alone; the rows with their states go out with the whole page, and a claim
    // works them out again.
    session.send(SC_XINFA_FEEBACK_NUM{.todayXFNum = skillsOf(*session.character).todayXFNum});
}

SC_PAY_FEEDBACK OpeningPages::rebateOf(Character& character) {
    const int day = dayOf(character);
    const std::int64_t paid = paidToday(character);
    SC_PAY_FEEDBACK packet{.todayPayNum = paid};
    const auto row = ConfigManager::getPayFeedbackCfg(day);
    // A day without a table row still shows what was paid, with an empty list.
    if (!row) return packet;
    // Ids are positions in the row's awards counted from 1, so id 1 is element 0. onRebateClaim()
    // counts back the same way.
    for (int id = 1; id <= static_cast<int>(row->awards.size()); ++id) {
        // The claim mark is tested before the amount, so a claimed row never turns claimable
        // again.
        const int state = character.number(claimKey("rebate", day, id)) != 0             ? PageState::Claimed
                          : paid >= row->awards.at(static_cast<std::size_t>(id - 1)).num ? PageState::Claimable
                                                                                         : PageState::NotReached;
        packet.list.push_back({.id = id, .state = state});
    }
    return packet;
}

SC_SCTG_INFO OpeningPages::groupOf(Character& character) {
    const int day = dayOf(character);
    const std::int64_t paid = paidToday(character);
    const bool everPaid = !paidDays(character).empty();
    SC_SCTG_INFO packet{.todayPayNum = paid, .todayPayPeopleNum = payingPlayersToday()};
    const auto row = ConfigManager::getSctgData(day);
    if (!row) return packet;
    for (const SctgTab& tab : row->awards_day) {
        for (const SctgAward& award : tab.awards) {
            // A need of 0 asks for a payment on some opening day so far, 1 for a payment of any
            // size today, and a higher one for at least that amount today.
            const bool met = award.need == 0 ? everPaid : award.need == 1 ? paid > 0 : paid >= award.need;
            // Both conditions must hold: with a tab of 10 players, a need of 60 and 100 paid, the
            // award stays unreached at 9 paying players and opens at 10.
            const bool reached = tab.num <= packet.todayPayPeopleNum && met;
            const int state = character.number(claimKey("group", day, award.sort)) != 0 ? PageState::Claimed
                              : reached                                                 ? PageState::Claimable
                                                                                        : PageState::NotReached;
            packet.list.push_back({.id = award.sort, .state = state});
        }
    }
    return packet;
}

SC_QMZDY_INFO OpeningPages::levyOf(Character& character) {
    const int day = dayOf(character);
    SC_QMZDY_INFO packet{.todayPayNum = paidToday(character)};
    const auto row = ConfigManager::getUp7day(day);
    if (!row) return packet;
    // Fetched once and counted for each stage, so the stages of one page are measured over the
    // same contenders.
    const auto contenders = _server.topic<Ranks>().contenders();
    for (const int id : row->stage) {
        const auto stage = ConfigManager::getUp7dayStage(id);
        if (!stage) continue;
        // On day 2 a stage with num 3 counts the contenders of level 30 and above; on the other
        // days num is the level itself.
        const int level = day == LEVEL_NAME_DAY ? stage->num * LEVELS_A_STEP : stage->num;
        const int counted = static_cast<int>(std::ranges::count_if(
            contenders, [level](const Ranks::Contender& who) { return who.entry.player_level >= level; }));
        // Holds how many of the stage's two awards are taken: 0, 1 or 2. It is tested before the
        // head count, so the second award stays open even if fewer contenders reach the level
        // later.
        const std::int64_t taken = character.number(claimKey("levy", day, id));
        const int state = taken >= 2                 ? Levy::Both
                          : taken == 1               ? Levy::Second
                          : counted >= stage->people ? Levy::First
                                                     : Levy::NotReached;
        packet.list.push_back({.id = id, .state = state, .progress = counted});
    }
    return packet;
}

SC_SEVENDAYS_TARGET OpeningPages::targetsOf(Character& character) {
    const int day = dayOf(character);
    // Day 1 measures the character's level, day 3 counter 43. Going through Counters::value() lets
    // a game master's value count here too.
    const int counter = day == 1 ? CounterKind::Level : TARGET_COUNTER_BASE + day;
    const std::int64_t progress = _server.topic<Counters>().value(character, counter);
    SC_SEVENDAYS_TARGET packet;
    // Each day owns five ids in a row: day 1 has 1 to 5, day 3 has 11 to 15. An id without a table
    // row is left out.
    for (int id = TARGETS_A_DAY * day - TARGETS_A_DAY + 1; id <= TARGETS_A_DAY * day; ++id) {
        const auto row = ConfigManager::getSevendaysTargetCfg(id);
        if (!row) continue;
        const int state = character.number(claimKey("target", day, id)) != 0 ? PageState::Claimed
                          : progress >= row->target_value                    ? PageState::Claimable
                                                                             : PageState::NotReached;
        packet.list.push_back({.id = id, .state = state, .progress = progress});
    }
    return packet;
}

SC_XINFA_FEEDBACK OpeningPages::skillsOf(Character& character) {
    const int day = dayOf(character);
    const int gained = static_cast<int>(character.number(skillsKey(_server.topic<Days>().today())));
    SC_XINFA_FEEDBACK packet{.todayXFNum = gained};
    // The number is filled in before this return, so the packet still carries it on days without
    // rows.
    if (day < SKILL_FIRST_DAY || day > LAST_DAY) return packet;
    for (const SkillRow& row : _skillRows) {
        const int state = character.number(claimKey("skill", day, row.id)) != 0 ? PageState::Claimed
                          : gained >= row.num                                   ? PageState::Claimable
                                                                                : PageState::NotReached;
        packet.list.push_back({.id = row.id, .num = row.num, .state = state, .awards = row.awards});
    }
    return packet;
}

// An outfit among the days' awards is the one of the player's own sex, which his figure wears on the page.
SC_7DAYS_PAY_CFG OpeningPages::sevenDaysConfig(int sex) const {
    // Works on a copy, so the loaded table keeps the file's items for players of either sex.
    SC_7DAYS_PAY_CFG config{.list = _sevenDaysPay};
    for (SevenDaysPayDayAward& day : config.list) {
        for (RewardRecord& award : day.award) award.tid = outfitOfSex(award.tid, sex);
    }
    return config;
}

int OpeningPages::outfitOfSex(int itemTid, int sex) {
    const auto item = ConfigManager::getItemData(itemTid);
    // The first effect parameter is taken as the dress id; the empty test must come before
    // front(), which has no value on an empty list.
    const auto dress =
        item && !item->effect_param.empty() ? ConfigManager::getDress(item->effect_param.front()) : nullptr;
    // An item that is no outfit, or is already of the right sex, stays as it is.
    if (!dress || dress->sex == sex) return itemTid;
    const auto partner = ConfigManager::getDress(dress->partner);
    // The swap needs a partner of the wanted sex that has an item; failing that, the original item
    // is kept.
    return partner && partner->sex == sex && !partner->item_id.empty() ? partner->item_id.front() : itemTid;
}

SC_7DAYS_PAY OpeningPages::sevenDaysOf(Character& character) const {
    SC_7DAYS_PAY packet{.payAccDay = static_cast<int>(paidDays(character).size())};
    for (int day = 1; day <= LAST_DAY; ++day) {
        // Day n sits in bit n - 1: claims of days 1 and 3 give 1 + 4 = 5.
        if (character.number(claimKey(SEVEN_DAYS_PAGE, WHOLE_WEEK, day)) != 0) packet.bits |= 1 << (day - 1);
    }
    return packet;
}

// A claim that its page offers is marked under its page and day and paid into the bag; a refused one changes nothing.
bool OpeningPages::grant(Session& session, const PageClaim& claim) {
    if (!claim.offered) return false;
    // Raised by one rather than set to 1, because the levy grants twice under the same key and
    // reads 1 and 2 as different states. The other pages test only for a number other than 0.
    ++session.character->number(claimKey(claim.page, claim.day, claim.id));
    _server.topic<Bag>().give(session, claim.awards, BagDefine::SourceType::PAYFEEDBACK);
    return true;
}

void OpeningPages::onRebateClaim(Session& session, const CS_PAY_FEEDBACK_AWARD& request) {
    // A shut function ends the handler here, before any page is built and without an award reply.
    if (Progress::refusesClosed(session, FuncId::OpenActivity, CS_PAY_FEEDBACK_AWARD::ID)) return;
    Character& character = *session.character;
    const int day = dayOf(character);
    const auto row = ConfigManager::getPayFeedbackCfg(day);
    // The page is built again from the current numbers, so the claim doesn't rest on what the
    // client was last shown. An offered id lies within the row's awards, which is why the lookup
    // by id - 1 below runs only when offered is true.
    const bool offered = row && isClaimable(rebateOf(character).list, request.id);
    const bool paid =
        grant(session, {.page = "rebate",
                        .day = day,
                        .id = request.id,
                        .offered = offered,
                        .awards = offered ? row->awards.at(static_cast<std::size_t>(request.id - 1)).awards
                                          : std::vector<RewardRecord>{}});
    session.send(SC_PAY_FEEDBACK_AWARD{.id = request.id, .result = paid ? OK : REFUSED});
}

void OpeningPages::onGroupClaim(Session& session, const CS_SCTG_AWARD& request) {
    if (Progress::refusesClosed(session, FuncId::OpenActivity, CS_SCTG_AWARD::ID)) return;
    Character& character = *session.character;
    const int day = dayOf(character);
    const auto row = ConfigManager::getSctgData(day);
    std::vector<RewardRecord> awards;
    // The conditional yields a copy that lives as long as the loop, and a day without a row loops
    // over nothing.
    for (const SctgTab& tab : row ? row->awards_day : std::vector<SctgTab>{}) {
        for (const SctgAward& award : tab.awards) {
            // The items of all awards with the requested sort are collected, across the tabs, and
            // paid under one mark. They are gathered before the check, and grant() ignores them
            // when the claim isn't offered.
            if (award.sort == request.sort) std::ranges::copy(awardItems(award.award_id), std::back_inserter(awards));
        }
    }
    const bool offered = row && isClaimable(groupOf(character).list, request.sort);
    const bool paid =
        grant(session, {.page = "group", .day = day, .id = request.sort, .offered = offered, .awards = awards});
    session.send(SC_SCTG_AWARD{.sort = request.sort, .result = paid ? OK : REFUSED});
}

// The second award waits for a pay today.
void OpeningPages::onLevyClaim(Session& session, const CS_QMZDY_AWARD& request) {
    if (Progress::refusesClosed(session, FuncId::OpenActivity, CS_QMZDY_AWARD::ID)) return;
    Character& character = *session.character;
    const int day = dayOf(character);
    const auto packet = levyOf(character);
    const auto found = std::ranges::find(packet.list, request.id, &LevyStageRecord::id);
    const auto stage = ConfigManager::getUp7dayStage(request.id);
    const bool first = found != packet.list.end() && found->state == Levy::First;
    // The page shows Second whether or not the player paid today, so the payment is tested here.
    const bool second = found != packet.list.end() && found->state == Levy::Second && packet.todayPayNum > 0;
    // The stage's index holds two entries for each stage id, counted from 1: id 3 takes entry 5
    // for the first award and entry 6 for the second.
    const int position = 2 * request.id - (first ? 1 : 0);
    // The range test keeps a position beyond the stage's index from reaching at(), which would
    // throw; such a claim is refused.
    const bool offered =
        stage && (first || second) && position >= 1 && position <= static_cast<int>(stage->index.size());
    const bool paid =
        grant(session, {.page = "levy",
                        .day = day,
                        .id = request.id,
                        .offered = offered,
                        .awards = offered ? awardItems(stage->index.at(static_cast<std::size_t>(position - 1)).award)
                                          : std::vector<RewardRecord>{}});
    // A paid claim was either the first or the second, so testing first is enough to tell OK from
    // SECOND.
    session.send(SC_QMZDY_AWARD{.id = request.id, .result = !paid ? REFUSED : first ? OK : SECOND});
}

void OpeningPages::onTargetClaim(Session& session, const CS_SEVENDAYS_TARGET_AWARD& request) {
    if (Progress::refusesClosed(session, FuncId::OpenActivity, CS_SEVENDAYS_TARGET_AWARD::ID)) return;
    Character& character = *session.character;
    const int day = dayOf(character);
    const auto row = ConfigManager::getSevendaysTargetCfg(request.id);
    // The list holds today's five ids alone, so a target of another day is refused even if its
    // table row exists.
    const bool offered = row && isClaimable(targetsOf(character).list, request.id);
    const bool paid = grant(session, {.page = "target",
                                      .day = day,
                                      .id = request.id,
                                      .offered = offered,
                                      .awards = offered ? row->awards : std::vector<RewardRecord>{}});
    session.send(SC_SEVENDAYS_TARGET_AWARD{.id = request.id, .result = paid ? OK : REFUSED});
}

void OpeningPages::onSkillClaim(Session& session, const CS_XINFA_FEEDBACK_AWARD& request) {
    // The skill page has a function id of its own and can be shut apart from the other pages.
    if (Progress::refusesClosed(session, FuncId::XFFeedback, CS_XINFA_FEEDBACK_AWARD::ID)) return;
    Character& character = *session.character;
    const auto packet = skillsOf(character);
    const auto found = std::ranges::find(packet.list, request.id, &XFFeedbackAward::id);
    // An offered id is in the list, so found is dereferenced below only when it points at a row.
    const bool offered = isClaimable(packet.list, request.id);
    const bool paid = grant(session, {.page = "skill",
                                      .day = dayOf(character),
                                      .id = request.id,
                                      .offered = offered,
                                      .awards = offered ? found->awards : std::vector<RewardRecord>{}});
    session.send(SC_XINFA_FEEDBACK_AWARD{.id = request.id, .result = paid ? OK : REFUSED});
}

// No reply of its own: the next days-paid record shows the claim. A day's award is claimed once over the week, and
// only while the week lasts.
void OpeningPages::onSevenDaysClaim(Session& session, const CS_7DAYS_PAY& request) {
    if (Progress::refusesClosed(session, FuncId::OpenActivity, CS_7DAYS_PAY::ID)) return;
    Character& character = *session.character;
    // Kept in a variable because the iterator below points into its list; the awards paid are
    // those for the player's sex, as the page shows them.
    const auto config = sevenDaysConfig(baseData(character).sex);
    const auto award = std::ranges::find(config.list, request.day, &SevenDaysPayDayAward::pay_acc_day);
    // Days paid are counted together and needn't follow each other: paying on days 1, 3 and 4
    // gives 3 and opens the awards up to 3.
    const bool paidEnough = static_cast<int>(paidDays(character).size()) >= request.day;
    const bool claimed = character.number(claimKey(SEVEN_DAYS_PAGE, WHOLE_WEEK, request.day)) != 0;
    // The open test is needed because paidDays() still finds the week's payments after day 7.
    const bool offered = isOpen(character) && award != config.list.end() && paidEnough && !claimed;
    grant(session, {.page = SEVEN_DAYS_PAGE,
                    .day = WHOLE_WEEK,
                    .id = request.day,
                    .offered = offered,
                    .awards = offered ? award->award : std::vector<RewardRecord>{}});
    // Sent for a refused claim too, where the bits come back unchanged.
    session.send(sevenDaysOf(character));
}

}  // namespace dev
