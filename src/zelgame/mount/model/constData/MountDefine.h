// The constants of mounts and wings.
#pragma once

namespace MountDefine {

/// Mount, wing and weapon appearance.
namespace MOUNT_TYPE {
constexpr int TYPE_ZQ = 1;
constexpr int TYPE_XY = 2;
constexpr int TYPE_SB = 3;
}  // namespace MOUNT_TYPE

}  // namespace MountDefine
