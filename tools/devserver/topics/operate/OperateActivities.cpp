/*
 * Loads activity records from a JSON file, moves them through closed, ready, open and ended by the
 * clock, and runs their rebates and daily sales. The constructor reads the first day before the
 * file, because every period is computed from it. After that, update() compares each stored state
 * with the clock and tells the players of each change, while payments and spending reach count()
 * through signals. What a player has paid, claimed or bought lives in the character's kept records
 * under the activity's id, so rebuilding the activity list does not touch it. Claims and purchases
 * check the same state and show level before anything is given.
 */
#include "devserver/topics/operate/OperateActivities.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/utils/Time.h"
#include "devserver/server/DataFiles.h"
#include "devserver/server/Rewards.h"
#include "devserver/server/SavedFile.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "platform/base/JsonInput.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/shop.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace dev {
namespace {

using namespace OperateActivityDefine;

// The activity list is only read from here, while the first day is written back to the server's
// data folder.
constexpr const char* FILE_NAME = "operate_activities.json";
constexpr const char* DAYS_FILE = "operate_days.store";

// The file holds item_id, discount and limit_time as numbers, but the protocol record carries them
// as text, and onSaleBuy turns item_id and limit_time back into numbers. An entry without id,
// item_id or either price throws; the other fields have defaults, such as a count of 1.
LimitSaleItem saleItemOf(const nlohmann::json& each, int activityId) {
    return {.id = each.at("id").get<int>(),
            .activity_id = activityId,
            .item_id = std::to_string(each.at("item_id").get<int>()),
            .num = each.value("num", std::int64_t{1}),
            .ori_price = each.at("ori_price").get<std::int64_t>(),
            .now_price = each.at("now_price").get<std::int64_t>(),
            .discount = std::to_string(each.value("discount", 0)),
            .is_bind = each.value("is_bind", 0),
            .limit_time = std::to_string(each.value("limit_time", 0))};
}

// These two kinds have reward rows and a running amount; sendDetails routes them to sendRebate.
bool isRebate(int type) {
    return type == TypeAccPay || type == TypeAccCost;
}

bool isFestival(int type) {
    return std::ranges::find(FestivalTypes, type) != FestivalTypes.end();
}

// Yields an object in every case, so that callers can ask for a key with a default. The parser is
// told not to throw: malformed text comes back as a discarded value, which is no object and
// becomes an empty one.
nlohmann::json paramsOf(const OperateActivityRecord& record) {
    if (holdsNulByte(record.view_params)) return nlohmann::json::object();
    auto params = nlohmann::json::parse(record.view_params, nullptr, false);
    return params.is_object() ? params : nlohmann::json::object();
}

// Without the parameter the level is 0, which hides the record from nobody.
int showLevelOf(const OperateActivityRecord& record) {
    return paramsOf(record).value("is_show_level", 0);
}

}  // namespace

OperateActivities::OperateActivities(Server& server) : Topic(server) {
    // Must run before load(), which adds each record's day offsets to _firstDay.
    loadFirstDay();
    load();
    server.on(this, &OperateActivities::onFetchPay);
    server.on(this, &OperateActivities::onFetchConsume);
    server.on(this, &OperateActivities::onSaleBuy);
    server.topic<Recharge>().credited.connect({this, &OperateActivities::addPay});
    server.topic<Purse>().spent.connect({this, &OperateActivities::onSpent});
    // Offers the clock the next moment at which a state will change; update() still does the
    // change itself.
    server.topic<ServerClock>().addSchedule([this](std::int64_t after) { return nextChange(after); });
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) { restockSales(); }});
    addGmCommands();
}

// The first day is the one the server first ran on, kept with its data: the periods stay where they were when it
// starts again.
void OperateActivities::loadFirstDay() {
    SavedFile::load(_server.options().dataFolder, DAYS_FILE,
                    [this](const nlohmann::json& saved) { _firstDay = saved.at("firstDay").get<std::int64_t>(); });
    // Zero stands for "nothing saved yet". Only then is today's midnight taken and written, so
    // later starts find the saved day.
    if (_firstDay != 0) return;
    _firstDay = Time::getZeroTime(_server.wholeNow());
    saveFirstDay();
}

