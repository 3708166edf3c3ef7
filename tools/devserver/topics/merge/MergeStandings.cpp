/*
 * Counts the gold characters spend during the merge days and ranks them against bots whose
 * spending is computed, then serves the consume panels, the spending targets and the territory
 * war's places and participation award. Progress and claims live in numbers on the character under
 * keys that end in the merge count, so a new merge starts from zero without a reset. Awards load
 * once at construction, while guild places and the bots' extra spending are held in memory and
 * moved by game master commands. Entry and every merge change push the panels, requests recompute
 * the ranking each time, and update() mails the band and guild awards after the last merge day.
 */
#include "devserver/topics/merge/MergeStandings.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/server/Ranking.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/areaWar/TerritoryWar.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/GuildStore.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/mail/Mail.h"
#include "devserver/topics/merge/MergeFiles.h"
#include "devserver/topics/merge/ServerMerge.h"
#include "devserver/topics/rank/Ranks.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Purse.h"
#include "params/mergeactivity.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

// Prefixes for numbers kept on the character; mergeKey appends the merge count to each. A target's
// claim mark extends the first one, so target 5 in merge 3 is "merge/consume/5/3" and stays apart
// from the spending total in "merge/consume/3".
constexpr const char* CONSUME_KEY = "merge/consume";
constexpr const char* JOIN_KEY = "merge/territory/join";
constexpr const char* BAND_PAID_KEY = "merge/consume/paid";
constexpr const char* PLACE_PAID_KEY = "merge/territory/paid";
/// The participation award's states, as the panel sends them.
constexpr int JOIN_UNEARNED = 0, JOIN_CLAIMABLE = 1, JOIN_CLAIMED = 2;
// The player id sent for a place that nobody holds.
constexpr auto VACANT = "0";
// The two answers of warTime that are not start times; a larger value is the moment the next war
// starts.
constexpr int WAR_HAS_COME = 1;
constexpr int NO_WAR = 0;
/// A bot's spending since the merge is a share of its fight power, so that the ranking has company.
constexpr std::int64_t BOT_SHARE = 20;

// In merge 3, "merge/territory/join" becomes "merge/territory/join/3". A value kept under a bare
// prefix would carry over into the next merge.
std::string mergeKey(const ServerMerge& merge, std::string_view what) {
    return fmt::format("{}/{}", what, merge.mergeCount());
}

MergeConsumeRankAward bandOf(const nlohmann::json& row) {
    return {.min_rank = row.at("min_rank").get<int>(),
            .max_rank = row.at("max_rank").get<int>(),
            .award = rewardsOf(row.at("award"), Binding::Bound)};
}

MergeConsumeAward targetOf(const nlohmann::json& row) {
    return {.id = row.at("id").get<int>(),
            .limit = row.at("limit").get<std::int64_t>(),
            .award = rewardsOf(row.at("award"), Binding::Bound)};
}

}  // namespace

// The awards load before the handlers are connected, since the handlers read them. A war fought
// outside the merge days earns nothing because the check sits in this lambda; grantJoinAward
// itself does not look at the date.
MergeStandings::MergeStandings(Server& server) : Topic(server) {
    load();
    server.on(this, &MergeStandings::onInfo);
    server.on(this, &MergeStandings::onRank);
    server.on(this, &MergeStandings::onConsumeAward);
    server.on(this, &MergeStandings::onTerritoryAward);
    server.topic<Purse>().spent.connect({this, &MergeStandings::onSpent});
    server.topic<ServerMerge>().changed.connect({this, &MergeStandings::tellEveryone});
    server.topic<TerritoryWar>().foughtToTheEnd.connect({this, [this](Session& session) {
                                                             if (_server.topic<ServerMerge>().isActivityTime())
                                                                 grantJoinAward(session);
                                                         }});
    addGmCommands();
}

