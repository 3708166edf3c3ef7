// The state of the gem sockets of the worn equipment, by topic: the hole records and their states, the two
// achievements, and the fight figures.
#pragma once

#include "core/mvc/BaseModel.h"
#include "zelgame/equipGem/model/topics/GemAchievements.h"

class EquipGemModel : public BaseModel, public GemFights {
public:
    static std::vector<int>& sortGemList(std::vector<int>& gems) { return GemHoles::sortGemList(gems); }
};
