/*
 * Runs the guild war as a cycle of sign-up, fighting and end, with the state taken from the hall's
 * schedule. update polls that state, and changeState does the work of each change: a new sign-up
 * clears the fighters and reports and enters generated fighters, and an end after fighting gives
 * out the awards. While the war runs, fightOnce draws two standing fighters of different guilds,
 * settle books the result on both, and the report joins _reports and goes to the subscribers.
 * Joins, withdrawals and dropped leavers change _fighters first, and tellGuildChange then works
 * out from it what subscribers hear.
 */
#include "devserver/topics/petFight/PetGuildWar.h"

#include <algorithm>
#include <functional>

#include "core/utils/Time.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/love/Love.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "devserver/topics/petFight/BattleReports.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/petGuildWar/model/PetGuildWarConst.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

using namespace PetGuildWarConst;
namespace WarState = PetGuildWarConst::State;
namespace Notice = PlayHallDefine::ActivityNoticeState;

// Both the check at sign-up and the camp that fights use this formation, so a character accepted
// with pets here fights with the same line-up.
constexpr int WAR_FORMATION = PetConst::FormationType::GuildWar;
// The same value stands in the request's flag and in the answers; any other flag in a request is
// taken as a withdrawal.
constexpr int SIGNED = 1;
// The loser scores too: a fighter who wins three bouts and then loses one ends with 3 * 10 + 2 =
// 32 points and 3 * 5 + 1 = 16 contribution.
constexpr int WIN_SCORE = 10;
constexpr int LOSS_SCORE = 2;
constexpr int WIN_CONTRIBUTION = 5;
constexpr int LOSS_CONTRIBUTION = 1;
// A round is only a count of fights, not a pairing of all fighters: the round number rises after
// every fourth report.
constexpr int BATTLES_A_ROUND = 4;
constexpr int BOT_LEVEL = 35;
/// What the lucky draw's window shows its winner may get, and what the award window names as his award.
constexpr int LUCKY_SHOWN = 191001;
constexpr int LUCKY_AWARD = 191002;
// The client's texts for refusals.
constexpr int NOT_SIGN_UP_TIME = 7435;
// Withdrawing is refused with this text as well, since the guild is looked up before the flag
// decides between joining and leaving.
constexpr int NO_GUILD = 18366;
constexpr int NO_WAR_PET = 18367;

// Sign-ups close half an hour before the war starts, as the hall's card of the war says.
constexpr std::int64_t SIGN_UP_CLOSES_BEFORE = 30 * 60;

}  // namespace

PetGuildWar::PetGuildWar(Server& server) : Topic(server) {
    server.on(this, &PetGuildWar::onView);
    server.on(this, &PetGuildWar::onJoin);
    server.on(this, &PetGuildWar::onSubscribe);
    server.on(this, &PetGuildWar::onUnsubscribe);
    server.on(this, &PetGuildWar::onPage);
    server.on(this, &PetGuildWar::onOwnGuildReports);
    server.on(this, &PetGuildWar::onPersonalRanks);
    server.on(this, &PetGuildWar::onGuildRanks);
    server.on(this, &PetGuildWar::onOwnRanks);
    server.on(this, &PetGuildWar::onMemberRanks);
    addGmCommands();
}

// Works the state out afresh from the hall and the clock and stores nothing. update and onEntry
// compare or fill _state with it, and changeState acts on the difference.
int PetGuildWar::state() const {
    const Hall& hall = _server.topic<Hall>();
    const int notice = hall.stateOf(ActivityID);
    if (notice == Notice::Start) return WarState::Ing;
    // Before today's war, until its sign-up closes; between wars the last one has ended.
    const std::int64_t now = _server.wholeNow();
    const std::int64_t start = hall.nextStartOf(ActivityID);
    // All four conditions must hold, and a start of zero or less counts as no war ahead. With a
    // start at 20:00 today, 19:29:59 is still sign-up and 19:30:00 is End, which lasts until the
    // hall reports the start.
    const bool isSignUpTime = notice == Notice::NoStart && start > 0 &&
                              Time::getZeroTime(start) == Time::getZeroTime(now) && now < start - SIGN_UP_CLOSES_BEFORE;
    return isSignUpTime ? WarState::Sign : WarState::End;
}

// A _state of 0 means that no state has been worked out yet, so a player who enters before the
// first update still gets a real one.
void PetGuildWar::onEntry(Session& session) {
    if (_state == 0) changeState(state());
    session.send(roundInfo());
}

// _subscribed holds plain pointers to sessions, so a session must be taken out when it leaves, or
// the next fight would send to a dangling pointer.
void PetGuildWar::onLeave(Session& session) {
    _subscribed.erase(&session);
}

