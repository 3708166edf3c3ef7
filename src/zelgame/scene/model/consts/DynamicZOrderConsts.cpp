/*
 * Turns a part's place in a back-to-front list into a draw level. The direction picks the list and
 * the place picks the level, while the action only decides whether there is a level at all.
 */
#include "zelgame/scene/model/consts/DynamicZOrderConsts.h"

#include "zelgame/scene/model/consts/BattleConsts.h"

namespace DynamicZOrderConsts {
namespace {

using enum Type;
/// Back to front.
using Order = std::array<Type, 7>;

// Shares its indexes with Order: hair seen from the side is at index 4 and gets 50, from behind at
// index 5 and gets 60.
constexpr std::array LEVELS{20, 30, 40, 45, 50, 60, 70};

constexpr Order FROM_BEHIND{HorseBack, Body, Weapon, WingRight, WingLeft, Hair, HorseFront};
constexpr Order FROM_THE_SIDE{HorseBack, Body, Weapon, WingLeft, Hair, WingRight, HorseFront};
constexpr Order HALF_FROM_THE_FRONT{HorseBack, WingLeft, Hair, WingRight, Body, Weapon, HorseFront};
constexpr Order FROM_THE_FRONT{HorseBack, Hair, WingLeft, WingRight, Body, Weapon, HorseFront};

// The art of every action is drawn for the same orders.
constexpr auto ORDERS = constMap<Directions, Order>({
    {Directions::Up, FROM_BEHIND},
    {Directions::RightUp, FROM_THE_SIDE},
    {Directions::Right, FROM_THE_SIDE},
    {Directions::RightDown, HALF_FROM_THE_FRONT},
    {Directions::Down, FROM_THE_FRONT},
    {Directions::LeftDown, HALF_FROM_THE_FRONT},
    {Directions::Left, FROM_THE_SIDE},
    {Directions::LeftUp, FROM_THE_SIDE},
});

// The map is keyed by name, so its values are scanned instead.
bool hasOrder(Actions action) {
    for (const auto& [name, known] : BattleConsts::MODEL_RES_ACTION_NAME) {
        if (known == action) return true;
    }
    return false;
}

}  // namespace

int getZOrder(Actions action, Directions direction, Type kind) {
    const Ptr<const Order> order = ORDERS.find(direction);
    // A direction without an entry in ORDERS gives null, which must not reach the loop.
    if (!order || !hasOrder(action)) return 0;
    for (std::size_t position = 0; position < LEVELS.size(); ++position) {
        if ((*order)[position] == kind) return LEVELS[position];
    }
    return 0;
}

}  // namespace DynamicZOrderConsts
