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
    /// An open notice shows the new record. While a card or a question waits for the player, the notice waits for it
    /// to go, so that it never covers a button the player has still to press; a later record replaces a waiting one.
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
    void openWaitingNotice();

    /// A start sound held back while the loading screen is up.
    std::optional<std::string> _pendingSound;
    /// A notice held back behind a card that waits for the player.
    std::optional<ActivityNoticeRequest> _waitingNotice;
};