// The change of state comes first, so that the checks below act on the new state: no fight happens
// once the war has ended, and leavers are dropped only during sign-up. Someone who quits his guild
// after that stays in the war for the guild he signed up with.
void PetGuildWar::update(double dt) {
    if (const int now = state(); now != _state) changeState(now);
    if (_state == WarState::Sign && _leaverInterval.passed(dt, SECONDS_BETWEEN_LEAVER_CHECKS)) dropLeavers();
    if (_state != WarState::Ing) return;
    if (!_battleInterval.passed(dt, SECONDS_BETWEEN_BATTLES)) return;
    fightOnce();
}

void PetGuildWar::changeState(int next) {
    // The previous state decides what a change means. End is also reached when sign-up closes,
    // before the war, and as previous is then Sign rather than Ing, no awards are paid.
    const int previous = _state;
    // Set before anything is sent, because roundInfo reads _state.
    _state = next;
    const bool isNewSignUp = next == WarState::Sign && previous != WarState::Sign;
    if (isNewSignUp) startSignUp();
    if (next == WarState::Ing) _round = 1;
    if (next == WarState::End && previous == WarState::Ing) {
        // Awards and the draw work on _fighters, which keeps its scores after the war until the
        // next sign-up clears it.
        payRankAwards();
        drawLucky();
    }
    for (const auto& session : _server.players()) {
        // Nobody is signed up for the new war: whoever was signed for the last one hears it before the state, so
        // that no moment shows him signed up for this one.
        if (isNewSignUp) session->send(viewOf(*session));
        session->send(roundInfo());
    }
}

// Removes players who signed up and have since left their guild or moved to another. Generated
// fighters carry a seed and are passed over.
void PetGuildWar::dropLeavers() {
    auto& store = _server.topic<Guilds>().store();
    // Leavers are copied out and told about after the removal, since tellGuildChange counts what
    // is left in _fighters and would otherwise still count them.
    std::vector<Fighter> leavers;
    std::erase_if(_fighters, [&](const Fighter& fighter) {
        if (fighter.seed) return false;
        const auto guild = store.guildOf(fighter.playerId);
        if (guild && guild->record.id == fighter.guildId) return false;
        leavers.push_back(fighter);
        return true;
    });
    for (const Fighter& leaver : leavers) {
        tellGuildChange(leaver.guildId, leaver.playerId);
        // The member update goes to the guild's present members, which the leaver no longer is, so
        // he gets a whole view that shows him as not signed up.
        if (const auto session = _server.playerOf(leaver.playerId)) session->send(viewOf(*session));
    }
}

// _luckyId and _luckyName are left alone here, because the next draw names the previous winner.
void PetGuildWar::startSignUp() {
    _fighters.clear();
    _reports.clear();
    _round = 0;
    signUpBots();
}

// Enters guild members for whom the server has no character, up to BOT_SIGN_UPS_PER_GUILD in each
// guild. Real characters are skipped and have to join by themselves.
void PetGuildWar::signUpBots() {
    auto& store = _server.topic<Guilds>().store();
    for (auto& [guildId, guild] : store.all()) {
        int signedUp = 0;
        for (const GuildMemberRecord& member : guild.members) {
            if (signedUp >= BOT_SIGN_UPS_PER_GUILD) break;
            if (_server.characters().find(member.player_id)) continue;
            // The seed comes from the player id, so the same member gets the same seed each time
            // while the server runs. The remainder is taken before the cast, which keeps it
            // between 0 and 99999 and within an int.
            _fighters.push_back({.playerId = member.player_id,
                                 .name = member.player_name,
                                 .guildId = guildId,
                                 .guildName = guild.record.name,
                                 .guildJob = member.guild_job,
                                 .vip = member.player_vip_lv,
                                 .seed = static_cast<int>(std::hash<std::string>{}(member.player_id) % 100000)});
            ++signedUp;
        }
    }
}

// Builds the camp at the time of the call. A fighter without a seed whose character can't be found
// falls through to a generated camp of seed 0, so a fight always has two sides.
SimCamp PetGuildWar::campOf(const Fighter& fighter) const {
    if (!fighter.seed) {
        if (const auto character = _server.characters().find(fighter.playerId))
            return BattleCamps::ofCharacter(*character, WAR_FORMATION);
    }
    return BattleCamps::generated(fighter.seed.value_or(0), fighter.name, BOT_LEVEL);
}

