/*
 * Runs the pet arena, a ladder on which players and generated rivals hold places that a won
 * challenge can swap. An entry's index in the ladder plus one is its rank; the ladder is loaded or
 * seeded at the start, and a player joins at the bottom when rankOf first looks for them. Handlers
 * offer target cards, and a challenge must match one of them or the first three places. onFight
 * checks everything, fights through BattleReports, swaps the places and then writes the records
 * and the answer. Attempts, cool-down and award are numbers on the character, and refreshDay
 * renews all but the cool-down.
 */
#include "devserver/topics/petFight/PetArena.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/SavedFile.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/love/Love.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "devserver/topics/petFight/BattleReports.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/setting/PlayerSettings.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/world/FolkNames.h"
#include "schema/avatar.h"
#include "schema/pet_pvp.h"
#include "texts/common.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/petPVP/model/consts/PetPVPConst.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

// The one formation that a player both challenges and defends with.
constexpr int ARENA = PetConst::FormationType::PVP;
constexpr int ARENA_ACTIVITY = PlayHallDefine::ActivityIdList::JiangHuBang;
constexpr int TARGETS = PetPVPConst::TargetCards;
/// Targets are drawn from this many places above the player.
constexpr int TARGET_REACH = 10;
/// The ranking offers a challenge of its first places to everyone.
constexpr int RANKING_CHALLENGES = 3;
// Paid to the challenger alone, for a loss as well as for a win.
constexpr std::int64_t WIN_FAME = 50;
constexpr std::int64_t LOSS_FAME = 20;
// The type of a record, seen from the character who keeps it.
constexpr int CHALLENGED = 1;
constexpr int WAS_CHALLENGED = 2;
constexpr int OPPONENT_TOP_LEVEL = 80;
constexpr int OPPONENT_LEVEL_STEP = 2;
constexpr int OPPONENT_LOWEST_LEVEL = 10;
// The seconds of cool-down that one gold clears; a part of them counts as a whole.
constexpr int SECONDS_PER_PRICE = 60 * PetPVPConst::PriceClearCD;
// Texts of the client for refusals.
constexpr int NO_PURCHASE_LEFT = 3117;
constexpr int CHALLENGE_AGAIN_IN = 34712;  // "{0}后可再次挑战"
constexpr int EMPTY_FORMATION = 18333;

// Names of the numbers kept on a character. Changing a name cuts it off from the value stored
// under the old one.
const char* const LEFT = "petArena.left";
const char* const BOUGHT = "petArena.bought";
// A point in server time, in seconds, not a duration.
const char* const COOLDOWN_END = "petArena.cd";
const char* const AWARD = "petArena.award";
const char* const DAY = "petArena.day";
const std::string ARENA_FILE = "pet_arena.store";

/// The VIP levels that the generated rivals are spread over, by Knuth's multiplicative hash, so that no run shows.
constexpr int RIVAL_VIP_LEVELS = 6;
constexpr std::uint32_t VIP_SPREAD = 2654435761U;
constexpr int VIP_SPREAD_SHIFT = 16;

// Odd numbers are men and even ones women. The name and the portrait both ask here, so they agree
// with each other.
int sexOfRival(int number) {
    return number % 2 == 0 ? GameConsts::SEX_WOMAN : GameConsts::SEX_MAN;
}

/// The portraits of the rival's sex in turn, so that neighbours of one sex wear different ones.
int portraitOfRival(int number) {
    // The list is asked for with the largest int as its limit; vipOfRival then lifts the rival to
    // the level that his portrait asks for.
    const std::vector<int> portraits =
        PlayerSettings::portraitsFor(sexOfRival(number), std::numeric_limits<int>::max());
    // Halving the number steps through each sex's list: rivals 1 and 3 take indices 0 and 1 of the
    // men's, 2 and 4 take 1 and 2 of the women's, starting over at the end. An empty list gives 0.
    return portraits.empty() ? 0 : portraits.at(static_cast<std::size_t>(number / 2) % portraits.size());
}

