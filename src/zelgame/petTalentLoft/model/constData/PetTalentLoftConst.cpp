/*
 * Builds the loft's tab list, in which a tab's number is also the class number used for the image
 * names, the tab name and the controller. The red dots go into the list as functions that ask the
 * controller when called.
 */
#include "zelgame/petTalentLoft/model/constData/PetTalentLoftConst.h"

#include <array>

#include <fmt/format.h>

#include "platform/base/Numbers.h"
#include "zelgame/petTalentLoft/PetTalentLoftController.h"

namespace PetTalentLoftConst {
namespace {

// Both arrays follow the order of LoftClass, since the loop picks an entry from each by tab
// number; a new class needs one in both.
constexpr std::array TAB_NAMES{"四大美人", "天使之恋", "奇幻舞姬", "末日魅影"};
constexpr std::array RED_DOTS{isShowFourBeautyRedDot, isShowAngelLoveRedDot, isShowDancerRedDot, isShowShadowRedDot};

}  // namespace

RosterTabList TAB_LIST() {
    RosterTabList tabs;
    for (int tab = FourBeauty; tab <= Shadow; ++tab) {
        tabs.push_back({.choose = fmt::format("img_beautyLotteryTabTextChosen0{}.png", tab),
                        .unChoose = fmt::format("img_beautyLotteryTabText0{}.png", tab),
                        .name = nth(TAB_NAMES, tab),
                        .view = "PetTalentLoftView",
                        .showRedDot = nth(RED_DOTS, tab)});
    }
    return tabs;
}

bool isShowFourBeautyRedDot() {
    return PetTalentLoftController::get().isShowRedDot(FourBeauty);
}

bool isShowAngelLoveRedDot() {
    return PetTalentLoftController::get().isShowRedDot(AngelLove);
}

bool isShowDancerRedDot() {
    return PetTalentLoftController::get().isShowRedDot(Dancer);
}

bool isShowShadowRedDot() {
    return PetTalentLoftController::get().isShowRedDot(Shadow);
}

}  // namespace PetTalentLoftConst
