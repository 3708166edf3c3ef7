/*
 * Runs the update at the start as a chain of callbacks, in which each step names the one that
 * follows it. checkHotUpdate() begins the chain: it keeps the caller's callback and opens the
 * screen that the later steps write to. With nothing to update the chain leaves through finish(),
 * which closes the screen and runs that callback; a finished download ends in a restart instead.
 * Failures in the version check, the comparison, the download or the save go through offerRetry().
 */
#include "zelgame/hotupdate/HotUpdateController.h"

#include <fmt/format.h>

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/sdk/Sdk.h"
#include "core/update/FileMd5Data.h"
#include "core/update/HotUpdateLogic.h"
#include "core/update/VersionData.h"
#include "core/utils/Lang.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Guard.h"
#include "platform/engine/loop/Director.h"
#include "platform/ui/rich/Markup.h"
#include "texts/common.h"
#include "texts/login.h"
#include "zelgame/hotupdate/view/HotUpdateView.h"
#include "zelgame/tip/TipController.h"

namespace {

/// Lets the screen show its text before the step runs.
void runLater(Callback<> step) {
    game().timer().delayCallback(0.01, {game(), std::move(step)});
}

// Needs the screen to be open: checkHotUpdate() opens it before the first step, and finish()
// closes it as the last thing before the callback.
HotUpdateView& updateScreen() {
    return *game().ui().findView<HotUpdateView>();
}

void askPlayer(const std::string& question, Callback<> onConfirm) {
    TipController::get().showConfirm(lang(text::PromptTitle), question, std::move(onConfirm));
}

}  // namespace

void HotUpdateController::init() {
    BaseController::init();
    game().hooks().checkHotUpdate = {this, &HotUpdateController::checkHotUpdate};
    FileMd5Data::get().init();
    VersionData::get().loadVersion();
}

void HotUpdateController::openEnter() {
    if (!game().ui().findView<HotUpdateView>()) game().ui().open<HotUpdateView>();
}

void HotUpdateController::checkHotUpdate(Callback<> onFinish) {
    _completeCallback = std::move(onFinish);
    openEnter();
    const Config& config = game().config();
    if (config.IsUpdate) {
        // With IsServerUpdate set and isSecondaryUpdate() true this becomes false, and onAddress()
        // then goes straight to finish().
        _isUpdate = !(config.IsServerUpdate && HotUpdateLogic::get().isSecondaryUpdate());
        // Without a network the chain stops here, and confirming the dialog ends the game.
        if (!Sdk::get().Util.getNetWorkState()) {
            return askPlayer(lang(text::NetworkUnavailable), {this, [] { game().director().end(); }});
        }
    }
    HotUpdateLogic::get().stopDownload();
    // Without a web update there is no address to ask for, and the app counts as recent enough.
    config.IsWebUpdate ? requestAddress() : onAddress(true);
}

// The web's attempt counter is left as the start left it, unset, so that a first failure asks the player at once.
void HotUpdateController::requestAddress() {
    updateScreen().setTips("检查热更新地址");
    const auto request = game().config().IsUseNewUpdate ? &WebUtil::requestUpdateNew : &WebUtil::requestUpdate;
    (WebUtil::get().*request)({this, &HotUpdateController::onAddress});
}

void HotUpdateController::onAddress(bool isAppRecentEnough) {
    if (!isAppRecentEnough) return askPlayer(lang(text::VersionTooOld), {&WebUtil::get(), &WebUtil::openPackUrl});
    runLater({this, _isUpdate ? &HotUpdateController::checkVersion : &HotUpdateController::finish});
}

void HotUpdateController::checkVersion() {
    updateScreen().setTips(lang(text::UpdateChecking));
    HotUpdateLogic::get().checkVersion({this, &HotUpdateController::onVersion});
}

void HotUpdateController::onVersion(bool success, bool isNewest) {
    if (!success) return offerRetry(lang(text::RequestFailedRetry));
    if (isNewest) return finish();
    updateScreen().setTips(lang(text::UpdateComparing));
    HotUpdateLogic::get().diffAllFile({this, &HotUpdateController::onDiff});
}

void HotUpdateController::onDiff(bool success, std::int64_t totalBytes, int /*fileCount*/) {
    if (!success) return offerRetry(lang(text::RequestFailedRetry));
    const auto agree = [this, totalBytes] {
        // Set before the download, because a retry passes through onDiff() again and must not
        // repeat the question. A download that started without a question settles it too.
        _isAskDownload = true;
        runLater({this, [this, totalBytes] { download(totalBytes); }});
    };
    const double megabytes = static_cast<double>(totalBytes) / GameConsts::MB_SIZE;
    if (_isAskDownload || Sdk::get().Util.isWifiEnabled() || megabytes < GameConsts::UPDATE_TIPS_SIZE) return agree();
    askPlayer(lang(text::UpdateSizeQuestion, fmt::format("{:.2f}MB", megabytes)), {this, agree});
}

void HotUpdateController::download(std::int64_t totalBytes) {
    // The maximum has to be set before the first progress arrives, since setValue() uses it to
    // decide whether sizes are shown.
    updateScreen().setMaximumValue(totalBytes);
    updateScreen().setTips(lang(text::UpdateDownloading));
    const auto showProgress = [](const DownloadProgress& progress) { updateScreen().setValue(progress.doneBytes); };
    HotUpdateLogic::get().startDownload({this, &HotUpdateController::onDownloaded}, {this, showProgress});
}

void HotUpdateController::onDownloaded(bool success, const PendingFiles& failed) {
    // More would push the dialog's button off the screen.
    constexpr int MOST_LISTED = 8;
    if (success) {
        updateScreen().setTips(lang(text::UpdateFinishing));
        return runLater({this, &HotUpdateController::saveAndRestart});
    }
    std::string message = "下载失败：";
    int listed = 0;
    for (const auto& [path, file] : failed) {
        // The counter also runs on for the paths left out, which is how the ellipsis is decided: 8
        // failed files are listed plainly, 9 give 8 paths and "…". The paths are escaped because
        // the message is read as markup.
        if (++listed <= MOST_LISTED) message += " " + zel::escapeMarkup(path) + " ";
    }
    offerRetry(listed > MOST_LISTED ? message + "…" : message);
}

void HotUpdateController::saveAndRestart() {
    // The restart comes only after the versions are saved; if saving fails, the player is offered
    // a retry and the game keeps running.
    if (!guarded([] { VersionData::get().saveAllVersion(); })) return offerRetry(lang(text::RequestFailedRetry));
    game().restartGame();
}

void HotUpdateController::finish() {
    // The screen is closed before the callback runs, and the callback is taken out of its field
    // for the call.
    runLater({this, [this] {
                  game().ui().close<HotUpdateView>();
                  _completeCallback.take()();
              }});
}

// The retry begins at the version check, not at the address, so the files are compared anew before
// anything is downloaded.
void HotUpdateController::offerRetry(const std::string& message) {
    TipController::get().showMessage(lang(text::PromptTitle), message, {this, &HotUpdateController::checkVersion},
                                     {.sureText = "重试"});
}
