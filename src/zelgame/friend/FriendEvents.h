// What the friend lists report.
#pragma once

#include <string>

namespace Event {

/// The friend list changed; `playerId` names the one friend replaced, or is empty.
struct FriendDataChange {
    std::string playerId{};
};
struct FriendAdd {
    std::string playerId{};
};
struct BlackDataChange {
    std::string playerId{};
};
struct BlackAdd {
    std::string playerId{};
};
/// The recent contacts changed; `playerId` names the one added, completed, replaced or removed, or is empty.
struct RecentDataChange {
    std::string playerId{};
};
/// The server has added a recent contact.
struct FriendRecentAdd {
    std::string playerId{};
};
/// Empty for a whole new list.
struct FriendApplyAdd {
    std::string playerId{};
};
/// Empty when every application was answered.
struct FriendApplyRemove {
    std::string playerId{};
};
/// Something behind the red dots of friends and mail changed.
struct FriendFlagValueChange {};
struct RecommendDataChange {};
struct FriendRecommentTip {};

}  // namespace Event
