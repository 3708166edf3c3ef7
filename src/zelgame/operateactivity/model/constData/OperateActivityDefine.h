// The constants of the activities that the server configures.
#pragma once

namespace OperateActivityDefine {

constexpr int THEMME_TYPE_COMMON = 0;

}  // namespace OperateActivityDefine
