// The extraterritorial field: entering it and leaving for where the player came from, the activity score that hunting
// there raises and its five boxes, today's drops and the fire area.
#pragma once

#include <cstdint>
#include <optional>

#include "devserver/server/Server.h"
#include "platform/engine/math/Geometry.h"
#include "protocol/ExtraterritorialWarProtocol.h"

namespace dev {

struct Actor;

class Field : public Topic {
public:
    static constexpr int MAP = 9101;
    static constexpr int ACTIVITY_A_KILL = 5;
    static constexpr int ACTIVITY_A_TASK = 20;
    static constexpr int ACTIVITY_A_CLEAR = 15;

    explicit Field(Server& server);

    void onEntry(Session& session) override;
    /// Raises the day's activity score, as a field dungeon's clear does, and tells the player.
    void addActivity(Session& session, int points);

private:
    void onPanel(Session& session, const CS_REGION_PANEL&);
    void onEnter(Session& session, const CS_ENTER_REGION&);
    void onExit(Session& session, const CS_EXIT_REGION&);
    void onFetch(Session& session, const CS_FETCH_ACTIVE_AWARD& request);
    void onKilled(Session& session, Actor& monster);
    /// The day's field tasks, on its first visit.
    void giveTasks(Session& session);
    void onTaskHandedIn(Session& session, int type);
    /// The day's activity starts again at midnight, and one who stays in the field is given the new day's tasks there.
    void onNewDay(std::int64_t day);
    void addGmCommands();
    SC_REGION_PANEL panelFor(Session& session);
    /// The character's activity of today: the score and the boxes claimed.
    SC_UPDATE_ACTIVE_INFO& activityOf(Character& character);
    void tellActivity(Session& session);

    std::optional<SC_REGION_FIRE_AREA> _fire;
};

}  // namespace dev
