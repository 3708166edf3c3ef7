/*
 * Plays hot updates and resource pack downloads from end to end, with temporary folders standing
 * for the app, the device and the update server. A test changes the content, publishes it under a
 * version, and then goes through check, diff and download, each of which returns a short text to
 * compare. The writable folder outlives a restart, so a restart shows what was really recorded.
 * Saving the version is a separate step after the download, and some tests leave it out to imitate
 * an update that was cut short. Packs need a successful version check in the same run before they
 * can be fetched.
 */
#include <filesystem>

#include "Publisher.h"
#include "core/base/EventBus.h"
#include "core/platform/ServicesTest.h"
#include "core/update/DownloadExtLogic.h"
#include "core/update/FileMd5Data.h"
#include "core/update/HotUpdateLogic.h"
#include "core/update/UpdateEvents.h"
#include "core/update/VersionData.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The app came with version 8; the update server offers whatever was published last.
struct Updating : ServicesTest {
    Updating() {
        config.IsUpdate = config.IsExt = config.IsExtUpdate = true;
        baked.write("data/same", "same");
        baked.write("data/a", "old");
        // Gives the app its own content and version record; this has to be in place before
        // restart() reads them.
        publish({baked.path(), app.path(), 8});
        serveFolder();
        restart();
    }

    void serveFolder() {
        http.route("http://cdn/", [this](const ZV::HttpRequest& request) {
            const std::string name = request.url.substr(0, request.url.find('?')).substr(std::size("http://cdn"));
            const auto bytes = readFile(cdn.path() + name);
            return ZV::HttpResponse{bytes ? 200 : 404, bytes.value_or("")};
        });
    }

    void restart() {
        start();
        FileMd5Data::get().init();
    }

    void release(double version) {
        publish({baked.path(), cdn.path(), version, {{"ext1", "pack1/"}, {"ext2", "pack2/"}}});
    }

    // The text stays "no answer" if the callback does not come within ten frames, which tells
    // silence apart from a failure.
    std::string check() {
        std::string result = "no answer";
        HotUpdateLogic::get().checkVersion({this, [&](bool success, bool isNewest) {
                                                result = !success ? "failed" : isNewest ? "newest" : "older";
                                            }});
        advance(0.2);
        return result;
    }

    // Runs the version check first, because the comparison works against what that check learned.
    // The result reads as bytes in files, so "0 in 0" is a success with nothing to fetch, unlike
    // "failed".
    std::string diff() {
        std::string result = "no answer";
        check();
        HotUpdateLogic::get().diffAllFile({this, [&](bool success, std::int64_t bytes, int count) {
                                               result = success ? fmt::format("{} in {}", bytes, count) : "failed";
                                           }});
        advance(0.2);
        return result;
    }

    std::string download() {
        std::string result = "no answer";
        const auto onDone = [&](bool success, const PendingFiles& failed) {
            result = success ? "done" : "failed";
            // The names of the files that could not be fetched follow the verdict, as in "failed
            // data/a".
            for (const auto& file : failed) result += " " + file.first;
        };
        HotUpdateLogic::get().startDownload({this, onDone},
                                            {this, [&](const DownloadProgress& now) { progress = now; }});
        advance(3);
        return result;
    }

    TempFolder baked;
    TempFolder cdn;
    DownloadProgress progress;
};

