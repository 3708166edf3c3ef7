// The top right panel: the activity buttons, the radar and the device's clock, signal and battery.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Hudtopright.h"
#include "zelgame/funcOpen/view/FuncOpenTargets.h"
#include "zelgame/hud/view/topRight/ActivityButtons.h"
#include "zelgame/hud/view/topRight/ActivityNoticeBar.h"
#include "zelgame/hud/view/topRight/RadarMap.h"

class HudTopRightView : public View<layout::Hudtopright>, public FuncBtnPanel {
public:
    using View::View;

    void active();
    void deactive() override { _radar.reset(); }

    void hideAllButton() { _buttons.hideAllButton(); }
    void showAllButton() { _buttons.showAllButton(); }
    Ptr<zel::Widget> getFuncBtn(int btnId) override { return ButtonSlots::findButton(_ui.btns, btnId); }
    /// Where the activity buttons that show stand on the screen, for the HUD's other marks to keep clear of them.
    std::vector<engine::Rect> shownButtonFrames() const;

    void refreshMap();
    Ptr<zel::Widget> getPlayerMark() const { return _ui.wt1.img_bg.img_map.img_pos; }

    // The bar of coming activities under the buttons.
    void hideNoticeView() { _notice.hideNoticeView(); }
    void showNoticeView() { _notice.onUpdateActivityNotice(); }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;

    void onAllBtnsVisibleUpdate(bool show);
    void refreshTime();
    void refreshSignPower();

    ActivityButtons _buttons{_ui};
    ActivityNoticeBar _notice{_ui};
    std::optional<RadarMap> _radar;
};
