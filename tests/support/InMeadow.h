// The fixture of combat tests: the player stands on open ground outside the safe area.
#pragma once

#include <string_view>
#include <vector>

#include "protocol/PlayerProtocol.h"
#include "schema/scene.h"
#include "support/InWorld.h"

class InMeadow : public InWorld {
protected:
    InMeadow() { startAt(FIELD, MEADOW); }

    /// The sample has no maps of the play modes, so the field stands in for them.
    static void turnFieldInto(int mapType) { const_cast<SceneRow&>(*ConfigManager::getScene(FIELD)).type = mapType; }

    void learn(const std::vector<int>& skillIds) {
        SC_PLAYER_SKILL_LIST list;
        for (const int id : skillIds) list.skills.push_back({.id = id, .level = 1});
        receive(list);
    }

    /// Whether a floating message with this text shows after a moment.
    bool isTold(std::string_view part) {
        advance(400ms);
        return showsText(part);
    }
};
