// The constants of mounts and wings.
#pragma once

#include <array>

namespace MountDefine {

/// Mount, wing and weapon appearance.
namespace MOUNT_TYPE {
constexpr int TYPE_ZQ = 1;
constexpr int TYPE_XY = 2;
constexpr int TYPE_SB = 3;
}  // namespace MOUNT_TYPE

/// The models of the mounts that hover: they keep their standing animation while their rider moves.
inline constexpr std::array FlyMountList{1422};

}  // namespace MountDefine