// Plays one bout between two fighters who are not yet out. The winner stays in and may be drawn
// again, while the loser is out for the rest of the war, so the bouts come to an end by
// themselves.
void PetGuildWar::fightOnce() {
    // The pointers into _fighters hold only as long as nothing is added to or removed from it, so
    // no step of the fight may change its length.
    std::vector<Fighter*> standing;
    for (Fighter& fighter : _fighters) {
        if (!fighter.isOut) standing.push_back(&fighter);
    }
    if (standing.size() < 2) return;
    Fighter& attacker = *_server.random().pick(standing);
    std::vector<Fighter*> foes;
    for (Fighter* other : standing) {
        if (other->guildId != attacker.guildId) foes.push_back(other);
    }
    // With no foe left, all who stand are of one guild and the war has nothing more to fight,
    // though its state stays Ing until the hall ends it.
    if (foes.empty()) return;
    Fighter& defender = *_server.random().pick(foes);
    const PetBattleReport report =
        _server.topic<BattleReports>().fight(campOf(attacker), campOf(defender), PetFightConst::FightType::GuildWar);
    const bool attackerWon = report.result == 1;
    settle(attackerWon ? attacker : defender, attackerWon ? defender : attacker);
    // Must follow settle, because the report copies scores and kills that include this bout: a
    // winner who had 2 kills is reported with 3.
    const GuildWarReport line = reportOf(report.id, attacker, defender, attackerWon);
    // The deeds count for either side, won or lost, but only for players who are on line.
    for (const auto& session : _server.players()) {
        const std::string& id = session->character->id();
        if (id != attacker.playerId && id != defender.playerId) continue;
        _server.topic<Love>().count(*session, LoveDeed::GuildWarFight);
        _server.topic<Treasure>().count(*session, TrumpDefine::WayType::VMWar);
    }
    // New reports go to the front, so page 1 shows the latest fights.
    _reports.insert(_reports.begin(), line);
    // The division drops the remainder: after 3 reports the round is 3 / 4 + 1 = 1, after 4 it is
    // 4 / 4 + 1 = 2.
    _round = static_cast<int>(_reports.size()) / BATTLES_A_ROUND + 1;
    for (Session* session : _subscribed) {
        session->send(SC_NEW_PET_GUILD_WAR_REPORT{line});
        session->send(roundInfo());
    }
}

// Changes both fighters in place, which later ranks and reports read. Being beaten is what takes a
// fighter out of the war.
void PetGuildWar::settle(Fighter& winner, Fighter& loser) {
    winner.score += WIN_SCORE;
    winner.contribution += WIN_CONTRIBUTION;
    ++winner.kills;
    loser.score += LOSS_SCORE;
    loser.contribution += LOSS_CONTRIBUTION;
    loser.isOut = true;
    // What the report's line gives each side's guild contribution comes to its member.
    for (const auto& [side, contribution] :
         {std::pair{&winner, WIN_CONTRIBUTION}, std::pair{&loser, LOSS_CONTRIBUTION}}) {
        // Generated fighters have no character, so their contribution stays in the war's own
        // tally.
        if (const auto character = _server.characters().find(side->playerId))
            _server.topic<Guilds>().addContribution(*character, contribution);
    }
}

// The kill count is the winner's, whichever side he fought on. Scores are totals of the war so
// far, while the contributions are those of this bout alone.
GuildWarReport PetGuildWar::reportOf(std::int64_t reportId, const Fighter& attacker, const Fighter& defender,
                                     bool attackerWon) {
    return {.report_id = reportId,
            .result = attackerWon ? Result::AttackerWon : Result::DefenderWon,
            .kill_count = attackerWon ? attacker.kills : defender.kills,
            .attack_player_name = attacker.name,
            .attack_guild_name = attacker.guildName,
            .attack_score = attacker.score,
            .attack_guild_contribution = attackerWon ? WIN_CONTRIBUTION : LOSS_CONTRIBUTION,
            .defend_player_name = defender.name,
            .defend_guild_name = defender.guildName,
            .defend_score = defender.score,
            .defend_guild_contribution = attackerWon ? LOSS_CONTRIBUTION : WIN_CONTRIBUTION};
}

