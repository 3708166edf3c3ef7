// What changes in the item stores, and the answers of the item protocol that other features hear.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Ptr.h"

class PropsVo;
struct SC_BAG_UPDATE;

struct BagRefreshInfo {
    int bagType = 0;
    /// The packet as it came, with the records that changed no store.
    Ptr<const SC_BAG_UPDATE> packet{};
    /// The items whose count rose, new ones too, and by how much.
    std::vector<std::int64_t> addIdList{};
    std::vector<std::int64_t> addIdNumList{};
    /// The items that changed without a rise.
    std::vector<std::int64_t> refreshIdList{};
    std::vector<Shared<PropsVo>> delList{};
};

namespace Event {

/// Any store was loaded whole.
struct BAG_INIT {};
/// In the middle of an update of any store.
struct BagAddItem {
    Shared<PropsVo> item;
};
struct AddPetEquip {
    std::int64_t itemId = 0;
};

// These four are for the bag store only.
struct BagDel {
    std::vector<Shared<PropsVo>> items;
};
struct BagAdd {
    std::vector<std::int64_t> ids;
};
struct BagUpdate {
    std::vector<std::int64_t> ids;
};
struct BagRefresh : BagRefreshInfo {};

struct EquipRefresh : BagRefreshInfo {};
/// The last of every update.
struct BagBtnRedDoc {};
struct BAG_CAN_DECOMPOSE_RED_DOC {
    bool show = false;
};
struct BagItemExp {
    std::int64_t itemId = 0;
};

struct EquipOperateRet {};
struct EquipTearDown {};
struct EquipStrengRes {
    int result = 0;
};
/// Before the model has the new level.
struct SuitStrengLevelUpdate {
    int level = 0;
};
struct UpdateDressView {};
struct UpdateDressRed {};
struct AddSceneAssets {
    int tid = 0;
    std::int64_t num = 0;
    int source = 0;
};

/// A get-way link is being followed.
struct PROPS_LINK {};

}  // namespace Event
