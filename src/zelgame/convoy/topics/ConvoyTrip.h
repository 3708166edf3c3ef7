// The way to the escort's start NPC: flown by the server or walked from the first point's map, with the NPC's
// window opening after the arrival.
#pragma once

#include <functional>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"

class ConvoyModel;

namespace Event {
struct NPCClicked;
}

class ConvoyTrip : public Topic<ConvoyTrip, ConvoyModel> {
public:
    void backLogin() override;

    /// Behind the team's map-change question.
    void goToBeginNpc(std::function<void()> callback);
    void goToBeginNpcGuided();

private:
    void addAllGlobalEventHandler() override;
    void travel(const std::function<void()>& callback);
    /// On the first point's map the way is walked, and the NPC clicked on arrival.
    void walkToNpc(bool isGuide);
    void onMapChange();
    void onNpcClick(const Event::NPCClicked& event);

    /// Click the start NPC after the next map change; with `_guide` that click points the way.
    bool _callBack = false;
    bool _guide = false;
    TimerId _clickTimer = 0;
};
