/*
 * Looks fighters up by id across the four maps and tears them all down together, forgetting which
 * missing ids were logged.
 */
#include "zelgame/petFight/turnPlayer/FighterMaps.h"

#include "platform/base/Log.h"

Ptr<PetObject> FighterMaps::find(int id, std::string_view what) {
    for (Map* map : {&attackers, &defenders, &attackerSubstitutes, &defenderSubstitutes}) {
        if (const auto found = map->find(id); found != map->end()) return found->second.get();
    }
    if (_missing.insert(id).second) log_warn("the battle report names {} {}, who is not on the field", what, id);
    return nullptr;
}

void FighterMaps::clear() {
    // Runs while the maps still own the fighters; clearing the maps deletes them.
    forEach([](PetObject& fighter) { fighter.destroy(); });
    attackers.clear();
    defenders.clear();
    attackerSubstitutes.clear();
    defenderSubstitutes.clear();
    _missing.clear();
}