/// At least the level that his portrait asks for.
int vipOfRival(int number) {
    const auto portrait = ConfigManager::getAvatar(portraitOfRival(number));
    // The unsigned product wraps at 32 bits and the shift keeps its upper half. Rival 1 gives
    // 40503 % 6 = 3 and rival 2 gives 15470 % 6 = 2.
    const auto spread =
        static_cast<int>((static_cast<std::uint32_t>(number) * VIP_SPREAD >> VIP_SPREAD_SHIFT) % RIVAL_VIP_LEVELS);
    return std::max(spread, portrait ? portrait->vip_level : 0);
}

}  // namespace

PetArena::PetArena(Server& server) : Topic(server) {
    server.on(this, &PetArena::onMainView);
    server.on(this, &PetArena::onRefresh);
    server.on(this, &PetArena::onFight);
    server.on(this, &PetArena::onCheck);
    server.on(this, &PetArena::onGetFame);
    server.on(this, &PetArena::onClearCd);
    server.on(this, &PetArena::onRecord);
    server.on(this, &PetArena::onRankView);
    server.on(this, &PetArena::onBuy);
    server.topic<Days>().newDay.connect({this, &PetArena::onNewDay});
    // Loading comes first, so that a saved ladder is kept and rivals are seeded only when there is
    // none.
    load();
    if (_ladder.empty()) seedLadder();
    addGmCommands();
}

// Everything about a rival follows from his number, so load needs nothing else to make him again.
// The level falls by one for every two numbers: rival 1 has 80, rival 41 has 60, and from 140 on
// it stays at 10.
PetArena::Entry PetArena::rivalOf(int number) {
    return {.playerId = "arena" + std::to_string(number),
            .seed = number,
            .name = folkName(Folk::ARENA_RIVAL, number, sexOfRival(number)),
            .head = portraitOfRival(number),
            .level = std::max(OPPONENT_LOWEST_LEVEL, OPPONENT_TOP_LEVEL - number / OPPONENT_LEVEL_STEP)};
}

// Rival 1 starts in first place, so a new ladder begins with the highest levels on top.
void PetArena::seedLadder() {
    _ladder.clear();
    for (int number = 1; number <= GENERATED_OPPONENTS; ++number) _ladder.push_back(rivalOf(number));
}

void PetArena::load() {
    SavedFile::load(_server.options().dataFolder, ARENA_FILE, [this](const nlohmann::json& saved) {
        // Built aside and moved in at the end: a place with a missing key throws before _ladder is
        // touched.
        std::vector<Entry> ladder;
        for (const auto& place : saved.at("ladder")) {
            // A generated rival is made again from his number: he keeps his place and takes the name and portrait that
            // the server gives him now.
            if (place.contains("seed")) {
                ladder.push_back(rivalOf(place.at("seed").get<int>()));
            } else {
                ladder.push_back({.playerId = place.at("id"),
                                  .name = place.at("name"),
                                  .head = place.at("head"),
                                  .level = place.at("level")});
            }
        }
        _ladder = std::move(ladder);
    });
}

void PetArena::save() const {
    auto ladder = nlohmann::json::array();
    for (const Entry& entry : _ladder) {
        // For a player these are the values from the moment of joining the ladder; nameOf and
        // headOf prefer the character's present ones.
        nlohmann::json place{
            {"id", entry.playerId}, {"name", entry.name}, {"head", entry.head}, {"level", entry.level}};
        // Written for rivals alone; its presence is how load tells them from players.
        if (entry.seed) place["seed"] = *entry.seed;
        ladder.push_back(std::move(place));
    }
    SavedFile::save(_server.options().dataFolder, ARENA_FILE, {{"ladder", ladder}});
}

// Covers a player who was away when the day changed.
void PetArena::onEntry(Session& session) {
    refreshDay(*session.character);
}

// Returns a reference, so callers change the stored number directly with an assignment or ++.
std::int64_t& PetArena::number(Character& character, const char* name) {
    return character.number(name);
}

