// What the hot update and the resource packs have in common: compare file maps, then fetch the files that differ.
// A file reaches the package folder only when it is whole and has passed its digest test.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/update/FileMap.h"
#include "core/update/PendingFile.h"
#include "platform/net/Downloader.h"

class PackageDownload : public Owner {
public:
    struct Pass {
        /// How often a failed file is fetched again at once, over all passes.
        int fileRetries = 0;
        /// A file, or a whole tile folder, has arrived.
        Callback<void(const std::string& pack, const FileMapRow& unit)> onUnitFinished;
        Callback<void(const std::string& path, const std::string& md5)> onWrongDigest;
        Callback<> onFileEnded;
        Callback<> onProgress;
        /// The files that failed are the pending ones now.
        Callback<> onEnd;
    };

    PackageDownload();

    void setUpdateUrl(const std::string& address) { _updateUrl = address + "/"; }
    const std::string& getUpdateUrl() const { return _updateUrl; }
    static std::string addVersionParam(const std::string& url, const std::string& value);
    /// With a random query, so that no cache serves an old one.
    std::string getFreshUrl(const std::string& path) const;
    static std::string getTemporaryPath(const std::string& path);

    /// Fetches the server's maps of these packs ("" is the base package) into the temporary folder and lists what
    /// differs. Answers false when any of them cannot be had or read.
    void diff(const std::set<std::string>& packs, Callback<void(bool)> onDone);
    /// Tries every pending file.
    void startPass(Pass pass);
    /// Abandons everything; no callback follows.
    void stop();

    const PendingFiles& getPendingFiles() const { return _pending; }
    const DownloadProgress& getProgress() const { return _progress; }

private:
    void onMapEvent(const ZV::Downloader::Event& event);
    bool listChanges(const std::string& pack);
    bool listTiles(const FileMapRow& folder, const PendingFile& tile);
    void countTotals();

    void pushFile(const std::string& path);
    void onFileEvent(const ZV::Downloader::Event& event);
    void endFile(const std::string& path, const ZV::Downloader::Event& event);
    bool install(const std::string& path, const PendingFile& file);
    void recordSuccess(const std::string& path, const PendingFile& file, std::int64_t receivedBytes);
    void endPass();

    std::string _updateUrl;
    ZV::Downloader _downloader;

    /// The packs whose maps are on their way, by local path.
    std::map<std::string, std::string> _awaitedMaps;
    bool _areMapsGood = true;
    Callback<void(bool)> _onDiffDone;

    Pass _pass;
    PendingFiles _pending;
    PendingFiles _failed;
    std::map<std::string, int> _missingTiles;
    DownloadProgress _progress;
};
