// The update at the start: address, version, changed files, download, restart. With nothing to do, the game starts.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseController.h"
#include "core/update/PendingFile.h"
#include "platform/base/Callback.h"

class HotUpdateController : public Controller<HotUpdateController> {
public:
    void init() override;
    void openEnter() override;

    /// The callback runs unless the update ends in a restart.
    void checkHotUpdate(Callback<> onFinish);

private:
    void requestAddress();
    void onAddress(bool isAppRecentEnough);
    void checkVersion();
    void onVersion(bool success, bool isNewest);
    void onDiff(bool success, std::int64_t totalBytes, int fileCount);
    void download(std::int64_t totalBytes);
    void onDownloaded(bool success, const PendingFiles& failed);
    void saveAndRestart();
    void finish();
    void offerRetry(const std::string& message);

    Callback<> _completeCallback;
    bool _isUpdate = false;
    /// The question about the size is settled for this run.
    bool _isAskDownload = false;
};
