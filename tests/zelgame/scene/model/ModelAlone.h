// The scene model without a view: a main player "me", the sample content, and a few scenes and an item of its own.
#pragma once

#include <string>
#include <vector>

#include "core/base/EventBus.h"
#include "schema/item_data.h"
#include "schema/scene.h"
#include "support/GameTest.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/vo/MainPlayerVo.h"

// The constructor adds the content and `SetUp` boots the game with it. A fixture with a `SetUp` of
// its own calls this one first, since the model and the main player exist only afterwards.
class ModelAlone : public AtLogin {
protected:
    using Heard = std::vector<std::string>;

    static constexpr int VILLAGE = 101, FIELD = 102, LAIR = 103, TEMPLE = 104;
    /// These two share a grid, which a test writes with `writeGrid`.
    static constexpr int CUSTOM = 7001, CUSTOM_TWIN = 7002;
    static constexpr int WAR = 7003, TOWER = 7004, DUNGEON = 7005, CROSSROADS = 7006;
    static constexpr int SLIME = 2001, WOLF = 2003, ITEM = 990001;

    ModelAlone() {
        using enum MapConsts::MapType;
        constexpr int SMALL_MAP = 303;
        // Googletest constructs the fixture before `SetUp`, so the rows are in place when the game
        // boots. The two exits of the crossroads lead to the same field, which leaves a route a
        // choice by distance.
        addRows<SceneRow>(
            "scene",
            {{.id = CUSTOM,
              .type = MAP_TYPE_NORMAL,
              .resid = CUSTOM,
              .npc_list = {{.id = 1, .pos_x = 90, .pos_y = 500}}},
             {.id = CUSTOM_TWIN, .type = MAP_TYPE_NORMAL, .resid = CUSTOM},
             {.id = WAR, .type = MAP_TYPE_AREA_WAR, .resid = SMALL_MAP},
             {.id = TOWER, .type = MAP_TYPE_BUEL_HUASHAN, .resid = SMALL_MAP},
             {.id = DUNGEON, .type = MAP_TYPE_DUPLICATE, .resid = SMALL_MAP, .exits = {{.id = 1, .sid = VILLAGE}}},
             {.id = CROSSROADS,
              .type = MAP_TYPE_NORMAL,
              .resid = SMALL_MAP,
              .exits = {{.id = 1, .posx = 100, .sid = FIELD}, {.id = 2, .posx = 900, .sid = FIELD}}}});
        addRows<ItemDataRow>("item_data", {{.id = ITEM, .name = "Pearl"}});
    }

    void SetUp() override {
        boot();
        MainPlayData::get().playerId = "me";
        // The id must equal the `playerId` set above. The name carries a server prefix, and
        // players show as plain "Me".
        model().setMainPlayerData({.sex = 1, .id = "me", .name = "s1.Me", .max_hp = 100, .hp = 100, .dress = 1000});
    }

    static SceneModel& model() { return SceneModel::get(); }

    static MapMonsterRecord monster(const std::string& id, int x = 0, int y = 0, int type = 0) {
        return {.id = id, .pos_x = x, .pos_y = y, .hp = 20, .max_hp = 20, .tid = SLIME, .type = type};
    }

    // Write the grid before entering the scene that reads it.
    void writeGrid(const MapGrid& grid) { writable.write("package/" + mapGridPath(CUSTOM), encodeMapGrid(grid)); }

    /// From now on these events of the source are noted by name.
    template <class... Events>
    void listen(EventDispatcher& source) {
        (source.addEventListener<Events>(&listener, [this] { note(TYPE_ID<Events>->name()); }), ...);
    }
    // Keeps what follows the last colon: "Event::MapChange" becomes "MapChange". Without a colon
    // `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole name stays.
    void note(std::string_view name) { _heard.emplace_back(name.substr(name.rfind(':') + 1)); }
    // Empties the list as it returns it, so a call whose result is ignored serves to forget what
    // came before.
    Heard heard() { return std::exchange(_heard, {}); }

    Owner listener;

private:
    Heard _heard;
};
