/*
 * Makes the links for positions and items, and carries out a click on a link. positionLink and
 * itemLink check their input against the config tables and build the element through ChatTokens. A
 * click comes in through follow as a kind and its data; the matching row of KINDS gives the
 * handler, which parses the data itself, returns false when it can't use it, and otherwise passes
 * the request on to another feature. An item link carries only an id, so a click on it works only
 * while the model's link store still holds that item.
 */
#include "zelgame/sociality/codec/ChatLinks.h"

#include <algorithm>
#include <array>
#include <functional>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/QualityLooks.h"
#include "core/utils/Common.h"
#include "core/utils/Lang.h"
#include "fmt/format.h"
#include "schema/item_data.h"
#include "schema/scene.h"
#include "texts/sociality.h"
#include "zelgame/convoy/ConvoyController.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherDefine.h"
#include "zelgame/market/MarketController.h"
#include "zelgame/props/PropsController.h"
#include "zelgame/scene/SceneControlEvents.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/utils/FindPathUtil.h"
#include "zelgame/scene/utils/MapUtil.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/tip/TipController.h"

namespace ChatLinks {
namespace {

constexpr std::string_view POSITION_COLOR = "#00de2b";

/// "map;x;y".
std::optional<ChatTokens::Position> parsePosition(std::string_view data) {
    // Exactly three whole numbers are needed: "12;340;560" is map 12 at 340,560, while "12;340" or
    // a fourth field gives nothing.
    constexpr std::size_t FIELDS = 3;
    const std::vector<std::string> fields = Common::split(data, ";");
    if (fields.size() != FIELDS) return std::nullopt;
    const auto mapId = ChatTokens::numberOf<int>(fields[0]);
    const auto x = ChatTokens::numberOf<int>(fields[1]);
    const auto y = ChatTokens::numberOf<int>(fields[2]);
    if (!mapId || !x || !y) return std::nullopt;
    return ChatTokens::Position{*mapId, *x, *y};
}

/// On the current map the path finder knows; on another, its grid.
bool isWalkable(int mapId, engine::Vec2 point) {
    // The scene row is read below without a test, so the caller must have made sure that the map
    // has one.
    if (mapId == MainPlayData::get().mapId) return FindPathUtil::isDestPointValid(point);
    const auto scene = ConfigManager::getScene(mapId);
    const auto grid = MapUtil::getMapConfigData(scene->resid)->config;
    if (point.x < 0 || point.y < 0) return false;
    // A point outside the grid, which gives no cell, and a cell of group 0 both count as not
    // walkable.
    const auto cell = grid->cellAtPixel(point.x, point.y);
    return cell && cell->group != 0;
}

// Returns false only for data that doesn't parse. A place that can't be reached still counts as a
// handled click, because the player is told so.
bool walkTo(const std::string& data) {
    const auto position = parsePosition(data);
    if (!position) return false;
    const engine::Vec2 point{static_cast<float>(position->x), static_cast<float>(position->y)};
    // The order matters: the table lookup runs first, so isWalkable never sees a map without a
    // row.
    if (!conf(table::scene).find(position->mapId) || !isWalkable(position->mapId, point) ||
        !FindPathUtil::hasWayTo(position->mapId)) {
        TipController::get().showMsgOnNode(lang(text::CannotGoThere));
        return true;
    }
    // A place he chose himself, as on the minimap: whatever a guide held for him is his to leave.
    fireGlobalEvent(Event::MainPlayerSteered{});
    SceneController::get().mainPlayerMoveTo(position->mapId, point, {.autoFind = true});
    return true;
}

// Data is "player id;name". Only the first semicolon splits, so "1001;A;B" gives the id 1001 and
// the name "A;B".
bool showPlayerMenu(const std::string& data) {
    const auto at = data.find(';');
    if (at == std::string::npos) return false;
    FriendController::get().showPlayerRowMenu({.playerId = data.substr(0, at), .playerName = data.substr(at + 1)});
    return true;
}

// The data is an id that itemLink got from the link store, not an item template. If the text is no
// number or the store has since given the slot to a newer item, the item is empty and the click
// returns false.
bool showItemTip(const std::string& data) {
    const auto id = ChatTokens::numberOf<std::int64_t>(data);
    const Item item = id ? SocialityController::getModel().links().find(*id) : Item{};
    if (!item) return false;
    PropsController::get().showItemTips(item);
    return true;
}

// Here the data is an item template id, which must have a row before the market is searched for
// it.
bool openMarket(const std::string& data) {
    const auto tid = ChatTokens::numberOf<int>(data);
    if (!tid || !ConfigManager::getItemData(*tid)) return false;
    MarketController::get().tryToOpenMarketBySearch(*tid);
    return true;
}

/// Another player's call to guard an escort: "level;player id;name;bonus rate".
bool helpEscort(const std::string& data) {
    // Fields after the fourth are ignored. Level and rate must be numbers; the player id and name
    // are handed on as text.
    const std::vector<std::string> parts = Common::split(data, ";");
    if (parts.size() < 4) return false;
    const auto level = ChatTokens::numberOf<int>(parts.at(0));
    const auto rate = ChatTokens::numberOf<int>(parts.at(3));
    if (!level || !rate) return false;
    ConvoyController::get().helpByLink(
        {.convoyLevel = *level, .playerID = parts.at(1), .playerName = parts.at(2), .extraPercent = *rate});
    return true;
}

/// A player's pet that he showed off: "player id;pet id". It opens in the lookup of that player.
bool visitPet(const std::string& data) {
    const auto at = data.find(';');
    // Both ids must be there: "7;" and ";7" are refused as well as a text without a semicolon.
    if (at == std::string::npos || at == 0 || at + 1 == data.size()) return false;
    LookOtherController::get().lookOther(data.substr(0, at), LookOtherDefine::LookTab::Pet, data.substr(at + 1));
    return true;
}

// Ties a kind to its click handler, which returns false for data it can't use.
struct Kind {
    ClickType kind;
    bool (*click)(const std::string& data);
};

// Both isKnownKind and follow go by this table, so a new kind needs only its handler and a row
// here.
constexpr std::array KINDS{Kind{ClickType::POS, walkTo},
                           Kind{ClickType::PLAYER, showPlayerMenu},
                           Kind{ClickType::Prop, showItemTip},
                           Kind{ClickType::EnterMarket, openMarket},
                           Kind{ClickType::ConvoyHelp, helpEscort},
                           Kind{ClickType::PetVisit, visitPet}};

// Takes a plain int because the kind is read from link text; a number that no ClickType has simply
// matches no row. The pointer is to static data and stays valid.
const Kind* findKind(int kind) {
    for (const Kind& row : KINDS) {
        if (static_cast<int>(row.kind) == kind) return &row;
    }
    return nullptr;
}

}  // namespace

// The data has the same order that parsePosition reads back, so the two must change together. Map
// 12 at 340,560 gives the data "12;340;560" and shows the scene's name followed by "(340,560)".
std::optional<std::string> positionLink(const ChatTokens::Position& position) {
    const auto scene = conf(table::scene).find(position.mapId);
    if (!scene) return std::nullopt;
    return ChatTokens::linkElement(static_cast<int>(ClickType::POS),
                                   fmt::format("{};{};{}", position.mapId, position.x, position.y),
                                   fmt::format("{}({},{})", scene->name, position.x, position.y), POSITION_COLOR);
}

// Rebuilds an item from the text, puts it in the link store and returns a link that holds the
// store's id. The id and fight fields of the text are parsed but not used for the item.
std::optional<std::string> itemLink(const std::string& itemText) {
    const auto fields = ChatTokens::parseItemText(itemText);
    if (!fields || !ConfigManager::getItemData(fields->tid)) return std::nullopt;
    std::vector<RandomAttr> attributes;
    for (const auto& attribute : fields->attributes)
        attributes.push_back({.index = attribute.index, .type = attribute.type, .value = attribute.value});
    Item item = PropsController::createPropsVo({.itemTid = fields->tid,
                                                .cnt = fields->count,
                                                .isBind = fields->bind,
                                                .expTime = fields->expiry,
                                                .step = fields->step,
                                                .level = fields->level},
                                               attributes, fields->maker);
    item->strength = fields->strength;
    // The clamp keeps the quality within the range used to index the colour table below.
    const int quality = std::clamp(item->getDefaultcolor(), 0, Quality::MaxTypeNumber);
    const std::string name = item->getName();
    // The item is moved into the store here, so its quality and name have to be read before.
    const std::int64_t id = SocialityController::getModel().links().setLinkData(std::move(item));
    return ChatTokens::linkElement(static_cast<int>(ClickType::Prop), std::to_string(id), name,
                                   Quality::PropNameColor.at(static_cast<std::size_t>(quality)));
}

bool isKnownKind(int kind) {
    return findKind(kind) != nullptr;
}

// An unknown kind stops at the null row, so no handler is called for it.
bool follow(int kind, const std::string& data) {
    const Kind* row = findKind(kind);
    return row && row->click(data);
}

}  // namespace ChatLinks
