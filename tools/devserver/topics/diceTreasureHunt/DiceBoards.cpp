/*
 * Runs a board on which a player throws a dice, opens the boxes of the grids passed and starts
 * anew at the end. The board, the award log, the range of the last throw and the claim marks are
 * kept on the character, and the handlers reach the board through boardOf, which deals it at first
 * use and clears the day's counts. A throw is paid first, then hands out the boxes still owed from
 * the throw before, and only then moves and records its own range. The client may then ask for
 * those boxes one at a time. A reset also settles what is owed before it deals new boxes.
 */
#include "devserver/topics/diceTreasureHunt/DiceBoards.h"

#include <algorithm>
#include <string>

#include "core/managers/SystemParam.h"
#include "devserver/server/Draws.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "params/diceTreasureHunt.h"
#include "platform/base/Numbers.h"
#include "schema/yaopool_treasure_config.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

constexpr int EXCHANGE_ITEM = 2500003;
constexpr int SOURCE = BagDefine::SourceType::GM;
constexpr auto DAY = "dice.day";
// The range of the last throw includes both ends, and it is empty when the end lies below the
// start.
constexpr auto PASSED_FROM = "dice.passedFrom";
constexpr auto PASSED_TO = "dice.passedTo";
// The client's texts for refusals.
constexpr int AT_THE_END = 35707;
constexpr int NO_RESET_LEFT = 35720;
constexpr int NOT_PASSED = 33;

// The number under this key is 0 while the grid's box is unclaimed and 1 once it is opened. It
// belongs to the grid and not to one deal of the board, so a throw must clear it.
std::string claimKey(int grid) {
    return "dice.claimed." + std::to_string(grid);
}

int valueOf(SystemParam<int> parameter) {
    return ConfigManager::getSystemParam(parameter);
}

bool isOpenTo(Session& session) {
    return Progress::isOpen(*session.character, FuncOpenDefine::FuncId::DiceTreasureHunt);
}

}  // namespace

DiceBoards::DiceBoards(Server& server) : Topic(server) {
    server.on(this, &DiceBoards::onLog);
    server.on(this, &DiceBoards::onThrow);
    server.on(this, &DiceBoards::onBox);
    server.on(this, &DiceBoards::onReset);
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) { onNewDay(); }});
    addGmCommands();
}

// The day's free throws and resets come back at midnight: a player in the game sees them at once.
void DiceBoards::onNewDay() {
    for (const Ptr<Session>& player : _server.players()) {
        // Sending through boardOf is what clears the counts. A character that is not in the game
        // is cleared when its board is next asked for.
        if (isOpenTo(*player)) player->send(boardOf(*player->character));
    }
}

// Ids and weights are filled side by side, so a position drawn from the weights names the matching
// id. The weights stay the same between draws, so a box can appear on several grids. The box of
// grid n lies at index n - 1.
std::vector<int> DiceBoards::deal() {
    std::vector<int> boxIds;
    std::vector<int> weights;
    for (const YaopoolTreasureRow& row : ConfigManager::getDiceTreasureHuntConfig()) {
        if (row.id <= FirstBoxRow) continue;
        boxIds.push_back(row.id);
        weights.push_back(row.weight);
    }
    std::vector<int> ids;
    for (int grid = 1; grid < LastGrid; ++grid) {
        const auto position = drawByWeight(_server.random(), weights);
        if (!position) break;
        ids.push_back(nth(boxIds, *position));
    }
    ids.push_back(FinalBox);
    return ids;
}

// Returns a reference to the character's own record, so what callers change in it is kept.
SC_YAOPOOL_TREASURE_INFO& DiceBoards::boardOf(Character& character) {
    auto& board = character.kept<SC_YAOPOOL_TREASURE_INFO>();
    if (board.box_ids.empty()) board.box_ids = deal();
    // Both fields count what has been used today, so zero gives the full allowance back.
    if (_server.topic<Days>().isNewDay(character, DAY)) {
        board.free_count = 0;
        board.reset_count = 0;
    }
    return board;
}

void DiceBoards::onEntry(Session& session) {
    session.send(boardOf(*session.character));
}

void DiceBoards::onLog(Session& session, const CS_YAOPOOL_TREASURE_LOG&) {
    session.send(session.character->kept<SC_YAOPOOL_TREASURE_LOG_RETURN>());
}