void OperateActivities::saveFirstDay() const {
    SavedFile::save(_server.options().dataFolder, DAYS_FILE, {{"firstDay", _firstDay}});
}

// Days count from the first day's midnight; an activity is announced `announce_days` before it opens.
void OperateActivities::load() {
    // Rebuilds the whole list, so pointers and references into _activities do not survive this
    // call, and periods or parameters set by setFestival give way to those of the file.
    const auto data = readDataFile(FILE_NAME);
    _activities.clear();
    for (const auto& each : data.at("records")) {
        Activity activity;
        OperateActivityRecord& record = activity.record;
        record.id = each.at("id").get<int>();
        record.activity_type = each.at("type").get<int>();
        record.name = each.at("name").get<std::string>();
        // With from_day 2, days 3 and announce_days 1, the record is shown from first day + 1,
        // opens at first day + 2 and ends at first day + 5. The 64-bit factor keeps the product of
        // days and seconds from overflowing an int.
        record.start_time = _firstDay + each.value("from_day", 0) * std::int64_t{Time::DAY};
        record.end_time = record.start_time + each.at("days").get<int>() * std::int64_t{Time::DAY};
        record.show_start_time = record.start_time - each.value("announce_days", 0) * std::int64_t{Time::DAY};
        record.show_end_time = record.end_time;
        // Kept as JSON text because the record is sent to clients as it is; paramsOf parses it
        // again when the server needs a value.
        record.view_params = each.value("view_params", nlohmann::json::object()).dump();
        for (const auto& row : each.value("rows", nlohmann::json::array())) {
            activity.rows.push_back({.index = row.at("index").get<int>(),
                                     .condition = row.at("condition").get<std::int64_t>(),
                                     .awards = rewardsOf(row.at("awards"))});
        }
        for (const auto& item : each.value("items", nlohmann::json::array()))
            activity.items.push_back(saleItemOf(item, record.id));
        // The state is set without telling anyone, and followClock will see no change afterwards.
        // A caller that reloads while players are online has to send them the records itself, as
        // the game master's commands do.
        record.state = stateAt(record, _server.wholeNow());
        _activities.push_back(std::move(activity));
    }
}

void OperateActivities::addGmCommands() {
    auto& gm = _server.topic<Gm>();
    gm.add("充值", "重读运营活动与充值返利等活动文件", "offerreload", [this](Session&, const Gm::Arguments&) {
        load();
        // Everyone gets the new list, not just the player who gave the command. The signal comes
        // last, when this topic already holds the new records.
        for (const Ptr<Session>& player : _server.players()) onEntry(*player);
        reloading.emit();
    });
    gm.add("充值", "运营活动从今天起算为第N天（重新开始其周期）", "offerday 1",
           [this](Session&, const Gm::Arguments& arguments) {
               const int day = std::max(arguments.get(0, 1), 1);
               // Day 1 puts the first day at today's midnight; "offerday 3" puts it two days back,
               // so that a record with from_day 2 opens today. Values below 1 count as 1. The day
               // is saved before load() so that a restart keeps it.
               _firstDay = Time::getZeroTime(_server.wholeNow()) - std::int64_t{day - 1} * Time::DAY;
               saveFirstDay();
               load();
               for (const Ptr<Session>& player : _server.players()) onEntry(*player);
           });
    gm.add("节日", "节日活动：主题（0 通用，1 新春，-1 结束）与显示等级", "festival 1 10",
           [this](Session&, const Gm::Arguments& arguments) { setFestival(arguments.get(0, 1), arguments.get(1, 0)); });
    // Counts toward the pay rebates alone, without a payment, for a look at their claims. The opening of all leaves
    // it out: with nothing paid, the rebate, the VIP experience and the day's pay all read nothing.
    gm.add("充值", "运营活动的累计充值返利记入N元宝（不付款）", "offerpay 300",
           [this](Session& session, const Gm::Arguments& arguments) {
               // Goes straight to count(), so the amount shows up in the running pay rebates
               // without the credited signal. Without an argument the amount is 0 and nothing
               // happens.
               count(*session.character, &session, TypeAccPay, arguments.get(0, 0));
           });
    gm.add("充值", "重置自己的运营活动、充值返利、投资计划、基金与百倍礼包", "offerreset",
           [this](Session& session, const Gm::Arguments&) {
               reset(session);
               // Sent after this topic has cleared its own records, for the other offers to clear
               // theirs.
               resetting.emit(session);
           });
}

