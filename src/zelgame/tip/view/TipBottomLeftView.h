// The overlay on which gains of experience and copper rise.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/HudTextNoticeBottomLeft.h"
#include "zelgame/tip/model/constData/TipDefine.h"
#include "zelgame/tip/view/RisingLines.h"

class TipBottomLeftView : public View<layout::HudTextNoticeBottomLeft> {
public:
    using View::View;

    void active() {}
    void deactive() override { _lines.clear(); }

    void addSpecialTip(std::int64_t value, TipDefine::BottomRightType kind);

private:
    static constexpr float RISE_DISTANCE = 60;

    // Pushes by the label's own height, so an older line makes room for exactly one new one. It
    // reads `_ui`, which the base class has set up before this member is built.
    RisingLines _lines{_ui.gainText, RISE_DISTANCE, _ui.gainText->getHeight()};
};
