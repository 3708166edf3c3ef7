// The dress page: the dresses of the player's sex, and activating, strengthening and wearing the selected one.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "core/ui/WidgetFigure.h"
#include "layout/Dress.h"

namespace Event {
struct BagRefresh;
}

class DressView : public View<layout::Dress> {
public:
    using View::View;

    /// Without a dress the worn one is selected.
    void active(std::optional<int> dressId = {});
    void deactive() override;

    // The tutorial's steps.
    void guideSelectDress();
    void guideWear();

private:
    void bindAllEvents() override;
    void onCreate() override;
    void addAllGlobalEventHandler() override;

    void refreshView();
    void refreshDressItem();
    void setSelectDress(int dressId);
    void refreshDressAttList();
    void refreshNeedItem();
    void refreshPlayerModel();

    void onBagRefresh(const Event::BagRefresh& event);
    void onBtnStrength();
    void onBtnActivation();
    void onWearClick();
    void showGetPathPanel();

    std::vector<int> _dressList;
    int _selectDressID = 0;
    WidgetFigure _figure;
};