// Each bound belongs to the later state: at exactly end_time the activity has ended. With no
// announce days the first two bounds coincide and the ready state never occurs.
int OperateActivities::stateAt(const OperateActivityRecord& record, std::int64_t time) const {
    if (time < record.show_start_time) return StateClose;
    if (time < record.start_time) return StateReady;
    if (time < record.end_time) return StateOpen;
    return StateEnd;
}

std::optional<std::int64_t> OperateActivities::nextChange(std::int64_t after) const {
    std::optional<std::int64_t> next;
    for (const Activity& activity : _activities) {
        const auto& record = activity.record;
        // The show_end_time is left out because load() and setFestival both set it equal to
        // end_time.
        for (const std::int64_t moment : {record.show_start_time, record.start_time, record.end_time}) {
            // Strictly later than the given moment, so asking again with the moment just returned
            // moves on to the next one. Empty when no bound lies ahead.
            if (moment > after && (!next || moment < *next)) next = moment;
        }
    }
    return next;
}

std::vector<OperateActivityRecord> OperateActivities::shownRecords() const {
    std::vector<OperateActivityRecord> records;
    for (const Activity& activity : _activities) {
        // Ended records stay in the list with their state; only those not yet announced are held
        // back.
        if (activity.record.state != StateClose) records.push_back(activity.record);
    }
    return records;
}

void OperateActivities::onEntry(Session& session) {
    // The records go out before the details, which refer to them by id. Entry, resume, reload and
    // reset all take this path.
    session.send(SC_ADMIN_ACTIVITY_INFO{.list = shownRecords()});
    for (const Activity& activity : _activities) {
        if (activity.record.state == StateOpen) sendDetails(session, activity);
    }
}

void OperateActivities::update(double) {
    followClock();
}

void OperateActivities::followClock() {
    const std::int64_t now = _server.wholeNow();
    bool isFestivalMoved = false;
    for (Activity& activity : _activities) {
        const int state = stateAt(activity.record, now);
        if (state == activity.record.state) continue;
        // The new state must be stored before tellState, which sends the record and decides by its
        // state whether details follow.
        activity.record.state = state;
        tellState(activity);
        isFestivalMoved = isFestivalMoved || isFestival(activity.record.activity_type);
    }
    // Emitted once after the loop, so that listeners asking for the theme find every record in its
    // new state, even when one festival ends as another opens.
    if (isFestivalMoved) festivalChanged.emit();
}

void OperateActivities::tellState(const Activity& activity) {
    // Goes to every player whatever his level; the show level is checked when he claims or buys.
    // Details follow only on opening, since a ready or ended activity has nothing to claim or buy.
    for (const Ptr<Session>& player : _server.players()) {
        player->send(SC_ADMIN_ACTIVITY_STATE_UP{.type = activity.record.activity_type, .info = activity.record});
        if (activity.record.state == StateOpen) sendDetails(*player, activity);
    }
}

void OperateActivities::setFestival(int theme, int showLevel) {
    const std::int64_t today = Time::getZeroTime(_server.wholeNow());
    constexpr int FESTIVAL_DAYS = 7;
    for (Activity& activity : _activities) {
        OperateActivityRecord& record = activity.record;
        if (!isFestival(record.activity_type)) continue;
        auto params = paramsOf(record);
        // A negative theme only serves to end the festivals, so 0 is written in its place.
        params["theme"] = std::max(theme, 0);
        params["is_show_level"] = showLevel;
        record.view_params = params.dump();
        // With theme -1 the week is moved to the seven days before today: it ends at today's
        // midnight, which has already passed, so stateAt yields the ended state.
        record.start_time = theme >= 0 ? today : today - FESTIVAL_DAYS * std::int64_t{Time::DAY};
        record.end_time = record.start_time + FESTIVAL_DAYS * std::int64_t{Time::DAY};
        record.show_start_time = record.start_time;
        record.show_end_time = record.end_time;
        // Set here and told at once, even if the state is the same as before, because the theme or
        // the level may have changed. The next followClock then finds nothing to report.
        record.state = stateAt(record, _server.wholeNow());
        tellState(activity);
    }
    festivalChanged.emit();
}

