// The controller of the speed ranks of a new server.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class OpenServerRankModel;

class OpenServerRankController : public Controller<OpenServerRankController, OpenServerRankModel> {
public:
    void openOpenServerRankView(int /*loop*/) { notYetBuilt(); }
    bool isFunctionOpen() const { return notYetBuilt(false); }
    bool isShowRed() const { return notYetBuilt(false); }
    /// The pet boss activity's ranking, whose rows challenge their players.
    void openGirlRankDetailsView() { notYetBuilt(); }
    /// The limit dungeon's personal ranking in detail.
    void openRankDetailsView() { notYetBuilt(); }
    /// The guilds' speed ranking in detail.
    void openGuildRankDetailsView() { notYetBuilt(); }
};
