// What the bag window's buttons do with the selected item. A question to the player ends with the `asker`.
#pragma once

#include "zelgame/props/model/vo/PropsVo.h"

namespace BagItemActions {

constexpr auto DECOMPOSE_SOUND = "ui_bbfj";

/// Sends the request, asks for a count or a choice, or leads to the feature that the item is for.
void use(const Item& item, Owner& asker);
void discard(const Item& item, Owner& asker);
void putOn(const PropsVo& piece);
void decompose(const PropsVo& piece, Owner& asker);

}  // namespace BagItemActions