// Does its work once for each new day. Unused and bought attempts do not carry over, the award can
// be claimed again, and a running cool-down goes on.
void PetArena::refreshDay(Character& character) {
    if (!_server.topic<Days>().isNewDay(character, DAY)) return;
    number(character, LEFT) = DAILY_CHALLENGES;
    number(character, BOUGHT) = 0;
    number(character, AWARD) = PetPVPConst::AwardState::Can;
}

// Works out the fights made from what is left. A purchase raises both the allowed and the left
// attempts by one, so it does not change the result: with two bought and one left, done is
// DAILY_CHALLENGES + 1.
Hall::DayCount PetArena::challengesToday(Character& character) {
    refreshDay(character);
    const int allowed = DAILY_CHALLENGES + static_cast<int>(number(character, BOUGHT));
    return {.done = allowed - static_cast<int>(number(character, LEFT)), .allowed = allowed};
}

// Reaches the players who are online; the others are renewed when they enter.
void PetArena::onNewDay(std::int64_t) {
    for (const auto& session : _server.players()) refreshDay(*session->character);
}

// More than a lookup: a character who is not on the ladder yet is added in last place. That can
// move the vector's elements, so hold no reference to an Entry across a call.
int PetArena::rankOf(Character& character) {
    const auto found = std::ranges::find(_ladder, character.id(), &Entry::playerId);
    if (found != _ladder.end()) return static_cast<int>(found - _ladder.begin()) + 1;
    const PlayerBaseData& data = baseData(character);
    _ladder.push_back({.playerId = character.id(), .name = data.name, .head = data.avatar, .level = data.level});
    return static_cast<int>(_ladder.size());
}

// Null for a rival, and for a player whose character is not found; callers then fall back on what
// the entry itself holds.
Ptr<Character> PetArena::characterOf(const Entry& entry) const {
    if (entry.seed) return nullptr;
    return _server.characters().find(entry.playerId);
}

std::string PetArena::nameOf(const Entry& entry) const {
    const auto character = characterOf(entry);
    return character ? baseData(*character).name : entry.name;
}

int PetArena::headOf(const Entry& entry) const {
    const auto character = characterOf(entry);
    return character ? baseData(*character).avatar : entry.head;
}

int PetArena::vipOf(const Entry& entry) const {
    if (const auto character = characterOf(entry)) return _server.topic<Recharge>().vipLevel(*character);
    return vipOfRival(entry.seed.value_or(0));
}

// A player defends with the formation set at this moment, even while offline. A rival's team comes
// from his seed and so stays the same from fight to fight. An entry with neither a character nor a
// seed gets the team of seed 0 under its stored name and level.
SimCamp PetArena::campOf(const Entry& entry) {
    if (const auto character = characterOf(entry)) return BattleCamps::ofCharacter(*character, ARENA);
    return BattleCamps::generated(entry.seed.value_or(0), entry.name, entry.level);
}

// The rank must be on the ladder, from 1 to its size, or at() throws.
PetPVPTarget PetArena::targetOf(int rank) {
    const Entry& entry = _ladder.at(static_cast<std::size_t>(rank - 1));
    const SimCamp camp = campOf(entry);
    PetPVPTarget target{.player_id = entry.playerId,
                        .rank = rank,
                        .name = nameOf(entry),
                        .head = headOf(entry),
                        .vip_lv = vipOf(entry),
                        .pet_fight = BattleCamps::fightOf(camp),
                        .formation_id = camp.formation};
    for (const auto* group : {&camp.members, &camp.bench}) {
        for (const SimFighter& fighter : *group) {
            // The figure of a single pet comes from totalling a camp that holds just that pet.
            target.pet_list.push_back({.tid = fighter.member.pet_tid,
                                       .dress = fighter.member.dress,
                                       .star = fighter.member.color,
                                       .level = entry.level,
                                       .fight = BattleCamps::fightOf({.members = {fighter}})});
        }
    }
    return target;
}

