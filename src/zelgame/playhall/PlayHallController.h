// The controller of the activity hall: its packets, the start sound of an activity, the relay of the red dots that
// concern the hall, and the hall's windows.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseController.h"
#include "zelgame/playhall/PlayHallEvents.h"

class PlayHallModel;
struct SC_ACTIVITY_DATA;
struct SC_ACTIVITY_TODAY_OPENS;

class PlayHallController : public Controller<PlayHallController, PlayHallModel> {
public:
    void backLogin() override;

    /// `tab` is a hall tab, none for the first; `sub` goes to its page. An open hall turns to the asked page.
    void openEnter(std::optional<int> tab, std::optional<int> sub = {});
    void openEnter() override { openEnter(std::nullopt); }
    void closeEnter();
    /// An open notice shows the new record.
    void openActivityNoticeView(const ActivityNoticeRequest& data);
    void closeActivityNoticeView();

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
