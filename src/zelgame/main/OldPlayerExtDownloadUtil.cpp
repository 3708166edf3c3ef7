/*
 * Collects the resource packs that a ready-made player's dress, mount and scene need, and fetches
 * the missing ones one after another behind the loading window. The entry hands over its
 * continuation, and checkDownload then either starts a pack or ends the work. The pack map is
 * shared state: startNextPack writes into it which packs are present, and the progress bar counts
 * those marks. If nothing had to be fetched, the stored continuation runs; after a download the
 * game restarts instead.
 */
#include "zelgame/main/OldPlayerExtDownloadUtil.h"

#include <algorithm>

#include "core/Config.h"
#include "core/update/DownloadExtLogic.h"
#include "core/utils/Lang.h"
#include "platform/base/Log.h"
#include "schema/dress.h"
#include "schema/frame.h"
#include "schema/mount_model.h"
#include "schema/scene.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guide/model/GuideModel.h"
#include "zelgame/loading/view/LoadingView.h"
#include "zelgame/tip/TipController.h"

bool OldPlayerExtDownloadUtil::hasOldPlayerExtDownload() const {
    return !_isDone && game().config().IsExt && GameData::get().isExamineCreateView();
}

void OldPlayerExtDownloadUtil::addOldPlayerExtDownload(int dress, int ride, int mapId, Callback<> continuation) {
    // Where the pre-download does not apply or has ended, the entry goes on at once and no window
    // opens.
    if (!hasOldPlayerExtDownload()) return continuation();
    const auto view = game().ui().open<LoadingView>();
    view->setAnimSecond(1);
    view->setAnimEnabled(true);
    // Must be stored before checkDownload, which can reach finish and take it within the same
    // call.
    _continuation = std::move(continuation);
    // An id without a row in its table adds no pack, so the entry does not wait for it.
    if (const auto row = conf(table::dress).find(dress)) addPackOfModel(row->res_id);
    if (const auto row = conf(table::mount_model).find(ride)) addPackOfModel(row->res_id);
    if (const auto row = conf(table::scene).find(mapId)) addPack(row->ext);
    checkDownload();
    GuideController::getModel().showGuide = false;
}

void OldPlayerExtDownloadUtil::addPackOfModel(int resId) {
    if (const auto row = conf(table::frame).find(resId)) addPack(row->ext);
}

void OldPlayerExtDownloadUtil::addPack(const std::string& name) {
    // A pack shared by two models is entered once, and one already marked present keeps its mark.
    if (!name.empty()) _packs.try_emplace(name, false);
}

// A call starts at most one download, so it has to be called again after a pack to move on. The
// marks are set before the bar is drawn from them, and finish comes last because it closes the
// window.
void OldPlayerExtDownloadUtil::checkDownload() {
    if (!hasOldPlayerExtDownload()) return;
    const bool isDownloading = startNextPack();
    refreshUIProgress(0, 0);
    if (!isDownloading) finish();
}

bool OldPlayerExtDownloadUtil::startNextPack() {
    DownloadExtLogic& downloads = DownloadExtLogic::get();
    // Bound by reference, so the mark stays in the map for the progress count and for the next
    // call.
    for (auto& [name, isPresent] : _packs) {
        // A pack that cannot be asked for is passed over, or the screen would wait for ever.
        if (!isPresent) isPresent = downloads.hasExt(name) || !downloads.download(name);
        if (isPresent) continue;
        log_error("downloading the pack {} before entering the game", name);
        _hasDownloaded = true;
        return true;
    }
    return false;
}

void OldPlayerExtDownloadUtil::finish() {
    constexpr double RESTART_DELAY = 3;
    // From here on hasOldPlayerExtDownload answers false, so later calls of checkDownload and
    // refreshUIProgress do nothing.
    _isDone = true;
    game().ui().close<LoadingView>();
    if (!_hasDownloaded) return _continuation.take()();
    TipController::get().showMessage(lang(text::PromptTitle), "数据加载完毕，3秒后自动重启游戏",
                                     {&game(), &GameMode::restartGame}, {.sureText = "重启游戏"});
    // The restart comes after three seconds even if the player leaves the message alone.
    game().timer().delayCallback(RESTART_DELAY, {&game(), &GameMode::restartGame});
}

// A pack counts 1000 units whatever its size. With three packs, one present and 50 of 200 bytes
// loaded, the maximum is 3000 and the value 1000 + 250 = 1250.
void OldPlayerExtDownloadUtil::refreshUIProgress(std::int64_t downloadedSize, std::int64_t downloadTotalSize) const {
    constexpr double UNITS_A_PACK = 1000;
    const auto view = game().ui().findView<LoadingView>();
    if (!view || !hasOldPlayerExtDownload()) return;
    const auto present = std::ranges::count_if(_packs, [](const auto& pack) { return pack.second; });
    const double share = ratioOr(static_cast<double>(downloadedSize) * UNITS_A_PACK,
                                 static_cast<double>(std::max<std::int64_t>(downloadTotalSize, 0)));
    view->setMaximumValue(countOf(_packs) * UNITS_A_PACK);
    view->setValue(static_cast<double>(present) * UNITS_A_PACK + floorToInt(share));
    view->setTips2("资源下载中");
}
