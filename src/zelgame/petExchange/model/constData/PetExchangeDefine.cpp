/*
 * Builds the four tabs and gives each class its background. Both tables are read by a position
 * counted from 1, so their order must match the class numbers: tab 1 takes the first entry,
 * beautyLottery04.jpg, whatever the number in the file name.
 */
#include "zelgame/petExchange/model/constData/PetExchangeDefine.h"

#include <array>

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/model/PetExchangeModel.h"

namespace PetExchangeDefine {
namespace {

constexpr std::array TAB_NAMES{"四大美人", "无双天使", "末日鬼影", "四大女王"};
constexpr std::array BACKGROUNDS{"beautyLottery04.jpg", "beautyLottery03.jpg", "beautyLottery02.jpg",
                                 "beautyLottery01.jpg"};

}  // namespace

RosterTabList TAB_LIST() {
    RosterTabList tabs;
    for (int tab = 1; tab <= CLASS_COUNT; ++tab) {
        tabs.push_back({.choose = fmt::format("img_beautylotterytabtextchosen0{}.png", tab),
                        .unChoose = fmt::format("img_beautylotterytabtext0{}.png", tab),
                        .name = nth(TAB_NAMES, tab),
                        .view = "PetExchangeView",
                        .showRedDot = [tab] { return PetExchangeController::getModel().getTabRedPtFlag(tab); }});
    }
    return tabs;
}

// A tab outside 1 to 4 gives an empty string, not a null pointer.
const char* backgroundOf(int tab) {
    const auto found = findNth(BACKGROUNDS, tab);
    return found ? *found : "";
}

}  // namespace PetExchangeDefine
