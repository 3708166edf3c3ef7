// The constants of the activities that the server configures.
#pragma once

namespace OperateActivityDefine {

constexpr int THEMME_TYPE_COMMON = 0;
constexpr int THEMME_TYPE_NEWYEAR = 1;

constexpr int TypeMonsterName = 4;

}  // namespace OperateActivityDefine