// The places that cards are drawn from, both ends included. Near the top too few places lie above,
// so the first TARGETS + 1 are used; the player's own is among them, and pickTargets leaves it
// out. Further down it is the ten places above: rank 50 draws from 40 to 49.
PetArena::Reach PetArena::reachOf(int rank) const {
    if (rank <= TARGETS) return {.first = 1, .last = std::min(static_cast<int>(_ladder.size()), TARGETS + 1)};
    return {.first = std::max(1, rank - TARGET_REACH), .last = rank - 1};
}

// The own place is never open and the first three are open to everyone else. Any other place must
// lie within reach and hold a player from the cards last offered. The rank must already be known
// to be on the ladder.
bool PetArena::mayChallenge(Character& character, int own, int rank) const {
    if (rank == own) return false;
    if (rank <= RANKING_CHALLENGES) return true;
    const Reach reach = reachOf(own);
    const auto offered = findIn(_offered, character.id());
    // Cards are remembered by player and not by place, so somebody else who has moved onto an
    // offered rank does not pass for the player on the card.
    const std::string& target = _ladder.at(static_cast<std::size_t>(rank - 1)).playerId;
    return rank >= reach.first && rank <= reach.last && offered && std::ranges::count(*offered, target) > 0;
}

// Draws new cards and remembers them in place of the earlier ones, which no longer count for
// mayChallenge.
std::vector<PetPVPTarget> PetArena::offerTargets(Character& character) {
    std::vector<PetPVPTarget> targets = pickTargets(rankOf(character));
    std::vector<std::string>& offered = _offered[character.id()];
    offered.clear();
    for (const PetPVPTarget& target : targets) offered.push_back(target.player_id);
    return targets;
}

// Gives fewer than TARGETS cards when fewer places are within reach, and none to a player who is
// alone on the ladder.
std::vector<PetPVPTarget> PetArena::pickTargets(int rank) {
    std::vector<int> above;
    const auto [first, last] = reachOf(rank);
    for (int place = first; place <= last; ++place) {
        if (place != rank) above.push_back(place);
    }
    std::vector<int> chosen;
    while (!above.empty() && static_cast<int>(chosen.size()) < TARGETS) {
        chosen.push_back(_server.random().take(above));
    }
    // The best place is sent first; the client shows it on its right.
    std::ranges::sort(chosen);
    std::vector<PetPVPTarget> targets;
    for (const int place : chosen) targets.push_back(targetOf(place));
    return targets;
}

std::int64_t PetArena::fameOfRank(int rank) const {
    // The table names a band's first rank its highest and its last its lowest.
    const auto band =
        bandOfRank(conf(table::pet_1v1_award), rank, &Pet1v1AwardRow::ranking_max, &Pet1v1AwardRow::ranking_min);
    // A rank outside every band of the table earns nothing.
    return band ? band->ranking_award : 0;
}

// Has a side effect: each view draws new cards and so replaces those sent before. The day is
// refreshed first, so that the counts are today's.
SC_PET_PVP_MAIN_VIEW PetArena::mainViewOf(Session& session) {
    Character& character = *session.character;
    refreshDay(character);
    const int rank = rankOf(character);
    // Leads to the same answer as the test in refusesChallenge: fights may go on while less than
    // COOLDOWN_LIMIT is left, not just once the time has run out.
    const std::int64_t cooldown = std::max<std::int64_t>(0, number(character, COOLDOWN_END) - _server.wholeNow());
    return {.rank = rank,
            .fame_reward = fameOfRank(rank),
            .targets = offerTargets(character),
            .fight_times = static_cast<int>(number(character, LEFT)),
            .total_times = challengesToday(character).allowed,
            .buy_times = static_cast<int>(number(character, BOUGHT)),
            .award_state = static_cast<int>(number(character, AWARD)),
            .cd_time = number(character, COOLDOWN_END),
            .can_fight = cooldown < COOLDOWN_LIMIT ? 1 : 0};
}

void PetArena::onMainView(Session& session, const CS_PET_PVP_MAIN_VIEW&) {
    session.send(mainViewOf(session));
}

void PetArena::onRefresh(Session& session, const CS_PET_PVP_REFRESH_TARGET&) {
    session.send(SC_PET_PVP_REFRESH_TARGET{offerTargets(*session.character)});
}

