/*
 * Carries players and bots through a timed quiz, room by room. A room's nextChange holds the time
 * of its next step, and update compares it with the server's clock to ask a question, judge it
 * fifteen seconds later, wait five and go on, until the last is judged and the room settles. The
 * message handlers and the world's signals seat players, release them or look at their zone.
 * Leaving clears an entrant's session but keeps his entry and score, so he can take the place up
 * again until the room settles. Entrants lie in a vector, so a pointer to one holds only until
 * another is added.
 */
#include "devserver/topics/exam/QuizRooms.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/managers/ConfigManager.h"
#include "core/managers/SystemParam.h"
#include "devserver/server/Ranking.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "params/exam.h"
#include "protocol/SceneRecords.h"
#include "schema/activity_all.h"
#include "schema/answer.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

constexpr int QUIZ_ACTIVITY = PlayHallDefine::ActivityIdList::Exam;
constexpr int SOURCE = BagDefine::SourceType::GM;
constexpr int BASE_SCORE = 5;
constexpr std::int64_t EXP_PER_SCORE = 100;
/// Bots are right three times in five.
constexpr double BOT_RIGHT = 0.6;
// Both the first rank of the shared bands and the number of that band: ranks 1 to 3 have a band
// each, 4 to 10 share band 4, and 11 to 30 share band 5.
constexpr int FOURTH = 4;
constexpr int TENTH = 10;
constexpr int LAST_RANKED = 30;
constexpr int NOT_RUNNING = 5113;
constexpr int LEVEL_TOO_LOW = 20000;
/// Between the two zones, below them.
constexpr float ENTRY_X = 640;
constexpr float ENTRY_Y = 250;
/// The sample's question bank gives the right answer first: the swap flag alone moves it to the other zone.
constexpr int SAMPLE_RIGHT_ANSWER = 1;
// At least as many as a room has bots.
const char* const BOT_NAMES[] = {"白石", "青禾", "云舟", "落梅", "惊鸿", "寒烟", "听雨", "墨竹"};
constexpr float FIGURE_SPEED = 220;
/// Where in a zone a bot stands, about its point.
constexpr double ZONE_SPREAD = 90;
constexpr std::int64_t FIGURE_LIFE = 5000;

// Any side but 1 is read as the B zone. A parameter with fewer than two numbers gives the entry
// point instead, so a bot still has somewhere to walk.
Vec2 zonePoint(int side) {
    const std::vector<int> point =
        ConfigManager::getSystemParam(side == 1 ? param::ExamZoneAPoint : param::ExamZoneBPoint);
    return point.size() < 2 ? Vec2{ENTRY_X, ENTRY_Y} : Vec2{static_cast<float>(point[0]), static_cast<float>(point[1])};
}

// The band picks its row by position in the table, not by an id, so the order of the rows matters.
// Rank 2 takes the second row, rank 7 the fourth and rank 15 the fifth; rank 31, or a band past
// the table's end, gets nothing.
std::vector<RewardRecord> bandAwards(int rank) {
    if (rank < 1 || rank > LAST_RANKED) return {};
    const int band = rank < FOURTH ? rank : rank <= TENTH ? FOURTH : FOURTH + 1;
    int at = 0;
    for (const AnswerRankCfgRow& row : ConfigManager::getAnswerRank()) {
        if (++at == band) return row.award;
    }
    return {};
}

}  // namespace

QuizRooms::QuizRooms(Server& server) : Topic(server) {
    server.on(this, &QuizRooms::onJoin);
    server.on(this, &QuizRooms::onAnswer);
    server.on(this, &QuizRooms::onRank);
    server.on(this, &QuizRooms::onExit);
    World& world = _server.topic<World>();
    // Arrival on a map does two jobs through onArrived: it puts the bots' figures on a seated
    // player's copy, and it seats again one who comes back to his room's copy.
    world.mapEntered.connect({*this, [this](Session& session) { onArrived(session); }});
    // The quiz's way out, or any other road off its copy, leaves the room; a cut connection leaves it too.
    world.movingOff.connect({*this, [this](Session& session, Place from) {
                                 if (from.mapId == QuizMap) leave(session);
                             }});
    addGmCommands();
}