// Draws one winner from the best scorers, at most MOST_CANDIDATES of them. Fighters who never
// fought take part with a score of 0 if there is room, and without any fighters nothing is drawn
// or sent.
void PetGuildWar::drawLucky() {
    std::vector<const Fighter*> ranked;
    for (const Fighter& fighter : _fighters) ranked.push_back(&fighter);
    rankHighestFirst(ranked, &Fighter::score);
    if (ranked.size() > MOST_CANDIDATES) ranked.resize(MOST_CANDIDATES);
    if (ranked.empty()) return;
    const Fighter& lucky = *_server.random().pick(ranked);
    // Filled before _luckyId and _luckyName are overwritten below, or the message would name the
    // new winner as the last one too.
    SC_PET_WAR_LUCKY_AWARD award{.award_id = LUCKY_SHOWN,
                                 .lucky_player_id = lucky.playerId,
                                 .lucky_player_name = lucky.name,
                                 .last_lucky_player_id = _luckyId,
                                 .last_lucky_player_name = _luckyName};
    // The message lists the others of the draw by name; the winner is left out, as he has fields
    // of his own.
    for (const Fighter* candidate : ranked) {
        if (candidate != &lucky) award.candidates.push_back(candidate->name);
    }
    _luckyId = lucky.playerId;
    _luckyName = lucky.name;
    mailTo(lucky.playerId, "帮派美人战幸运奖", "你在帮派美人战的幸运抽奖中被抽中，奖励请查收。",
           awardItems(LUCKY_AWARD));
    for (const auto& session : _server.players()) {
        const bool hasSignedUp =
            std::ranges::any_of(_fighters, [&](const Fighter& f) { return f.playerId == session->character->id(); });
        // Everyone on line who signed up sees the draw, even those whose score kept them out of
        // it.
        if (hasSignedUp) session->send(award);
    }
}

SC_ROUND_INFO PetGuildWar::roundInfo() const {
    return {.state = _state, .round = _round, .page_max = pageMax()};
}

// Rounds up, so a last page that is partly filled counts: ItemPerPage + 1 reports give 2 pages.
// Without reports the result is 0, and onPage then refuses every page.
int PetGuildWar::pageMax() const {
    return (static_cast<int>(_reports.size()) + ItemPerPage - 1) / ItemPerPage;
}

// An empty string stands for a player without a guild, which viewOf checks before it lists
// members.
std::string PetGuildWar::guildIdOf(Session& session) const {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    return guild ? guild->record.id : std::string();
}

// The pet strength is computed from the camp as it is now, not stored at sign-up.
GuildWarSignMember PetGuildWar::memberOf(const Fighter& fighter) const {
    return {.player_id = fighter.playerId,
            .player_name = fighter.name,
            .guild_job = fighter.guildJob,
            .pet_fight = BattleCamps::fightOf(campOf(fighter)),
            .vip_level = fighter.vip};
}

// Groups the fighters by guild, in the order in which each guild first appears. A guild without
// fighters has no entry, and tellGuildChange relies on that to report it as removed.
std::vector<GuildWarSignGuild> PetGuildWar::signedGuilds() const {
    std::vector<GuildWarSignGuild> guilds;
    for (const Fighter& fighter : _fighters) {
        auto found = std::ranges::find(guilds, fighter.guildId, &GuildWarSignGuild::guild_id);
        // The insertion may move the vector's storage, so the iterator is taken anew from insert;
        // the count starts at 0 because the line below adds this fighter.
        if (found == guilds.end()) found = guilds.insert(guilds.end(), {fighter.guildId, fighter.guildName, 0});
        ++found->join_num;
    }
    return guilds;
}

std::vector<GuildWarSignMember> PetGuildWar::signedMembersOf(const std::string& guildId) const {
    std::vector<GuildWarSignMember> members;
    for (const Fighter& fighter : _fighters) {
        if (fighter.guildId == guildId) members.push_back(memberOf(fighter));
    }
    return members;
}

SC_PET_GUILD_WAR_VIEW PetGuildWar::viewOf(Session& session) const {
    const std::string guildId = guildIdOf(session);
    const bool isSigned =
        std::ranges::any_of(_fighters, [&](const Fighter& f) { return f.playerId == session.character->id(); });
    // A player without a guild still sees which guilds have signed up, but gets an empty member
    // list.
    return {.guilds = signedGuilds(),
            .members = guildId.empty() ? std::vector<GuildWarSignMember>{} : signedMembersOf(guildId),
            .sign = isSigned ? SIGNED : 0};
}

void PetGuildWar::onView(Session& session, const CS_PET_GUILD_WAR_VIEW&) {
    session.send(viewOf(session));
}

