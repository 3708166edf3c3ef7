// The super box window: its board of prizes with their special marks, the featured girl with her model, name and two
// materials, one draw or ten with their costs, the change of girl, the way to the god pets, and the time left.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/SuperLotteryView.h"
#include "zelgame/beautyLottery/BeautyLotteryController.h"
#include "zelgame/beautyLottery/view/GatherFlight.h"
#include "zelgame/common/CountedCountdown.h"

namespace Event {
struct BagRefresh;
struct CloseBeautyLotteryDrawView;
}  // namespace Event
namespace zel {
struct ItemEvent;
}  // namespace zel

class SuperLotteryView : public View<layout::SuperLotteryView> {
public:
    /// The list gathers at its eighth item, or its last when it shows fewer.
    static constexpr int GATHER_POSITION = 8;
    static constexpr float MATERIAL_SCALE = 0.6F;
    static constexpr float GO_TO_WITH_REFRESH = -226;
    static constexpr float GO_TO_ALONE = -295;

    using View::View;

    void active(const SuperLotteryViewArgs& args = {});
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void refreshAll();
    void refreshList();
    void onItemAdd(const zel::ItemEvent& event);
    void showCosts();
    void showGirl();
    void showRefresh();
    void showMaterials();
    void refreshGoToRedDot();
    void onDraw(int drawKind);
    void onRefresh();
    void onResult();
    void onResultClosed(const Event::CloseBeautyLotteryDrawView& event);
    void onPetChanged();
    void onBagRefresh(const Event::BagRefresh& event);
    void onGoTo();
    void onClose();
    std::vector<std::pair<int, Ptr<zel::Widget>>> visibleItems() const;

    bool _returnsToGirlBox = false;
    bool _materialsChanged = false;
    std::optional<int> _drawAgain;
    int _modelEffect = 0;
    GatherFlight _flight;
    CountedCountdown _countdown{*this};
};
