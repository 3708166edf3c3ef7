/*
 * Turns a kind into the texts and page entry of the mount window, and hands out the
 * configuration's step and model tables by reference, without copying them.
 */
#include "zelgame/mount/model/constData/MountDefine.h"

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "schema/mount_model.h"
#include "schema/mount_step.h"
#include "schema/wing_model.h"
#include "texts/common.h"
#include "zelgame/common/frames/TabListEntry.h"
#include "zelgame/global/AttributeConsts.h"

namespace MountDefine {

std::vector<TabListEntry> TabView() {
    std::vector<TabListEntry> tabs;
    for (const int type : ADVANCING_TYPES) {
        // The kind serves as both id and subIndex, so a page can be traced back to its kind from
        // either.
        tabs.push_back({.id = type, .pageName = "MountContent", .tabName = lang(tabNameText(type)), .subIndex = type});
    }
    return tabs;
}

std::string attrLineName(int attributeType) {
    using namespace AttributeConsts;
    // Only these two types get the pet word and a comma before their description; other types show
    // the description alone.
    const bool isDamageRate = attributeType == UPDATE_DEEPEN_DAMAGE || attributeType == UPDATE_CRITICAL_DAMAGE;
    return isDamageRate ? fmt::format("{},{}", lang(text::WordPet), getAttrDes(attributeType))
                        : getAttrDes(attributeType);
}

int tabNameText(int type) {
    // There is no check of the kind: whatever is not the mount gets the wing text, TYPE_SB
    // included. advanceTypeText works the same way.
    return type == MOUNT_TYPE::TYPE_ZQ ? text::MountTabName : text::WingTabName;
}

int advanceTypeText(int type) {
    return type == MOUNT_TYPE::TYPE_ZQ ? text::MountAdvanceTitle : text::WingAdvanceTitle;
}

const std::vector<MountStepRow>& HorseConfig() {
    return ConfigManager::getMainMount().rows();
}

const std::vector<MountStepRow>& WingConfig() {
    return ConfigManager::getMainWing().rows();
}

const Table<MountModelRow>& HoresModelConfig() {
    return ConfigManager::getMount();
}

const Table<WingModelRow>& WingModelConfig() {
    return ConfigManager::getWing();
}

int HorseMaxLevel() {
    // The row count stands for the top step, which holds only while the steps run from 1 without
    // gaps: rows for 1 to 10 give 10.
    return static_cast<int>(HorseConfig().size());
}

int WingMaxLevel() {
    return static_cast<int>(WingConfig().size());
}

}  // namespace MountDefine
