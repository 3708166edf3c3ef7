// The tip of one spell skill of a pet's array: its state, what it does now and what its next step will do.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetMagicSkillTips.h"

struct SpellTipArgs;

class PetTacticalTipsView : public View<layout::PetMagicSkillTips> {
public:
    using View::View;

    void active(const SpellTipArgs& args);

private:
    void addEntry(const std::string& text);
};
