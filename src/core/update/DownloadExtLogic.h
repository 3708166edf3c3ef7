// Downloads resource packs in the background, in an order led by the player's level.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/base/PerRun.h"
#include "core/update/PackageDownload.h"
#include "core/update/VersionInfo.h"

class DownloadExtLogic : public PerRun<DownloadExtLogic>, public Owner {
public:
    /// Starts the next pack that the player's level calls for, unless one is under way.
    void orderCheckDownload();
    /// True when the pack is under way now, so that ExtDownloadFinish will follow. False when it is present, when the
    /// build downloads no packs, or when no version check has reached the update server.
    bool download(const std::string& name);

    /// True for the empty name, for a pack on the device, and for one that was given up in this run.
    bool hasExt(const std::string& name) const;

    /// Called some time after the pack has arrived. An owner has one callback for a pack: the newest.
    void addDownloadCallbackFun(const std::string& name, Callback<> callback);
    void removeDownloadCallback(const std::string& name, const Owner& owner);

    void setUpdateUrl(const std::string& address) { _download.setUpdateUrl(address); }

    bool isRunning() const { return _isRunning; }
    bool isdownloading() const { return isEnabled() && !_pendingPacks.empty(); }
    bool hasDownloaded(const std::string& name) const { return isEnabled() && _finishedPacks.contains(name); }
    const DownloadProgress& getProgress() const { return _download.getProgress(); }
    const std::set<std::string>& getExtDownloadedList() const { return _finishedPacks; }

private:
    static bool isEnabled();
    std::string firstMissingPack(int level) const;
    std::string nearestMissingPack(int level) const;

    void stopDownload();
    void startDiffFile();
    void onCompared(bool success);
    void startDownload();
    void doStartDownload();
    void onPassEnd();
    void completePendingPacks();
    void giveUpPendingPacks();
    void callWaiting(const std::string& name);

    PackageDownload _download;
    /// Owns the scheduled next step.
    Owner _nextStep;
    bool _isRunning = false;
    int _mapRetries = 0;
    int _passRetries = 0;
    std::set<std::string> _pendingPacks;
    /// The server's record when the pending packs' maps were fetched, whose versions they are recorded at.
    std::optional<VersionInfo> _comparedWith;
    /// Completed or given up in this run.
    std::set<std::string> _finishedPacks;
    std::map<std::string, std::vector<Callback<>>> _waiting;
};
