// The range of a tower's attacks on the ground, in the colour of friend or foe.
#pragma once

#include "zelgame/scene/components/render_objects/base/BaseRo.h"

class WarningRo : public BaseRo {
public:
    explicit WarningRo(int camp);
    void updateVisible(bool visible) { setVisible(visible); }
};