// Keys read with at() must exist or loading throws; the three read with value() may be missing.
// Assigning a whole new _consume also empties its award lists before the loops fill them.
void MergeStandings::load() {
    const auto data = MergeFiles::read();
    const auto& consume = data.at("consume");
    _consume = {.pet_ids = consume.at("pet_ids").get<std::vector<int>>(),
                .get_connect = consume.value("get_connect", ""),
                .get_image = consume.value("get_image", ""),
                .get_des = consume.value("get_des", "")};
    // Ends up as the highest max_rank of all bands, whatever their order in the file: bands 1-1,
    // 2-3 and 4-10 give 10. It limits the list sent to players and the rank they are told.
    _rankedPlaces = 0;
    for (const auto& row : consume.at("rank_awards")) {
        _consume.rank_awards.push_back(bandOf(row));
        _rankedPlaces = std::max(_rankedPlaces, _consume.rank_awards.back().max_rank);
    }
    for (const auto& row : consume.at("targets")) _consume.consume_awards.push_back(targetOf(row));
    const auto& territory = data.at("territory");
    _placeAwards.clear();
    for (const auto& row : territory.at("rank_awards")) {
        _placeAwards.push_back(
            {.rank = row.at("rank").get<int>(), .rank_award = rewardsOf(row.at("rank_award"), Binding::Bound)});
    }
    _joinAward = rewardsOf(territory.at("join_award"), Binding::Bound);
}

void MergeStandings::addGmCommands() {
    auto& gm = _server.topic<Gm>();
    gm.add("合服", "自己的帮派成为领地争霸第N名（0取消）", "mergeguild 1",
           [this](Session& session, const Gm::Arguments& arguments) {
               const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
               const int place = arguments.get(0, 1);
               // A guild holds one place at a time, so its old one goes first. With the guild at
               // 3, "mergeguild 1" frees 3 and replaces whoever held 1; "mergeguild 0" only frees
               // 3. A player without a guild changes nothing.
               std::erase_if(_guildPlaces,
                             [&](const auto& entry) { return guild && entry.second == guild->record.name; });
               if (guild && place > 0) _guildPlaces[place] = guild->record.name;
               tellEveryone();
           });
    gm.add("合服", "领地争霸第N名给一个机器人帮派（0清空名次）", "mergebotguild 2",
           [this](Session&, const Gm::Arguments& arguments) {
               const int place = arguments.get(0, 2);
               // Zero or less clears every place, those of players' guilds included, not just the
               // bots'.
               if (place <= 0) {
                   _guildPlaces.clear();
               } else {
                   _guildPlaces[place] = fmt::format("天下第{}盟", place);
               }
               tellEveryone();
           });
    // Adds up over calls, so 500 entered twice puts 1000 on every bot; a negative amount counts as
    // 0. The panels are not pushed, and the next request for the ranking shows the change.
    gm.add("合服", "每个机器人合服以来再消费N元宝", "mergebotspend 500",
           [this](Session&, const Gm::Arguments& arguments) { _botSpending += std::max(arguments.get(0, 0), 0); });
    gm.add("合服", "发放领地争霸参与奖", "mergejoin",
           [this](Session& session, const Gm::Arguments&) { grantJoinAward(session); });
}

void MergeStandings::onEntry(Session& session) {
    if (!_server.topic<ServerMerge>().isActivityTime()) return;
    // Works on a copy because the end time depends on the current merge, while _consume keeps only
    // what was loaded.
    SC_MERGE_CONSUME_DATA config = _consume;
    config.end_time = _server.topic<ServerMerge>().endOfDay(ServerMerge::ACTIVITY_DAYS);
    session.send(config);
    session.send(territoryOf(session));
}

// Goes through onEntry, so outside the merge days the players are sent nothing.
void MergeStandings::tellEveryone() {
    for (const Ptr<Session>& player : _server.players()) onEntry(*player);
}

void MergeStandings::onSpent(Session& session, int attribute, std::int64_t amount) {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // Only gold counts, and only during the merge days; this keeps a character's total still once
    // they are over.
    if (attribute != AttributeConsts::UPDATE_GOLD || !merge.isActivityTime()) return;
    session.character->number(mergeKey(merge, CONSUME_KEY)) += amount;
}

