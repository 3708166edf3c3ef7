/*
 * Sells two one-time purchases for gold: a plan whose day awards are claimed one by one, and a
 * gift handed over at once. Their state lies in named numbers on the character; planOf and giftOf
 * turn it into the packets that are sent, and the checks read the same packets or numbers. The two
 * refusal methods test first and take the gold last, so an answer of 0 means that the price is
 * already paid and the caller has to record the purchase. Unless its function is still closed, a
 * request is answered with the current state, even after a refusal.
 */
#include "devserver/topics/shop/InvestPlans.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "devserver/server/DataFiles.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/operate/OperateActivities.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "params/hundredfeedback.h"
#include "schema/award.h"
#include "schema/firstpay.h"
#include "texts/common.h"
#include "texts/hundredfeedback.h"
#include "texts/mergeactivity.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr const char* PLAN_FILE = "invest_plan.json";
// The server's day number at the purchase; it has a meaning only while the status is IS_BOUGHT.
constexpr const char* BOUGHT_DAY_KEY = "invest/day";
constexpr const char* STATUS_KEY = "invest/status";
// Bit masks of the days taken, with day 1 in the lowest bit. The VIP awards have a mask of their
// own, so one day can give both awards.
constexpr const char* AWARDED_KEY = "invest/awarded";
constexpr const char* VIP_AWARDED_KEY = "invest/vipawarded";
constexpr const char* AWARD_TIME_KEY = "invest/awardtime";
constexpr const char* GIFT_KEY = "hundred/state";
constexpr const char* GIFT_TIME_KEY = "hundred/time";
// An end time set by the game master command; 0 leaves the end to the character's creation day.
constexpr const char* GIFT_END_KEY = "hundred/end";
// Stands for bought in the plan's status and in the gift's state alike.
constexpr int IS_BOUGHT = 1;
constexpr int VIP_KIND = 1;
// The reached day stops here, however long ago the plan was bought.
constexpr int LAST_DAY = 7;

std::vector<RewardRecord> itemsOf(const std::vector<InvestAward>& awards) {
    std::vector<RewardRecord> rewards;
    for (const InvestAward& award : awards) rewards.push_back({.tid = award.tid, .num = award.num, .bind = award.bind});
    return rewards;
}

// Row 1 holds the plan's price and VIP level. The result may be empty, so callers test it before
// they use it.
Ptr<const InvestDataRow> planRow() {
    return conf(table::invest_data).find(1);
}

}  // namespace

InvestPlans::InvestPlans(Server& server) : Topic(server) {
    load();
    server.on(this, &InvestPlans::onAsk);
    server.on(this, &InvestPlans::onInvest);
    server.on(this, &InvestPlans::onAward);
    server.on(this, &InvestPlans::onHundred);
    server.topic<Days>().newDay.connect({this, &InvestPlans::tellEveryone});
    auto& offers = server.topic<OperateActivities>();
    offers.reloading.connect({this, [this] {
                                  load();
                                  tellEveryone();
                              }});
    offers.resetting.connect({this, &InvestPlans::reset});
    server.topic<Gm>().add("充值", "百倍返利礼包从现在起再卖N天", "hundredgift 7",
                           [this](Session& session, const Gm::Arguments& arguments) {
                               // Counts from now, not from the creation day, so that 7 reopens the
                               // gift for a character whose own days have run out; without an
                               // argument 7 is taken. It does not undo a purchase, since
                               // giftRefusal looks at the bought state first.
                               session.character->number(GIFT_END_KEY) =
                                   _server.wholeNow() + std::int64_t{arguments.get(0, 7)} * Time::DAY;
                               session.send(giftOf(*session.character));
                           });
}

void InvestPlans::load() {
    const auto data = readDataFile(PLAN_FILE);
    // Both day counts must be in the file, as at() throws without them; the table flag may be left
    // out and is then 0.
    _saleDays = data.at("plan_sale_days").get<int>();
    _tableFlag = data.value("plan_table_flag", 0);
    _giftDays = data.at("gift_days").get<int>();
}

