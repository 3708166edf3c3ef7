/*
 * Maps an activity type from 1 to 4 to its pictures, texts, tab and the controller that opens it.
 * Both tables are indexed by type minus one, so their entries must keep the order of the type
 * constants. tabList() puts the overview first and then one tab per type, with red dot callbacks
 * that ask the model when they are called.
 */
#include "zelgame/love/model/constData/LoveDefine.h"

#include <array>

#include "core/utils/Lang.h"
#include "texts/common.h"
#include "texts/love.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/model/LoveModel.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petGuildWar/PetGuildWarController.h"
#include "zelgame/petPVP/PetPVPController.h"

namespace LoveDefine {
namespace {

const std::array<TypeLook, TYPE_COUNT> TYPE_LOOKS{{
    {"icons/playhall/009.png", "img_lucktitle01.png", text::LoveArenaDesc},
    {"icons/playhall/008.png", "img_lucktitle04.png", text::LoveDungeonDesc},
    {"icons/playhall/007.png", "img_lucktitle03.png", text::LoveGuildWarDesc},
    {"icons/playhall/015.png", "img_lucktitle05.png", text::LoveExploreDesc},
}};
constexpr std::array TAB_NAMES{text::LoveTabArena, text::LoveTabDungeon, text::LoveTabGuildWar, text::ExploreName};
constexpr const char* OVERVIEW_PAGE = "LoveGeneralTabView";
constexpr const char* ACTIVITY_PAGE = "LoveContentTabView";

LoveModel& model() {
    return LoveController::getModel();
}

}  // namespace

::TabList tabList() {
    ::TabList tabs{{.id = General, .pageName = OVERVIEW_PAGE, .tabName = "总览", .showRedDot = [] {
                        return model().isHaveStageAward();
                    }}};
    for (int type = GirlMatch; type <= GirlExplore; ++type) {
        // The callback takes the type by value because it is called after the loop variable is
        // gone.
        tabs.push_back({.id = type, .pageName = ACTIVITY_PAGE, .tabName = lang(tabNameOf(type)), .showRedDot = [type] {
                            return model().isHaveAwardOnLoveType(type);
                        }});
    }
    return tabs;
}

// Null is a normal answer here, and callers use it to test whether a type exists.
const TypeLook* lookOf(int type) {
    if (type < GirlMatch || type > GirlExplore) return nullptr;
    return &TYPE_LOOKS.at(static_cast<std::size_t>(type - 1));
}

// Expects 1 to 4. Any other type makes at() throw, unlike lookOf(), which answers null.
int tabNameOf(int type) {
    return TAB_NAMES.at(static_cast<std::size_t>(type - 1));
}

void TurnToFuncView(int type) {
    switch (type) {
        case GirlMatch: return PetPVPController::get().openEnter();
        case GirlDup: return PetDungeonController::get().openEnter();
        case GirlGuildWar: return PetGuildWarController::get().openEnter();
        case GirlExplore: return ExploreController::get().openEnter();
        default: return;
    }
}

}  // namespace LoveDefine
