/*
 * Sells the invest plan, pays its daily awards and trades items for pets, all judged by the merge
 * day that ServerMerge gives. The constructor fills the rows from the file before it takes
 * requests, and a change of the merge sends the players the same packets as an entry. What a
 * player bought, claimed or exchanged lives in counters on the character, under keys that end in
 * the merge count, so a new merge finds them unset. The request handlers refuse first, and change
 * items, gold or counters only after their checks.
 */
#include "devserver/topics/merge/MergeOffers.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/merge/MergeFiles.h"
#include "devserver/topics/merge/ServerMerge.h"
#include "devserver/topics/pet/Pets.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "platform/base/Numbers.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr const char* BOUGHT_KEY = "merge/invest/bought";
// The request's type that asks for the VIP award, and also its kind in the claim key; the normal
// award has the kind 1.
constexpr int VIP_AWARD = 2;
constexpr int PET_TYPE_PARAM = 1;

// The merge count closes the key: "merge/pet/3" at merge count 2 becomes "merge/pet/3/2".
std::string offerKey(const ServerMerge& merge, std::string_view what) {
    return fmt::format("{}/{}", what, merge.mergeCount());
}

// The kind keeps normal and VIP claims apart: day 4's VIP award at merge count 1 is
// "merge/invest/4/2/1".
std::string investClaimKey(const ServerMerge& merge, int day, int kind) {
    return offerKey(merge, fmt::format("merge/invest/{}/{}", day, kind));
}

// The pet item names its pet's template first.
int petTypeOf(int petItemTid) {
    const auto item = conf(table::item_data).find(petItemTid);
    // The 0 stands for an unknown item or one without parameters, and onExchange refuses it.
    if (!item || item->effect_param.empty()) return 0;
    return static_cast<int>(nth(item->effect_param, PET_TYPE_PARAM));
}

}  // namespace

MergeOffers::MergeOffers(Server& server) : Topic(server) {
    load();
    server.on(this, &MergeOffers::onInvestBuy);
    server.on(this, &MergeOffers::onInvestAward);
    server.on(this, &MergeOffers::onExchange);
    server.topic<ServerMerge>().changed.connect({this, &MergeOffers::tellEveryone});
    addGmCommands();
}

// A missing key throws from at, and as the constructor calls this, the topic is then not built.
void MergeOffers::load() {
    const auto data = MergeFiles::read();
    const auto& invest = data.at("invest");
    _investPrice = invest.at("need_gold").get<std::int64_t>();
    _investDays = invest.at("sale_days").get<int>();
    _investAwards.clear();
    for (const auto& row : invest.at("days")) {
        _investAwards.push_back({.day = row.at("day").get<int>(),
                                 .vip_lv = row.at("vip_lv").get<int>(),
                                 .normal_award = rewardsOf(row.at("normal_award"), Binding::Bound),
                                 .vip_award = rewardsOf(row.at("vip_award"), Binding::Bound)});
    }
    const auto& pets = data.at("pets");
    _petDays = pets.at("days").get<int>();
    _pets.clear();
    for (const auto& row : pets.at("rows")) {
        _pets.push_back({.index = row.at("index").get<int>(),
                         .pet_item_tid = row.at("pet_item_tid").get<int>(),
                         .pet_name_icon = row.at("pet_name_icon").get<std::string>(),
                         .item_tid = row.at("item_tid").get<int>(),
                         .item_num = row.at("item_num").get<int>()});
    }
}

void MergeOffers::addGmCommands() {
    _server.topic<Gm>().add("合服", "给合服神宠兑换所需的道具各N个", "mergepetkit 10",
                            [this](Session& session, const Gm::Arguments& arguments) {
                                std::vector<RewardRecord> kit;
                                for (const auto& pet : _pets) {
                                    // An item that prices two pets is given twice, N for each.
                                    kit.push_back({.tid = pet.item_tid, .num = arguments.get(0, 10)});
                                }
                                _server.topic<Bag>().give(session, kit, 0);
                            });
}

// The pets go as their offer ends, and with them the exchange's button; a server never merged has none to take away.
void MergeOffers::onEntry(Session& session) {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    if (merge.mergeCount() > 0) session.send(petsOf(*session.character));
    // The pets are sent before this check because their offer runs by its own day count, not by
    // the activity time.
    if (!merge.isActivityTime()) return;
    session.send(investOf(*session.character));
}

bool MergeOffers::isPetOfferOn() const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // With 3 pet days the offer runs from merge day 1 until the moment merge day 3 ends.
    return merge.mergeDay() >= 1 && _server.wholeNow() < merge.endOfDay(_petDays);
}

void MergeOffers::tellEveryone() {
    for (const Ptr<Session>& player : _server.players()) onEntry(*player);
}

SC_MERGE_INVEST_DATA MergeOffers::investOf(Character& character) const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    SC_MERGE_INVEST_DATA data{.is_buy = static_cast<int>(character.number(offerKey(merge, BOUGHT_KEY))),
                              .need_gold = _investPrice,
                              .awards = _investAwards};
    for (const auto& day : _investAwards) {
        // Each award has its own counter, so a day can stand in one list, in both or in neither.
        if (character.number(investClaimKey(merge, day.day, 1)) != 0) data.got_days.push_back(day.day);
        if (character.number(investClaimKey(merge, day.day, VIP_AWARD)) != 0) data.vip_got_days.push_back(day.day);
    }
    return data;
}