std::int64_t InvestPlans::saleEnd() const {
    // The moment returned already lies outside the sale, since investRefusal turns a purchase away
    // from then on. The day count is widened first, so that the product is worked out in 64 bits.
    return _server.topic<OperateActivities>().firstDay() + std::int64_t{_saleDays} * Time::DAY;
}

// The reached day counts the server's days from the purchase, the purchase day being day 1.
SC_INVEST_DATA InvestPlans::planOf(Character& character) const {
    const int status = static_cast<int>(character.number(STATUS_KEY));
    // Bought on day 100, the plan stands at day 1 on that day, at 3 on day 102 and at 7 from day
    // 106 on. Without a purchase the difference means nothing and the day is told as 0.
    const std::int64_t since = _server.topic<Days>().today() - character.number(BOUGHT_DAY_KEY);
    return {.status = status,
            .awarded = static_cast<int>(character.number(AWARDED_KEY)),
            .vip_awarded = static_cast<int>(character.number(VIP_AWARDED_KEY)),
            .day = status == IS_BOUGHT ? static_cast<int>(std::min<std::int64_t>(since + 1, LAST_DAY)) : 0,
            .award_time = character.number(AWARD_TIME_KEY),
            .invest_plan_end_time = saleEnd(),
            .table_flag = _tableFlag};
}

// A game master may set a character's own end time.
SC_HUNDRED_AWARD InvestPlans::giftOf(Character& character) const {
    // The gift's days count from midnight of the creation day: with 7 days, a character created in
    // the afternoon has the rest of that day and six more.
    const std::int64_t created = Time::getZeroTime(baseData(character).create_time);
    const std::int64_t chosenEnd = character.number(GIFT_END_KEY);
    return {.award_state = static_cast<int>(character.number(GIFT_KEY)),
            .award_time = character.number(GIFT_TIME_KEY),
            .end_time = chosenEnd != 0 ? chosenEnd : created + std::int64_t{_giftDays} * Time::DAY};
}

void InvestPlans::onEntry(Session& session) {
    session.send(planOf(*session.character));
    session.send(giftOf(*session.character));
}

void InvestPlans::tellEveryone() {
    for (const Ptr<Session>& player : _server.players()) onEntry(*player);
}

void InvestPlans::onAsk(Session& session, const CS_INVEST_DATA&) {
    session.send(planOf(*session.character));
}

// A purchase that cannot be taken says why; the plan as it stands is told either way.
void InvestPlans::onInvest(Session& session, const CS_INVEST&) {
    if (Progress::refusesClosed(session, FuncId::InvestPlan, CS_INVEST::ID)) return;
    Character& character = *session.character;
    // An answer of 0 means that the gold has been taken, so the purchase is recorded right after
    // it, and the method must not be called just to look.
    if (const int refusal = investRefusal(session)) {
        session.refuse(CS_INVEST::ID, refusal);
    } else {
        character.number(STATUS_KEY) = IS_BOUGHT;
        character.number(BOUGHT_DAY_KEY) = _server.topic<Days>().today();
    }
    session.send(planOf(character));
}

// Pays for the plan when it can be bought; otherwise the text of why not.
int InvestPlans::investRefusal(Session& session) {
    const auto row = planRow();
    // This check comes before the payment, so that a repeated request costs nothing.
    if (session.character->number(STATUS_KEY) == IS_BOUGHT) return text::InvestBought;
    if (!row || _server.wholeNow() >= saleEnd()) return text::ActivityUnavailable;
    const Purse::Price price{.attribute = AttributeConsts::UPDATE_GOLD, .amount = row->gold};
    // The payment stands last because it changes the purse; a check placed after it could refuse a
    // player who has already paid. The empty braces hand over nothing at once, as the plan's
    // awards come through onAward.
    if (!_server.topic<Purse>().pay(session, {price}, {}, BagDefine::SourceType::INVEST_PLAN))
        return text::NotEnoughGold;
    return 0;
}

