// The tip of a piece of equipment or of its template, and the tip beside it that compares another piece.
#pragma once

#include "zelgame/tip/view/detail/EquipTipPanel.h"

class TipEquipView : public EquipTipPanel {
public:
    using EquipTipPanel::EquipTipPanel;

    /// Shows the template when there is no record.
    void active(const Item& item, int tid, const Shared<PetInfoVo>& pet);
    void deactive() override;

    /// They take the place of the decompose line.
    void setButtonsShown(bool areShown);
    /// Counts the strengthening of a player's slot in.
    void showAddFight();

private:
    void bindAllEvents() override;
    std::optional<std::int64_t> fightOnPet() const;
    /// The pet that wears the piece when it is one that can be refined.
    Shared<PetInfoVo> refinedOn() const;
    /// Strengthening for a player's piece, refining for a pet's.
    void openImprovement() const;
    void takeOff() const;

    Item _item;
    Shared<PetInfoVo> _pet;
};

class TipUnWareEquipView : public EquipTipPanel {
public:
    using EquipTipPanel::EquipTipPanel;

    /// Without a pet, pet equipment is compared on the one that the pet window shows.
    void active(const Item& candidate, const Item& worn, Shared<PetInfoVo> pet);
};
