// Holds a review build's entry into the game until the packs of its ready-made player are on the device.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "core/base/PerRun.h"
#include "platform/base/Callback.h"

namespace OldPlayerExtDownloadDefine {

struct PlayerTemplate {
    int lv;
    int mapId;
    int dressId;
    int ride;
};

/// The ready-made players, by sex from 1.
constexpr std::array<std::array<PlayerTemplate, 2>, 2> Template{{
    {{{30, 101, 1001, 10002}, {45, 102, 11001, 10004}}},
    {{{30, 101, 1101, 10002}, {45, 102, 12001, 10004}}},
}};

}  // namespace OldPlayerExtDownloadDefine

class OldPlayerExtDownloadUtil : public PerRun<OldPlayerExtDownloadUtil>, public Owner {
public:
    /// Whether the pre-download applies to this build and has not ended.
    bool hasOldPlayerExtDownload() const;
    /// Goes on with the entry when no pack is missing; after any download the program restarts instead.
    void addOldPlayerExtDownload(int dress, int ride, int mapId, Callback<> continuation);
    /// Starts the next missing pack, or ends the pre-download.
    void checkDownload();
    void refreshUIProgress(std::int64_t downloadedSize, std::int64_t downloadTotalSize) const;

private:
    void addPack(const std::string& name);
    void addPackOfModel(int resId);
    bool startNextPack();
    void finish();

    /// Whether each pack is known to be present.
    std::map<std::string, bool> _packs;
    Callback<> _continuation;
    bool _isDone = false;
    bool _hasDownloaded = false;
};
