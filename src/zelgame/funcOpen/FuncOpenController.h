// The controller of which functions of the game the player has unlocked.
#pragma once

#include <optional>
#include <vector>

#include "core/mvc/BaseController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

class FuncOpenModel;

class FuncOpenController : public Controller<FuncOpenController, FuncOpenModel> {
public:
    /// Only the server's list counts. With `tellsWhy`, a closed function's level is shown to the player.
    bool isFuncOpen(std::optional<int> funcId, bool tellsWhy = false) const;

    void onModuleOpenList(const std::vector<int>& funcIds);
    void onNewModuleOpen(int funcId);

private:
    void addAllGlobalEventHandler() override;
    void backLogin() override;
};
