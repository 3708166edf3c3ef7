// The pets on the attribute page: the six fit slots, the fighting pet's, and the panel of the selected one.
#pragma once

#include <array>

#include "layout/Nature.h"

class NaturePets {
public:
    /// The slot after the fit slots.
    static constexpr int FightPetIndex = 7;

    explicit NaturePets(const layout::Nature& page);

    /// False for a locked slot, after the player has been told why.
    static bool admit(int slot);

    Ptr<zel::Widget> getSlot(int slot) const;
    void refreshSlots();
    /// 0 selects none.
    void select(int slot);
    void refreshPanel();
    void openPetWindow() const;

private:
    const std::array<layout::NaturePetSlot, FightPetIndex> _slots;
    const layout::NaturePet _panel;
    int _selected = 0;
};