// Free throws go first. After that a throw costs items, and those missing are charged in gold if
// the player agreed: at a cost of 3 with 1 held, the price is that of 2 items.
std::optional<int> DiceBoards::payThrow(Session& session, SC_YAOPOOL_TREASURE_INFO& board, bool buysMissing) {
    if (board.free_count < valueOf(param::DiceFreeThrows)) {
        ++board.free_count;
        return std::nullopt;
    }
    // What is bought is spent at once, so that it never has to find room in the bag.
    Bag& bag = _server.topic<Bag>();
    const std::int64_t cost = valueOf(param::DiceThrowItems);
    // Capped at the cost, so a player who holds more than enough has nothing missing and a price
    // of 0.
    const std::int64_t held = std::min(cost, bag.count(session, EXCHANGE_ITEM));
    const std::int64_t missing = cost - held;
    if (missing > 0 && !buysMissing) return text::NotEnoughItems;
    const std::int64_t price = missing * valueOf(param::DiceExchangeItemGold);
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, price}}, {}, SOURCE))
        return text::NotEnoughGold;
    // Items leave the bag only after the gold is paid, so a refused payment leaves them untouched.
    bag.take(session, EXCHANGE_ITEM, held);
    return std::nullopt;
}

void DiceBoards::onThrow(Session& session, const CS_YAOPOOL_TREASURE& request) {
    if (!isOpenTo(session)) return session.refuse(CS_YAOPOOL_TREASURE::ID, text::FunctionNotOpen);
    Character& character = *session.character;
    SC_YAOPOOL_TREASURE_INFO& board = boardOf(character);
    if (board.grid_index >= LastGrid) return session.refuse(CS_YAOPOOL_TREASURE::ID, AT_THE_END);
    if (const auto refusal = payThrow(session, board, request.flag == 1))
        return session.refuse(CS_YAOPOOL_TREASURE::ID, *refusal);
    // This has to happen before the range below is overwritten, or the unclaimed boxes of the last
    // throw would be lost.
    openPassedBoxes(session, board);
    const int point = _server.random().between(1, DiceFaces);
    const int from = board.grid_index;
    // A throw past the end stops on the last grid: from 23 a 5 leads to 25, and the passed range
    // becomes 24 to 25. The client still gets the 5 as the dice's point.
    board.grid_index = std::min(LastGrid, from + point);
    character.number(PASSED_FROM) = from + 1;
    character.number(PASSED_TO) = board.grid_index;
    // Marks from an earlier round outlive a reset, so each grid passed now is made claimable
    // again.
    for (int grid = from + 1; grid <= board.grid_index; ++grid) character.number(claimKey(grid)) = 0;
    session.send(SC_YAOPOOL_TREASURE_RETURN{
        .grid_index = board.grid_index, .free_count = board.free_count, .dice_point = point});
}

void DiceBoards::onBox(Session& session, const CS_YAOPOOL_TREASURE_BOX& request) {
    if (!isOpenTo(session)) return session.refuse(CS_YAOPOOL_TREASURE_BOX::ID, text::FunctionNotOpen);
    Character& character = *session.character;
    const SC_YAOPOOL_TREASURE_INFO& board = boardOf(character);
    const int grid = request.grid_index;
    // The test for at least 1 keeps out grid 0, which a range of 0 to 0 would otherwise accept.
    const bool passed = grid >= character.number(PASSED_FROM) && grid <= character.number(PASSED_TO) && grid >= 1;
    if (!passed || character.number(claimKey(grid)) != 0)
        return session.refuse(CS_YAOPOOL_TREASURE_BOX::ID, NOT_PASSED);
    openBox(session, board, grid);
}

void DiceBoards::openPassedBoxes(Session& session, const SC_YAOPOOL_TREASURE_INFO& board) {
    Character& character = *session.character;
    // Both ends are held within the board, so an empty range such as 0 to -1 opens nothing.
    const auto last = static_cast<int>(std::min<std::int64_t>(character.number(PASSED_TO), LastGrid));
    for (auto grid = static_cast<int>(std::max<std::int64_t>(1, character.number(PASSED_FROM))); grid <= last; ++grid) {
        if (character.number(claimKey(grid)) == 0) openBox(session, board, grid);
    }
}