TEST_F(Updating, APublishedUpdateArrivesAndTheNextStartIsNewest) {
    baked.write("data/a", "new!");
    for (const char* tile : {"1_1", "1_2", "1_3", "2_1", "2_2", "2_3"}) {
        baked.write(fmt::format("world/map/7/front/pic{}.csprite", tile), tile);
    }
    baked.write("pack1/x", "not on this device");
    release(9);
    EXPECT_EQ(check(), "older");
    // "new!" has 4 bytes and the six tiles 3 each, so 22 bytes in 7 files. data/same is unchanged,
    // and pack1/x belongs to a pack this device does not have.
    EXPECT_EQ(diff(), "22 in 7");
    EXPECT_EQ(download(), "done");
    EXPECT_EQ(progress, (DownloadProgress{22, 22, 7, 7}));
    // Without this the files would be in place while the record still named version 8.
    VersionData::get().saveAllVersion();

    restart();
    EXPECT_EQ(check(), "newest");
    EXPECT_EQ(diff(), "0 in 0");
    EXPECT_EQ(files.read("data/a"), "new!");
    EXPECT_EQ(files.read("world/map/7/front/pic2_3.csprite"), "2_3");
    // The device is at 9 and the app came with 8. A server that goes back to 8 is followed, but 7
    // lies below the app's own version and is not.
    for (const auto& [version, verdict] : {std::pair{7, "newest"}, {8, "older"}, {10, "older"}}) {
        release(version);
        EXPECT_EQ(check(), verdict) << version;
    }
}

TEST_F(Updating, ABadDownloadNeverReplacesAFileAndTheNextStartFetchesOnlyWhatIsMissing) {
    baked.write("data/a", "");
    baked.write("data/b", "b");
    release(9);
    // The served bytes do not match the published file, so the old content has to stay. An empty
    // file is a good case for this, as its size of 0 could pass for nothing left to do.
    http.serve("data/a", "tampered");
    EXPECT_EQ(diff(), "1 in 2");
    EXPECT_EQ(download(), "failed data/a") << "though its size is 0";
    EXPECT_EQ(http.count("data/a"), 4 + 3);
    EXPECT_EQ(files.read("data/a"), "old");

    serveFolder();
    restart();
    // data/b arrived in the failed run and is not fetched again, although no version was saved;
    // just the empty data/a is left.
    EXPECT_EQ(diff(), "0 in 1");
    EXPECT_EQ(download(), "done");
    EXPECT_EQ(files.read("data/a"), "");
}

TEST_F(Updating, AnUnfinishedUpdateIsNeverTakenForTheNewestWhenTheServerGoesBack) {
    baked.write("data/a", "new!");
    release(9);
    EXPECT_EQ(diff(), "4 in 1");
    EXPECT_EQ(download(), "done");
    ASSERT_EQ(files.read("data/a"), "new!") << "in place, though the record still says 8";

    baked.write("data/a", "old");
    // The record says 8, so a plain comparison of versions would call the device up to date at 8
    // or 7, while data/a still holds the content of 9.
    for (const double published : {8, 7}) {
        release(published);
        restart();
        EXPECT_EQ(check(), "older") << published;
    }
    // The "old" published last has 3 bytes and replaces the "new!" on the device.
    EXPECT_EQ(diff(), "3 in 1");
    EXPECT_EQ(download(), "done");
    VersionData::get().saveAllVersion();
    restart();
    EXPECT_EQ(check(), "newest");
    EXPECT_EQ(files.read("data/a"), "old");
}

TEST_F(Updating, AHostileOrUnreadableMapDoesNoHarm) {
    release(9);
    const std::string map = cdn.path() + BASE_FILE_MAP_PATH;
    // Paths that climb out of the folder, an absolute path and the version record itself are
    // passed over, and the rest of the map still counts as readable.
    const std::vector<FileMapRow> names = {{"../out"}, {"/etc/out"}, {"a/../../out"}, {VERSION_RECORD_PATH}};
    writeFileMapRows(map, names);
    EXPECT_EQ(diff(), "0 in 0");

    // Two counts of 2,000,000,000 would multiply to 4 * 10^18 tiles, so the row has to be refused
    // before it is expanded.
    const std::vector<FileMapRow> endlessTiles = {{"map/1/front", {"m", 1, 2'000'000'000, 2'000'000'000}}};
    writeFileMapRows(map, endlessTiles);
    EXPECT_EQ(diff(), "failed");
    // An error page or an empty file in place of the map must count as a failure, not as an update
    // without files.
    for (const char* content : {"<html>", ""}) {
        writeFileAtomically(map, content);
        EXPECT_EQ(diff(), "failed") << content;
    }
}

