// The spell array page of the pet window: the chosen pet's ring of spell skills with the lights of the one being
// raised, and on the right what the array gives, what its next raise costs, and the raise.
#pragma once

#include <array>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetMagicCultivate.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct SpellArrayCfgRow;

class PetTacticalUpLvlView : public View<layout::PetMagicCultivate> {
public:
    using View::View;

    /// `petIndex` counts from 0 in display order.
    void active(int petIndex, const ViewArg& extra = {});
    void deactive() override;
    Pet getShownPet() const { return _pet; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void showPetAt(int petIndex);
    void redraw();
    void drawRing();
    void drawCompleteRing();
    void drawSpell(int spellId, engine::Vec2 place, bool complete);
    void drawLights();
    void moveMarker();
    void drawRight();
    void drawTotal();
    void onRaise();
    void onLevelSuccess();
    void onStepSuccess();
    void turnRing();
    void spreadToComplete();
    layout::PetMagicCultivate::Left::Ring::Spell spellWidget(int spellId) const;

    Pet _pet;
    std::array<engine::Vec2, 4> _slots{};
    Ptr<zel::Widget> _marker;
};
