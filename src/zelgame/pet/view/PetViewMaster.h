// The pet window: the pet list on the left, the column of tabs on the right and one tab's page between them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "layout/FullscreenmasterPet.h"
#include "zelgame/common/CurrencyBoxes.h"
#include "zelgame/common/ListEdgePointers.h"
#include "zelgame/common/frames/FramedView.h"

namespace PetConst {
struct RightTabRow;
}

namespace Event {
struct BagRefresh;
struct PetStateChange;
}  // namespace Event

/// Only the pet core's openers open it, and then call `openTabViewByIndex`. A tab's page is a window of its own,
/// opened inside this one with `active(int petIndex, const ViewArg& extra)`, where the index counts from 0 in display
/// order; later choices reach it as `Event::PetSelect`. Tabs whose function is closed are left out of the column.
class PetViewMaster : public FramedView {
public:
    explicit PetViewMaster(const ViewContext& context);

    void active();
    void deactive() override;

    /// `tab` is a PetConst::ViewTab and `petIndex` counts from 1. An open tab is not activated again. Gives the tab's
    /// page: nothing when its function is closed, which closes the window, or when the game has no such page yet.
    Ptr<BaseView> openTabViewByIndex(int tab, std::optional<int> petIndex = {}, const ViewArg& extra = {});
    /// Chooses the pet at that index of the display order, from 0.
    void selectLeftTab(int index);
    void setTitleVisible(bool shown);

    int getChosenIndex() const { return _chosenIndex; }
    /// The PetConst::ViewTab of the chosen button; 0 before one is chosen.
    int getChosenTab() const;
    Ptr<BaseView> getCurrentTab() const { return _tabView.get(); }
    /// For the tutorial, which points at a pet's cell.
    Ptr<zel::Widget> getPetList() const { return _ui.petListBg.pgvPetList; }

protected:
    Ptr<zel::Widget> getChildHolder(const BaseView& child) const override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;

    void buildTabColumn();
    void onTabAdd(const zel::ItemEvent& event);
    void onTabClicked(int position);
    void markTab(int position, bool chosen);
    Ptr<BaseView> openRowView(const PetConst::RightTabRow& row, const ViewArg& extra);
    const PetConst::RightTabRow* rowAt(int position) const;

    void rebuildPetList();
    void onPetAdd(const zel::ItemEvent& event);
    void onPetClicked(int index);
    void markPet(int index, bool chosen);
    /// Keeps the index in step with the chosen pet's place, when it is still listed.
    void followChosenPet();
    bool isPetListShown() const;

    void refreshAllRedDots();
    void refreshPetRedDots();
    void refreshTabRedDots();
    bool hasTabRedDot(int funcId, bool forPointer) const;
    void refreshTabPointers();
    void refreshPetPointers();
    void onTabPointer(bool top);
    void onPetPointer(bool top);

    void onPetStateChange(const Event::PetStateChange& event);
    void onPetGiveUp();
    void onPetLevelChange(const std::string& petId);
    void onBagRefresh(const Event::BagRefresh& change);
    void refreshAllRedDotsSoon();

    const layout::FullscreenmasterPet _ui{getRootWidget()};
    CurrencyBoxes _currencies{_ui.currencyBar, {}};
    ListEdgePointers _tabPointers{_ui.tabColumn.imgTabUp, _ui.tabColumn.imgTabDown};
    ListEdgePointers _petPointers{_ui.petListBg.imgPetUp, _ui.petListBg.imgPetDown};

    /// The tab values of the listed rows, in column order.
    std::vector<int> _column;
    /// From 0; the button shown chosen.
    int _chosenPosition = 0;
    /// From 1: the row whose page is open, which decides whether the pet list shows.
    int _shownPosition = 1;
    int _chosenIndex = 0;
    std::string _chosenPetId;
    Weak<BaseView> _tabView;
    /// From 1 in display order.
    int _pointedPet = 0;
};