TEST_F(Updating, CorruptRecordsOnTheDeviceAreMendedByTheNextUpdate) {
    release(9);
    writable.write("package/version/version.json", R"({"packageVer)");
    writable.write("package/version/fileMap.db", "garbage");
    restart();
    // With its own record unreadable, the device falls back to the version the app came with.
    EXPECT_EQ(VersionData::get().getVersionInfo()->packageVersion, 8);
    // No usable file map is left to vouch for the content, so both files are fetched again: 4
    // bytes of data/same and 3 of data/a.
    EXPECT_EQ(diff(), "7 in 2");
    EXPECT_EQ(download(), "done");
    restart();
    EXPECT_EQ(diff(), "0 in 0");
}

TEST_F(Updating, ARecordWithContentAfterANulByteIsRefused) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the bytes after the NUL. As a plain C string the text would end there
    // and be a valid record of version 99.
    writable.write("package/version/version.json",
                   std::string(R"({"packageVersion": 99, "fileMapMd5": "0", "extList": {}})"
                               "\0junk"sv));
    restart();
    EXPECT_EQ(VersionData::get().getVersionInfo()->packageVersion, 8);
}

TEST_F(Updating, TheVersionCheckRetriesThriceARunAndCanBeAbandoned) {
    EXPECT_EQ(check(), "failed");
    EXPECT_EQ(check(), "failed");
    // The first check asks once and retries three times; the second finds the retries of this run
    // used up and asks just once.
    EXPECT_EQ(http.count("version.json?v="), 4 + 1);
    cdn.write(VERSION_RECORD_PATH, R"({"packageVersion": 9, "fileMapMd5": "", "extList": {"ext1": 1}})");
    EXPECT_EQ(check(), "failed");

    release(8);
    HotUpdateLogic::get().checkVersion({this, [] { ADD_FAILURE() << "it was abandoned"; }});
    // Called before a frame has run, so the callback must never fire, and the check after it has
    // to work as usual.
    HotUpdateLogic::get().stopDownload();
    EXPECT_EQ(check(), "newest");
}

struct ResourcePacks : Updating {
    ResourcePacks() {
        baked.write("pack1/x", "x");
        baked.write("pack2/y", "y");
        release(8);
        // Packs are refused until a version check has been made in this run. The requests are
        // cleared afterwards, so that counts start with the packs.
        check();
        http.requests.clear();
    }

    /// Lets each finished pack ask for the next, and gives the packs in the order asked for.
    std::string packOrderAt(int level) {
        player.level = level;
        // Serves the map of ext1 for every pack, so packs that were never published can finish as
        // well and the whole order becomes visible.
        http.serve("ext/fileMap_", readFile(cdn.path() + "ext/fileMap_ext1.db").value());
        EventBus::get().addEventListener<Event::ExtDownloadFinish>(this, [&] { packs().orderCheckDownload(); });
        packs().orderCheckDownload();
        advance(20);
        std::string order;
        for (const auto& request : http.requests) {
            const auto name = request.url.find("_ext");
            // Skips "_ext" and lets stoi stop at the first character that is no digit:
            // "fileMap_ext84.db" gives 84.
            if (name != std::string::npos) order += std::to_string(std::stoi(request.url.substr(name + 4))) + " ";
        }
        return order;
    }

    static DownloadExtLogic& packs() { return DownloadExtLogic::get(); }
};

TEST_F(ResourcePacks, LowLevelsFollowTheTable) {
    // The order comes from the table and not from the numbers: 84 follows 1, 81 precedes 8, and
    // the list ends at the player's level.
    EXPECT_EQ(packOrderAt(8), "1 84 2 3 4 5 6 7 81 8 ");
}

