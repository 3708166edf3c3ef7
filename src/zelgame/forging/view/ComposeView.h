// The compose page of the smithy: the recipes by class, and for the one shown its materials, the count, the fee, the
// making up of missing materials with gold, and the question before composing.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/EquipmentCompose.h"
#include "protocol/ProtocolType.h"
#include "zelgame/common/HoldRepeater.h"
#include "zelgame/forging/view/FoldOutList.h"

namespace Event {
struct BagRefresh;
struct ComposeProps;
}  // namespace Event

class ComposeView : public View<layout::EquipmentCompose> {
public:
    using View::View;

    /// The tab frame's own value comes first; without a class, the model's default walk chooses.
    void active(int subIndex = 0, std::optional<int> composeClass = {}, std::optional<int> position = {});
    void deactive() override;

    int shownRecipe() const { return _shownRecipe; }
    std::int64_t count() const { return _count; }
    bool isMakeUpOn() const { return _isMakeUp; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void buildList();
    void fillClassRow(Ptr<zel::Widget> row, int composeClass, bool isOpen);
    void fillRecipeRow(Ptr<zel::Widget> row, int recipe, int position);
    void onClassClicked(int composeClass);
    void onRecipeClicked(int recipe, int position);
    void later(std::function<void()> action);

    void refreshMiddle(int recipe);
    void refreshFee();
    void fillMaterialCell(const layout::EquipmentCompose::WtRecipe::PropCell& cell, const RewardRecord& material);
    void refreshMakeUpText();
    void refreshButton();
    void refreshCount();
    bool pricedInGold() const;
    std::int64_t missingUnits() const;
    std::int64_t totalFee() const { return _fee * _count; }

    void onMakeUpClicked();
    void onFilterClicked();
    void onMaxClicked();
    bool step(bool isUp);
    void onCompose();
    void compose();
    void ask(int gold);
    void onComposed(const Event::ComposeProps& made);
    void onBag(const Event::BagRefresh& change);
    void tellAtMost() const;

    FoldOutList _list{_ui.pgvType, {.classRow = "wtType", .entryRow = "tabbox"}};
    int _selectedClass = 0;
    int _selectedPosition = 0;
    std::vector<int> _recipes;
    int _shownRecipe = 0;
    std::set<int> _materials;
    std::int64_t _count = 1;
    std::int64_t _most = 0;
    std::int64_t _fee = 0;
    std::int64_t _gold = 0;
    std::int64_t _bindGold = 0;
    std::int64_t _needed = 0;
    std::int64_t _held = 0;
    bool _isMakeUp = false;
    bool _isOnlyComposable = false;
    bool _isPurseEnough = true;
    /// Lasts as long as the page object.
    bool _asksBeforeCompose = true;
    HoldRepeater _hold;
};
