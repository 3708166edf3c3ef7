// The ring of a pet's xinfa slots on the pet window's xinfa tab: the normal and the rebirth set, each slot drawn as
// locked, free or holding a xinfa that may be raised, and the ring's turn from one set to the other.
#pragma once

#include <string>

#include "layout/PetSkills.h"
#include "platform/base/Callback.h"
#include "zelgame/pet/model/nature/XinfaTabRules.h"

class PetInfoVo;
class PetSkillVo;

class XinfaSlots {
public:
    using Ring = layout::PetSkills::Ring;

    explicit XinfaSlots(const Ring& ring) : _ring(ring) {}

    /// The colour of a quality, as the captions show it.
    static std::string colourOf(int quality);
    /// A xinfa's name and level.
    static std::string captionOf(const PetSkillVo& xinfa);

    Ptr<zel::Widget> widget(int slot, int set) const;
    /// As last drawn.
    XinfaTabRules::SlotState stateOf(int slot, int set) const;
    /// Shows the set's slots, those past `count` hidden.
    void showSet(int set);
    /// Draws a slot of the set; slots past `count` hide.
    void draw(const PetInfoVo& pet, int slot, int set, int count, bool isChosen);
    void playPutOn(int slot, int set);
    /// Fades the set in as the other fades out and the ring turns.
    void turnTo(int set, Callback<> onTurned);
    void stop();

private:
    Ptr<zel::Widget> group(int set) const;

    const Ring& _ring;
};
