/*
 * Turns monster deaths, gathered objects and new pets in the current dungeon into story starts.
 * enterDup() loads three optional trigger lists for the dungeon and listens for just those kinds
 * that have one; exitDup() removes the listeners. Each handler starts the first matching pair of
 * its list, so the order of the list decides between several matches.
 */
#include "zelgame/drama/DramaWatch.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "schema/drama.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/pet/PetEvents.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/model/vo/MonsterVo.h"

void DramaWatch::start(const DramaPair& pair) {
    DramaController::getModel().execDramaGroup(pair.group, pair.trigger);
}

// Lists are replaced even when the new dungeon has none. If a listener is still there from the
// dungeon before, its handler finds an empty list and returns.
void DramaWatch::enterDup(int dupId) {
    _dupId = dupId;
    const DramaModel& dramas = DramaController::getModel();
    _kills = dramas.getKillMonsterDramaListByDupId(dupId);
    if (_kills) {
        // Kills count from this entry on, so a second visit to the same dungeon starts at zero
        // again.
        _killCounts.clear();
        watchDeaths();
    }
    _gathers = dramas.getCollectDramaListByDupId(dupId);
    if (_gathers) watchGathering();
    _pets = dramas.getNewPetDramaListByDupId(dupId);
    if (_pets) watchPets();
}

void DramaWatch::watchDeaths() {
    // exchange() sets the flag and returns its old value, so entering twice without leaving does
    // not add a second listener, which would count each death twice.
    if (std::exchange(_watchesDeaths, true)) return;
    SceneModel::get().addEventListener<SceneEvent::DieMonster>(
        this, [this](const SceneEvent::DieMonster& event) { onMonsterDied(event.vo->getConfigID()); });
}

void DramaWatch::watchGathering() {
    if (std::exchange(_watchesGathering, true)) return;
    SceneModel::get().addEventListener<SceneEvent::DieMonsterOtherType>(
        this, [this](const SceneEvent::DieMonsterOtherType& event) { onObjectGathered(event.vo->getConfigID()); });
}

void DramaWatch::watchPets() {
    if (std::exchange(_watchesPets, true)) return;
    EventBus::get().addEventListener<Event::PetNewGet>(
        this, [this](const Event::PetNewGet& event) { onPetGained(event.tid); });
}

// Removes only what was added, and may be called again without effect. The lists and counts stay
// until the next entry or reset().
void DramaWatch::exitDup() {
    if (std::exchange(_watchesDeaths, false)) SceneModel::get().removeEventListener<SceneEvent::DieMonster>(this);
    if (std::exchange(_watchesGathering, false))
        SceneModel::get().removeEventListener<SceneEvent::DieMonsterOtherType>(this);
    if (std::exchange(_watchesPets, false)) EventBus::get().removeEventListener<Event::PetNewGet>(this);
}

// Also forgets the lists, counts and dungeon, for a change of account.
void DramaWatch::reset() {
    exitDup();
    _kills.reset();
    _gathers.reset();
    _pets.reset();
    _killCounts.clear();
    _dupId = 0;
}

void DramaWatch::onMonsterDied(int configId) {
    if (!_kills) return;
    // A missing entry starts at 0, so the first death of a monster gives 1. Deaths without a
    // matching trigger count too: a trigger for 3 starts at the third death.
    const int count = ++_killCounts[configId];
    // A count of 0 starts its group at every death; another count only at that death.
    const auto found = std::ranges::find_if(*_kills, [=](const DramaPair& pair) {
        return pair.trigger->monster == configId &&
               (pair.trigger->monsterCount == 0 || pair.trigger->monsterCount == count);
    });
    if (found != _kills->end()) start(*found);
}

// Gathering has no count: each time the object is gathered, its group starts again.
void DramaWatch::onObjectGathered(int configId) {
    if (!_gathers) return;
    const auto found =
        std::ranges::find(*_gathers, configId, [](const DramaPair& pair) { return pair.trigger->collect; });
    if (found != _gathers->end()) start(*found);
}

void DramaWatch::onPetGained(int petTid) {
    if (!_pets) return;
    const auto found = std::ranges::find(*_pets, petTid, [](const DramaPair& pair) { return pair.trigger->petGetId; });
    if (found != _pets->end()) start(*found);
}
