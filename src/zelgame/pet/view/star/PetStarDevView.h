// The level-up view of one star of the star pulse: its level and combination steps round the six fit slots, its
// attributes now and at the next level, the next bonus, the cost and a tab for every star.
#pragma once

#include <array>

#include "core/mvc/BaseView.h"
#include "layout/ForceOfStarsSubpage.h"

class PetStarVo;
struct BagRefreshInfo;

class PetStarDevView : public View<layout::ForceOfStarsSubpage> {
public:
    explicit PetStarDevView(const ViewContext& context);

    void active(int starId);
    void deactive() override;

    int getStarId() const { return _starId; }
    bool isMoneyEnough() const { return _moneyEnough; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    PetStarVo& data() const;
    int level() const;
    int limit() const;
    void buildTabs();
    void refreshView();
    void updateOnceTime();
    void updateAttrView();
    void updateNextAddAttr();
    void updateFightInfo();
    void updateCostInfo();
    void updateLv();
    void updatePetComb();
    void updateLabSelect();
    void showStarEffect();
    void syncLoadLvupEffects();
    void updateLvProgress();
    void doAction();
    /// Shows the widget faded in from transparent, after `delay`; the ring's progress is drawn again at its end.
    void doFadeIn(Ptr<zel::Widget> node, double time = 0.5, double delay = 0);
    /// The widget comes in from `(dx, dy)` off its place, overshoots by as much and settles.
    void doSpringback(Ptr<zel::Widget> node, float dx, float dy);
    void onPetStarLvUp();
    void onReconnectRefresh();

    void onClickBack();
    void onMore();
    void onAutoBuy();
    void onClickLvUp();
    void onClickStarLab(int starId);
    void onClickPet(int slot);
    void onBagRefresh(const BagRefreshInfo& change);

    std::array<layout::StarSlot, 6> _slots;
    int _starId = 1;
    int _itemTid = 0;
    bool _moneyEnough = false;
    bool _isAutoBuy = false;
    /// A return to login closes the view without handing back to the star pulse page.
    bool _isLeavingGame = false;
};
