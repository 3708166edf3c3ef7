// The story triggers of the dungeon last entered: kills counted, objects gathered and companions gained.
#pragma once

#include <map>
#include <optional>

#include "platform/base/Owner.h"
#include "zelgame/drama/model/DramaModel.h"

class DramaWatch : public Owner {
public:
    /// Arms the dungeon's triggers, counting kills from 0.
    void enterDup(int dupId);
    /// Stops listening; the lists stay until the next entry.
    void exitDup();
    /// Forgets it all.
    void reset();

    void onMonsterDied(int configId);
    void onObjectGathered(int configId);
    void onPetGained(int petTid);

private:
    void watchDeaths();
    void watchGathering();
    void watchPets();
    static void start(const DramaPair& pair);

    std::optional<DramaPairs> _kills;
    std::optional<DramaPairs> _gathers;
    std::optional<DramaPairs> _pets;
    std::map<int, int> _killCounts;
    bool _watchesDeaths = false;
    bool _watchesGathering = false;
    bool _watchesPets = false;
    int _dupId = 0;
};
