// The controller of the currency bar, which it opens and closes as other windows come and go.
#pragma once

#include "core/mvc/BaseController.h"
#include "zelgame/topCurrency/model/constData/TopCurrencyConst.h"

class BaseView;
class TopCurrencyModel;

class TopCurrencyController : public Controller<TopCurrencyController, TopCurrencyModel> {
public:
    void setExtraType(TopCurrencyConst::ExtraType kind);
    void openEnter() override { openEnter(true); }
    /// A moment later, unless the bar shows already.
    void openEnter(bool bgVisible);
    void closeView();
    // These two put the bar's mask on and take it off.
    void refreshViewOrder() { setMask(true); }
    void resetViewOrder() { setMask(false); }
    /// While its window is moved aside, where the bar would lie over the window's content.
    static void setBarShown(bool shown);

private:
    void addAllGlobalEventHandler() override;
    void onUpdateState(Ptr<BaseView> changed);
    static void setMask(bool visible);
    static void layAbove(const BaseView& owner);

    Owner _opening;
};