// A null character means a bot. Its spending is derived from its id, so it is the same on every
// call and needs no storage.
std::int64_t MergeStandings::spentOf(const std::string& playerId, Ptr<Character> character) const {
    if (character) return character->number(mergeKey(_server.topic<ServerMerge>(), CONSUME_KEY));
    std::int64_t share = 0;
    // The cast keeps bytes above 127 from turning negative. The id "a1" gives 97, then (97 * 31 +
    // 49) % 4000 = 3056, which the next line turns into 3056 * 20 / 10 = 6112 gold. The remainder
    // caps this part at 7998.
    for (const char letter : playerId) share = (share * 31 + static_cast<unsigned char>(letter)) % 4000;
    return share * BOT_SHARE / 10 + _botSpending;
}

std::vector<MergeConsumeRankEntry> MergeStandings::ranking() {
    const auto need = ConfigManager::getSystemParam(param::MergeConsumeRankNeed);
    std::vector<MergeConsumeRankEntry> ranked;
    for (const auto& contender : _server.topic<Ranks>().contenders()) {
        const RankEntry& entry = contender.entry;
        const std::int64_t spent = spentOf(entry.player_id, contender.character);
        // Whoever is below the entry amount gets no place at all, and those behind move up.
        if (spent < need) continue;
        ranked.push_back({.player_id = entry.player_id,
                          .player_name = entry.player_name,
                          .player_level = entry.player_level,
                          .vip_lv = entry.player_vip,
                          .consume_value = spent,
                          .guild_name = entry.guild_name,
                          .player_avatar = entry.player_avatar});
    }
    rankHighestFirst(ranked, &MergeConsumeRankEntry::consume_value);
    // Places run from 1 without gaps or shared ranks, so equal spenders still get different
    // places. They go on past the last band; callers cut them off where needed.
    for (int place = 1; place <= countOf(ranked); ++place) ranked[place - 1].rank = place;
    return ranked;
}

MergeStandings::Standing MergeStandings::standingOf(Session& session) {
    const auto ranked = ranking();
    const auto mine = std::ranges::find(ranked, session.character->id(), &MergeConsumeRankEntry::player_id);
    // Rank 0 means unplaced, either below the entry amount or past the last band. With 10 ranked
    // places, the eleventh is told 0 but still sees the gold spent.
    const int rank = mine != ranked.end() && mine->rank <= _rankedPlaces ? mine->rank : 0;
    return {.rank = rank, .spent = spentOf(session.character->id(), session.character)};
}

SC_MERGE_CONSUME_INFO MergeStandings::infoOf(Session& session) {
    const auto ranked = ranking();
    const Standing mine = standingOf(session);
    SC_MERGE_CONSUME_INFO info{.top_name = ranked.empty() ? "" : ranked.front().player_name,
                               .player_rank = mine.rank,
                               .player_consume = mine.spent};
    const ServerMerge& merge = _server.topic<ServerMerge>();
    for (const auto& target : _consume.consume_awards) {
        // Any mark other than 0 means the target was claimed, so the list holds the claimed
        // targets, not those that could be claimed now.
        if (session.character->number(mergeKey(merge, fmt::format("merge/consume/{}", target.id))) != 0) {
            info.award_id_list.push_back(target.id);
        }
    }
    return info;
}

void MergeStandings::onInfo(Session& session, const CS_MERGE_CONSUME_INFO&) {
    if (_server.topic<ServerMerge>().isActivityTime()) session.send(infoOf(session));
}

// The places up to the last band, those that nobody holds vacant.
void MergeStandings::onRank(Session& session, const CS_MERGE_CONSUME_RANK&) {
    if (!_server.topic<ServerMerge>().isActivityTime()) return;
    auto ranked = ranking();
    if (countOf(ranked) > _rankedPlaces) ranked.resize(static_cast<std::size_t>(_rankedPlaces));
    // With 10 ranked places and 3 contenders, rows 4 to 10 are filled in as vacant. An empty
    // ranking stays empty rather than becoming ten vacant rows.
    for (int place = countOf(ranked) + 1; !ranked.empty() && place <= _rankedPlaces; ++place) {
        ranked.push_back({.rank = place, .player_id = VACANT});
    }
    const Standing mine = standingOf(session);
    session.send(SC_MERGE_CONSUME_RANK{.player_rank = mine.rank, .player_consume = mine.spent, .rank_list = ranked});
}

