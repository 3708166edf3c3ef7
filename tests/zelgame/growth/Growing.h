// The fixture of the ways to grow: a player who can be handed materials.
#pragma once

#include <map>

#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/character/model/CharacterModel.h"

class Growing : public InGame {
protected:
    /// From now on the bag holds so many.
    void hold(int tid, std::int64_t count) {
        if (_slots.empty()) receive(SC_BAG_DATA{BagModel::BAG, 100, {}});
        const int slot = _slots.try_emplace(tid, static_cast<int>(_slots.size()) + 1).first->second;
        receive(SC_BAG_UPDATE{BagModel::BAG, {{slot, tid, count, slot}}, {}});
        step();
    }

    void openTab(int tab) {
        CharacterController::get().openSubView(tab);
        advance(1s);
    }

private:
    std::map<int, int> _slots;
};
