/*
 * Builds the table of HUD button rows on the first call of FuncBtnInfo and returns the same list
 * from then on. makeAllButtons joins the menu rows made here with the groups of top-right rows,
 * then passes the joined list to addFolders. The small builders fill the fields that rows have in
 * common, such as the panel a row belongs to. Open tests and icon sources are kept as function
 * pointers, so the table stays fixed while their answers can change with the game's state.
 */
#include "zelgame/funcOpen/model/constData/FuncBtnRowParts.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/OpenServerRankEvents.h"

namespace FuncOpenDefine {
namespace buttonRows {
namespace {

constexpr auto BOTTOM_RIGHT = "HudBottomRightView";
constexpr auto TOP_RIGHT = "HudTopRightView";

// Gives a row with no condition of its own a test that passes, in place of the null that the
// builders store by default.
bool always() {
    return true;
}

}  // namespace

FuncBtnRow menuButton(int btnId, const char* widget, std::optional<int> funcId, OpenTest test, IconSource icon) {
    return {.btnId = btnId,
            .btnName = widget,
            .viewName = BOTTOM_RIGHT,
            .funcId = funcId,
            .checkOpen = test,
            .getCurIcon = icon};
}

// Starts from the menu row and overwrites just the panel, so a change to menuButton reaches the
// top-right rows too.
FuncBtnRow topButton(int btnId, const char* widget, std::optional<int> funcId, OpenTest test, IconSource icon) {
    FuncBtnRow row = menuButton(btnId, widget, funcId, test, icon);
    row.viewName = TOP_RIGHT;
    return row;
}

// Leaves btnName and parentId unset, because addFolder copies both from the folder.
FuncBtnRow son(int btnId, std::vector<std::string> images, std::optional<int> funcId, OpenTest test,
               int (*imageIndex)()) {
    return {.btnId = btnId,
            .viewName = TOP_RIGHT,
            .funcId = funcId,
            .checkOpen = test,
            .imgName = std::move(images),
            .getCurImgIndex = imageIndex};
}

void addFolder(Rows& rows, FuncBtnRow folder, Rows sons) {
    folder.viewName = TOP_RIGHT;
    folder.isMergedBtn = folder.btnId == FuncBtn::Classify_Merge;
    for (FuncBtnRow& row : sons) {
        row.btnName = folder.btnName;
        row.parentId = folder.btnId;
        folder.sonIds.push_back(row.btnId);
        rows.push_back(std::move(row));
    }
    // The folder goes in after its sons, since the loop above still reads its name and id and
    // fills sonIds. A folder with two sons therefore adds son, son, folder.
    rows.push_back(std::move(folder));
}

namespace {

Rows makeMenuButtons() {
    return {
        menuButton(FuncBtn::Role, "btnChar", FuncId::Role_Attr),
        menuButton(FuncBtn::Girl, "btnGirl", FuncId::Pet_Grow),
        menuButton(FuncBtn::Trump, "btnTrump", FuncId::Trump),
        menuButton(FuncBtn::Forge, "btnForge", FuncId::Forge_Strength),
        menuButton(FuncBtn::Mall, "btnMall", FuncId::Shop_BindGold),
        menuButton(FuncBtn::Guild, "btnGuild", FuncId::Guild),
        menuButton(FuncBtn::Rank, "btnRank", FuncId::Rank),
        menuButton(FuncBtn::HolyShield, "btnHolyShield", FuncId::HolyShield),
        menuButton(FuncBtn::Market, "btnMarket", FuncId::Market),
        menuButton(FuncBtn::ChangeApperance, "btnTransform", FuncId::ChangeApperance),
        menuButton(FuncBtn::Fetters, "btnFetters", FuncId::Fetters),
        menuButton(FuncBtn::God_Pet, "btnGodPet", FuncId::God_Pet),
        menuButton(FuncBtn::Manual, "btnManual", FuncId::Pet_Tujian, always),
        menuButton(FuncBtn::Setting, "btnSetting", NO_FUNC, always),
        menuButton(
            FuncBtn::OpenServerRank, "btnTopSpeedRank", FuncId::OpenServerRank,
            [] { return OpenServerRankController::get().isFunctionOpen(); },
            [] { return LoopActivityDefine::getCurNeedShowIcon(LoopActivityDefine::ClassRank); })
            .with({.isRed = [] { return OpenServerRankController::get().isShowRed(); },
                   .click = [] { OpenServerRankController::get().openOpenServerRankView(); },
                   .refreshOn =
                       [](BtnEvents& events) { events.on<Event::RefreshOpenServerRankViewRed>(BtnRefresh::RedDot); },
                   .isMergeable = true}),
    };
}

Rows makeAllButtons() {
    Rows rows;
    for (const Rows& group : {makeMenuButtons(), makeStandingButtons(), makeActivityButtons(), makeLoopButtons(),
                              makeServerMergeButtons()}) {
        // Elements of a braced list are const, so the rows are copied here rather than moved.
        rows.insert(rows.end(), group.begin(), group.end());
    }
    addFolders(rows);
    return rows;
}

}  // namespace

}  // namespace buttonRows

const std::vector<FuncBtnRow>& FuncBtnInfo() {
    static const buttonRows::Rows all = buttonRows::makeAllButtons();
    return all;
}

}  // namespace FuncOpenDefine
