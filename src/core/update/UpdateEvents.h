// What the background download of resource packs reports.
#pragma once

#include <cstdint>

namespace Event {

/// A file of the current pass has ended, well or not.
struct ExtFileDownloaded {
    std::int64_t downloadedSize = 0;
    std::int64_t downloadTotalSize = 0;
};

/// Listeners read DownloadExtLogic::getProgress.
struct DownloadExtProgress {};

/// The pending packs have arrived or were given up.
struct ExtDownloadFinish {};

}  // namespace Event
