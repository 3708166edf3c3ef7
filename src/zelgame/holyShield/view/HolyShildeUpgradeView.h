// What a holy shield has gained by its activation, a break or a star.
#pragma once

#include "core/mvc/BaseView.h"
#include "layout/HolyShieldUpgradeResult.h"

struct HolyShieldRecord;

class HolyShildeUpgradeView : public View<layout::HolyShieldUpgradeResult> {
public:
    enum Kind : int { Activation = 1, Break, Star };

    using View::View;

    /// It closes again unless the shield is active.
    void active(int kind = Activation, int shieldId = 1);
    void deactive() override { _ui.wtModel->destroyAllChildren(); }

private:
    void bindAllEvents() override { bindEvent(_ui.btnClose, &HolyShildeUpgradeView::close); }
    void onShow() override;
    void showAttributes(const HolyShieldRecord& shield, bool isBreak);
    void showStar(const HolyShieldRecord& shield);
    void showPower(int shieldId, std::int64_t before);
};
