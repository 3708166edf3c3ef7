// The controller of the activity hall: its packets, the start sound of an activity, the relay of the red dots that
// concern the hall, and the hall's windows.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"
#include "zelgame/playhall/PlayHallEvents.h"

class PlayHallModel;
struct SC_ACTIVITY_DATA;
struct SC_ACTIVITY_TODAY_OPENS;

class PlayHallController : public Controller<PlayHallController, PlayHallModel> {
public:
    void backLogin() override;

    void openEnter(int /*page*/, int /*activity*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void closeEnter() { notYetBuilt(); }

    void csActivityData();
    /// The current activity has changed: a start plays its sound, at once or after the loading.
    void tryToPlayAudioWhenActivityChanged(const HallActivityNotice& notice);

    void onSCActivityData(const SC_ACTIVITY_DATA& packet);
    void onSCActivityTodayOpens(const SC_ACTIVITY_TODAY_OPENS& packet);

private:
    void addAllGlobalEventHandler() override;
    void playPendingSound();

    /// A start sound held back while the loading screen is up.
    std::optional<std::string> _pendingSound;
};