void PetArena::onCheck(Session& session, const CS_PET_PVP_CHECK_TARGET& request) {
    // A rank off the ladder gets no answer.
    if (request.rank < 1 || request.rank > static_cast<int>(_ladder.size())) return;
    session.send(SC_PET_PVP_CHECK_TARGET{targetOf(request.rank)});
}

// The refusals all come before the fight, so a refused challenge costs no attempt and adds no
// cool-down. After the fight the places are swapped first, because the records and the answer both
// tell the new ranks.
void PetArena::onFight(Session& session, const CS_PET_PVP_FIGHT_TARGET& request) {
    if (_server.topic<Hall>().refusesBelowLevel(session, ARENA_ACTIVITY, CS_PET_PVP_FIGHT_TARGET::ID)) return;
    Character& character = *session.character;
    refreshDay(character);
    const int own = rankOf(character);
    if (refusesChallenge(session, own, request)) return;
    const SimCamp attackers = BattleCamps::ofCharacter(character, ARENA);
    if (attackers.members.empty()) return session.refuse(CS_PET_PVP_FIGHT_TARGET::ID, EMPTY_FORMATION);

    // Must be a copy: after a swap this place holds the challenger, while the record still needs
    // the one who was fought.
    const Entry target = _ladder.at(static_cast<std::size_t>(request.rank - 1));
    const PetBattleReport report =
        _server.topic<BattleReports>().fight(attackers, campOf(target), PetFightConst::FightType::PVP);
    const bool won = report.result == 1;
    if (won) swapIfBetter(own, request.rank);
    // Read again after the swap: the target's place if it was taken, otherwise the same as before.
    const int now = rankOf(character);
    const std::int64_t fame = won ? WIN_FAME : LOSS_FAME;
    _server.topic<Purse>().add(character, &session, AttributeConsts::UPDATE_FAME, fame);
    --number(character, LEFT);
    // Cool-downs add up. At time 1000, one that runs until 1200 is extended from 1200, while one
    // that ended at 700 starts afresh from 1000.
    number(character, COOLDOWN_END) =
        std::max(number(character, COOLDOWN_END), _server.wholeNow()) + COOLDOWN_PER_FIGHT;
    recordBout(character, target, report, {.from = own, .to = now}, request.rank);
    session.send(SC_PET_PVP_FIGHT_TARGET{.report = report,
                                         .rank = now,
                                         .fame = fame,
                                         .award_state = static_cast<int>(number(character, AWARD)),
                                         .cd_time = number(character, COOLDOWN_END),
                                         .fight_times = static_cast<int>(number(character, LEFT))});
    // The cards offered were those of the old rank; one of them is the player's own place now.
    if (now != own) session.send(SC_PET_PVP_REFRESH_TARGET{offerTargets(character)});
    Love& love = _server.topic<Love>();
    love.count(session, LoveDeed::ArenaFight);
    if (won) love.count(session, LoveDeed::ArenaWin);
    _server.topic<Treasure>().count(session, TrumpDefine::WayType::VMJingJi);
}

// True means that an answer has already gone out and the caller must stop.
bool PetArena::refusesChallenge(Session& session, int own, const CS_PET_PVP_FIGHT_TARGET& request) {
    Character& character = *session.character;
    // The request names a place and a player, and the two must still belong together, as another
    // bout may have moved the target since the card was sent. The bounds are tested first because
    // at() and mayChallenge both need a rank on the ladder.
    const bool stands = request.rank >= 1 && request.rank <= static_cast<int>(_ladder.size()) &&
                        _ladder.at(static_cast<std::size_t>(request.rank - 1)).playerId == request.player_id;
    if (!stands || !mayChallenge(character, own, request.rank)) {
        session.send(SC_PET1V1_CHALLENGE_FAIL{});
        return true;
    }
    if (number(character, LEFT) <= 0) {
        session.refuse(CS_PET_PVP_FIGHT_TARGET::ID, text::NoAttemptsLeft);
        return true;
    }
    // A challenge is open again once less than the limit of cool-down is left.
    if (const std::int64_t over = number(character, COOLDOWN_END) - _server.wholeNow() - COOLDOWN_LIMIT; over >= 0) {
        // With 0 over, the time left equals the limit and is still refused, so the wait shown is
        // one second longer: with 5 over, a challenge opens in 6 seconds.
        session.refuse(CS_PET_PVP_FIGHT_TARGET::ID, CHALLENGE_AGAIN_IN,
                       {Time::getRemainTime4(static_cast<double>(over + 1))});
        return true;
    }
    return false;
}

