// The battle royale's falls and ends: a fall costs a life and scores for the killer, a bot comes back or goes, and an
// area ends with one survivor or at the time, ranked by survival and score, with each entrant's result and report.

#include <algorithm>
#include <utility>

#include "core/managers/ConfigManager.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/arena/PeakBots.h"
#include "devserver/topics/arena/PeakCompetition.h"
#include "devserver/topics/arena/PeakRoyale.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "schema/peak_competition.h"

namespace dev {
namespace {

constexpr int ROYALE_MAP = PeakCompetition::ROYALE_MAP;
constexpr int KILL_SCORE = 10;
constexpr double STREAK_SECONDS = 10;
constexpr double BOT_REVIVE = 3;

}  // namespace

// A player's fall is counted here and a bot's in onFell. An entrant already out, or an area that
// has ended, is left alone, so a late blow changes neither places nor scores.
void PeakRoyale::onDying(Actor& killer, Actor& dead, SC_PLAYER_DEAD& report) {
    const auto entrant = entrantOf(dead.id);
    const auto area = areaOf(dead.id);
    if (!entrant || !area || area->hasEnded || entrant->isOut) return;
    loseLife(*entrant, *area);
    // Read after loseLife, so the client sees what remains: a fall with 2 lives left reports 1.
    // Both the fall that takes the last life and the one that puts him out report 0.
    report.relive_count = entrant->livesLeft;
    // Nobody scores for his own death. The kill is credited before checkEnd because endArea ranks
    // the survivors by score, and the kill that ends the area has to count in it.
    if (const auto credited = entrantOf(killer.id); credited && &killer != &dead) creditKill(*credited, *area);
    checkEnd(*area);
}

void PeakRoyale::onFell(Actor& killer, Actor& dead) {
    // A fallen player has a session and has been dealt with in onDying; going on here as well
    // would cost him two lives for one fall.
    if (dead.session) return;
    const auto entrant = entrantOf(dead.id);
    const auto area = areaOf(dead.id);
    if (!entrant || !area || area->hasEnded || entrant->isOut) return;
    loseLife(*entrant, *area);
    if (const auto credited = entrantOf(killer.id); credited && &killer != &dead) creditKill(*credited, *area);
    if (entrant->isOut) {
        releaseBot(*entrant);
    } else {
        _server.after(BOT_REVIVE, {dead, [this, &dead] {
                                       World& world = _server.topic<World>();
                                       dead.hp = dead.maxHp;
                                       world.relocate(dead, dead.place(),
                                                      world.randomPointNear(ROYALE_MAP, world.entranceOf(ROYALE_MAP),
                                                                            START_SPREAD));
                                   }});
    }
    checkEnd(*area);
}

// livesLeft is the number of falls an entrant can still come back from, not the number of times he
// may stand. With 2 left he survives two falls, going to 1 and then 0, and the third puts him out.
void PeakRoyale::loseLife(PeakEntrant& dead, Area& area) {
    if (dead.livesLeft > 0) {
        --dead.livesLeft;
        if (dead.session) dead.session->send(SC_MELEE1V1_PROMOTION_INFO_UP{.key = LIVES_LEFT, .value = dead.livesLeft});
        return;
    }
    // Marked out before the survivors are counted, because his place is their number plus one:
    // with 7 still standing he is 8th.
    dead.isOut = true;
    dead.surviveTime = static_cast<int>(_server.wholeNow() - dead.enteredAt);
    const int survivors = survivorsOf(area);
    // He is placed after those still standing, below every place that goes on to the knockout: he is out from now,
    // as the hall's trace tells him beside his result.
    dead.rank = survivors + 1;
    dead.status = 0;
    tellArea(area, SC_MELEE1V1_PROMOTION_KNOCKOUT{.player_name = dead.name, .survivor_count = survivors});
    tellArea(area, SC_MELEE1V1_PROMOTION_INFO_UP{.key = PLAYERS_IN, .value = survivors});
}

void PeakRoyale::creditKill(PeakEntrant& killer, const Area& area) {
    ++killer.kills;
    killer.score += KILL_SCORE;
    const double now = _server.now();
    // Each kill moves the end of the streak ten seconds on from itself. Kills at seconds 0, 9 and
    // 18 make a streak of 3, while the next at 28 starts again at 1, since the end itself no
    // longer counts.
    killer.streak = now < killer.streakEndsAt ? killer.streak + 1 : 1;
    killer.streakEndsAt = now + STREAK_SECONDS;
    if (killer.session) {
        killer.session->send(SC_MELEE1V1_PROMOTION_INFO_UP{.key = KILLS, .value = killer.kills});
        if (killer.streak >= 2) {
            killer.session->send(
                SC_MELEE1V1_KILL_CONT{.kill_num = killer.streak, .count_down = static_cast<int>(STREAK_SECONDS)});
        }
    }
    // One kill can shift the score rank of others in the area too, so each connected entrant is
    // sent his own again, after the killer's score has risen.
    for (const std::string& id : area.ids) {
        const auto entrant = entrantOf(id);
        if (entrant && entrant->session) {
            entrant->session->send(
                SC_MELEE1V1_PROMOTION_INFO_UP{.key = SCORE_RANK, .value = scoreRankOf(area, *entrant)});
        }
    }
}

// An entrant who is out stays in the area until he comes back to life, and only then goes to the
// hall. isFighting turns away one whose area has ended or who has left its copy, so he is not
// moved a second time.
void PeakRoyale::onRelived(Session& session, Actor& actor) {
    const auto entrant = entrantOf(actor.id);
    if (!entrant || !entrant->isOut || entrant->area == 0 || !isFighting(session)) return;
    _competition.toHall(session);
    sendResult(*entrant);
}

void PeakRoyale::checkEnd(Area& area) {
    if (!area.hasEnded && survivorsOf(area) <= TARGET) endArea(area);
}

// The area is marked as ended first, which makes onDying, onFell, checkEnd and isFighting ignore
// it from here on. The ranking must come before the loop, as each entrant's status and awards are
// taken from his rank.
void PeakRoyale::endArea(Area& area) {
    area.hasEnded = true;
    rankArea(area);
    for (const std::string& id : area.ids) {
        const auto entrant = entrantOf(id);
        if (!entrant) continue;
        // The lower bound shuts out rank 0, which stands for an entrant without a place.
        entrant->status = entrant->rank >= 1 && entrant->rank <= TARGET ? 2 : 0;
        if (entrant->isBot()) {
            releaseBot(*entrant);
            continue;
        }
        // One whose connection is cut hears his result, and is paid, once he is back in the hall.
        if (!entrant->session) {
            entrant->isResultDue = true;
            continue;
        }
        // One who fell out earlier and is in the hall already has had his result from onRelived or
        // quit, so only those still in the area's copy are moved and told.
        if (_server.topic<World>().copyOwnerOf(*entrant->session) == area.owner) {
            _competition.toHall(*entrant->session);
            sendResult(*entrant);
        }
    }
    // The copy is given up last, once the players who stood in it have been sent to the hall.
    World& world = _server.topic<World>();
    if (const int copy = world.copyOf(ROYALE_MAP, area.owner)) world.releaseCopy({ROYALE_MAP, copy});
}

// Places only those still standing; the fallen keep the place loseLife gave them. The two sets do
// not overlap: three survivors with scores 20, 50 and 30 become 3rd, 1st and 2nd, and the last to
// fall before them already holds 4th.
void PeakRoyale::rankArea(Area& area) {
    std::vector<Ptr<PeakEntrant>> standing;
    for (const std::string& id : area.ids) {
        const auto entrant = entrantOf(id);
        if (entrant && !entrant->isOut) standing.push_back(entrant);
    }
    rankHighestFirst(standing, [](const auto& entrant) { return entrant->score; });
    int rank = 0;
    for (const auto& entrant : standing) {
        entrant->rank = ++rank;
        // A marker in place of a length of time; payAwards looks for it to add the survival award.
        entrant->surviveTime = SURVIVED;
    }
}

// Pays at once but only marks the result as due; the result message itself goes out through
// sendDueResult.
void PeakRoyale::sendResult(PeakEntrant& entrant) {
    entrant.isResultDue = true;
    payAwards(entrant);
}

void PeakRoyale::payAwards(PeakEntrant& entrant) {
    // The paid flag is set last in this chain, so a call without a session or a rank leaves it
    // untouched and a later call can still pay. As both sendResult and sendDueResult come here,
    // the flag is what keeps the awards to one payment.
    if (!entrant.session || entrant.rank < 1 || std::exchange(entrant.isRoyalePaid, true)) return;
    std::vector<RewardRecord> awards = awardsOfRank(conf(table::dfjj_rank_award_cfg).rows(), entrant.rank);
    if (const auto survival = conf(table::dfjj_alive_award_cfg).find(1); survival && entrant.surviveTime == SURVIVED)
        awards.insert(awards.end(), survival->award_alive.begin(), survival->award_alive.end());
    _server.topic<Bag>().give(*entrant.session, awards, BagDefine::SourceType::GM);
    _server.topic<Treasure>().count(*entrant.session, TrumpDefine::WayType::DFJJ);
}

void PeakRoyale::sendDueResult(PeakEntrant& entrant) {
    // Without a session the mark stays set and the result waits. The payment that follows matters
    // for those endArea marked while they were cut off; for the others it does nothing.
    if (!entrant.session || !std::exchange(entrant.isResultDue, false)) return;
    payAwards(entrant);
    entrant.session->send(
        SC_MELEE1V1_PROMOTION_RESULT{.rank = entrant.rank, .kill = entrant.kills, .survive_time = entrant.surviveTime});
}

void PeakRoyale::releaseBot(PeakEntrant& entrant) {
    PeakBots::giveBack(_server, entrant);
}

// Gives one list for each area, in the order of the areas and even when it is empty, so that index
// 0 belongs to area 1. Within a list the ids run from the best rank down.
std::vector<std::vector<std::string>> PeakRoyale::bestOfAreas() {
    std::vector<std::vector<std::string>> best;
    for (const Area& area : _areas) {
        std::vector<Ptr<PeakEntrant>> ranked;
        for (const std::string& id : area.ids) {
            const auto entrant = entrantOf(id);
            if (entrant && entrant->rank >= 1 && entrant->rank <= TARGET) ranked.push_back(entrant);
        }
        std::ranges::sort(ranked, {}, [](const auto& entrant) { return entrant->rank; });
        auto& ids = best.emplace_back();
        for (const auto& entrant : ranked) ids.push_back(entrant->id);
    }
    return best;
}

void PeakRoyale::finish() {
    for (Area& area : _areas) {
        if (!area.hasEnded) endArea(area);
    }
}

bool PeakRoyale::isFighting(const Session& session) const {
    if (!session.character) return false;
    const auto& entrants = _competition.entrants();
    const auto entrant = entrants.find(session.character->id());
    // Area numbers start at 1, with 0 for none, while _areas is indexed from 0. The range is
    // checked first because at() throws outside it.
    if (entrant == entrants.end() || entrant->second.area < 1 || entrant->second.area > areaCount()) return false;
    const Area& area = _areas.at(entrant->second.area - 1);
    return !area.hasEnded && _server.topic<World>().copyOwnerOf(session) == area.owner;
}

void PeakRoyale::quit(Session& session) {
    const auto entrant = entrantOf(session.character->id());
    const auto area = areaOf(session.character->id());
    if (!entrant || !area) return;
    if (!entrant->isOut) {
        // Taking the remaining lives first makes loseLife put him out instead of charging one
        // life. One who is out already skips this and keeps the place he fell to.
        entrant->livesLeft = 0;
        loseLife(*entrant, *area);
    }
    _competition.toHall(session);
    sendResult(*entrant);
    // Comes after he has been moved and told: should his leaving end the area, endArea finds him
    // outside its copy and does not send him off twice.
    checkEnd(*area);
}

void PeakRoyale::answerRankView(Session& session) {
    SC_MELEE1V1_RANK_VIEW view{.max_area = areaCount()};
    // A session without a character or an entry still gets an answer, holding just the number of
    // areas.
    if (const auto entrant = session.character ? entrantOf(session.character->id()) : nullptr) {
        view.my_area = entrant->area;
        view.my_rank = entrant->rank;
        view.my_kill = entrant->kills;
        view.my_survive_time = entrant->surviveTime;
    }
    session.send(view);
}

void PeakRoyale::answerReport(Session& session, int area) {
    if (area == 0 && session.character) {
        const auto entrant = entrantOf(session.character->id());
        // Area 0 asks for the player's own area, and for area 1 if he has none. Any other number
        // outside the range is answered with an empty report.
        area = entrant && entrant->area > 0 ? entrant->area : 1;
    }
    SC_MELEE1V1_REPORT report{.area = area};
    if (area >= 1 && area <= areaCount()) {
        for (const std::string& id : _areas.at(area - 1).ids) {
            const auto entrant = entrantOf(id);
            if (!entrant) continue;
            // While the area runs, one still standing has rank 0 and appears only among the
            // survivors. After its end a survivor is in both lists, and a fallen entrant is in the
            // ranking alone.
            if (!entrant->isOut) report.survive_list.push_back(entrant->info());
            if (entrant->rank == 0) continue;
            report.rank_list.push_back({.rank = entrant->rank,
                                        .player_id = entrant->id,
                                        .player_name = entrant->name,
                                        .kill_num = entrant->kills,
                                        .exist_time = entrant->surviveTime,
                                        .level = entrant->level,
                                        .guild_name = entrant->guild,
                                        .avatar = entrant->avatar});
        }
    }
    session.send(report);
}

}  // namespace dev