void MergeStandings::onConsumeAward(Session& session, const CS_MERGE_CONSUME_AWARD& request) {
    if (ServerMerge::refusesClosed(session, CS_MERGE_CONSUME_AWARD::ID)) return;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    const auto refuse = [&session](int textId) { session.refuse(CS_MERGE_CONSUME_AWARD::ID, textId); };
    const auto target = std::ranges::find(_consume.consume_awards, request.id, &MergeConsumeAward::id);
    if (!merge.isActivityTime()) return refuse(text::ActivityNotRunning);
    // Must come before the lines below, which read through target; an unknown id leaves it at the
    // end of the list.
    if (target == _consume.consume_awards.end()) return refuse(text::AwardConditionNotMet);
    std::int64_t& claimed = session.character->number(mergeKey(merge, fmt::format("merge/consume/{}", target->id)));
    if (claimed != 0) return refuse(text::Claimed);
    if (spentOf(session.character->id(), session.character) < target->limit) return refuse(text::AwardConditionNotMet);
    // The reference writes straight into the character's number, so the mark is set before the
    // items are given and the panel sent afterwards already lists this target as claimed.
    claimed = 1;
    _server.topic<Bag>().give(session, target->award, BagDefine::SourceType::MERGE_CONSUMERANK_AWARD);
    session.send(SC_MERGE_CONSUME_AWARD{.id = target->id});
    session.send(infoOf(session));
}

// The hall's next territory war within the merge days.
std::int64_t MergeStandings::warTime() const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    const std::int64_t now = _server.wholeNow();
    // Looks ahead first, from now to the end of the merge days. A start not later than now is
    // reported as a war that has come, a later one as its time.
    const auto start = _server.topic<Hall>().nextStart(PlayHallDefine::ActivityIdList::AreaWar, now,
                                                       merge.endOfDay(ServerMerge::ACTIVITY_DAYS));
    if (start) return *start <= now ? WAR_HAS_COME : *start;
    // Nothing lies ahead, so this searches back from the start of the merge days to now, to tell a
    // war already past from there having been none.
    const auto earlier =
        _server.topic<Hall>().nextStart(PlayHallDefine::ActivityIdList::AreaWar, merge.endOfDay(0), now);
    return earlier ? WAR_HAS_COME : NO_WAR;
}

SC_MERGE_TERRITORY_PANEL MergeStandings::territoryOf(Session& session) const {
    // The saved state goes out as it is, so its numbers must keep matching the JOIN_ constants.
    SC_MERGE_TERRITORY_PANEL panel{.war_time = warTime(),
                                   .rank_awards = _placeAwards,
                                   .join_awards = _joinAward,
                                   .join_award_state = static_cast<int>(
                                       session.character->number(mergeKey(_server.topic<ServerMerge>(), JOIN_KEY)))};
    const auto mine = _server.topic<Guilds>().store().guildOf(session.character->id());
    for (const auto& [place, name] : _guildPlaces) {
        panel.rank_list.push_back({.rank = place, .guild_name = name});
        // Guilds are matched by name, since a place stores nothing else. Without a guild or a
        // place, my_rank keeps its default.
        if (mine && mine->record.name == name) panel.my_rank = place;
        if (place == 1) panel.top_name = name;
    }
    return panel;
}

// The ranking stops counting with the merge days, so that whenever the close is seen, it pays the places held then.
void MergeStandings::update(double) {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // _paidMerge spares the ranking from being rebuilt on every tick. It begins at 0 with each new
    // object, so the payment can run again for the same merge; the marks that mailOnce sets on the
    // characters then prevent a second mail.
    if (merge.mergeDay() <= ServerMerge::ACTIVITY_DAYS || merge.mergeCount() == _paidMerge) return;
    _paidMerge = merge.mergeCount();
    payAtClose();
}

