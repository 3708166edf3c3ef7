// The fixture of the smithy and the gems: a player who holds materials, wears pieces and whose slots the test
// strengthens as the server would.
#pragma once

#include <vector>

#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/growth/Growing.h"

class Smithing : public Growing {
protected:
    static constexpr int STONE = 2030001;
    static constexpr int GOOD_STONE = 2030002;
    /// Worn pieces of level 1, which opens gem holes 1 to 7, one a slot.
    static constexpr int PIECES[] = {26010002, 26020002, 26030002, 26040002, 26050002, 26060002, 26070002, 26080002};
    static constexpr int ATTACK_GEM_1 = 35010001;
    static constexpr int FRAGMENT = 2180001;
    static constexpr int IRON = 2280001;
    static constexpr int STARDUST = 2280002;

    /// Wears the pieces of these slots.
    void wear(std::vector<int> slots) {
        std::vector<ItemRecord> worn;
        for (const int slot : slots)
            worn.push_back({.id = 900 + slot, .tid = PIECES[slot - 1], .count = 1, .pos = slot});
        receive(SC_BAG_DATA{BagDefine::BagType::EQUIP, 8, worn});
    }
    void strengthen(int slot, int level, int blessing = 0) {
        receive(SC_EQUIP_STRENGTH{.list = {{.pos = slot, .str = level, .bless = blessing}}});
    }
    static void purse(std::int64_t copper, std::int64_t gold = 0, std::int64_t bindGold = 0) {
        MainPlayData& player = MainPlayData::get();
        player.copper = copper;
        player.gold = gold;
        player.bindGold = bindGold;
    }
};
