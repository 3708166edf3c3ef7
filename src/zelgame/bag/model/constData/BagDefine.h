// The constants of the bag and of items.
#pragma once

namespace BagDefine {

/// The `type` of an item's template.
namespace ItemType {
constexpr int PetEquip = 10;
constexpr int PlayerEquip = 26;
}  // namespace ItemType

}  // namespace BagDefine
