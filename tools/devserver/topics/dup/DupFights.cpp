// A dungeon run's fight: kills and blows counted for everyone on the run, a wave cleared, the next mission brought
// in, and the fellows who join a room's copy.

#include <algorithm>

#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/dup/DupRules.h"
#include "devserver/topics/world/Monsters.h"
#include "devserver/topics/world/World.h"
#include "protocol/MapProtocol.h"
#include "schema/dup_config.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace dev {

void Dungeons::onKilled(Session& session, Actor& monster) {
    const auto run = runOf(session);
    if (run && !run->passed && !run->failed && monster.place() == placeOf(*run)) ++run->killsInAll;
}

// Whoever struck the blow, a player of the run or one who fights beside it: a fallen monster counts for every run
// fought where it stood.
void Dungeons::onGone(Actor& monster) {
    const auto record = monster.as<MapMonsterRecord>();
    // A thing gathered, or one taken away alive, has not been beaten.
    if (!record || monster.isAlive() || monster.copy == 0) return;
    const bool cleared = isWaveCleared(monster.place());
    for (const auto session : _server.players()) {
        const auto run = runOf(*session);
        if (run && !run->passed && !run->failed && placeOf(*run) == monster.place())
            countKill(*session, *run, record->tid, cleared);
    }
}

void Dungeons::onWounded(Actor& caster, Actor& target, std::int64_t damage) {
    Session* const session = caster.session.get();
    const auto run = session ? runOf(*session) : nullptr;
    if (!run || run->passed || !target.as<MapMonsterRecord>() || target.place() != placeOf(*run)) return;
    run->damage += damage;
}

void Dungeons::countKill(Session& session, DupRun& run, int tid, bool cleared) {
    ++run.killed[tid];
    dupRuleOf(run.type)->kind->onKill(*this, session, run, tid);
    if (cleared) {
        if (run.isLastMission()) return pass(session, run);
        nextMission(session, run);
    }
    sendTrace(session);
}

std::vector<Ptr<Session>> Dungeons::playersOn(const DupRun& run) {
    std::vector<Ptr<Session>> inside;
    const auto place = placeOf(run);
    for (const auto session : _server.players()) {
        const auto theirs = runOf(*session);
        if (theirs && theirs->owner == run.owner && placeOf(*theirs) == place) inside.push_back(session);
    }
    return inside;
}

bool Dungeons::isWaveCleared(Place place) const {
    // What is gathered is no foe.
    return std::ranges::none_of(_world.actorsOn(place), [](const auto actor) {
        const auto monster = actor->template as<MapMonsterRecord>();
        return monster && monster->type != BattleConsts::MONSTER_TYPE_COLLECT && actor->isAlive();
    });
}

void Dungeons::nextMission(Session& session, DupRun& run) {
    const int mapBefore = run.mission()->map_id;
    const auto place = placeOf(run);
    ++run.missionIndex;
    run.spawnedOn = 0;
    const DupKind& kind = *dupRuleOf(run.type)->kind;
    run.waveAt = _server.wholeNow() + kind.wavePauseSeconds();
    if (kind.onWaveCleared(*this, session, run)) return;
    const DupMissionRecord& next = *run.mission();
    if (next.map_id != mapBefore || !place) return moveTo(session, run, next);
    if (kind.wavePauseSeconds() > 0) {
        run.waveWaits = true;
        return;
    }
    spawnMission(run, *place);
}

void Dungeons::bringWaitingWave(Session& session, DupRun& run) {
    const auto place = placeOf(run);
    if (!run.waveWaits || run.passed || _server.wholeNow() < run.waveAt || !place) return;
    run.waveWaits = false;
    if (isPlacedByAnother(session, run, place->copy)) {
        run.spawnedOn = place->copy;
    } else {
        spawnMission(run, *place);
    }
    sendTrace(session);
}

// Only a fellow still fighting the same dungeon's stage has its monsters standing: one whose run has passed, as a
// member who came back onto the copy after it, placed those that have fallen.
bool Dungeons::isPlacedByAnother(const Session& session, const DupRun& run, int copy) {
    return std::ranges::any_of(playersOn(run), [&](const auto other) {
        const auto theirs = runOf(*other);
        return other.get() != &session && theirs && !theirs->passed && theirs->dupId == run.dupId &&
               theirs->spawnedOn == copy && theirs->missionIndex == run.missionIndex;
    });
}

void Dungeons::joinFellows(DupRun& run) {
    // Someone fighting on the copy already: the newcomer joins the fight where it stands.
    for (const auto& [id, other] : _runs) {
        if (&other == &run || other.owner != run.owner || other.passed || other.dupId != run.dupId) continue;
        run.missionIndex = other.missionIndex;
        run.startedAt = other.startedAt;
        run.waveAt = other.waveAt;
        run.waveWaits = other.waveWaits;
        run.endsAt = other.endsAt;
        run.killed = other.killed;
        return;
    }
}

}  // namespace dev
