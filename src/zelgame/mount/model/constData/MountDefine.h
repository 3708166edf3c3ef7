// The constants of mounts and wings, and their step tables.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"

struct MountStepRow;
struct MountModelRow;
struct WingModelRow;
struct TabListEntry;
template <class Row>
class Table;

namespace MountDefine {

/// Mount, wing and weapon appearance.
namespace MOUNT_TYPE {
constexpr int TYPE_ZQ = 1;
constexpr int TYPE_XY = 2;
constexpr int TYPE_SB = 3;
}  // namespace MOUNT_TYPE

/// The kinds that advance by steps, in the order of the mount window's pages.
inline constexpr std::array ADVANCING_TYPES{MOUNT_TYPE::TYPE_ZQ, MOUNT_TYPE::TYPE_XY};
inline constexpr std::array FUN_TYPE_STR{"", "TYPE_ZQ", "TYPE_XY"};

inline bool isAdvancingType(int type) {
    return type == MOUNT_TYPE::TYPE_ZQ || type == MOUNT_TYPE::TYPE_XY;
}

/// The pages of the mount window, one a kind; `subIndex` is the kind.
std::vector<TabListEntry> TabView();
/// The texts of a kind's page: its name and its title.
int tabNameText(int type);
int advanceTypeText(int type);

/// The step tables, row N being step N.
const std::vector<MountStepRow>& HorseConfig();
const std::vector<MountStepRow>& WingConfig();
int HorseMaxLevel();
/// The figures of the steps, by figure id.
const Table<MountModelRow>& HoresModelConfig();
const Table<WingModelRow>& WingModelConfig();
int WingMaxLevel();

constexpr double FIGURE_SLIDE_TIME = 0.5;
constexpr float MOUNT_OFFSETX = 0;
constexpr float MOUNT_OFFSETY = 0;
/// How far apart the figures of this step and the next stand while the next is previewed.
constexpr float DoubleMountOffset = 400;
/// How far the name of this step fades meanwhile, of 255.
constexpr int DoubleMountOpacity = 125;
constexpr float MOUNT_LEVEL_UP_OFFSETX = -90;
constexpr float MOUNT_LEVEL_UP_OFFSETY = -30;

/// The top step materials, which the page never offers to buy.
constexpr int ZQ_MAX_MATERIAL_TID = 2010003;
constexpr int XY_MAX_MATERIAL_TID = 2020003;

/// The items whose count changes the red dots: the step materials and the pills.
inline constexpr std::array MountMaterial{2010001, 2010002, 2010003, 2020001, 2020002,
                                          2020003, 2110001, 2120001, 2130001, 2140001};

/// The fourth attribute line, in the order of types, shows its values as percentages.
constexpr std::size_t PERCENT_ATTR_LINE = 3;
/// The name of an attribute line: the two damage rates, which count for the pet, say so.
std::string attrLineName(int attributeType);

/// The models of the mounts that hover: they keep their standing animation while their rider moves.
inline constexpr std::array FlyMountList{1422};

}  // namespace MountDefine
