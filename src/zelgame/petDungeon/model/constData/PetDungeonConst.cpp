/*
 * Holds the layout of the chapter maps and describes the tabs of the pet dungeon's window. Each
 * map has a row of mission points and one point for the award pet, both found by the same map
 * number, and chapters beyond the last map start again from the first. The tab list pairs each
 * page with the function it opens by and a red dot check, which asks that feature's controller
 * when it is called.
 */
#include "zelgame/petDungeon/model/constData/PetDungeonConst.h"

#include "core/utils/Lang.h"
#include "platform/base/Numbers.h"
#include "texts/common.h"
#include "texts/petDungeon.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/petAwakenDup/PetAwakenDupController.h"
#include "zelgame/petDungeon/PetDungeonController.h"

namespace PetDungeonConst {

// clang-format off
const std::array<std::array<Point, MissionsOnMap>, MaxMapResNum> MissionPos{{
    {{{98, 464}, {176, 374}, {413, 414}, {304, 309}, {145, 233}, {264, 162}, {397, 187}, {485, 256}, {606, 314}}},
    {{{104, 483}, {275, 466}, {415, 395}, {281, 306}, {121, 271}, {180, 184}, {337, 166}, {506, 98}, {629, 139}}},
    {{{567, 489}, {455, 450}, {300, 440}, {296, 323}, {156, 272}, {155, 187}, {299, 138}, {442, 185}, {589, 164}}},
    {{{69, 409}, {153, 330}, {271, 402}, {423, 452}, {483, 355}, {545, 276}, {461, 185}, {560, 130}, {693, 138}}},
    {{{618, 471}, {491, 386}, {387, 362}, {302, 321}, {144, 281}, {228, 229}, {288, 153}, {432, 172}, {563, 142}}},
    {{{581, 480}, {461, 440}, {302, 413}, {185, 324}, {84, 221}, {206, 209}, {329, 151}, {462, 153}, {587, 212}}},
    {{{594, 470}, {458, 467}, {354, 393}, {207, 376}, {98, 329}, {145, 215}, {297, 242}, {412, 213}, {534, 149}}},
    {{{77, 386}, {233, 397}, {373, 473}, {546, 471}, {699, 435}, {616, 339}, {438, 277}, {402, 156}, {583, 153}}},
    {{{309, 190}, {184, 239}, {85, 328}, {128, 439}, {252, 414}, {377, 463}, {488, 406}, {545, 327}, {633, 267}}},
    {{{87, 176}, {83, 299}, {187, 382}, {291, 469}, {467, 432}, {614, 481}, {612, 352}, {466, 262}, {558, 166}}},
    {{{690, 502}, {549, 420}, {369, 455}, {227, 432}, {77, 404}, {223, 341}, {268, 226}, {457, 162}, {649, 148}}},
    {{{90, 422}, {253, 436}, {410, 478}, {368, 394}, {225, 312}, {278, 258}, {378, 230}, {442, 167}, {562, 150}}},
}};

// One point per map, in the same order as the rows of MissionPos, so a map added or moved there
// must be added or moved here too. An entry left out would compile and silently become a default
// point.
const std::array<Point, MaxMapResNum> AwardPetPos{{
    {771, 280}, {751, 305}, {749, 248}, {776, 324}, {751, 271}, {751, 271},
    {741, 253}, {770, 250}, {757, 318}, {737, 240}, {788, 339}, {729, 265},
}};
// clang-format on

int mapOfChapter(int chapter) {
    // The result counts from 1, so indexing the two arrays takes one off. With twelve maps,
    // chapter 12 gives 11 + 1 = 12 and chapter 13 gives 0 + 1 = 1.
    return floorMod(chapter - 1, MaxMapResNum) + 1;
}

// A function rather than a constant, so the texts are looked up at each call and not while the
// program's statics are being set up.
TabList TAB_LIST() {
    return {
        {.id = ViewIndex::PetDungeon,
         .pageName = "PetDungeonMissionView",
         .tabName = lang(text::PetDungeonTab),
         .showRedDot = petDungeonRedDot,
         .isOpen = FuncId::Dup_Huihe},
        {.id = ViewIndex::Explore,
         .pageName = "ExploreView",
         .tabName = lang(text::ExploreName),
         .showRedDot = ExploreUIRedDot,
         .isOpen = FuncId::DayResearch},
        {.id = ViewIndex::Awaken,
         .pageName = "PetAwakenDupView",
         .tabName = "美人觉醒",
         .showRedDot = petAwakenRedDot,
         .isOpen = FuncId::PetAwakenDup},
    };
}

bool petDungeonRedDot() {
    const auto& controller = PetDungeonController::get();
    // One reason is enough for the dot, and the second is asked only when the first doesn't hold;
    // the two checks below work the same way.
    return controller.isShowGetAwardRedDot() || controller.isShowFightTimesRedDot();
}

bool ExploreUIRedDot() {
    const auto& explore = ExploreController::get();
    return explore.isExploreCanGet() || explore.isExploreFree() || explore.isExploreEventAward();
}

bool petAwakenRedDot() {
    const auto& awaken = PetAwakenDupController::get();
    return awaken.isCanChanllenge() || awaken.isShowEliteRedDot();
}

}  // namespace PetDungeonConst
