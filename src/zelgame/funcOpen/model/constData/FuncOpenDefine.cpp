/*
 * Looks up function buttons by number and works out from their rows which are open, which sons a
 * folder has and which picture to show. The merged folder's sons live in the shared FuncOpenModel,
 * so getSonIds lists for it whatever setMergedSonIds stored last.
 */
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"

#include <algorithm>

#include "core/utils/Common.h"
#include "platform/base/Numbers.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"

namespace FuncOpenDefine {

Ptr<const FuncBtnRow> FuncBtnInfo(int btnId) {
    const auto& rows = FuncBtnInfo();
    const auto found = std::ranges::find(rows, btnId, &FuncBtnRow::btnId);
    return found == rows.end() ? nullptr : &*found;
}

const std::vector<int>& getSonIds(int folderId) {
    const auto folder = FuncBtnInfo(folderId);
    return folder->isMergedBtn ? FuncOpenController::getModel().mergedSonIds : folder->sonIds;
}

void setMergedSonIds(std::vector<int> sonIds) {
    FuncOpenController::getModel().mergedSonIds = std::move(sonIds);
}

bool isInMergeBtn(int btnId) {
    return Common::IsInList(getSonIds(FuncBtn::Classify_Merge), btnId);
}

bool isOpenNormalBtn(int btnId) {
    const auto row = FuncBtnInfo(btnId);
    return row->checkOpen ? row->checkOpen() : FuncOpenController::get().isFuncOpen(row->funcId);
}

std::optional<FolderFace> isOpenClassifyBtn(int folderId) {
    // This has to be a copy: getSonIds hands out the shared list, and the closed sons must stay in
    // it.
    std::vector<int> openSons = getSonIds(folderId);
    std::erase_if(openSons, [](int sonId) { return !isOpenNormalBtn(sonId); });
    if (openSons.empty()) return std::nullopt;
    // With sons 5, 6 and 7 of which 6 alone is open, the widget stands for 6 and shows its
    // picture; once 5 opens too, it stands for the folder.
    const int shownId = openSons.size() == 1 ? openSons.front() : folderId;
    return FolderFace{shownId, getCurBtnIcon(shownId)};
}

std::string getCurBtnIcon(int btnId) {
    const auto row = FuncBtnInfo(btnId);
    if (!row->imgName.empty()) return nth(row->imgName, row->getCurImgIndex ? row->getCurImgIndex() : 1);
    return row->getCurIcon ? row->getCurIcon() : std::string();
}

}  // namespace FuncOpenDefine
