// The fighters on the field by id: the members that started, and the substitutes that have entered, of both camps.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "platform/base/Ptr.h"
#include "zelgame/petFight/view/PetObject.h"

struct FighterMaps {
    using Map = std::map<int, std::unique_ptr<PetObject>>;

    Map attackers;
    Map defenders;
    Map attackerSubstitutes;
    Map defenderSubstitutes;

    /// In that order. A fighter that is not on the field is logged once a report, as `what` names it.
    Ptr<PetObject> find(int id, std::string_view what);
    bool isStarter(int id) const { return attackers.contains(id) || defenders.contains(id); }
    template <class Visit>
    void forEach(Visit visit) {
        for (Map* map : {&attackers, &defenders, &attackerSubstitutes, &defenderSubstitutes}) {
            for (auto& [id, fighter] : *map) visit(*fighter);
        }
    }
    /// Destroys every fighter.
    void clear();

private:
    std::set<int> _missing;
};
