// The xinfa side of the lookup's pet page: the slots of the normal and the rebirth set, in nine or, for a god pet, ten,
// the side panel of the chosen slot, and the animated switch between the two sets.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "layout/CheckOthersPet.h"
#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"

class PetInfoVo;
class PetSkillVo;

class OtherPetXinfa : public Owner {
public:
    using Ui = layout::CheckOthersPet;
    using Page = Ui::WtRightState::SkillPage;

    // The switch's times, from one unit.
    static constexpr double UNIT = 0.2;
    static constexpr double A = UNIT;
    static constexpr double B = 1.5 * UNIT;
    static constexpr double C = B - A;
    static constexpr double D = UNIT / 2;
    static constexpr float SLIDE = 100;

    OtherPetXinfa(const Ui& ui, const Page& page);

    /// Chooses the pet and the set; the slot stays when `keepSlot`.
    void show(const PetInfoVo& pet, int set, int slot);
    /// Moves to the other set, with its animation; nothing when that set shows.
    void switchTo(int set);
    void selectSlot(int slot);
    /// Stops the switch and puts every slot back.
    void resetSlots();
    int getSet() const { return showSkillType; }
    int getSlot() const { return _slot; }
    int slotCount() const { return _slotCount; }
    bool isSwitching() const { return static_cast<bool>(_switching); }

private:
    struct Panel {
        Ptr<zel::Widget> root;
        std::vector<Ptr<zel::Widget>> slots;
    };

    Panel panelOf(int set) const;
    void fillSlots(int set);
    void fillSidePanel();
    void fillDescriptionRows(const PetSkillVo& xinfa);
    void fillGodRows(const PetSkillVo& xinfa);
    void animateToNormal();
    void animateToRebirth();
    engine::Vec2 outward(std::size_t index) const;

    const Ui& _ui;
    const Page& _page;
    const PetInfoVo* _pet = nullptr;
    /// The xinfa set shown: normal or rebirth.
    int showSkillType = 1;
    int _slot = 1;
    int _slotCount = 9;
    bool _isGod = false;
    std::map<const zel::Widget*, engine::Vec2> _restPositions;
    std::unique_ptr<Owner> _switching;
};
