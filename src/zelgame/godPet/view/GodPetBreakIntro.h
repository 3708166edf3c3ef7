// The intro of the breakthrough into the god form: the pet's old form dissolves into eight points of light that fly
// in from the frame's edges, and the god form's content grows from the middle.
#pragma once

#include "layout/GodPetGetPet.h"
#include "platform/base/Callback.h"
#include "platform/base/Owner.h"

class GodPetBreakIntro : public Owner {
public:
    explicit GodPetBreakIntro(const layout::GodPetGetPet& ui) : _ui(ui) {}

    /// `fill` runs while the content is still hidden.
    void play(int oldModel, Callback<> fill);
    /// Ends at the full content, for a window that closes while it plays.
    void stop();

private:
    void fly(int oldModel);
    void reveal();

    layout::GodPetGetPet _ui;
};
