// Constants of the goddess defence.
#pragma once

namespace DefendGoddessDefine {

/// The goddess's monster template.
constexpr int GoddessItemId = 400001;

}  // namespace DefendGoddessDefine
