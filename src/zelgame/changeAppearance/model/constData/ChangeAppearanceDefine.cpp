/*
 * Supplies the appearance windows with their tabs and with small tests on kinds, attributes and
 * bag changes. Each tab carries its kind as id and subIndex and asks the model for its red dot
 * when the callback runs, so the dot follows the current records and bag.
 */
#include "zelgame/changeAppearance/model/constData/ChangeAppearanceDefine.h"

#include <algorithm>

#include "core/utils/Lang.h"
#include "protocol/PropsProtocol.h"
#include "schema/item_data.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/bag/BagEvents.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/common/frames/TabListEntry.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace ChangeAppearanceDefine {

std::vector<TabListEntry> TabView() {
    const auto tab = [](int type, int nameText, int function) {
        return TabListEntry{.id = type,
                            .pageName = "ChangeAppearanceView",
                            .tabName = lang(nameText),
                            .showRedDot = [type] { return ChangeAppearanceController::getModel().judgeRedPoint(type); },
                            .isOpen = function,
                            .subIndex = type};
    };
    return {tab(MOUNT_TYPE::TYPE_ZQ, text::MountTabName, FuncId::Role_Mount),
            tab(MOUNT_TYPE::TYPE_XY, text::WingTabName, FuncId::Role_Wing),
            tab(MOUNT_TYPE::TYPE_SB, text::WordWeapon, FuncId::Forge_Shouzao)};
}

bool isPercentKind(int attributeType) {
    using namespace AttributeConsts;
    // True for just these four attribute types; every other one counts as a plain number.
    return attributeType == UPDATE_DEEPEN_DAMAGE || attributeType == UPDATE_REDUCE_DAMAGE ||
           attributeType == UPDATE_CRITICAL_DAMAGE || attributeType == DAMAGE_RESIST;
}

bool touchesAppearance(const BagRefreshInfo& change) {
    const auto isAppearance = [](const auto& record) {
        const auto item = ConfigManager::getItemData(record.tid);
        // Two sorts of items count: the appearance items themselves, and materials of the fragment
        // subtype. An id without item data counts as neither.
        return item && (item->type == ITEM_TYPE ||
                        (item->type == BagDefine::ItemType::MATERIA && item->subtype == FRAGMENT_SUBTYPE));
    };
    // Deletions matter as much as updates, since losing an item can put a red point out. A change
    // without a packet gives false.
    return change.packet && (std::ranges::any_of(change.packet->updates, isAppearance) ||
                             std::ranges::any_of(change.packet->deletions, isAppearance));
}

int kindNameText(int type) {
    switch (type) {
        case MOUNT_TYPE::TYPE_ZQ: return text::WordMount;
        case MOUNT_TYPE::TYPE_XY: return text::WordWing;
        // Any other kind is named as the weapon, in line with the model's slotOf().
        default: return text::WordWeapon;
    }
}

}  // namespace ChangeAppearanceDefine
