// The sums of every gem attribute with every achievement reached, and their fight value.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/GemAttributeTotal.h"

class EquipGemAttrTotalTips : public View<layout::GemAttributeTotal> {
public:
    using View::View;

    void active();

private:
    void bindAllEvents() override;
};