// A day's award once it is reached; its VIP award only from the plan's VIP level. A claim refused says why.
void InvestPlans::onAward(Session& session, const CS_INVEST_AWARD& request) {
    Character& character = *session.character;
    const auto plan = planOf(character);
    const auto row = planRow();
    const bool isVip = request.kind == VIP_KIND;
    // The flag that picks the table also goes out in planOf's packet, which tells the client which
    // awards apply.
    const auto& awards = conf(_tableFlag == 1 ? table::invest_award_data_new : table::invest_award_data);
    const auto day = awards.find(request.day);
    // Earlier days stay open: at day 3, days 1 to 3 can be taken in any order. The end of the sale
    // plays no part once the plan is bought.
    const bool isReached = plan.status == IS_BOUGHT && request.day >= 1 && request.day <= plan.day.value_or(0);
    // The level at the time of the claim counts, so a day's VIP award can still be taken after the
    // level has risen. Without the plan's row the requirement is not met.
    const bool isVipMet = !isVip || (row && _server.topic<Recharge>().vipLevel(character) >= row->vip_level);
    // A reference to the number on the character, so that setting the bit below stores the claim.
    std::int64_t& mask = character.number(isVip ? VIP_AWARDED_KEY : AWARDED_KEY);
    // Day 3 is bit 2 with the value 4, so a mask of 5 means days 1 and 3. The shift is worked out
    // before the day is checked, and the clamp keeps it between 0 and 30; day 0 lands on bit 0 but
    // is refused by isReached.
    const std::int64_t bit = std::int64_t{1} << std::clamp(request.day - 1, 0, 30);
    if (!day || !isReached || !isVipMet) {
        session.refuse(CS_INVEST_AWARD::ID, text::AwardConditionNotMet);
    } else if ((mask & bit) != 0) {
        session.refuse(CS_INVEST_AWARD::ID, text::Claimed);
    } else {
        mask |= bit;
        character.number(AWARD_TIME_KEY) = _server.wholeNow();
        _server.topic<Bag>().give(session, itemsOf(isVip ? day->vip_award : day->award),
                                  BagDefine::SourceType::INVEST_PLAN);
    }
    session.send(planOf(character));
}

void InvestPlans::onHundred(Session& session, const CS_HUNDRED_AWARD&) {
    if (Progress::refusesClosed(session, FuncId::Hundred, CS_HUNDRED_AWARD::ID)) return;
    Character& character = *session.character;
    // By an answer of 0 the gold is taken and the gift handed over, which leaves the state and the
    // time to be written.
    if (const int refusal = giftRefusal(session)) {
        session.refuse(CS_HUNDRED_AWARD::ID, refusal);
    } else {
        character.number(GIFT_KEY) = IS_BOUGHT;
        character.number(GIFT_TIME_KEY) = _server.wholeNow();
    }
    session.send(giftOf(character));
}

// Pays for the gift and gives it when it can be bought; otherwise the text of why not.
int InvestPlans::giftRefusal(Session& session) {
    const auto gift = giftOf(*session.character);
    const auto award = ConfigManager::getAwardInfo(ConfigManager::getSystemParam(param::HundredAward));
    if (gift.award_state == IS_BOUGHT) return text::HundredBought;
    if (!award || _server.wholeNow() >= gift.end_time) return text::ActivityUnavailable;
    const Purse::Price price{.attribute = AttributeConsts::UPDATE_GOLD,
                             .amount = ConfigManager::getSystemParam(param::HundredPrice)};
    // Price and award go to the purse in one call, so the award has to be known to exist by now.
    if (!_server.topic<Purse>().pay(session, {price}, award->index, BagDefine::SourceType::HUNDRED_WELFARE))
        return text::NotEnoughGold;
    return 0;
}

// With the purchases, both masks and the game master's end time cleared, plan and gift can be
// bought again while their sales last.
void InvestPlans::reset(Session& session) {
    for (const char* key : {STATUS_KEY, BOUGHT_DAY_KEY, AWARDED_KEY, VIP_AWARDED_KEY, AWARD_TIME_KEY, GIFT_KEY,
                            GIFT_TIME_KEY, GIFT_END_KEY})
        session.character->number(key) = 0;
    onEntry(session);
}

}  // namespace dev
