// Brings the package folder up to the update server's content. Each finished file is recorded at once, so an
// interrupted update goes on where it stopped. The caller saves the new version record.
#pragma once

#include <cstdint>
#include <string>

#include "core/base/PerRun.h"
#include "core/update/PackageDownload.h"

class HotUpdateLogic : public PerRun<HotUpdateLogic>, public Owner {
public:
    using CheckDone = Callback<void(bool success, bool isNewest)>;
    using DiffDone = Callback<void(bool success, std::int64_t totalBytes, int fileCount)>;
    using DownloadDone = Callback<void(bool success, const PendingFiles& failed)>;
    using OnProgress = Callback<void(const DownloadProgress&)>;

    static constexpr char DB_KEY_SECONDARY_UPDATE[] = "isSecondaryUpdate";

    /// Ignored, without a callback, while another step runs.
    void checkVersion(CheckDone callback);
    /// Lists the files to download. Throws without a checked version, or while another step runs.
    void diffAllFile(DiffDone callback);
    /// Throws while another step runs.
    void startDownload(DownloadDone onDone, OnProgress onProgress);
    /// Abandons everything; no callback follows.
    void stopDownload();

    void setUpdateUrl(const std::string& address) { _download.setUpdateUrl(address); }
    /// Ends in "/".
    const std::string& getUpdateUrl() const { return _download.getUpdateUrl(); }

    bool isSecondaryUpdate() const;
    void setSecondaryUpdate(bool flag);

private:
    void onVersionAnswer(const ZV::HttpResponse& response, const CheckDone& callback);
    void onPassEnd(const DownloadDone& onDone, const OnProgress& onProgress);

    PackageDownload _download;
    bool _isRunning = false;
    // These two count over the whole run.
    int _checkRetries = 0;
    int _extraPasses = 0;
};
