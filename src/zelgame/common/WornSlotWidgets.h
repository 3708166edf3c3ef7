// The widgets of the eight worn slots in a layout that names them after the slots, by slot number.
#pragma once

#include <array>

#include "platform/base/Numbers.h"
#include "platform/base/Ptr.h"
#include "platform/ui/Widget.h"

/// `slots` has the members weapon, necklace, ring, shirt, helmet, leggings, boots and cuff. Slots count from 1.
template <class Slots>
Ptr<zel::Widget> wornSlotWidget(const Slots& slots, int position) {
    const std::array<Ptr<zel::Widget>, 8> widgets{slots.weapon, slots.necklace, slots.ring,  slots.shirt,
                                                  slots.helmet, slots.leggings, slots.boots, slots.cuff};
    return nth(widgets, position);
}
