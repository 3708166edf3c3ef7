// The client's copy of the five leaderboards and of the ranked players' figures, the staggered refresh that asks for
// all of them again, the player's own row and the preview of a row.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/TimerTable.h"
#include "core/mvc/BaseModel.h"
#include "protocol/RankProtocol.h"

/// A ranked player's figure.
struct RankModelData {
    int cloth = 0;
    int ride = 0;
    int weapon = 0;
    int wing = 0;
    int title = 0;
    std::string playerId{};
};

namespace Event {
/// A board's list has been stored.
struct RankListRefresh {
    int board = 0;
};
/// A ranked player's figure has come.
struct RankPlayerModelData {
    RankModelData figure{};
};
}  // namespace Event

/// The player's own row of a board.
struct MyRankData {
    /// A place, or 0 when the player is not on the list.
    int rank = 0;
    std::string name{};
    int vipLv = 0;
    /// The guild's name, or on the pet board the best pet's.
    std::string guildName{};
    int suffix_title_id = 0;
    /// The best pet's reincarnations on the pet board.
    int turn = 0;
    std::int64_t value = 0;
};

/// What a row's preview shows.
struct RankPreview {
    int effectId = 0;
    std::string name{};
    /// A wing's add-on effect and its offset.
    int addId = 0;
    float addX = 0;
    float addY = 0;
};

using RankList = std::vector<RankEntry>;

class RankModel : public BaseModel {
public:
    void updateRankList(int board, std::vector<RankEntry> list);
    /// Empties the boards and the figures and asks for all five boards, 0.2 s apart.
    void rankRefreshNotice();
    void returnRankPlayerModelData(const std::string& playerId, const RankFigureRecord& figure);
    /// The stored list; without one, the board is asked for and nothing is given.
    std::shared_ptr<const RankList> getRankList(int board);
    /// The same, without asking.
    std::shared_ptr<const RankList> findRankList(int board) const;
    std::optional<RankModelData> figureOf(const std::string& playerId) const;
    std::vector<int> getTabList() const;
    MyRankData getMyRankData(int board) const;
    /// Of the row at that place, counted from 1.
    RankPreview getModelEffectId(int board, int position) const;
    static std::string getGirlName(int petTid);
    /// False only for a board whose list came empty.
    bool isHaveRankData(int board) const;
    void reset();

private:
    void askNextBoard();
    void stopAsking();

    std::map<int, std::shared_ptr<const RankList>> _lists;
    std::map<std::string, RankModelData> _figures;
    int _nextBoard = 0;
    TimerId _askTimer = 0;
};
