/*
 * Groups the rows of the gift table by id and then by level when the index is built, so both
 * lookups search maps and not the table.
 */
#include "zelgame/pet/model/PetGiftCfg.h"

#include "core/base/PerRun.h"

namespace {

class PetGiftIndex : public PerRun<PetGiftIndex> {
public:
    using Levels = std::map<int, Ptr<const PicGiftRow>>;

    PetGiftIndex() {
        for (const PicGiftRow& row : conf(table::pic_gift_cfg)) _gifts[row.id][row.level] = &row;
    }

    const Levels& levelsOf(int giftId) const {
        const auto levels = findIn(_gifts, giftId);
        return levels ? *levels : _none;
    }

private:
    std::map<int, Levels> _gifts;
    // Handed out by reference for an unknown gift, so it has to live as long as the index.
    Levels _none;
};

}  // namespace

const std::map<int, Ptr<const PicGiftRow>>& ConfigManager::getPetGiftCfg(int giftId) {
    return PetGiftIndex::get().levelsOf(giftId);
}

Ptr<const PicGiftRow> ConfigManager::getPetGiftCfg(int giftId, int level) {
    const auto row = findIn(getPetGiftCfg(giftId), level);
    return row ? *row : nullptr;
}