void DiceBoards::openBox(Session& session, const SC_YAOPOOL_TREASURE_INFO& board, int grid) {
    Character& character = *session.character;
    // Marked before anything is given, so that a second request for this grid is refused.
    character.number(claimKey(grid)) = 1;
    // Grids count from 1 and the list from 0. A grid beyond the list gets id 0 instead of an
    // access out of range.
    const auto id =
        grid <= static_cast<int>(board.box_ids.size()) ? board.box_ids.at(static_cast<std::size_t>(grid - 1)) : 0;
    const auto box = ConfigManager::getDiceTreasureHuntConfig(id);
    // Two lists are kept: the awards are logged and sent to the client, while the given ones may
    // also hold the first extra award, which goes into the bag only.
    std::vector<RewardRecord> awards = box ? box->treasure_reward : std::vector<RewardRecord>();
    std::vector<RewardRecord> given = awards;
    if (box && box->event_type != 0 && !box->extra_raward.empty()) given.push_back(box->extra_raward.front());
    _server.topic<Bag>().give(session, given, SOURCE);
    auto& log = character.kept<SC_YAOPOOL_TREASURE_LOG_RETURN>().list;
    // Each award goes in at the front, so the log runs from newest to oldest and the cut below
    // drops the oldest.
    for (const RewardRecord& award : awards) log.insert(log.begin(), award);
    if (static_cast<int>(log.size()) > valueOf(param::DiceLogLength))
        log.resize(static_cast<std::size_t>(valueOf(param::DiceLogLength)));
    session.send(SC_YAOPOOL_TREASURE_BOX_RETURN{.list = awards});
}

void DiceBoards::onReset(Session& session, const CS_YAOPOOL_TREASURE_RESET&) {
    if (!isOpenTo(session)) return session.refuse(CS_YAOPOOL_TREASURE_RESET::ID, text::FunctionNotOpen);
    Character& character = *session.character;
    SC_YAOPOOL_TREASURE_INFO& board = boardOf(character);
    if (board.grid_index < LastGrid) return session.refuse(CS_YAOPOOL_TREASURE_RESET::ID, NOT_PASSED);
    if (board.reset_count >= valueOf(param::DiceResets))
        return session.refuse(CS_YAOPOOL_TREASURE_RESET::ID, NO_RESET_LEFT);
    const RewardRecord gift{.tid = valueOf(param::DiceResetGift), .num = valueOf(param::DiceResetGiftCount), .bind = 1};
    // The gift goes along with the payment, and a refusal here leaves the board as it was.
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, valueOf(param::DiceResetGold)}}, {gift},
                                    SOURCE))
        return session.refuse(CS_YAOPOOL_TREASURE_RESET::ID, text::NotEnoughGold);
    // The owed boxes are looked up in the present deal, so they must be opened before the new one
    // replaces it.
    openPassedBoxes(session, board);
    ++board.reset_count;
    board.grid_index = 0;
    board.box_ids = deal();
    character.number(PASSED_FROM) = 0;
    // From 0 to -1 is an empty range, so no grid of the new board can be claimed before a throw.
    character.number(PASSED_TO) = -1;
    session.send(SC_YAOPOOL_TREASURE_RESET_RETURN{.reset_count = board.reset_count,
                                                  .grid_index = board.grid_index,
                                                  .free_count = board.free_count,
                                                  .box_ids = board.box_ids});
}

void DiceBoards::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("活动", "骰子寻宝免费次数恢复", "dicefree", [this](Session& session, const Gm::Arguments&) {
        SC_YAOPOOL_TREASURE_INFO& board = boardOf(*session.character);
        board.free_count = 0;
        board.reset_count = 0;
        session.send(board);
    });
    gm.add("活动", "骰子寻宝站到第N格", "dicegrid 24", [this](Session& session, const Gm::Arguments& arguments) {
        SC_YAOPOOL_TREASURE_INFO& board = boardOf(*session.character);
        // Only the position changes here. The passed range stays as it was, so the move itself
        // makes no box claimable.
        board.grid_index = std::clamp(arguments.get(0, 0), 0, LastGrid);
        session.send(board);
    });
}

}  // namespace dev
