// The gems of a worn piece, beside its equipment tip: each gem's first attribute, and their fight value.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/PetEquipmetGems.h"
#include "zelgame/props/model/vo/PropsVo.h"

class EquipGemTips : public View<layout::PetEquipmetGems> {
public:
    using View::View;

    void active(Item equipment = nullptr);
};
