// The level effect of one slot's gems: the eight rows, those met in green, and the fight value they add.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GemCollection.h"

class EquipGemLvlEffectTips : public View<layout::GemCollection> {
public:
    using View::View;

    void active(int position = 1);

private:
    void bindAllEvents() override;
};
