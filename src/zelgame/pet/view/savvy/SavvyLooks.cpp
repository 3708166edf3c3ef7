#include "zelgame/pet/view/savvy/SavvyLooks.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/ui/UIUtil.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/pet/model/topics/PetSavvy.h"

namespace SavvyLooks {

int stepState(int step) {
    return std::clamp(step, 0, PetSavvy::MAX_SAVVY_STEP);
}

std::string countMarkup(std::int64_t held, std::int64_t needed) {
    const char* colour = held < needed ? "#fb1a1a" : "#00b011";
    return fmt::format("<font color= {}>{}/{}</font>", colour, held, needed);
}

std::string countText(int itemTid, std::int64_t needed) {
    return countMarkup(BagModel::get().getCntByItemTId(itemTid), needed);
}

std::string riseText(std::int64_t rise) {
    return fmt::format("+{}", rise);
}

void showMaterialName(Ptr<zel::Label> label, int itemTid) {
    const auto item = ConfigManager::getItemData(itemTid);
    label->setText(item ? item->name : "");
    UIUtil::setNameColorByStep(label, item ? item->defaultcolor : 0, NameColors::Bag);
}

bool touches(const BagRefreshInfo& change, int itemTid) {
    if (!change.packet) return false;
    const auto isMaterial = [itemTid](const auto& entry) { return entry.tid == itemTid; };
    return std::ranges::any_of(change.packet->updates, isMaterial) ||
           std::ranges::any_of(change.packet->deletions, isMaterial);
}

}  // namespace SavvyLooks
