// The page of the appearance window: the looks of one kind, step figures and act figures, with the selected one on
// a stage, what it needs next and what it gives. One page serves the mounts, the wings and the weapons.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/Transform.h"
#include "zelgame/changeAppearance/model/AppearanceRow.h"
#include "zelgame/changeAppearance/view/AppearanceActions.h"
#include "zelgame/changeAppearance/view/AppearanceAttributes.h"
#include "zelgame/changeAppearance/view/AppearanceStage.h"

namespace Event {
struct BagRefresh;
}

class ChangeAppearanceView : public View<layout::Transform> {
public:
    using View::View;

    void active(std::optional<int> kind = {}, std::optional<int> modelId = {});
    void deactive() override;
    void onRefreshCallback() override { active(_currType, _showModelId); }

    // For the parts of the page.
    const layout::Transform& ui() const { return _ui; }
    int kind() const { return _currType; }
    bool isActList() const { return isShowActivityModel; }
    const std::vector<AppearanceRow>& shownList() const { return *apperanceData; }
    int selectedIndex() const { return curShowIndex; }
    void setSelectedIndex(int index) { curShowIndex = index; }
    /// Empty when the list is.
    Ptr<const AppearanceRow> selectedRow() const;
    void selectAppreanceItem(int index);
    void refreshAppreanceItem(const layout::Transform::WtBottom::DressItem& cell, int index);
    void refreshAllCells();
    AppearanceStage& stage() { return _stage; }
    AppearanceActions& actions() { return _actions; }
    AppearanceAttributes& attributes() { return _attributes; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshShowData(std::optional<int> modelId);
    void refreshBottomTypeTag();
    void updateShowAppearance();
    void showList(bool isAct);
    void refreshActRedDot();
    void onBagRefresh(const Event::BagRefresh& change);
    void onFiguresChanged();

    int _currType = 1;
    int _showModelId = 0;
    /// The step figures, then the act figures, each by model id.
    std::array<std::vector<AppearanceRow>, 2> apperanceAllData;
    bool isShowActivityModel = false;
    const std::vector<AppearanceRow>* apperanceData = &apperanceAllData[0];
    int curShowIndex = 1;
    AppearanceStage _stage{*this};
    AppearanceActions _actions{*this};
    AppearanceAttributes _attributes{*this};
};
