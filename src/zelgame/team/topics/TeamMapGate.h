// The gate that features pass before they take the player to another map: a ring team is left first, if he agrees.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/Callback.h"

class TeamModel;

class TeamMapGate : public Topic<TeamMapGate, TeamModel> {
public:
    void checkChangeMapAsk(Callback<> proceed, const std::string& text, Callback<> declined);
};