// Points into _activities, so the result must not be kept across a load(). If several records of a
// kind are open, the first in file order is taken.
Ptr<const OperateActivityRecord> OperateActivities::openRecord(int type) const {
    const auto found = std::ranges::find_if(_activities, [type](const Activity& activity) {
        return activity.record.activity_type == type && activity.record.state == StateOpen;
    });
    return found != _activities.end() ? &found->record : nullptr;
}

int OperateActivities::festivalTheme(int level) const {
    for (const int type : FestivalTypes) {
        const auto record = openRecord(type);
        // The first open festival shown at this level decides alone: if it names no theme, the
        // answer is NoTheme and later kinds are not asked.
        if (record && level >= showLevelOf(*record)) return paramsOf(*record).value("theme", NoTheme);
    }
    return NoTheme;
}

bool OperateActivities::isFestivalOpen(int type, int level) const {
    const auto record = openRecord(type);
    if (!record || level < showLevelOf(*record)) return false;
    const int theme = festivalTheme(level);
    // A festival that runs under another theme than the leading one counts as closed. NoTheme is
    // ruled out first, as two records without a theme would otherwise match.
    return theme != NoTheme && paramsOf(*record).value("theme", NoTheme) == theme;
}

void OperateActivities::sendDetails(Session& session, const Activity& activity) {
    const int type = activity.record.activity_type;
    if (isRebate(type)) return sendRebate(session, activity);
    // Other kinds have no details here beyond the record itself.
    if (type != TypeLimitBuy) return;
    const int cycle = saleCycle(activity.record);
    SC_SALE_ITEM_LIST list{.record_id = activity.record.id, .items = activity.items};
    // The cycle is stamped on the copy being sent, not on the stored items. A purchase request
    // must carry the same cycle, which is how onSaleBuy spots a list from an earlier day.
    for (LimitSaleItem& item : list.items) item.cycle = cycle;
    session.send(list);
    session.send(boughtToday(*session.character, activity));
}

int OperateActivities::saleCycle(const OperateActivityRecord& record) const {
    return Time::dayNumberSince(record.start_time, _server.wholeNow());
}

SC_SHOP_BUY_INFO1& OperateActivities::boughtToday(Character& character, const Activity& activity) {
    auto& bought = character.kept<SC_SHOP_BUY_INFO1>(activity.record.id);
    const int cycle = saleCycle(activity.record);
    // The day's change is noticed on reading: a record from another cycle is replaced by an empty
    // one. The result is a reference to the character's kept record, so what a caller appends to
    // it is stored.
    if (bought.cycle != cycle) bought = {.kind = TypeLimitBuy, .cycle = cycle};
    return bought;
}

void OperateActivities::restockSales() {
    for (const Activity& activity : _activities) {
        if (activity.record.activity_type != TypeLimitBuy || activity.record.state != StateOpen) continue;
        // Nothing is cleared here; sendDetails reads boughtToday, which starts the new day's list.
        for (const Ptr<Session>& player : _server.players()) sendDetails(*player, activity);
    }
}

// A row is claimable once the amount reaches it, and stays claimed once taken.
std::vector<OperateAwardRow> OperateActivities::rowsOf(Character& character, const Activity& activity) {
    const int id = activity.record.id;
    const bool isPay = activity.record.activity_type == TypeAccPay;
    // Each kind keeps its amount in its own message record, under the activity's id.
    const std::int64_t amount =
        isPay ? character.kept<SC_PAY_FEEDBACK>(id).cur_val : character.kept<SC_CONSUME_FEEDBACK>(id).cur_val;
    std::vector<OperateAwardRow> rows;
    for (const RebateRow& row : activity.rows) {
        const bool isClaimed = character.number(fmt::format("operate/claimed/{}/{}", id, row.index)) != 0;
        // Derived anew on each call. The claimed mark is tested first, or a taken row would read
        // as claimable again, its amount still being reached. With 500 counted, an untaken row at
        // 300 can be got and one at 800 cannot.
        const int status = isClaimed                 ? AwardClaimState::AlreadyGot
                           : amount >= row.condition ? AwardClaimState::CanGet
                                                     : AwardClaimState::CanNotGet;
        rows.push_back({.index = row.index, .status = status, .condition = row.condition, .awards = row.awards});
    }
    return rows;
}

