/*
 * Carries the knockout from its seeded brackets to the awards, while combat inside the rings is
 * handled by other methods of the same class. A bracket must be built before a stage opens
 * matches, since a match holds just an area and two positions, counted from 1, that point into it.
 * Each stage change settles the old matches, returns their bots and then pairs those still
 * standing. Whether by a fall, health, level or giving up, a match ends in decide, which updates
 * the bracket and the entrants and leads on to the result and the awards.
 */
#include "devserver/topics/arena/PeakKnockout.h"

#include <algorithm>
#include <utility>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/arena/PeakBots.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakStages.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "schema/peak_competition.h"

namespace dev {
namespace {

constexpr int WON = 1;
constexpr int LOST = 2;
// The round a slot starts with, and the fallback for a round or place when a stage has no rule.
constexpr int STILL_IN = 8;
// Counted from the opening of the stage, not from the moment the fighters step in.
constexpr double MATCH_SECONDS = 90;
/// Below any share of health, and all of it.
constexpr double NO_SHOW = -1;
constexpr double WHOLE = 1;

/// The round a winner reaches, and the place a loser keeps, at each match stage.
struct RoundRule {
    int stage;
    // How many neighbouring positions share one match: with 4, positions 1 to 4 yield one match
    // and 5 to 8 the other.
    int block;
    int winnerRound;
    int loserPlace;
    // The winner's status until his next match; a loser's becomes 0 instead.
    int nextStatus;
};
constexpr std::array ROUNDS{RoundRule{4, 2, 4, 8, 3}, RoundRule{6, 4, 2, 4, 4}, RoundRule{8, 8, 1, 2, 4}};

// Null marks a stage that runs no matches; onStage relies on this before it calls openMatches,
// which uses the rule unchecked.
const RoundRule* ruleOf(int stage) {
    const auto rule = std::ranges::find(ROUNDS, stage, &RoundRule::stage);
    return rule == ROUNDS.end() ? nullptr : &*rule;
}

/// The place that a winner of the stage's matches reaches.
int winnerPlaceOf(const RoundRule* rule) {
    if (!rule) return STILL_IN;
    // Half the loser's place: 8 gives 4 after the first matches, 4 gives 2 after the next, and the
    // last winner is 1.
    return rule->winnerRound == 1 ? 1 : rule->loserPlace / 2;
}

}  // namespace

PeakKnockout::PeakKnockout(Server& server, PeakCompetition& competition) : _server(server), _competition(competition) {
    connectCombat();
}

void PeakKnockout::connectCombat() {
    Combat& combat = _server.topic<Combat>();
    combat.wounded.connect({this, &PeakKnockout::onWounded});
    combat.fell.connect({this, &PeakKnockout::onFell});
    combat.relived.connect({this, &PeakKnockout::onRelived});
    // Nobody in a ring is harmed before the start's count has run out, by his opponent or his opponent's pet.
    combat.shields.push_back([this](const Actor&, const Actor& target) {
        // The lookup goes by the target alone, whoever strikes. A start time of 0 means that no
        // fighter has stepped in yet, so the shield holds until the first arrival sets the count
        // and the count runs out. A decided match is not found and shields nobody.
        const auto match = matchOf(target.id);
        return match && (match->fightsFrom == 0 || _server.now() < match->fightsFrom);
    });
}

void PeakKnockout::endMatches() {
    giveBackBotsOfEveryRing();
    _matches.clear();
}

void PeakKnockout::clear() {
    giveBackBotsOfEveryRing();
    _brackets.clear();
    _matches.clear();
    _stage = 0;
}

void PeakKnockout::build(const std::vector<std::vector<std::string>>& bestOfAreas) {
    clear();
    for (const auto& best : bestOfAreas) {
        Bracket& bracket = _brackets.emplace_back();
        // Rank 1 takes position 1. With five names positions 6 to 8 stay empty, so the fifth
        // passes through the first two rounds without a match. Names beyond the eighth are
        // dropped.
        for (std::size_t at = 0; at < best.size() && at < POSITIONS; ++at) bracket.slots.at(at).id = best[at];
    }
}

Ptr<PeakEntrant> PeakKnockout::entrantOf(const std::string& id) {
    auto& entrants = _competition.entrants();
    const auto found = entrants.find(id);
    return found == entrants.end() ? nullptr : &found->second;
}

// Null for an unknown id, for a player whose connection is cut and for a bot whose actor is gone,
// so callers must check.
Ptr<Actor> PeakKnockout::actorOf(const std::string& id) {
    const auto entrant = entrantOf(id);
    if (!entrant) return nullptr;
    if (entrant->bot) return entrant->bot.get();
    return entrant->session ? _server.topic<World>().actorOf(*entrant->session) : nullptr;
}

bool PeakKnockout::isInBracket(const std::string& id) const {
    return std::ranges::any_of(_brackets, [&](const Bracket& bracket) {
        return std::ranges::any_of(bracket.slots, [&](const Slot& slot) { return slot.id == id && !slot.isOut; });
    });
}

void PeakKnockout::onStage(int stage) {
    // A match that its stage's end finds undecided, as a clock moved on leaves it, goes by health as its time would;
    // the competition's end leaves it undecided.
    if (stage != PeakStages::OVER) {
        // This must come before openMatches, which drops the old matches: an undecided pair would
        // both still count as standing in the next, larger block.
        for (Match& match : _matches) {
            if (!match.isDecided) decideByHealth(match);
        }
    }
    // Follows the decisions above, since they can add bots to the rings' list.
    giveBackBotsOfEveryRing();
    _stage = stage;
    if (!ruleOf(stage)) return;
    openMatches(stage);
}

void PeakKnockout::openMatches(int stage) {
    _matches.clear();
    const RoundRule& rule = *ruleOf(stage);
    // One end time for all matches of the stage, so a fighter who steps in late has less time
    // left.
    const std::int64_t end = _server.wholeNow() + static_cast<std::int64_t>(MATCH_SECONDS);
    for (int area = 1; area <= static_cast<int>(_brackets.size()); ++area) {
        Bracket& bracket = _brackets.at(area - 1);
        bracket.progress = stage;
        for (int first = 1; first <= POSITIONS; first += rule.block) {
            std::vector<int> standing;
            for (int position = first; position < first + rule.block; ++position) {
                const Slot& slot = bracket.slots.at(position - 1);
                // Once the earlier round is decided, each half of the block holds at most one who
                // stands, so no more than two are found here.
                if (!slot.id.empty() && !slot.isOut) standing.push_back(position);
            }
            if (standing.size() == 1) passThrough(bracket, standing.front(), stage);
            if (standing.size() < 2) continue;
            Match& match =
                _matches.emplace_back(Match{.stage = stage, .area = area, .first = standing[0], .second = standing[1]});
            // Built from the block's first position, not the fighter's: area 2 with block 5 to 8
            // gives "peak-ring-2-5". isInRing recognises a ring by the prefix.
            match.owner = std::string(RING_OWNER) + std::to_string(area) + "-" + std::to_string(first);
            match.endsAt = end;
            // A ring is worth opening just for a connected player; with none, the match is settled
            // at once by level.
            const bool hasPlayer = std::ranges::any_of(standing, [&](int position) {
                const auto entrant = entrantOf(bracket.slots.at(position - 1).id);
                return entrant && entrant->session;
            });
            if (!hasPlayer) {
                decideByFight(match);
                continue;
            }
            for (const int position : standing) {
                const auto entrant = entrantOf(bracket.slots.at(position - 1).id);
                if (entrant && entrant->session) entrant->session->send(SC_MELEE1V1_STAGE_NOTICE{.stage = stage - 1});
            }
        }
    }
}

void PeakKnockout::passThrough(Bracket& bracket, int position, int stage) {
    const RoundRule* rule = ruleOf(stage);
    Slot& slot = bracket.slots.at(position - 1);
    slot.round = rule->winnerRound;
    const auto entrant = entrantOf(slot.id);
    if (!entrant) return;
    entrant->place = winnerPlaceOf(rule);
    entrant->status = rule->nextStatus;
    // The last of his area left standing is its champion, paid as one.
    if (entrant->place == 1 && entrant->session && !std::exchange(entrant->isKnockoutPaid, true))
        payPlace(*entrant, entrant->place);
    if (entrant->session) _competition.sendView(*entrant->session);
}

// The pointer leads into the match list and must not be kept across a stage change, which refills
// it. Decided matches are passed over, so a fighter has no match from the moment his is decided.
Ptr<PeakKnockout::Match> PeakKnockout::matchOf(const std::string& id) {
    for (Match& match : _matches) {
        if (match.isDecided) continue;
        const Bracket& bracket = _brackets.at(match.area - 1);
        if (bracket.slots.at(match.first - 1).id == id || bracket.slots.at(match.second - 1).id == id) return &match;
    }
    return nullptr;
}

// Whoever is not the first is taken for the second, so the id must belong to this match.
int PeakKnockout::positionOf(const Match& match, const std::string& id) const {
    const Bracket& bracket = _brackets.at(match.area - 1);
    return bracket.slots.at(match.first - 1).id == id ? match.first : match.second;
}

void PeakKnockout::decideByFight(Match& match) {
    const Bracket& bracket = _brackets.at(match.area - 1);
    const auto first = entrantOf(bracket.slots.at(match.first - 1).id);
    const auto second = entrantOf(bracket.slots.at(match.second - 1).id);
    // Levels are compared, and a tie goes to the lower position: 60 against 60 lets the first
    // through. An entrant who is no longer known loses to one who is.
    const bool firstWins = !second || (first && first->level >= second->level);
    decide(match, firstWins ? match.first : match.second, false);
}

void PeakKnockout::decideByHealth(Match& match) {
    const Bracket& bracket = _brackets.at(match.area - 1);
    const auto shareOf = [this, &match](const std::string& id) {
        // A player who never stepped into the ring gives the match up. A bot is always there: one that went with its
        // ring's copy, which the player's cut connection emptied, was not beaten.
        const auto entrant = entrantOf(id);
        const bool isPlayer = entrant && entrant->isPlayer;
        if (isPlayer && !match.arrived.contains(id)) return NO_SHOW;
        const auto actor = actorOf(id);
        // A player who came but is now cut off counts as 0, which still beats the -1 of one who
        // never came.
        if (!actor) return isPlayer ? 0.0 : WHOLE;
        return actor->maxHp > 0 ? static_cast<double>(actor->hp) / static_cast<double>(actor->maxHp) : 0.0;
    };
    // With 1500 of 4000 left the first has 0.375 and loses to a bot at 0.5. Equal shares, two
    // no-shows included, favour the first.
    const bool firstWins =
        shareOf(bracket.slots.at(match.first - 1).id) >= shareOf(bracket.slots.at(match.second - 1).id);
    decide(match, firstWins ? match.first : match.second, false);
}

void PeakKnockout::decide(Match& match, int winnerPosition, bool byKnockOut) {
    if (match.isDecided) return;
    // Set before anything else, so that the first decision stands and a later fall, time limit or
    // exit changes nothing.
    match.isDecided = true;
    const RoundRule* rule = ruleOf(match.stage);
    Bracket& bracket = _brackets.at(match.area - 1);
    Slot& winner = bracket.slots.at(winnerPosition - 1);
    Slot& loser = bracket.slots.at((winnerPosition == match.first ? match.second : match.first) - 1);
    winner.round = rule ? rule->winnerRound : STILL_IN;
    loser.isOut = true;
    const int loserPlace = rule ? rule->loserPlace : STILL_IN;
    // Matters for a match of a player and a bot: his id is the key under which the bot waits in
    // the ring.
    std::string player;
    for (const Slot* slot : {&winner, &loser}) {
        if (const auto entrant = entrantOf(slot->id); entrant && entrant->isPlayer) player = entrant->id;
    }
    for (const auto& [slot, result, place] :
         {std::tuple{&winner, WON, winnerPlaceOf(rule)}, std::tuple{&loser, LOST, loserPlace}}) {
        const auto entrant = entrantOf(slot->id);
        if (!entrant) continue;
        entrant->place = place;
        // After the first matches the winner goes on with place 4 and status 3, while the loser
        // keeps place 8 and status 0.
        entrant->status = result == WON && rule ? rule->nextStatus : 0;
        if (entrant->isBot()) {
            // The player sees his opponent fall, or stand over him, rather than vanish.
            if (player.empty()) {
                PeakBots::giveBack(_server, *entrant);
            } else {
                _botsInRings.emplace(player, entrant->id);
            }
            continue;
        }
        // Stored before it is told: without a connection it stays due, and arrived tells it later.
        entrant->knockoutResult = {.result = result, .place = place, .knock_out = byKnockOut ? 1 : 0};
        entrant->isKnockoutResultDue = true;
        tellResult(*entrant);
    }
}

void PeakKnockout::tellResult(PeakEntrant& entrant) {
    // The exchange comes last, so the due mark is used up just when there is a session to send to.
    if (!entrant.session || !entrant.knockoutResult || !std::exchange(entrant.isKnockoutResultDue, false)) return;
    const SC_MELEE1V1_KNOCKOUT_RESULT& result = *entrant.knockoutResult;
    entrant.session->send(result);
    _competition.sendView(*entrant.session);
    // A winner short of the title is not paid yet, as his place can still improve. The paid mark
    // lets a result be told again without a second award.
    const bool isFinalPlace = result.result == LOST || result.place == 1;
    if (isFinalPlace && !std::exchange(entrant.isKnockoutPaid, true)) payPlace(entrant, result.place);
}

void PeakKnockout::payPlace(PeakEntrant& entrant, int place) {
    const auto awards = awardsOfRank(conf(table::dfjj_knockout_award_cfg).rows(), place);
    if (entrant.session && !awards.empty())
        _server.topic<Bag>().give(*entrant.session, awards, BagDefine::SourceType::GM);
}

void PeakKnockout::update() {
    const std::int64_t now = _server.wholeNow();
    for (Match& match : _matches) {
        // Runs ahead of driveBots, which skips decided matches, so no bot strikes after time is
        // up.
        if (!match.isDecided && now >= match.endsAt) decideByHealth(match);
    }
    driveBots();
}

void PeakKnockout::answerView(Session& session) {
    SC_MELEE1V1_KNOCKOUT_VIEW view{.max_area = static_cast<int>(_brackets.size())};
    const auto entrant = session.character ? entrantOf(session.character->id()) : nullptr;
    // One who is in no bracket still gets the number of areas; a beaten fighter is found too, with
    // state 0.
    for (int area = 1; entrant && area <= static_cast<int>(_brackets.size()); ++area) {
        for (const Slot& slot : _brackets.at(area - 1).slots) {
            if (slot.id != entrant->id) continue;
            view.my_area = area;
            view.my_place = entrant->place;
            view.place_state = slot.isOut ? 0 : 1;
        }
    }
    session.send(view);
}

void PeakKnockout::answerReport(Session& session, int area) {
    // An area below 1 is read as 1, and one beyond the last bracket is answered with an empty
    // list.
    SC_MELEE1V1_KNOCKOUT_REPORT report{.area = std::max(area, 1)};
    if (report.area <= static_cast<int>(_brackets.size())) {
        const Bracket& bracket = _brackets.at(report.area - 1);
        report.progress = bracket.progress;
        for (int position = 1; position <= POSITIONS; ++position) {
            const Slot& slot = bracket.slots.at(position - 1);
            const auto entrant = slot.id.empty() ? nullptr : entrantOf(slot.id);
            if (!entrant) continue;
            // Empty positions are left out, so the index, not the order in the list, tells where
            // an entrant stands.
            report.list.push_back({.index = position, .round = slot.round, .player_info = entrant->info()});
        }
    }
    session.send(report);
}

}  // namespace dev
