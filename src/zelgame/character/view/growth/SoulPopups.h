// The two small windows of soul refining.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/BuildSoulLevelUp.h"
#include "layout/BuildSoulNature.h"

struct SoulAttrGain;

/// What one star gives and costs, beside its ball.
class TipSoulAttributeView : public View<layout::BuildSoulNature> {
public:
    using View::View;

    void setContentAndPosition(const std::vector<SoulAttrGain>& gains, float x, float y, int step, int star);
};

/// A step is complete.
class SoulLevelUpView : public View<layout::BuildSoulLevelUp> {
public:
    using View::View;

    void active(std::int64_t oldPower = 0, bool isTop = false);

private:
    void bindAllEvents() override { bindEvent(_ui.Panel.close, &SoulLevelUpView::close); }
};
