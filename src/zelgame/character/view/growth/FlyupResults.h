// The two result windows of the fly-up page.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/FlyResult.h"
#include "layout/FlySuccess.h"
#include "protocol/ProtocolType.h"

/// What a point gives once it is full.
class FlyupUpgradeSuccessView : public View<layout::FlySuccess> {
public:
    using View::View;

    void active(std::vector<AttrEntry> attributes = {});
    void deactive() override;

private:
    void bindAllEvents() override;

    std::vector<AttrEntry> _attributes;
};

/// The player has flown up.
class FlyupSuccessView : public View<layout::FlyResult> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void bindAllEvents() override { bindEvent(_ui.btnOk, &FlyupSuccessView::close); }
};
