// What the friend lists report.
#pragma once

namespace Event {

struct FriendFlagValueChange {};
struct FriendApplyAdd {};
struct FriendApplyRemove {};
struct FriendRecommentTip {};

}  // namespace Event
