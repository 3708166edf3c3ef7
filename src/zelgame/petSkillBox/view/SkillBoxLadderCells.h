// The five box cells of the xinfa box window: their states, their costs and the advance widgets of the fourth.
#pragma once

#include <cstdint>
#include <optional>

#include "layout/PetSkillBoxView.h"

class SkillBoxLadderCells {
public:
    explicit SkillBoxLadderCells(const layout::PetSkillBoxView& ui) : _ui(ui) {}

    /// Takes the current box from the model again, and draws every box in its state.
    void drawBoxes(std::int64_t stones);
    /// Takes the current box from the model without redrawing.
    void takeCurrentBox();
    /// Every box's cost, by the stones that the window shows.
    void drawCosts(std::int64_t stones);
    void drawAdvance();
    /// The box drawn in state 2 with its just-opened picture; the box last drawn so goes back to state 1 when the
    /// new one is higher, to state 0 when lower.
    void drawJustOpened(int box, std::int64_t stones);

    int activeBox() const { return _activeBoxIdx; }
    /// What the current box's opening costs, and whether the stones cover it.
    bool stonesCoverCurrent(std::int64_t stones) const;
    Ptr<zel::Widget> cell(int box) const;

private:
    struct Cost {
        std::int64_t cost = 0;
        std::int64_t held = 0;
    };
    Cost costOf(int box, std::int64_t stones) const;
    void drawBox(int box, int state, bool justOpened = false);

    const layout::PetSkillBoxView& _ui;
    int _openBoxIdx = 1;
    int _activeBoxIdx = 1;
};
