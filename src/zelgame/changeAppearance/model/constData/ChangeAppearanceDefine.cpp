#include "zelgame/changeAppearance/model/constData/ChangeAppearanceDefine.h"

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/mount.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/common/frames/TabListEntry.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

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

int kindNameText(int type) {
    switch (type) {
        case MOUNT_TYPE::TYPE_ZQ: return text::WordMount;
        case MOUNT_TYPE::TYPE_XY: return text::WordWing;
        default: return text::WordWeapon;
    }
}

}  // namespace ChangeAppearanceDefine