// Must run after the swap: the challenger's ranks are passed in, but the opponent's new rank is
// read from the ladder.
void PetArena::recordBout(Character& character, const Entry& target, const PetBattleReport& report, Move challenger,
                          int targetRank) {
    const bool won = report.result == 1;
    // A swap moves both players by the same distance, so the one figure serves both records;
    // without a swap it is 0.
    const int change = std::abs(challenger.from - challenger.to);
    record(character, {.report_id = report.id,
                       .time = _server.wholeNow(),
                       .type = CHALLENGED,
                       .name = nameOf(target),
                       .result = won ? 1 : 0,
                       .rank_change = change,
                       .org_rank = challenger.from,
                       .new_rank = challenger.to});
    // A rival has no character and so keeps no record of the bout.
    const auto other = characterOf(target);
    if (!other) return;
    record(*other, {.report_id = report.id,
                    .time = _server.wholeNow(),
                    .type = WAS_CHALLENGED,
                    .name = baseData(character).name,
                    .result = won ? 0 : 1,
                    .rank_change = change,
                    .org_rank = targetRank,
                    .new_rank = rankOf(*other)});
    if (const auto theirSession = _server.playerOf(other->id()); theirSession && won)
        theirSession->send(SC_PET_PVP_RANK_CHANGE{});
}

// A smaller number is the better rank. A challenger at 12 who beats 5 takes place 5 and sends the
// loser to 12, while those between stay where they are. Beating somebody further down changes
// nothing.
void PetArena::swapIfBetter(int challenger, int target) {
    if (target >= challenger) return;
    std::swap(_ladder.at(static_cast<std::size_t>(challenger - 1)), _ladder.at(static_cast<std::size_t>(target - 1)));
}

// The newest goes to the front, so cutting the tail drops the oldest. The list is kept inside the
// message that onRecord sends as it is.
void PetArena::record(Character& character, PetPVPRecord entry) {
    auto& records = character.kept<SC_PET_PVP_RECORD>().records;
    records.insert(records.begin(), std::move(entry));
    if (records.size() > RECORDS_KEPT) records.resize(RECORDS_KEPT);
}

// Pays by the rank held at the moment of claiming, not the one held when the day began.
void PetArena::onGetFame(Session& session, const CS_PET_PVP_GET_FAME&) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::PetArena, CS_PET_PVP_GET_FAME::ID)) return;
    Character& character = *session.character;
    refreshDay(character);
    if (number(character, AWARD) == PetPVPConst::AwardState::Already)
        return session.refuse(CS_PET_PVP_GET_FAME::ID, text::AwardAlreadyClaimed);
    // Only the state Can pays; any other value is refused here.
    if (number(character, AWARD) != PetPVPConst::AwardState::Can)
        return session.refuse(CS_PET_PVP_GET_FAME::ID, text::AwardNotReached);
    const std::int64_t fame = fameOfRank(rankOf(character));
    _server.topic<Purse>().add(character, &session, AttributeConsts::UPDATE_FAME, fame);
    number(character, AWARD) = PetPVPConst::AwardState::Already;
    session.send(SC_PET_PVP_GET_FAME{fame});
}