void OperateActivities::sendRebate(Session& session, const Activity& activity) {
    Character& character = *session.character;
    const int id = activity.record.id;
    if (activity.record.activity_type == TypeAccPay) {
        // The kept record is both the counter and the message: count() raises cur_val, and the id
        // and rows are filled in just before sending.
        auto& kept = character.kept<SC_PAY_FEEDBACK>(id);
        kept.id = id;
        kept.rows = rowsOf(character, activity);
        return session.send(kept);
    }
    auto& kept = character.kept<SC_CONSUME_FEEDBACK>(id);
    kept.id = id;
    kept.rows = rowsOf(character, activity);
    session.send(kept);
}

void OperateActivities::count(Character& character, Ptr<Session> session, int type, std::int64_t amount) {
    if (amount <= 0) return;
    for (const Activity& activity : _activities) {
        // Gold counts only while the activity is open, and towards every open activity of the
        // kind. The show level is not consulted here, only when a row is claimed.
        if (activity.record.activity_type != type || activity.record.state != StateOpen) continue;
        const int id = activity.record.id;
        if (type == TypeAccPay) character.kept<SC_PAY_FEEDBACK>(id).cur_val += amount;
        if (type == TypeAccCost) character.kept<SC_CONSUME_FEEDBACK>(id).cur_val += amount;
        // The session may be null; the amount is then still kept and reaches the player with the
        // details on his next entry.
        if (session) sendRebate(*session, activity);
    }
}

void OperateActivities::addPay(Character& character, Ptr<Session> session, const PayGoodsRecord& goods) {
    count(character, session, TypeAccPay, goods.gold);
}

void OperateActivities::onSpent(Session& session, int attribute, std::int64_t amount) {
    // Spending of any currency other than gold is left out of the cost rebate.
    if (attribute == AttributeConsts::UPDATE_GOLD) count(*session.character, &session, TypeAccCost, amount);
}

OperateActivities::Activity* OperateActivities::findActivity(int id, int type) {
    const auto found = std::ranges::find_if(_activities, [&](const Activity& activity) {
        // The kind must match as well as the id, so a pay request cannot claim a row of a cost
        // rebate, or a purchase name a rebate.
        return activity.record.id == id && activity.record.activity_type == type;
    });
    return found != _activities.end() ? &*found : nullptr;
}

// Below its show level the player is not shown the record, and it neither pays nor sells to him.
bool OperateActivities::isOpenTo(Session& session, const Activity& activity) {
    return activity.record.state == StateOpen && baseData(session).level >= showLevelOf(activity.record);
}

bool OperateActivities::claim(Session& session, int requestId, int type, int id, int index) {
    Activity* activity = findActivity(id, type);
    if (!activity || !isOpenTo(session, *activity)) {
        session.refuse(requestId, text::ActivityNotRunning);
        return false;
    }
    const auto rows = rowsOf(*session.character, *activity);
    const auto row = std::ranges::find(rows, index, &OperateAwardRow::index);
    // An unknown index is refused like a row whose amount is not reached; only a taken row gets
    // the "claimed" text.
    if (row == rows.end() || row->status != AwardClaimState::CanGet) {
        const bool isClaimed = row != rows.end() && row->status == AwardClaimState::AlreadyGot;
        session.refuse(requestId, isClaimed ? text::Claimed : text::AwardConditionNotMet);
        return false;
    }
    // Marked before the awards are given, so anything that reads the rows during the giving
    // already finds this one taken.
    session.character->number(fmt::format("operate/claimed/{}/{}", id, index)) = 1;
    const int source =
        type == TypeAccPay ? BagDefine::SourceType::OPERATE_ACC_PAY : BagDefine::SourceType::OPERATE_ACC_COST;
    _server.topic<Bag>().give(session, row->awards, source);
    return true;
}

