// The bond training window: a tab a bond, the chosen bond's pets and counts, and its upgrade, break, top-level or
// closed page.
#pragma once

#include <memory>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/PetRelationshipUpgrade.h"
#include "zelgame/common/PetWaysPopup.h"

class FetterPetPanel;

class FettersUpgradeView : public View<layout::PetRelationshipUpgrade> {
public:
    explicit FettersUpgradeView(const ViewContext& context);
    ~FettersUpgradeView() override;

    /// `fettersIndex` is a list position, from 1; without one the first bond is chosen.
    void active(std::optional<int> fettersIndex = {});
    void deactive() override;
    /// The chosen bond; none while opening and after closing.
    std::optional<int> getCurFettersID() const { return _curFettersID; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void buildTabs();
    void refreshTabs();
    void chooseTab(int index);
    void refreshExplanation();
    void refreshPage();
    void showUpgradePage(int fetterId);
    void showBreakPage(int fetterId);
    void showTopPage(int fetterId);
    void onUpgradeClicked();
    void onBreakClicked();
    void onTrainingChanged();

    int _defineIndex = 0;
    int _selectIndex = 0;
    std::optional<int> _curFettersID;
    PetWaysPopup _ways;
    std::unique_ptr<FetterPetPanel> _pets;
};
