// The five leaderboards over every stored character, every bot and the characters a game master adds: fight power,
// level, the best pet, the mount step and the wing step. Players are told when a ranked value changes, at most every
// 10 seconds, and a ranked player's figure is given on request.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/RankProtocol.h"

namespace dev {

struct Actor;

class Ranks : public Topic {
public:
    static constexpr double TELL_AT_MOST_EVERY = 10;
    static constexpr std::size_t LONGEST_LIST = 100;

    explicit Ranks(Server& server);

    void update(double dt) override;

    /// A board's entries, best first.
    std::vector<RankEntry> board(int boardId);

    /// One whom the boards rank, as other rankings see him: who he is, his figure, and his character when he has one.
    struct Contender {
        RankEntry entry;
        RankFigureRecord figure;
        Character* character = nullptr;
    };
    /// Every stored character, every bot and every added one.
    std::vector<Contender> contenders();
    /// The one of that id, if the boards rank him.
    std::optional<Contender> contenderOf(const std::string& playerId);

private:
    /// A ranked one: its entry on each board and its figure.
    struct Ranked {
        Character* character = nullptr;
        RankEntry fight;
        RankEntry level;
        std::optional<RankEntry> pet;
        RankEntry mount;
        RankEntry wing;
        RankFigureRecord figure;
    };

    void onList(Session& session, const CS_RANK_LIST& request);
    void onFigure(Session& session, const CS_RANK_PLAYER_MODEL_DATA& request);
    std::vector<Ranked> everyone();
    Ranked rankedOf(Character& character);
    Ranked rankedOf(Actor& bot);
    Ranked generated(int number);
    void addGmCommands();

    std::vector<Ranked> _generated;
    std::string _lastSignature;
    double _nextCheck = 0;
};

}  // namespace dev