void MergeOffers::onInvestBuy(Session& session, const CS_MERGE_INVEST_BUY&) {
    if (ServerMerge::refusesClosed(session, CS_MERGE_INVEST_BUY::ID)) return;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // A reference into the character's counters: setting it below is what records the purchase.
    std::int64_t& bought = session.character->number(offerKey(merge, BOUGHT_KEY));
    const int day = merge.mergeDay();
    // With 3 sale days, merge days 1 to 3 pass and day 4 is refused.
    if (day < 1 || day > _investDays) return session.refuse(CS_MERGE_INVEST_BUY::ID, text::ActivityNotRunning);
    if (bought != 0) return session.refuse(CS_MERGE_INVEST_BUY::ID, text::InvestBought);
    // The payment comes after the other checks because it takes the gold; when it fails, the plan
    // stays unbought.
    if (!_server.topic<Purse>().pay(session, {{.attribute = AttributeConsts::UPDATE_GOLD, .amount = _investPrice}}, {},
                                    BagDefine::SourceType::MERGE_INVEST_AWARD)) {
        return session.refuse(CS_MERGE_INVEST_BUY::ID, text::NotEnoughGold);
    }
    bought = 1;
    session.send(SC_MERGE_INVEST_BUY{});
    session.send(investOf(*session.character));
}

// A bought plan's day from its merge day on, while the merge days last; the VIP award also from the day's VIP level.
void MergeOffers::onInvestAward(Session& session, const CS_MERGE_INVEST_AWARD& request) {
    if (ServerMerge::refusesClosed(session, CS_MERGE_INVEST_AWARD::ID)) return;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    const auto refuse = [&session](int textId) { session.refuse(CS_MERGE_INVEST_AWARD::ID, textId); };
    Character& character = *session.character;
    const auto day = std::ranges::find(_investAwards, request.day, &MergeInvestDayAward::day);
    if (!merge.isActivityTime()) return refuse(text::ActivityNotRunning);
    // The end test must stand before day->day is read. A past day stays claimable: on merge day 3,
    // days 1 to 3 pass and day 4 is refused.
    if (character.number(offerKey(merge, BOUGHT_KEY)) == 0 || day == _investAwards.end() ||
        day->day > merge.mergeDay()) {
        return refuse(text::AwardConditionNotMet);
    }
    // Any type but 2 counts as the normal award and shares its claim counter, so another type
    // number can't fetch it again.
    const bool isVip = request.type == VIP_AWARD;
    if (isVip && _server.topic<Recharge>().vipLevel(character) < day->vip_lv) return refuse(text::AwardConditionNotMet);
    std::int64_t& claimed = character.number(investClaimKey(merge, day->day, isVip ? VIP_AWARD : 1));
    if (claimed != 0) return refuse(text::Claimed);
    // Marked before the items are given, so the claim is already recorded when the bag runs.
    claimed = 1;
    _server.topic<Bag>().give(session, isVip ? day->vip_award : day->normal_award,
                              BagDefine::SourceType::MERGE_INVEST_AWARD);
    session.send(SC_MERGE_INVEST_AWARD{.day = day->day, .type = request.type});
    session.send(investOf(character));
}

SC_MERGE_EXCHANGE_PET_INFOS MergeOffers::petsOf(Character& character) const {
    if (!isPetOfferOn()) return {};
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // The packet holds a copy of the rows, so one player's exchange marks don't get into _pets.
    SC_MERGE_EXCHANGE_PET_INFOS infos{.infos = _pets};
    for (auto& pet : infos.infos) {
        pet.is_exchanged = static_cast<int>(character.number(offerKey(merge, fmt::format("merge/pet/{}", pet.index))));
        pet.end_time = merge.endOfDay(_petDays);
    }
    return infos;
}

// The price items go once, and only when the pet can be had.
void MergeOffers::onExchange(Session& session, const CS_MERGE_EXCHANGE_PET& request) {
    if (ServerMerge::refusesClosed(session, CS_MERGE_EXCHANGE_PET::ID)) return;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    const auto refuse = [&session](int textId) { session.refuse(CS_MERGE_EXCHANGE_PET::ID, textId); };
    const auto pet = std::ranges::find(_pets, request.index, &MergeExchangePetInfo::index);
    // An unknown index gives the type 0, so the check below also keeps pet->index from being read
    // through the end iterator.
    const int petType = pet == _pets.end() ? 0 : petTypeOf(pet->pet_item_tid);
    if (petType == 0 || !isPetOfferOn()) return refuse(text::ActivityUnavailable);
    std::int64_t& exchanged = session.character->number(offerKey(merge, fmt::format("merge/pet/{}", pet->index)));
    auto& bag = _server.topic<Bag>();
    if (exchanged != 0) return refuse(text::Claimed);
    // Must come before grant, as the pet is handed out before the items are taken.
    if (bag.count(session, pet->item_tid) < pet->item_num) return refuse(text::MergePetPriceShort);
    // The pet comes before the price: grant can refuse, and then neither the items nor the
    // exchange mark may change.
    if (!_server.topic<Pets>().grant(session, petType)) return refuse(text::TooManyPetsAsk);
    bag.take(session, pet->item_tid, pet->item_num);
    exchanged = 1;
    session.send(SC_MERGE_EXCHANGE_PET{.index = pet->index});
}

}  // namespace dev
