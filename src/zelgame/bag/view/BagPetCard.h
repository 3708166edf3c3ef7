// The bag's panel for a pet card, which describes the pet that the card yields.
#pragma once

#include "layout/BagPetCard.h"

class ItemTemplate;

void showGirlCard(const layout::BagPetCard& ui, const ItemTemplate& card);
