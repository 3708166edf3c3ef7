// The controller of the leaderboards: asks for the boards and for ranked players' figures, and opens the window.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseController.h"

class RankModel;
struct SC_RANK_LIST;
struct SC_RANK_PLAYER_MODEL_DATA;
struct SC_RANK_UPDATE;

class RankController : public Controller<RankController, RankModel> {
public:
    void gameStartCallback() override;
    void backLogin() override;
    void openEnter() override { openEnter(std::nullopt); }
    /// On a board, or on the fight board without one.
    void openEnter(std::optional<int> board);

    void csGetRankList(int board);
    void csPlayerModelData(const std::string& playerId, int board);

    void onSCRankList(const SC_RANK_LIST& packet);
    void onSCRankUpdate(const SC_RANK_UPDATE& packet);
    void onSCRankPlayerModelData(const SC_RANK_PLAYER_MODEL_DATA& packet);

private:
    void addAllGlobalEventHandler() override;
};