// Each room that is between questions is taken to just before its last one: asked rises to 29 and
// the next update opens question 30. A room with an open question is passed over, since judge
// finds that question through asked. A room that has asked all thirty keeps its count and settles
// at the next update.
void QuizRooms::addGmCommands() {
    _server.topic<Gm>().add("活动", "答题直接进入最后一题", "quizlast", [this](Session&, const Gm::Arguments&) {
        for (const auto& room : _rooms) {
            if (room->settled || room->asking) continue;
            room->asked = std::max(room->asked, Questions - 1);
            room->nextChange = _server.wholeNow();
        }
    });
}

bool QuizRooms::isRunning() const {
    return _server.topic<Hall>().stateOf(QUIZ_ACTIVITY) == PlayHallDefine::ActivityNoticeState::Start;
}

// With a start at 1000 the first question opens at 1020, the second at 1040 and the thirtieth at
// 1600, each step being 15 seconds of question and 5 of wait.
std::int64_t QuizRooms::firstQuestionAt() const {
    return _server.topic<Hall>().nextStartOf(QUIZ_ACTIVITY) + FirstWaitSeconds;
}

void QuizRooms::update(double) {
    const bool running = isRunning();
    // Rooms are closed once, at the change from running to not running, so the old value must be
    // read before the next line overwrites it.
    if (!running && _wasRunning) closeAll();
    _wasRunning = running;
    const std::int64_t now = _server.wholeNow();
    for (const auto& room : _rooms) {
        // This comes before the test of nextChange, so that a question whose whole time has gone
        // by is skipped and not opened with its close already past.
        if (!room->settled) passOverWhatWentBy(*room, now);
        // Zones are looked at on every update while a question is open, because the moment a
        // player enters one decides his score.
        if (room->asking) std::ranges::for_each(room->entrants, [this](Entrant& one) { followZone(one); });
        // A room takes at most one step in an update. For one that is asking, nextChange is the
        // close of the question; otherwise it is the next opening, or the settling after the last
        // question.
        if (room->settled || now < room->nextChange) continue;
        if (room->asking) {
            judge(*room);
        } else if (room->asked >= Questions) {
            settle(*room);
        } else {
            ask(*room);
        }
    }
    // A settled room stays while anyone is still seated in it, so that onRank can still show its
    // list. An unsettled room stays even when empty, as its players may come back.
    std::erase_if(_rooms, [](const auto& room) {
        return room->settled &&
               std::ranges::none_of(room->entrants, [](const Entrant& one) { return static_cast<bool>(one.session); });
    });
}

QuizRooms::Room& QuizRooms::roomWithSpace() {
    for (const auto& room : _rooms) {
        const auto players =
            std::ranges::count_if(room->entrants, [](const Entrant& one) { return static_cast<bool>(one.session); });
        // Space is reckoned by the players present, six at most beside the four bots; those who
        // are away don't count. A room in the middle of a question takes no newcomer, who gets
        // another room instead.
        if (!room->settled && !room->asking && players < RoomSize - BotsPerRoom) return *room;
    }
    auto room = std::make_unique<Room>();
    room->number = _nextRoom++;
    std::vector<int> bank;
    for (const AnswerDataCfgRow& row : ConfigManager::getAnswerData()) bank.push_back(row.id);
    // The three lists run side by side: entry n belongs to question n + 1, which is why ask and
    // judge read them at asked - 1.
    for (int n = 0; n < Questions && !bank.empty(); ++n) {
        room->questions.push_back(_server.random().take(bank));
        room->rightAnswers.push_back(SAMPLE_RIGHT_ANSWER);
        room->swaps.push_back(_server.random().between(0, 1));
    }
    room->nextChange = firstQuestionAt();
    // Thirty steps of 20 seconds put the end 600 seconds after the first opening. That is also
    // when settle falls due, five seconds after the last question closes.
    room->endTime = room->nextChange + static_cast<std::int64_t>(Questions) * (QuestionSeconds + WaitSeconds);
    fillWithBots(*room);
    // A room made late starts at the question of the hour. One made 45 seconds after the first
    // opening has passed over two questions and opens the third at the next update, with 10
    // seconds left. Nobody is seated yet, so no wait message goes out.
    passOverWhatWentBy(*room, _server.wholeNow());
    // The room itself stays where it is on the heap when the list grows, so the reference returned
    // here outlasts later additions, until the room is erased.
    _rooms.push_back(std::move(room));
    return *_rooms.back();
}

