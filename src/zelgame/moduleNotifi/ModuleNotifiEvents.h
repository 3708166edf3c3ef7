// The events of the list of what the player could improve.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

class PropsVo;
struct ModuleNotifiEntry;

/// What a tap on a line needs to open the right place. A notice fills the fields of its function.
struct ModuleNotifiParams {
    /// A companion's place in the display order, from 1.
    std::optional<int> petIndex{};
    /// Pet_Skill: the skill set.
    std::optional<int> tabIndex{};
    /// GiftLvUp and GiftAwardGet.
    std::optional<int> petTid{};
    /// Forge_Strength: the entry to compose. Pet_Equip_Promt: the companion.
    int index = 0;
    /// Pet_Equip_Promt and PetRebornEquipCanWare: the equipment slot.
    int pos = 0;
    /// Role_Attr: the equipment slot.
    int subType = 0;
    /// Pet_Exp_Book_Promt: the book.
    int tid = 0;
    int medalID = 0;
    /// PetSpell.
    std::string petID{};
    /// PLayerLvUpProp.
    Shared<PropsVo> item{};
};

namespace Event {

/// Items that came into the bag as loot, and the same once more on a map of the boss family.
struct AddSceneDrops {
    std::vector<Shared<PropsVo>> list;
};
struct BossFamilyDrop {
    std::vector<Shared<PropsVo>> list;
};

/// Fired by any feature whenever an improvement may have become possible, or has ceased to be.
struct MODULE_OPRATE_NOTIFICATION {
    // These two have no default, so that leaving one out fails the build.
    int funId;
    bool show;
    /// The kind within the function, for one that has several.
    std::optional<int> type{};
    ModuleNotifiParams params{};
};

struct MODULE_NOTIFI_LIST_CHANGE {
    bool isAdd = false;
    /// Empty when a line was only replaced.
    Ptr<const ModuleNotifiEntry> data{};
    /// From 0.
    int index = 0;
};

/// Whether the HUD's improvement button is to show.
struct MODULE_NOTIFI_SHOW_STATE_CHANGE {
    bool show = false;
};

}  // namespace Event
