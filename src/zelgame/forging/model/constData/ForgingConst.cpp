/*
 * Builds the smithy's tab list and picks the background behind each page. The red dots are
 * lambdas, so building the list queries no bag or recipe; each query runs when its entry is
 * called.
 */
#include "zelgame/forging/model/constData/ForgingConst.h"

#include "core/utils/Lang.h"
#include "texts/forging.h"
#include "zelgame/character/CharacterController.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace ForgingConst {

// Each subIndex is the tab's id minus 1. Compose opens with the same function id as strengthening,
// and convert sets no red dot callback. Compose's callback goes through the controller instead of
// the model because that call also keeps the artifact notice current.
TabList TabView() {
    return {
        {.id = Tab::Strength,
         .pageName = "EquipIntensifyView",
         .tabName = "强化",
         .showRedDot = [] { return CharacterController::get().isAnyEquipPosCanBeStrong(); },
         .isOpen = FuncId::Forge_Strength,
         .subIndex = 0},
        {.id = Tab::Compose,
         .pageName = "ComposeView",
         .tabName = "合成",
         .showRedDot = [] { return ForgingController::get().isShowRedDot(); },
         .isOpen = FuncId::Forge_Strength,
         .subIndex = 1},
        {.id = Tab::Convert,
         .pageName = "ForgingConvertView",
         .tabName = lang(text::TabConvert),
         .isOpen = FuncId::ForgingConvert,
         .subIndex = 2},
        {.id = Tab::Make,
         .pageName = "ForgingMakeView",
         .tabName = "打造",
         .showRedDot = [] { return ForgingController::getModel().isCanMakeOnFunc(); },
         .isOpen = FuncId::Pet_Reincarnation,
         .subIndex = 3},
    };
}

// Strengthening and compose share one picture, convert and make the other.
std::string_view tabBackground(int tab) {
    return tab <= Tab::Compose ? "jpg/fullscreenBg04.jpg" : "jpg/fullscreenBg02.jpg";
}

}  // namespace ForgingConst