void OperateActivities::onFetchPay(Session& session, const CS_FETCH_PAY_FEEDBACK& request) {
    // A failed claim has already sent its refusal, so nothing more is sent here.
    if (!claim(session, CS_FETCH_PAY_FEEDBACK::ID, TypeAccPay, request.id, request.index)) return;
    session.send(SC_FETCH_PAY_FEEDBACK{.id = request.id, .index = request.index});
}

void OperateActivities::onFetchConsume(Session& session, const CS_FETCH_CONSUME_FEEDBACK& request) {
    if (!claim(session, CS_FETCH_CONSUME_FEEDBACK::ID, TypeAccCost, request.id, request.index)) return;
    session.send(SC_FETCH_CONSUME_FEEDBACK{.id = request.id, .index = request.index});
}

// Each item sells once a day to a character, for gold, while the sale runs; a request for another day's stock is
// refused.
void OperateActivities::onSaleBuy(Session& session, const CS_LIMIT_SALE_BUY& request) {
    const auto refuse = [&session](int textId) { session.refuse(CS_LIMIT_SALE_BUY::ID, textId); };
    Activity* activity = findActivity(request.record_id, TypeLimitBuy);
    if (!activity || !isOpenTo(session, *activity)) return refuse(text::ActivityNotRunning);
    const auto item = std::ranges::find(activity->items, request.id, &LimitSaleItem::id);
    // Checked before the day's purchases are read: a list left open over midnight carries
    // yesterday's cycle and is refused here.
    if (request.cycle != saleCycle(activity->record) || item == activity->items.end()) {
        return refuse(text::ActivityUnavailable);
    }
    auto& bought = boughtToday(*session.character, *activity);
    // The id of the sale entry, not of the goods, although the field is called item_id. Two
    // entries that sell the same goods therefore have separate daily limits.
    const std::string entry = std::to_string(item->id);
    if (std::ranges::find(bought.bought, entry, &LimitSaleBought::item_id) != bought.bought.end()) {
        return refuse(text::ShopSoldOutToday);
    }
    // A time limit is the item's life in seconds from the purchase; the bag keeps when it runs out.
    const std::int64_t lifetime = parseInteger(item->limit_time).value_or(0);
    // A lifetime of 3600 gives a deadline one hour after the purchase; missing, unreadable or
    // non-positive limits give 0, for goods without a deadline.
    const RewardRecord goods{.tid = std::stoi(item->item_id),
                             .num = item->num,
                             .bind = item->is_bind,
                             .deadline = lifetime > 0 ? _server.wholeNow() + lifetime : 0};
    // Only now_price is charged; ori_price and discount are just sent to the client.
    const Purse::Price price{.attribute = AttributeConsts::UPDATE_GOLD, .amount = item->now_price};
    if (!_server.topic<Purse>().pay(session, {price}, {goods}, BagDefine::SourceType::MALL))
        return session.refuse(CS_LIMIT_SALE_BUY::ID, text::NotEnoughGold);
    // Noted only once the payment has gone through, so a refused purchase does not use up the
    // day's stock.
    bought.bought.push_back({.item_id = entry});
    session.send(bought);
}

void OperateActivities::reset(Session& session) {
    Character& character = *session.character;
    for (const Activity& activity : _activities) {
        const int id = activity.record.id;
        // All three records are cleared whatever the activity's kind, which spares a case for
        // each. The ids lost here are filled in again when the details are next sent.
        character.kept<SC_PAY_FEEDBACK>(id) = {};
        character.kept<SC_CONSUME_FEEDBACK>(id) = {};
        character.kept<SC_SHOP_BUY_INFO1>(id) = {};
        for (const RebateRow& row : activity.rows)
            character.number(fmt::format("operate/claimed/{}/{}", id, row.index)) = 0;
    }
    // Sends the cleared state at once, so the client does not go on showing old amounts and
    // claims.
    onEntry(session);
}

}  // namespace dev
