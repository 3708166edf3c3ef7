// The window of the holy shields: their list, the chosen one, and its activation panel or its level and star pages.
#pragma once

#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/HolyShield.h"
#include "zelgame/holyShield/HolyShieldEvents.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"

class HolyShieldController;
namespace Event {
struct BagRefresh;
}

class HolyShieldView : public View<layout::HolyShield> {
public:
    using View::View;

    void active(int shieldId = 1, int page = HolyShieldDefine::LevelPage);

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void onShieldAdd(const zel::ItemEvent& event);
    // Also sets the name, the model and the star animation, which showShield leaves alone.
    void chooseShield(int id);
    void choosePage(int page);
    void springStars();

    // Redraws the chosen shield from the model without moving the stars, so it can run on any
    // change of data.
    void showShield();
    void showActivation();
    void showPage(const HolyShieldRecord& shield);
    void showLevelPage(const HolyShieldRecord& shield);
    void showStarPage(const HolyShieldRecord& shield);
    /// Without a stage, the present state.
    void showColumn(const layout::HolyShieldColumn& column, const std::optional<ShieldStage>& next = {});
    // For a state with no next step to compare: a full shield, or one not yet active.
    void showFullColumn(const layout::HolyShieldColumn& column, const std::vector<AttrEntry>& attributes);

    // Acts on the chosen shield; send is the controller method for the step that the cost belongs
    // to.
    void request(const std::optional<ItemCost>& cost, void (HolyShieldController::*send)(int));
    void onBagRefresh(const Event::BagRefresh& change);
    void onShieldChange(const Event::UpdataShieldInfo& change);
    void playLevelUp();

    // A shield id, counted from 1.
    int _chooseIndex = 1;
    // A HolyShieldDefine::Page; it outlasts a change of shield.
    int _showType = HolyShieldDefine::LevelPage;
};
