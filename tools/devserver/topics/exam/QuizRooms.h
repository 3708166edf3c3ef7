// The quiz while activity 109 of the hall runs: players join rooms on copies of the quiz map, ten at most, filled up
// with bots, who stand on the map and walk into the zone of their answer, right three times in five. Every room asks
// thirty questions of the question bank on one schedule of the game clock, the first a wait after the activity opens,
// so that a room joined late passes over what has gone by and settles before the close. A player's answer is the zone
// of the map where he stands, as his moves have told the server, from the moment he came into it; the client's own
// report of his zone only bids the server look again. At its close a question gives score and experience by speed,
// draws one lucky right answerer and sends the standings; after the last the room settles with the rank and lucky
// awards.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/TowerPVPProtocol.h"

namespace dev {

class QuizRooms : public Topic {
public:
    static constexpr int QuizMap = 9002;
    static constexpr int Questions = 30;
    static constexpr int RoomSize = 10;
    static constexpr int BotsPerRoom = 4;
    static constexpr int FirstWaitSeconds = 20;
    static constexpr int WaitSeconds = 5;
    static constexpr int QuestionSeconds = 15;

    explicit QuizRooms(Server& server);

    void update(double dt) override;
    void onLeave(Session& session) override;

private:
    /// A player or a bot of a room.
    struct Entrant {
        std::string id;
        std::string name;
        /// A player away from the room has none; he answers nothing until he comes back.
        Ptr<Session> session;
        bool isBot = false;
        int vip = 0;
        int score = 0;
        std::int64_t exp = 0;
        int rightCount = 0;
        std::vector<int> lucks;
        int choice = 0;
        std::int64_t choiceTime = 0;
        /// A bot's figure on the room's map.
        std::string figureId;
    };
    struct Room {
        int number = 0;
        std::vector<Entrant> entrants;
        std::vector<int> questions;
        std::vector<int> rightAnswers;  // 1 the question's answer_a, 2 its answer_b
        std::vector<int> swaps;
        int asked = 0;
        bool asking = false;
        bool settled = false;
        std::int64_t nextChange = 0;
        std::int64_t endTime = 0;
        std::vector<std::string> luckyNames;
        bool hasFigures = false;
    };

    void onJoin(Session& session, const CS_ANSWER_INFO&);
    void onAnswer(Session& session, const CS_ANSWER_QUESTION& request);
    void onRank(Session& session, const CS_ANSWER_RANK&);
    void onExit(Session& session, const CS_ANSWER_EXIT&);

    bool isRunning() const;
    /// When the first question of the activity's run that goes on now opens; the others follow it at even steps.
    std::int64_t firstQuestionAt() const;
    Room& roomWithSpace();
    void fillWithBots(Room& room);
    /// Once the room's copy is there, its bots stand on it.
    void placeFigures(Room& room, Session& arrived);
    /// A bot takes its answer for the question and walks into that zone.
    void answerAsBot(Entrant& bot, int markedSide, std::int64_t close);
    /// 1 for the A zone, 2 for the B zone, 0 for neither, by where the player stands on the room's map.
    int zoneOf(const Entrant& player);
    /// A player who has come into another zone answers from now on with it.
    void followZone(Entrant& player);
    /// The room's questions keep the times of its start, so that a move of the clock takes it on as the wait would:
    /// those whose time went by in the move are passed over, unasked.
    void passOverWhatWentBy(Room& room, std::int64_t now);
    void ask(Room& room);
    /// The question that is open in the room, as its players are told of it.
    static SC_ANSWER_TOPIC openQuestion(const Room& room);
    void judge(Room& room);
    void settle(Room& room);
    void sendWait(Room& room, std::int64_t waitEnd);
    void sendStandings(Room& room);
    SC_ANSWER_INFO standingsFor(const Room& room, const Entrant& entrant) const;
    std::vector<const Entrant*> ranked(const Room& room) const;
    int rankOf(const Room& room, const Entrant& entrant) const;
    Room* roomOf(const Session& session);
    static std::string copyOwner(const Room& room);
    /// The player takes his place in the room and hears where it stands.
    void seat(Room& room, Entrant& entrant, Session& session);
    void onArrived(Session& session);
    /// The room that the player left and may come back to, with his place in it.
    std::pair<Room*, Entrant*> placeLeftBy(const Session& session);
    Entrant* entrantOf(Room& room, const Session& session);
    void leave(Session& session);
    void closeAll();
    void addGmCommands();

    std::vector<std::unique_ptr<Room>> _rooms;
    int _nextRoom = 1;
    bool _wasRunning = false;
};

}  // namespace dev