void QuizRooms::fillWithBots(Room& room) {
    // Each of a room's bots goes by a name of its own.
    std::vector<std::string> names(std::begin(BOT_NAMES), std::end(BOT_NAMES));
    for (int n = 0; n < BotsPerRoom && !names.empty(); ++n) {
        // The room's number in the id keeps bots of different rooms apart. figureId stays empty
        // until placeFigures, and until then judge makes the bot's choice.
        room.entrants.push_back({.id = "bot" + std::to_string(room.number) + "-" + std::to_string(n),
                                 .name = _server.random().take(names),
                                 .isBot = true});
    }
}

void QuizRooms::placeFigures(Room& room, Session& arrived) {
    World& world = _server.topic<World>();
    const auto player = world.actorOf(arrived);
    // The figures need the number of the copy, which is read from the player who stands on it.
    // hasFigures is set after this test, so a call that comes too early leaves the work to a later
    // arrival.
    if (room.hasFigures || !player || player->mapId != QuizMap || player->copy == 0) return;
    room.hasFigures = true;
    for (Entrant& entrant : room.entrants) {
        if (entrant.session) continue;
        const int sex = _server.random().between(1, 2);
        const int level = _server.random().between(20, 60);
        const Vec2 place = world.randomPointNear(QuizMap, {ENTRY_X, ENTRY_Y}, ZONE_SPREAD);
        Actor& figure = world.add({.mapId = QuizMap,
                                   .copy = player->copy,
                                   .position = place,
                                   .hp = FIGURE_LIFE,
                                   .maxHp = FIGURE_LIFE,
                                   .speed = FIGURE_SPEED,
                                   .record = MapPlayerRecord{.name = entrant.name,
                                                             .sex = sex,
                                                             .job = sex,
                                                             .level = level,
                                                             .fight = Players::fightAtLevel(level),
                                                             .avatar = sex == 2 ? 2001 : 1001,
                                                             .dress = 10'000 + 1000 * sex},
                                   .home = place});
        entrant.figureId = figure.id;
    }
}

void QuizRooms::answerAsBot(Entrant& bot, int markedSide, std::int64_t close) {
    // The sides are 1 and 2, so 3 minus one gives the other. The choice is settled here at the
    // opening and doesn't depend on where the figure gets to; followZone passes over entrants
    // without a session.
    bot.choice = _server.random().chance(BOT_RIGHT) ? markedSide : 3 - markedSide;
    // The time falls 1 to 14 seconds before the close, so a right bot scores between 6 and 19
    // points.
    bot.choiceTime = close - _server.random().between(1, QuestionSeconds - 1);
    const auto figure = _server.topic<World>().find(bot.figureId);
    // With no figure to move, the choice and its time still stand and are judged as usual.
    if (!figure || figure->copy == 0) return;
    World& world = _server.topic<World>();
    world.walk(*figure, world.randomPointNear(QuizMap, zonePoint(bot.choice), ZONE_SPREAD));
}

void QuizRooms::onJoin(Session& session, const CS_ANSWER_INFO&) {
    if (!isRunning()) return session.refuse(CS_ANSWER_INFO::ID, NOT_RUNNING);
    const PlayerBaseData& player = baseData(session);
    const auto row = conf(table::activity_all).find(QUIZ_ACTIVITY);
    const int joinLevel = row ? row->join_level : 1;
    if (player.level < joinLevel) {
        return session.refuse(CS_ANSWER_INFO::ID, LEVEL_TOO_LOW, {std::to_string(joinLevel)});
    }
    // One who is already seated gets no answer and no second place.
    if (roomOf(session)) return;
    // An escort goes its road on foot, and the quiz's room is off it.
    if (const auto refusal = wayInRefusal(_server, session, text::NotWhileEscorting))
        return session.refuse(CS_ANSWER_INFO::ID, *refusal);
    if (liesDead(_server, session)) return;
    // This is the opening of the thirtieth question, 29 steps of 20 seconds after the first. From
    // then on joining is refused, to those who had left a room as well.
    const std::int64_t lastOpens = firstQuestionAt() + (Questions - 1) * (QuestionSeconds + WaitSeconds);
    if (_server.wholeNow() >= lastOpens) return session.refuse(CS_ANSWER_INFO::ID, text::ActivityClosed);
    // A returning player is looked for first, so he gets his old score and lucky draws back and
    // not a fresh entry.
    auto [room, entrant] = placeLeftBy(session);
    if (!room) {
        room = &roomWithSpace();
        entrant = &room->entrants.emplace_back(Entrant{.id = session.character->id(), .name = player.name});
    }
    const Vec2 entry{ENTRY_X, ENTRY_Y};
    _server.topic<World>().enterCopy(session, QuizMap, copyOwner(*room), entry);
    seat(*room, *entrant, session);
}

// The name ties a room to its copy of the map: onJoin enters the copy under it, and onArrived
// compares it to tell whether a player stands on his own room's copy.
std::string QuizRooms::copyOwner(const Room& room) {
    return "quiz" + std::to_string(room.number);
}

void QuizRooms::seat(Room& room, Entrant& entrant, Session& session) {
    entrant.session = &session;
    entrant.vip = _server.topic<Recharge>().vipLevel(*session.character);
    session.send(SC_ANSWER_MAPINDEX{room.number});
    session.send(standingsFor(room, entrant));
    // One who comes back while a question is open answers it from where he comes to stand.
    if (room.asking) return session.send(openQuestion(room));
    // Between questions nextChange is the next opening. After 12 questions the message tells of 18
    // to come.
    session.send(SC_ANSWER_WAIT{.remain_num = Questions - room.asked, .wait_end = room.nextChange});
}

// One whose connection was cut stands on his room's copy again as he resumes, and takes his place in it back.
void QuizRooms::onArrived(Session& session) {
    // A player found here is seated already and only the figures may be wanting. The rest is for
    // one who has an entry but no session in it.
    if (Room* room = roomOf(session)) return placeFigures(*room, session);
    const auto [room, entrant] = placeLeftBy(session);
    const auto owner = _server.topic<World>().copyOwnerOf(session);
    // Having an entry isn't enough: he must stand on that room's copy, or arriving on some other
    // map would seat him in the quiz.
    if (room && owner && *owner == copyOwner(*room)) seat(*room, *entrant, session);
}

// The match goes by the character's id, since a player who resumes may come with another session.
// It doesn't ask whether the place is free, so both callers first check roomOf. Settled rooms are
// left out, which ends the right to return.
std::pair<QuizRooms::Room*, QuizRooms::Entrant*> QuizRooms::placeLeftBy(const Session& session) {
    for (const auto& room : _rooms) {
        if (room->settled) continue;
        for (Entrant& entrant : room->entrants) {
            if (!entrant.isBot && entrant.id == session.character->id()) return {room.get(), &entrant};
        }
    }
    return {nullptr, nullptr};
}

void QuizRooms::passOverWhatWentBy(Room& room, std::int64_t now) {
    // While a question is open nextChange means its close, and the reckoning below would be wrong;
    // judge has to end that question first.
    if (room.asking) return;
    bool passed = false;
    // With nextChange at 1020 and now at 1061, questions 1 and 2 (closing at 1035 and 1055) are
    // passed over. Question 3, due at 1060, is still open until 1075 and is left to ask. If all
    // thirty go by, nextChange ends at the room's endTime and settling is next.
    for (; room.asked < Questions && now >= room.nextChange + QuestionSeconds; passed = true) {
        ++room.asked;
        room.nextChange += QuestionSeconds + WaitSeconds;
    }
    if (passed && room.asked < Questions) sendWait(room, room.nextChange);
}

void QuizRooms::ask(Room& room) {
    const int order = ++room.asked;
    // The opening is the planned time, not the time of this update, so a late update shortens the
    // question and doesn't push back those after it.
    const std::int64_t opened = room.nextChange;
    const std::int64_t close = opened + QuestionSeconds;
    room.asking = true;
    room.nextChange = close;
    const std::size_t index = static_cast<std::size_t>(order - 1);
    const int right = room.rightAnswers.at(index);
    // The side of the map that counts as right: with answer 1 and a swap it is 3 - 1 = 2, without
    // one it is 1. judge must reckon it the same way.
    const int markedSide = room.swaps.at(index) == 1 ? 3 - right : right;
    for (Entrant& entrant : room.entrants) {
        // One who stays where he stood answers the new question from there, as soon as it opens.
        entrant.choice = entrant.session ? zoneOf(entrant) : 0;
        entrant.choiceTime = opened;
        if (!entrant.figureId.empty()) answerAsBot(entrant, markedSide, close);
        // openQuestion reads asked and nextChange, so both have to be set before this loop.
        if (entrant.session) entrant.session->send(openQuestion(room));
    }
}

// Holds only while a question is open, when asked is at least 1 and nextChange is the close. The
// right answer isn't in the message; players get it from judge.
SC_ANSWER_TOPIC QuizRooms::openQuestion(const Room& room) {
    const std::size_t index = static_cast<std::size_t>(room.asked - 1);
    return {.order = room.asked,
            .question_id = room.questions.at(index),
            .pos_change = room.swaps.at(index),
            .close_time = room.nextChange};
}

void QuizRooms::onAnswer(Session& session, const CS_ANSWER_QUESTION& /*request*/) {
    Room* room = roomOf(session);
    if (!room || !room->asking) return;
    if (Entrant* entrant = entrantOf(*room, session)) followZone(*entrant);
}

int QuizRooms::zoneOf(const Entrant& player) {
    World& world = _server.topic<World>();
    // An entrant with no session, no actor or a place on another map counts as standing in neither
    // zone.
    const auto actor = player.session ? world.actorOf(*player.session) : nullptr;
    if (!actor || actor->mapId != QuizMap) return 0;
    if (world.hasMark(QuizMap, actor->position, MAP_DRAW_TYPE_ANSWER_A)) return 1;
    return world.hasMark(QuizMap, actor->position, MAP_DRAW_TYPE_ANSWER_B) ? 2 : 0;
}

void QuizRooms::followZone(Entrant& player) {
    if (!player.session) return;
    const int zone = zoneOf(player);
    // Staying in a zone keeps the earlier time, but stepping out and back costs it. One who
    // entered 12 seconds before the close and returns with 4 left scores 5 + 4 = 9, not 17.
    if (zone == player.choice) return;
    player.choice = zone;
    player.choiceTime = _server.wholeNow();
}

void QuizRooms::judge(Room& room) {
    // A last look catches those who moved since the previous update. It must come before the
    // winners are gathered.
    std::ranges::for_each(room.entrants, [this](Entrant& one) { followZone(one); });
    const std::size_t index = static_cast<std::size_t>(room.asked - 1);
    const int right = room.rightAnswers.at(index);
    const int markedSide = room.swaps.at(index) == 1 ? 3 - right : right;
    room.asking = false;
    // Kept before nextChange moves on to the next opening, because the scores are measured from
    // the close.
    const std::int64_t closedAt = room.nextChange;
    const std::int64_t waitEnd = closedAt + WaitSeconds;
    room.nextChange = waitEnd;
    std::vector<Entrant*> winners;
    for (Entrant& entrant : room.entrants) {
        if (entrant.isBot && entrant.figureId.empty()) {
            entrant.choice = _server.random().chance(BOT_RIGHT) ? markedSide : 3 - markedSide;
            // nextChange has already moved on by the wait, so taking the wait off gives the close
            // again. The bot's time falls 1 to 14 seconds before it, as in answerAsBot.
            entrant.choiceTime = room.nextChange - WaitSeconds - _server.random().between(1, QuestionSeconds - 1);
        }
        if (entrant.choice == markedSide) winners.push_back(&entrant);
    }
    Entrant* lucky = winners.empty() ? nullptr : _server.random().pick(winners);
    if (lucky) {
        lucky->lucks.push_back(room.asked);
        // The newest name goes to the front and the list is cut to three, so the oldest drops out.
        // One name may stand in it more than once.
        room.luckyNames.insert(room.luckyNames.begin(), lucky->name);
        room.luckyNames.resize(std::min<std::size_t>(room.luckyNames.size(), 3));
    }
    for (Entrant& entrant : room.entrants) {
        const bool isRight = entrant.choice == markedSide;
        // Standing on the right side from the opening gives 5 + 15 = 20 points and 2000
        // experience; entering it 4 seconds before the close gives 9 and 900. The floor of 0
        // covers a move noticed after the close, which still earns the base 5.
        const int added =
            isRight ? BASE_SCORE + static_cast<int>(std::max<std::int64_t>(0, closedAt - entrant.choiceTime)) : 0;
        const std::int64_t exp = static_cast<std::int64_t>(added) * EXP_PER_SCORE;
        entrant.score += added;
        entrant.exp += exp;
        if (isRight) ++entrant.rightCount;
        if (!entrant.session) continue;
        // Experience is paid question by question. The total in entrant.exp is for display, and
        // settle reports it without paying it again.
        if (exp > 0) _server.topic<Players>().addExp(*entrant.session, exp);
        // This is the answer's number in the question, before any swap, and so may differ from the
        // marked side.
        entrant.session->send(SC_ANSWER_SHOW{.answer = std::to_string(right)});
        entrant.session->send(SC_ANSWER_QUESTION{.result = isRight ? 1 : 0,
                                                 .add_score = added,
                                                 .add_exp = exp,
                                                 .is_luck = &entrant == lucky ? 1 : 0,
                                                 // The player's own side bears his check or cross; one who
                                                 // stood in neither zone sees no mark.
                                                 .right_pos = entrant.choice,
                                                 .wait_end = waitEnd});
    }
    // Standings wait until every entrant is scored, since each rank depends on all the others.
    sendStandings(room);
    for (Entrant& entrant : room.entrants) {
        if (entrant.session) entrant.session->send(SC_ANSWER_RIGHT_COUNT{entrant.rightCount});
    }
    if (room.asked < Questions) sendWait(room, waitEnd);
}

void QuizRooms::sendWait(Room& room, std::int64_t waitEnd) {
    for (Entrant& entrant : room.entrants) {
        if (entrant.session)
            entrant.session->send(SC_ANSWER_WAIT{.remain_num = Questions - room.asked, .wait_end = waitEnd});
    }
}

std::vector<const QuizRooms::Entrant*> QuizRooms::ranked(const Room& room) const {
    std::vector<const Entrant*> order;
    for (const Entrant& entrant : room.entrants) order.push_back(&entrant);
    rankHighestFirst(order, [](const auto& entrant) { return entrant->score; });
    return order;
}

int QuizRooms::rankOf(const Room& room, const Entrant& entrant) const {
    const auto order = ranked(room);
    // The search compares addresses, so the entrant must be the room's own element; a copy would
    // come out one place behind the last.
    return static_cast<int>(std::ranges::find(order, &entrant) - order.begin()) + 1;
}

SC_ANSWER_INFO QuizRooms::standingsFor(const Room& room, const Entrant& entrant) const {
    SC_ANSWER_INFO info{
        .end_time = room.endTime, .rank = rankOf(room, entrant), .score = entrant.score, .exp = entrant.exp};
    const auto order = ranked(room);
    for (std::size_t at = 0; at < order.size() && at < 3; ++at)
        info.tops.push_back(
            {.rank = static_cast<int>(at) + 1, .name = order.at(at)->name, .score = order.at(at)->score});
    // Until three names have been drawn, the places left over are sent as empty strings.
    const auto lucky = [&](std::size_t at) {
        return at < room.luckyNames.size() ? room.luckyNames.at(at) : std::string();
    };
    info.lucky_name1 = lucky(0);
    info.lucky_name2 = lucky(1);
    info.lucky_name3 = lucky(2);
    return info;
}

void QuizRooms::sendStandings(Room& room) {
    for (const Entrant& entrant : room.entrants) {
        if (entrant.session) entrant.session->send(standingsFor(room, entrant));
    }
}

void QuizRooms::settle(Room& room) {
    // From here on update takes no further step with the room and placeLeftBy no longer offers it,
    // so the awards are given once.
    room.settled = true;
    for (const Entrant& entrant : room.entrants) {
        // Bots and players who are away get no awards, but they still hold their ranks and can
        // push a seated player into a lower band.
        if (!entrant.session) continue;
        const int rank = rankOf(room, entrant);
        std::vector<RewardRecord> awards = bandAwards(rank);
        if (const auto lucky = ConfigManager::getAnswerLucky(1); lucky && !entrant.lucks.empty()) {
            // Each reward is copied before it is multiplied, so the table's row stays as it is. A
            // reward of 2 for a player drawn in three questions becomes 6.
            for (RewardRecord reward : lucky->award) {
                reward.num *= static_cast<std::int64_t>(entrant.lucks.size());
                awards.push_back(reward);
            }
        }
        _server.topic<Bag>().give(*entrant.session, awards, SOURCE);
        _server.topic<Treasure>().count(*entrant.session, TrumpDefine::WayType::TJDDT);
        _server.topic<Hall>().takePart(*entrant.session, QUIZ_ACTIVITY);
        entrant.session->send(SC_ANSWER_SETTLE{
            .right_num = entrant.rightCount, .rank = rank, .exp = entrant.exp, .luck_index_list = entrant.lucks});
    }
}

void QuizRooms::onRank(Session& session, const CS_ANSWER_RANK&) {
    Room* room = roomOf(session);
    SC_ANSWER_RANK list;
    // One who is in no room is still answered, with an empty list.
    if (room) {
        for (const Entrant* entrant : ranked(*room))
            list.list.push_back({.name = entrant->name, .score = entrant->score, .vip = entrant->vip});
    }
    session.send(list);
}

// Finds the room where this session is seated now, settled or not. An entrant who is away has no
// session and isn't found here; placeLeftBy looks for him.
QuizRooms::Room* QuizRooms::roomOf(const Session& session) {
    for (const auto& room : _rooms) {
        if (entrantOf(*room, session)) return room.get();
    }
    return nullptr;
}

QuizRooms::Entrant* QuizRooms::entrantOf(Room& room, const Session& session) {
    const auto found =
        std::ranges::find_if(room.entrants, [&](const Entrant& one) { return one.session.get() == &session; });
    return found != room.entrants.end() ? &*found : nullptr;
}

void QuizRooms::leave(Session& session) {
    if (Room* room = roomOf(session)) {
        if (Entrant* entrant = entrantOf(*room, session)) {
            // The entry stays with its score. Clearing the choice makes an open question count as
            // unanswered, as the marked side is 1 or 2. A second call finds no room and does
            // nothing, so the several ways out may overlap.
            entrant->session = nullptr;
            entrant->choice = 0;
        }
    }
}

void QuizRooms::onExit(Session& session, const CS_ANSWER_EXIT&) {
    // The quiz's way out leaves only the quiz's copy, not that of another mode.
    if (baseData(session).map_id != QuizMap) return;
    leave(session);
    _server.topic<World>().leaveCopy(session);
}

void QuizRooms::onLeave(Session& session) {
    leave(session);
}

void QuizRooms::closeAll() {
    for (const auto& room : _rooms) {
        for (Entrant& entrant : room->entrants) {
            if (!entrant.session) continue;
            // The world needs the session to take the player off the copy, so this goes before the
            // session is cleared.
            _server.topic<World>().leaveCopy(*entrant.session);
            entrant.session = nullptr;
        }
    }
    // Rooms not yet settled go too, without rank or lucky awards; the experience already paid for
    // judged questions stays with the players.
    _rooms.clear();
}

}  // namespace dev