void MergeStandings::payAtClose() {
    payConsumeBands();
    payGuildPlaces();
}

void MergeStandings::payConsumeBands() {
    for (const auto& entry : ranking()) {
        // Both ends of a band belong to it: rank 7 falls into band 4-10. Ranks past the last band
        // find none and are skipped below.
        const auto band = std::ranges::find_if(_consume.rank_awards, [&](const MergeConsumeRankAward& row) {
            return row.min_rank <= entry.rank && entry.rank <= row.max_rank;
        });
        const auto character = _server.characters().find(entry.player_id);
        if (band == _consume.rank_awards.end() || !character) continue;  // a bot has no mailbox
        mailOnce(*character, BAND_PAID_KEY, "合服消费冲榜奖励",
                 fmt::format("你在合服消费冲榜中名列第{}名，奖励请查收。", entry.rank), band->award);
    }
}

void MergeStandings::payGuildPlaces() {
    for (auto& [id, guild] : _server.topic<Guilds>().store().all()) {
        const auto place =
            std::ranges::find_if(_guildPlaces, [&](const auto& entry) { return entry.second == guild.record.name; });
        // Two lookups must succeed before anything is mailed: the guild needs a place, and that
        // place needs an award in the file. A guild set to place 50 with no such row gets nothing.
        if (place == _guildPlaces.end()) continue;
        const auto award = std::ranges::find(_placeAwards, place->first, &MergeTerritoryRankAward::rank);
        if (award == _placeAwards.end()) continue;
        for (const GuildMemberRecord& member : guild.members) {
            // Members for whom no character is found are passed over, and the rest are still paid.
            if (const auto character = _server.characters().find(member.player_id)) {
                mailOnce(*character, PLACE_PAID_KEY, "合服领地争霸奖励",
                         fmt::format("你的帮派在合服领地争霸中名列第{}名，奖励请查收。", place->first),
                         award->rank_award);
            }
        }
    }
}

void MergeStandings::mailOnce(Character& character, std::string_view paidKey, const std::string& title,
                              const std::string& text, const std::vector<RewardRecord>& awards) {
    std::int64_t& paid = character.number(mergeKey(_server.topic<ServerMerge>(), paidKey));
    // An empty award returns before the mark is set, so it does not use up the character's one
    // payment for this merge.
    if (paid != 0 || awards.empty()) return;
    paid = 1;
    _server.topic<Mail>().send(character, title, text, Mail::attachmentsOf(awards));
}

void MergeStandings::grantJoinAward(Session& session) {
    std::int64_t& state = session.character->number(mergeKey(_server.topic<ServerMerge>(), JOIN_KEY));
    // Moves only from unearned to claimable. Without this check, a second war after claiming would
    // make the award claimable again.
    if (state != JOIN_UNEARNED) return;
    state = JOIN_CLAIMABLE;
    session.send(territoryOf(session));
}

void MergeStandings::onTerritoryAward(Session& session, const CS_MERGE_TERRITORY_AWARD&) {
    if (ServerMerge::refusesClosed(session, CS_MERGE_TERRITORY_AWARD::ID)) return;
    const ServerMerge& merge = _server.topic<ServerMerge>();
    const auto refuse = [&session](int textId) { session.refuse(CS_MERGE_TERRITORY_AWARD::ID, textId); };
    std::int64_t& state = session.character->number(mergeKey(merge, JOIN_KEY));
    if (!merge.isActivityTime()) return refuse(text::ActivityNotRunning);
    if (state == JOIN_CLAIMED) return refuse(text::Claimed);
    if (state != JOIN_CLAIMABLE) return refuse(text::AwardConditionNotMet);
    // Set before the award is given, so that a repeated request is refused as claimed and the
    // panel sent at the end shows the new state.
    state = JOIN_CLAIMED;
    _server.topic<Bag>().give(session, _joinAward, BagDefine::SourceType::MERGE_TERRITORY_AWARD);
    session.send(SC_MERGE_TERRITORY_AWARD{});
    session.send(territoryOf(session));
}

}  // namespace dev
