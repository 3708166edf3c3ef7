// The array power window: the five tiers that the busy pets' spell arrays reach together.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PetMagicCultivatePower.h"

class PetTacticalUpLvlEffectView : public View<layout::PetMagicCultivatePower> {
public:
    using View::View;

    void active(const std::string& petId);
};
