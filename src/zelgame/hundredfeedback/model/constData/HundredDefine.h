// The constants of the hundred-times gift.
#pragma once

namespace HundredDefine {

/// The award state of a bought gift.
constexpr int AlreadyGot = 1;
/// The gift page's award cells.
constexpr int MaxAwardNum = 8;

}  // namespace HundredDefine
