// The achievement of the total gem level: the tier reached, how many gems are inlaid, and the six rows.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GemLevelEnhance.h"

class EquipGemAchieveTips : public View<layout::GemLevelEnhance> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
};
