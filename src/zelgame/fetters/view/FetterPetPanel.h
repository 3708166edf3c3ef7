// A bond's pets in a bond window: laid out by their number, collected ones in colour with their quality, missing
// ones grey with the way to get them, and a shake of the missing ones when the player asks too early.
#pragma once

#include <vector>

#include "layout/FetterPets.h"
#include "platform/base/Owner.h"

class PetWaysPopup;
struct FettersCfgRow;

class FetterPetPanel : public Owner {
public:
    /// The layout page of a bond of so many pets; none for a number that has no layout.
    static std::optional<int> pageOf(int petCount);

    FetterPetPanel(const layout::FetterPets& ui, PetWaysPopup& ways);

    void show(const FettersCfgRow& bond);
    /// Shakes the frames of the pets that are not collected.
    void shakeMissing();

private:
    std::vector<layout::FetterPetPlace> placesOf(int page) const;
    void showPlace(const layout::FetterPetPlace& place, int petTid);

    layout::FetterPets _ui;
    PetWaysPopup& _ways;
    std::vector<Ptr<zel::Widget>> _missing;
};
