// A bag without a free cell, for what a full bag must refuse.
#pragma once

#include "devserver/topics/bag/Bag.h"

/// Fills every free cell of the character's bag, each with one piece of a material.
inline void fillBag(dev::Character& character) {
    constexpr int ANY_PIECE = 2220001;
    constexpr int FIRST_FILLING_ID = 900000;
    auto& held = dev::Bag::items(character);
    while (held.size() < dev::Bag::CAPACITY)
        held.push_back(
            {.id = FIRST_FILLING_ID + static_cast<int>(held.size()), .tid = ANY_PIECE, .count = 1, .is_bind = 1});
}