void PetArena::onClearCd(Session& session, const CS_PET_PVP_CLEAR_CD_TIME&) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::PetArena, CS_PET_PVP_CLEAR_CD_TIME::ID)) return;
    Character& character = *session.character;
    // The price covers all of the time left, even when it is already short enough for another
    // challenge.
    const std::int64_t left = number(character, COOLDOWN_END) - _server.wholeNow();
    if (left <= 0) return session.refuse(CS_PET_PVP_CLEAR_CD_TIME::ID, text::NoCooldownToClear);
    // Rounds up: one second costs 1 gold, exactly SECONDS_PER_PRICE costs 1, and one second more
    // costs 2.
    const std::int64_t price = (left + SECONDS_PER_PRICE - 1) / SECONDS_PER_PRICE;
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, price}}, {}, 0))
        return session.refuse(CS_PET_PVP_CLEAR_CD_TIME::ID, text::NotEnoughGold);
    number(character, COOLDOWN_END) = _server.wholeNow();
    session.send(SC_PET_PVP_CLEAR_CD_TIME{number(character, COOLDOWN_END)});
}

void PetArena::onRecord(Session& session, const CS_PET_PVP_RECORD&) {
    session.send(session.character->kept<SC_PET_PVP_RECORD>());
}

void PetArena::onRankView(Session& session, const CS_PET_PVP_RANK_VIEW& request) {
    SC_PET_PVP_RANK_VIEW view{.total = static_cast<int>(_ladder.size())};
    // The range asked for is cut to the ladder; one that lies outside it gives no rows, but the
    // total is still sent.
    const int last = std::min(request.last, static_cast<int>(_ladder.size()));
    for (int rank = std::max(request.first, 1); rank <= last; ++rank) {
        const Entry& entry = _ladder.at(static_cast<std::size_t>(rank - 1));
        const auto character = characterOf(entry);
        // Rivals have no character and so show an empty guild name.
        const auto guild = character ? _server.topic<Guilds>().store().guildOf(character->id()) : nullptr;
        // Each row builds the entry's camp to total its fight, so the work grows with the range
        // asked for.
        view.rows.push_back({.rank = rank,
                             .player_id = entry.playerId,
                             .name = nameOf(entry),
                             .level = character ? baseData(*character).level : entry.level,
                             .fight = BattleCamps::fightOf(campOf(entry)),
                             .guild_name = guild ? guild->record.name : "",
                             .vip_lv = vipOf(entry)});
    }
    session.send(view);
}

void PetArena::onBuy(Session& session, const CS_PET_PVP_BUY_TIMES&) {
    if (Progress::refusesClosed(session, FuncOpenDefine::FuncId::PetArena, CS_PET_PVP_BUY_TIMES::ID)) return;
    Character& character = *session.character;
    const int made = static_cast<int>(number(character, BOUGHT));
    // Rows are keyed by the number of the purchase: after two bought today, row 3 holds the price
    // and the VIP level for the next. Without such a row nothing more can be bought, and too low a
    // VIP level gets the same refusal.
    const auto row = conf(table::pet_1v1_buy).find(made + 1);
    if (!row || row->vip_lv > _server.topic<Recharge>().vipLevel(character)) {
        return session.refuse(CS_PET_PVP_BUY_TIMES::ID, NO_PURCHASE_LEFT);
    }
    // Paid before the counts rise, so a refusal for lack of gold leaves both as they were.
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, row->gold}}, {}, 0))
        return session.refuse(CS_PET_PVP_BUY_TIMES::ID, text::NotEnoughGold);
    // Both must rise together, since challengesToday works out the fights made from their
    // difference.
    ++number(character, BOUGHT);
    ++number(character, LEFT);
    // The day's total of attempts with this purchase included, not the number left.
    session.send(SC_PET_PVP_BUY_TIMES{DAILY_CHALLENGES + made + 1});
}

void PetArena::addGmCommands() {
    _server.topic<Gm>().add("美人", "竞技场次数与冷却重置", "arenareset",
                            [this](Session& session, const Gm::Arguments&) {
                                Character& character = *session.character;
                                // Clearing the day's mark lets refreshDay below treat today as
                                // new, which resets the purchases and the award along with the
                                // attempts. The cool-down is no part of that, so it is cleared
                                // separately.
                                number(character, DAY) = 0;
                                number(character, COOLDOWN_END) = 0;
                                refreshDay(character);
                                session.send(mainViewOf(session));
                            });
}

}  // namespace dev
