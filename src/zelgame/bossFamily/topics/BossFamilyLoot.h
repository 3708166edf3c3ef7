// What the boss family pays and how it is taken: the rare items gained on a floor, a boss's drops, and the grab of a
// boss whose award another player owns.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/mvc/BaseController.h"
#include "platform/base/Ptr.h"

class BossFamilyModel;
class PropsVo;

namespace Event {
struct BagAdd;
}

class BossFamilyLoot : public Topic<BossFamilyLoot, BossFamilyModel> {
public:
    /// The card of a rare bag item; nothing without an id.
    void showGetAward(std::int64_t itemId);
    void openRareGetView(const std::vector<std::int64_t>& itemIds);
    /// Two seconds later, the drops' window for the boss that the first item names.
    void onDrop(std::vector<Shared<PropsVo>> items);

    bool isGrabBossBtn() const;
    /// Whether another player owns the award of the main player's target, and who.
    std::pair<bool, std::string> targetOwner() const;
    void grabBossLogic();

private:
    void addAllGlobalEventHandler() override;
    void onBagAdd(const Event::BagAdd& added);
    void showDrops(const std::vector<Shared<PropsVo>>& items);
};
