// The constants of the items that make a mount or wings jump a step.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace MountFlyUpDefine {

/// The mount's item of the VIP 3 award, the mount's of the first-recharge award, and the wing's of the VIP 5 award.
constexpr int MOUINT_TID_1 = 1050001;
constexpr int MOUINT_TID_2 = 1050003;
constexpr int FEATHER_TID = 1050002;

/// In the order in which they are searched.
inline constexpr std::array MountTypeItemList{MOUINT_TID_2, MOUINT_TID_1};
inline constexpr std::array FeatherTypeItemList{FEATHER_TID};
inline constexpr std::array flyUpTypeItemList{MOUINT_TID_2, MOUINT_TID_1, FEATHER_TID};

/// The kind word of the exchange text.
const char* NAME(int tid);
/// What an outgrown item is exchanged for.
int ITEM_EXCHANGE_ITEM(int tid);
/// Where the item is had.
const char* GETPATHMAG(int tid);
/// The item's effect in the prompt.
int EFFECTID(int tid);

/// The kinds of the prompt's button.
namespace BTN_TYPE {
constexpr int QUICK_USE = 1;
constexpr int GO_CHECK = 2;
constexpr int GO_GET = 3;
}  // namespace BTN_TYPE

/// The confirmation of a mount item's use at the mount's present step; none for other items.
std::optional<std::string> getMsg(int tid, int step);

}  // namespace MountFlyUpDefine
