// The two gem achievements: the level effect of one slot, and the tier of the total gem level.
#pragma once

#include <optional>

#include "zelgame/equipGem/model/topics/GemHoles.h"

class GemAchievements : public GemHoles {
public:
    /// The rows met in order, stopping at the first that is not: 0 to 8.
    int getOneEquipGemAchieve(int position) const;
    /// 0 to 6; 0 while none has been worked out.
    int getGemTotalLevAchieve() const { return _totalTier.value_or(0); }
    /// A change after the first one is told.
    void updateGemTotalLevAchieve();
    void clear() {
        GemHoles::clear();
        _totalTier.reset();
    }

protected:
    void onGemDataChanged() override { updateGemTotalLevAchieve(); }

private:
    std::optional<int> _totalTier;
};

/// The attribute sums of gems and their fight value.
class GemFights : public GemAchievements {
public:
    struct AttrSum {
        int key = 0;
        std::int64_t value = 0;
    };
    struct SlotAttributes {
        std::vector<AttrSum> attributes;
        std::int64_t fight = 0;
    };
    struct AllAttributes {
        std::map<int, std::int64_t> attributes;
        std::int64_t fight = 0;
    };

    static std::int64_t getOneGemFight(int tid);
    /// The slot's gems, summed by attribute in ascending id, without the level effect.
    SlotAttributes getEquipGemAttrList(int position) const;
    /// Every gem with every achievement row reached.
    AllAttributes getAllEquipGemAttrDic() const;
};