// Handles both joining and withdrawing, and both only during sign-up and with a guild. The level
// and the pets are checked for joining alone, so a player who no longer meets them can still
// withdraw.
void PetGuildWar::onJoin(Session& session, const CS_PET_GUILD_WAR_JOIN& request) {
    const auto refuse = [&](int text) { session.refuse(CS_PET_GUILD_WAR_JOIN::ID, text); };
    if (_state != WarState::Sign) return refuse(NOT_SIGN_UP_TIME);
    if (request.flag == SIGNED &&
        _server.topic<Hall>().refusesBelowLevel(session, ActivityID, CS_PET_GUILD_WAR_JOIN::ID))
        return;
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    if (!guild) return refuse(NO_GUILD);
    Character& character = *session.character;
    const auto found = std::ranges::find(_fighters, character.id(), &Fighter::playerId);
    if (request.flag == SIGNED) {
        if (BattleCamps::ofCharacter(character, WAR_FORMATION).members.empty()) return refuse(NO_WAR_PET);
        const auto member = guild->member(character.id());
        // A repeated sign-up adds no second entry, so a player can't be drawn twice or fight
        // himself; he still gets the same answer.
        if (found == _fighters.end()) {
            _server.topic<Love>().count(session, LoveDeed::GuildWarSignUp);
            _fighters.push_back({.playerId = character.id(),
                                 .name = baseData(character).name,
                                 .guildId = guild->record.id,
                                 .guildName = guild->record.name,
                                 .guildJob = member ? member->guild_job : 5,
                                 .vip = _server.topic<Recharge>().vipLevel(character)});
        }
        tellGuildChange(guild->record.id, std::nullopt);
    } else if (found != _fighters.end()) {
        // Erased before the guild is told, so that the count sent is already one lower. When the
        // last member withdraws, the guild itself is reported as removed.
        _fighters.erase(found);
        tellGuildChange(guild->record.id, character.id());
    }
    session.send(SC_PET_GUILD_WAR_JOIN{request.flag == SIGNED ? SIGNED : 0});
}

// Call this after _fighters has changed. With removedPlayer the members' update carries just that
// id; without it, it carries the guild's whole list of signed members.
void PetGuildWar::tellGuildChange(const std::string& guildId, const std::optional<std::string>& removedPlayer) {
    const auto guilds = signedGuilds();
    const auto entry = std::ranges::find(guilds, guildId, &GuildWarSignGuild::guild_id);
    SC_PET_GUILD_WAR_GUILD_UPDATE guildUpdate;
    if (entry != guilds.end()) {
        guildUpdate.changed.push_back(*entry);
    } else {
        guildUpdate.removed.push_back(guildId);
    }
    SC_PET_GUILD_WAR_PLAYER_UPDATE memberUpdate;
    if (removedPlayer) {
        memberUpdate.removed.push_back(*removedPlayer);
    } else {
        memberUpdate.changed = signedMembersOf(guildId);
    }
    for (Session* session : _subscribed) {
        session->send(guildUpdate);
        // The guild's count goes to every subscriber, but the names of its members only to those
        // who are in that guild now.
        if (guildIdOf(*session) == guildId) session->send(memberUpdate);
    }
}

void PetGuildWar::onSubscribe(Session& session, const CS_REALTIME_UPDATE_PET_WAR_JOIN&) {
    _subscribed.insert(&session);
}

void PetGuildWar::onUnsubscribe(Session& session, const CS_CLOSE_REALTIME_UPDATE_PET_WAR_JOIN&) {
    _subscribed.erase(&session);
}

void PetGuildWar::onPage(Session& session, const CS_ROUND_REPORT& request) {
    // A page out of range gets no answer. The check also keeps first within _reports, on which the
    // iterators below depend.
    if (request.page < 1 || request.page > pageMax()) return;
    const auto first = static_cast<std::size_t>((request.page - 1) * ItemPerPage);
    // The last page may be short, so its end is cut to the number of reports.
    const auto last = std::min(_reports.size(), first + ItemPerPage);
    session.send(SC_ROUND_REPORT{
        request.page,
        {_reports.begin() + static_cast<std::ptrdiff_t>(first), _reports.begin() + static_cast<std::ptrdiff_t>(last)}});
}

// Reports carry guild names and no ids, so the match is by name, on either side. A player without
// a guild gets an empty list rather than no answer.
void PetGuildWar::onOwnGuildReports(Session& session, const CS_SELF_GUILD_REPORT&) {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    SC_SELF_GUILD_REPORT own;
    for (const GuildWarReport& report : _reports) {
        if (guild && (report.attack_guild_name == guild->record.name || report.defend_guild_name == guild->record.name))
            own.reports.push_back(report);
    }
    session.send(own);
}

void PetGuildWar::addGmCommands() {
    _server.topic<Gm>().add("美人", "帮派美人战打一场", "petwarbattle", [this](Session&, const Gm::Arguments&) {
        // Fights at once without waiting for the interval, but outside the war it does nothing, so
        // no bout can change scores during sign-up or after the awards.
        if (_state == WarState::Ing) fightOnce();
    });
}

}  // namespace dev
