// The mall tab: the goods in their order with discount, price and limit, and the showcase of the outfits and
// appearances among them, whose buy button offers them to choose from.
#pragma once

#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/ChooseGift.h"
#include "layout/SpringMall.h"
#include "zelgame/newYearActivity/model/FestivalShowcase.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalShowcaseTurner.h"

class NewYearActivityMallView : public View<layout::SpringMall> {
public:
    using View::View;

    void active(const FestivalPageData& data = {});
    void deactive() override;
    /// The showcase item shown, from 1; 0 for none.
    int getShownPosition() const { return _showDatas.empty() ? 0 : _turner.position(); }

    /// A purchase that the player's gold or points do not cover is refused with its message; false then.
    static bool checkAffordable(const FestivalShopItem& entry);

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void rebuild();
    void refreshList();
    void refreshShowcase();
    void onItemAdd(const zel::ItemEvent& event);
    void buy(const FestivalShopItem& entry);
    void chooseFromShowcase();
    void showDressTip();
    /// The showcase item's good as it stands now.
    FestivalShopItem currentEntry(const FestivalShowcaseItem& item) const;

    std::vector<FestivalShopItem> _list;
    std::vector<FestivalShowcaseItem> _showDatas;
    FestivalShowcaseTurner _turner{_ui.wtRight.wtModel, [this](int) { refreshShowcase(); }};
};

/// Which of the showcase's goods to buy; it works on the goods it was given.
class NewYearMallSubView : public View<layout::ChooseGift> {
public:
    using View::View;

    /// `index` is the preselected position, from 1.
    void active(const std::vector<FestivalShopItem>& datas, int index);
    /// From 1; 0 for none.
    int getSelected() const { return _selected; }

private:
    void bindAllEvents() override;
    void toggle(int position);
    void showMarks();
    void buy();

    std::vector<FestivalShopItem> _datas;
    int _selected = 0;
};
