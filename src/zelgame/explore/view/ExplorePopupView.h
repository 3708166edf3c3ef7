// The window of one expedition scene: its party, the duration and start while it is free, the count-down, the event
// boxes and the quick finish while on a trip, and the claim when the trip is over, with the small scene above them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/mvc/BaseView.h"
#include "layout/AdventurePopup.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/explore/model/ExploreRules.h"

class ExploreScene;
namespace Event {
struct ExploreAwardEvent;
struct ExploreUpdateMyRoom;
}  // namespace Event

class ExplorePopupView : public View<layout::AdventurePopup> {
public:
    explicit ExplorePopupView(const ViewContext& context);
    ~ExplorePopupView() override;

    void active(int scene = 1);
    void deactive() override;
    void guideStartExplore();

    int getScene() const { return _scene; }
    const ExploreRules::Boxes& getBoxes() const { return _boxes; }
    const ExploreScene& getSmallScene() const { return *_smallScene; }

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    void refreshView();
    void refreshStatePanels(int state);
    void refreshSelectTime();
    void refreshGain();
    void refreshEventAward();
    void showBoxes();
    void claimBox(int box);
    void onPetAdd(const zel::ItemEvent& event);
    void onRoomUpdate(const Event::ExploreUpdateMyRoom& event);
    void onHandleTargetEvent(const Event::ExploreAwardEvent& event);
    void startCountdown(std::int64_t secondsLeft, std::int64_t fullLength);
    void showCountdown(std::int64_t secondsLeft);
    void onStart();

    int _scene = 1;
    int _leader = 0;
    std::vector<int> _pets;
    ExploreRules::Boxes _boxes{};
    std::unique_ptr<ExploreScene> _smallScene;
    std::int64_t _fullLength = 0;
    CountedCountdown _countdown{*this};
};
