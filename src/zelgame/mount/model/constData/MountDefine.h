// The constants of mounts and wings.
#pragma once

#include <array>

namespace MountDefine {

/// The models of the mounts that hover: they keep their standing animation while their rider moves.
constexpr std::array FlyMountList{1422};

}  // namespace MountDefine
