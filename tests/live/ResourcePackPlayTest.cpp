// A resource pack that the device lacks arrives in the background once the player is in the world, from the update
// folder of the web port over real HTTP, and counts as present from then on, in this run and the next.
#include "Publisher.h"
#include "common/TempFolder.h"
#include "core/update/DownloadExtLogic.h"
#include "core/update/PackageLayout.h"
#include "core/update/VersionData.h"
#include "devserver/web/WebPort.h"
#include "live/support/Playing.h"
#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Process.h"
#include "platform/net/Http.h"

namespace {

using namespace std::chrono_literals;

constexpr char PACK[] = "ext1";
constexpr char PACKED_FILE[] = "ext1/rain.txt";

class ResourcePackPlay : public AgainstServer {
protected:
    ResourcePackPlay()
        : AgainstServer(Link::Sockets),
          _curl(ZV::makeCurlHttp()),
          _web(dev::WebApi{.key = config.WEB_KEY, .gamePort = config.SvrList.at(0).port},
               dev::WebFolders{.updates = _webFiles.path() + "updates", .assets = defaultAssetFolder()}) {
        ensure(!config.overlay(_web.api().clientSettings()), "the web's settings do not apply");
        config.IsUpdate = config.IsWebUpdate = config.IsExt = config.IsExtUpdate = true;
        realHttp = _curl;
    }

    // Each test arranges the update and the device before the program starts.
    void SetUp() override {}

    /// The server offers the app's own version, with the pack's file in it.
    void publishThePack() {
        _webFiles.write(std::string("source/") + PACKED_FILE, "drops");
        publish({.source = _webFiles.path() + "source",
                 .target = _webFiles.path() + "updates",
                 .version = appRecord().packageVersion,
                 .packs = {{PACK, std::string(PACK) + "/"}}});
    }

    /// The device holds what the app came with, except the pack.
    void installWithoutThePack() {
        VersionInfo record = appRecord();
        record.extList.erase(PACK);
        writable.write(std::string("package/") + VERSION_RECORD_PATH, record.toJson());
    }

    static VersionInfo appRecord() {
        return VersionInfo::parse(readFile(defaultAssetFolder() + VERSION_RECORD_PATH).value()).value();
    }

    std::optional<std::string> installed(const std::string& path) const {
        return readFile(writable.path() + "package/" + path);
    }

    static DownloadExtLogic& packs() { return DownloadExtLogic::get(); }

    TempFolder _webFiles;
    std::unique_ptr<ZV::Http> _curl;
    dev::WebPort _web;
};

TEST_F(ResourcePackPlay, AMissingPackArrivesInTheWorldAndIsNotFetchedAgainAtTheNextStart) {
    publishThePack();
    installWithoutThePack();
    boot();
    EXPECT_FALSE(packs().hasExt(PACK));
    logIn("first");
    advanceUntil([] { return packs().hasDownloaded(PACK) && !packs().isRunning(); });
    EXPECT_EQ(installed(PACKED_FILE), "drops");
    EXPECT_TRUE(installed(getExtFileMapPath(PACK))) << "the pack's map, for the next update to compare with";
    const auto published = VersionInfo::parse(readFile(_webFiles.path() + "updates/" + VERSION_RECORD_PATH).value());
    EXPECT_EQ(VersionData::get().getVersionInfo()->extList.at(PACK), published.value().extList.at(PACK));

    returnToLogin();
    boot();
    logIn("first");
    advance(3s);
    EXPECT_TRUE(packs().hasExt(PACK));
    EXPECT_FALSE(packs().hasDownloaded(PACK) || packs().isdownloading()) << "it is on the device";
}

}  // namespace