TEST_F(ResourcePacks, HighLevelsStartAroundThePlayer) {
    const std::string order = packOrderAt(60);
    // Starts at 60 and takes turns above and below it up to 65 and 55, then goes only downwards.
    EXPECT_THAT(order, testing::StartsWith("60 61 59 62 58 63 57 64 56 65 55 54 53 "));
    EXPECT_THAT(order, testing::EndsWith(" 3 2 84 1 "));
}

TEST_F(ResourcePacks, AFinishedPackIsRecordedTellsItsWaitersAndJoinsLaterUpdates) {
    Owner first, second, removed;
    // The same owner registers twice, and the second callback takes the place of the first.
    for (const auto& [owner, name] : {std::pair{&first, "replaced"}, {&first, "1"}, {&second, "2"}, {&removed, "3"}}) {
        packs().addDownloadCallbackFun("ext1", {*owner, [this, name = name] { notes.push_back(name); }});
    }
    packs().removeDownloadCallback("ext1", removed);
    EXPECT_TRUE(packs().download("ext2"));
    EXPECT_TRUE(packs().download("ext1"));
    advance(1);
    // The waiters are told one after another with a pause between them, so after one second just
    // the first has heard.
    EXPECT_THAT(notes, ElementsAre("1"));
    advance(3);
    EXPECT_THAT(notes, ElementsAre("1", "2"));

    restart();
    EXPECT_TRUE(packs().hasExt("ext1") && packs().hasExt("ext2") && !packs().hasExt("ext3"));
    EXPECT_FALSE(packs().download("ext3") || packs().isdownloading()) << "no version check in this run";
    baked.write("pack2/z", "zz");
    release(9);
    // Once recorded, ext2 is part of the normal update, which finds the 2 bytes of pack2/z. The
    // map of ext1 has not changed and is not requested again.
    EXPECT_EQ(diff(), "2 in 1");
    EXPECT_EQ(http.count("fileMap_ext1"), 1);
}

// A reconnect asks for the published version while a pack is under way: what it learns is not what was fetched.
TEST_F(ResourcePacks, APackIsRecordedAtTheVersionOfTheMapItWasFetchedBy) {
    // Pins the old bytes, so the file still arrives as first published after the new release
    // replaces it on the server.
    http.serve("pack2/y", "y");
    ASSERT_TRUE(packs().download("ext2"));
    advance(0.06);
    ASSERT_EQ(http.count("pack2/y"), 0) << "the map is compared, the file not yet fetched";
    baked.write("pack2/y", "new");
    release(9);
    // The ten frames of this check also let the pack finish, now that version 9 is known.
    EXPECT_EQ(check(), "older");
    ASSERT_TRUE(packs().hasExt("ext2") && !packs().isRunning());

    restart();
    EXPECT_EQ(diff(), "3 in 1") << "the pack's newer content is fetched by the next update";
}

TEST_F(ResourcePacks, AFailingPackIsGivenUpForThisRunOnly) {
    http.serve("pack1/x", "tampered");
    for (const char* pack : {"ext1", "ext3", "ext2"}) {
        packs().download(pack);
        advance(10);
        // A pack that was given up counts as present for the rest of the run, so it is not asked
        // for again. ext1 fails on its file and ext3 on its missing map, each after four requests,
        // while ext2 still succeeds.
        EXPECT_TRUE(packs().hasExt(pack) && !packs().isRunning()) << pack;
    }
    EXPECT_EQ(http.count("pack1/x"), 4);
    EXPECT_EQ(http.count("fileMap_ext3"), 4);
    EXPECT_FALSE(files.isFileExist("pack1/x"));
    restart();
    // Just the pack that really arrived was written to the record, so the other two can be tried
    // again.
    EXPECT_THAT(VersionData::get().getVersionInfo()->extList, ElementsAre(testing::Key("ext2")));
}

}  // namespace
