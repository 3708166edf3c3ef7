/*
 * Keeps a character's fund as the very packet that shows it: the purchase time, the one-time flag
 * and the list of days taken. A payment arrives through Recharge's credited signal and starts the
 * record afresh when mayBuy allows it; the award handlers then mark the day or the flag before
 * they give. A purchase time of 0 or less stands for no fund, and the checks build on that.
 */
#include "devserver/topics/shop/OutsideFunds.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/operate/OperateActivities.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "params/extraterritorialInvest.h"
#include "schema/award.h"
#include "schema/outside_funds_cfg.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

// The kind in the goods' attr1, by which a payment is recognised; the id below names the goods
// that the command pays for.
constexpr const char* FUND_GOODS = "outside_funds";
constexpr const char* FUND_GOODS_ID = "fund98";
constexpr int FUND_DAYS = 15;
constexpr int TAKEN = 1;

bool isTaken(const SC_OUTSIDE_FUNDS_PANEL& fund, int day) {
    return std::ranges::find(fund.received_days, day) != fund.received_days.end();
}

}  // namespace

OutsideFunds::OutsideFunds(Server& server) : Topic(server) {
    server.on(this, &OutsideFunds::onCheck);
    server.on(this, &OutsideFunds::onDayAward);
    server.on(this, &OutsideFunds::onOnceAward);
    server.topic<Recharge>().credited.connect({this, &OutsideFunds::onPaid});
    server.topic<OperateActivities>().resetting.connect({this, &OutsideFunds::reset});
    server.topic<Gm>().add("充值", "如平台付款般买下域外基金", "payfund",
                           [this](Session& session, const Gm::Arguments&) {
                               _server.topic<Recharge>().payAsThePlatform(session, FUND_GOODS_ID);
                           });
}

// Callers that change the fund must hold the result by reference, as a copy would lose the change.
SC_OUTSIDE_FUNDS_PANEL& OutsideFunds::fundOf(Character& character) const {
    return character.kept<SC_OUTSIDE_FUNDS_PANEL>();
}

bool OutsideFunds::mayBuy(Character& character) const {
    const auto& fund = fundOf(character);
    // The count alone shows that the days were all taken, because onDayAward admits a day from 1
    // to 15 once. The one-time award does not matter here.
    return fund.last_buy_time <= 0 || static_cast<int>(fund.received_days.size()) >= FUND_DAYS;
}

int OutsideFunds::currentDay(const SC_OUTSIDE_FUNDS_PANEL& fund) const {
    if (fund.last_buy_time <= 0) return 0;
    const int day = Time::dayNumberSince(fund.last_buy_time, _server.wholeNow());
    // Day 15 gives 15 and day 16 gives 0, the same answer as for no fund; onDayAward tells the two
    // apart by the purchase time.
    return day > FUND_DAYS ? 0 : day;
}

void OutsideFunds::onEntry(Session& session) {
    session.send(fundOf(*session.character));
}

void OutsideFunds::onCheck(Session& session, const CS_CHECK_BUY_OUTSIDE_FUNDS&) {
    session.send(SC_CHECK_BUY_OUTSIDE_FUNDS_RETURN{.result = mayBuy(*session.character) ? 1 : 0});
}

// The fund's goods buy it afresh once every day of the last purchase was taken. Paid again while a fund still runs,
// they buy their worth in gold, since the platform has taken the money.
void OutsideFunds::onPaid(Character& character, Ptr<Session> session, const PayGoodsRecord& goods) {
    if (goods.attr1 != FUND_GOODS) return;
    // Recharge adds no gold for goods of this kind, so the gold has to come from here.
    if (!mayBuy(character))
        return _server.topic<Purse>().add(character, session, AttributeConsts::UPDATE_GOLD, goods.gold);
    fundOf(character) = {.last_buy_time = _server.wholeNow(), .once_flag = 0, .received_days = {}};
    if (session) onEntry(*session);
}

void OutsideFunds::onDayAward(Session& session, const CS_OUTSIDE_FUNDS_AWARD& request) {
    auto& fund = fundOf(*session.character);
    const int today = currentDay(fund);
    // On day 4 the days up to 4 are due; after the end, the days of a bought fund all are. Numbers
    // below 1 pass this test, so the range is checked on its own below.
    const bool isDue = today != 0 ? request.day <= today : fund.last_buy_time > 0;
    const auto row = conf(table::outside_funds_cfg).find(request.day);
    const auto refuse = [&session](int textId) { session.refuse(CS_OUTSIDE_FUNDS_AWARD::ID, textId); };
    if (!row || request.day < 1 || request.day > FUND_DAYS || !isDue) return refuse(text::AwardConditionNotMet);
    if (isTaken(fund, request.day)) return refuse(text::Claimed);
    fund.received_days.push_back(request.day);
    _server.topic<Bag>().give(session, row->extra_award, BagDefine::SourceType::ExtraterritorialInvestDailyAward);
    session.send(SC_OUTSIDE_FUNDS_AWARD_RETURN{.day = request.day});
}

void OutsideFunds::onOnceAward(Session& session, const CS_OUTSIDE_FUNDS_ONCE_AWARD&) {
    auto& fund = fundOf(*session.character);
    const auto award = ConfigManager::getAwardInfo(ConfigManager::getSystemParam(param::FundOnceAward));
    if (fund.once_flag == TAKEN) return session.refuse(CS_OUTSIDE_FUNDS_ONCE_AWARD::ID, text::Claimed);
    // No day is asked for: the award is open from the purchase on, also after the fifteen days,
    // until a new purchase replaces the record.
    if (!award || fund.last_buy_time <= 0)
        return session.refuse(CS_OUTSIDE_FUNDS_ONCE_AWARD::ID, text::AwardConditionNotMet);
    fund.once_flag = TAKEN;
    _server.topic<Bag>().give(session, award->index, BagDefine::SourceType::ExtraterritorialInvest);
    session.send(SC_OUTSIDE_FUNDS_ONCE_AWARD_RETURN{});
}

void OutsideFunds::reset(Session& session) {
    fundOf(*session.character) = {};
    onEntry(session);
}

}  // namespace dev
