// The help bubble: a titled text beside the point that the player touched.
#pragma once

#include <string>

#include "core/mvc/BaseView.h"
#include "layout/TipsInstruction.h"

class TipInstructionView : public View<layout::TipsInstruction> {
public:
    using View::View;

    void active() { _ui.panel.scroll.content->setText(""); }

    void setContentAndPosition(const std::string& text, engine::Vec2 point);
    void setTitle(const std::string& text) { _ui.panel.title->setText(text); }
};
