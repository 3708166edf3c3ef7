// One row of an appearance table, whichever the kind: a step figure or an act figure.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "zelgame/common/FigureShow.h"

struct FigureLevel;

struct AppearanceRow {
    int modelId = 0;
    /// 0: a step figure; else an act figure.
    int type = 0;
    /// Above 0: time-limited, renewed by its item.
    int type_time = 0;
    int item_id = 0;
    std::string name;
    std::string icon;
    std::string art_name;
    int res_id = 0;
    engine::Vec2 showOffset{};
    /// 0: the damage attributes count for the pet.
    int is_pet = 0;
    int add_grow_dan = 0;
    int add_apti_dan = 0;
    const std::vector<FigureLevel>* act_attr = nullptr;
    FigureLook look;

    bool isActFigure() const { return type != 0; }
    int highestLevel() const;
    /// Empty beyond the highest.
    Ptr<const FigureLevel> level(int strengthening) const;
};
