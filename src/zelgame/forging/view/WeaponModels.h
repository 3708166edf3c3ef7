// The six weapon figures of the strengthening suit rows in one holder: each made when first shown and kept until
// released, one visible at a time.
#pragma once

#include <array>

#include "platform/base/Ptr.h"
#include "zelgame/common/FigureShow.h"
#include "zelgame/forging/model/constData/ForgingConst.h"

namespace zel {
class Widget;
}

class WeaponModels {
public:
    /// The `show_id` of the weapon of a suit row; 0 without one.
    static int modelIdOf(int showLevel);
    /// The suit row reached by a suit level: one every three levels, from 1, at most the highest.
    static int reachedLevel(int suitLevel);

    /// Shows that level's figure, made at the scale when first needed, and hides the others.
    void show(Ptr<zel::Widget> holder, int showLevel, float scale = 1);
    void release();

private:
    std::array<ShownFigure, ForgingConst::MaxWeaponLv> _figures{};
};
