/*
 * Takes the screens before the game through their work: the loading steps, the preloading of
 * resources and the update from one version to the next. For the update, the fixture publishes two
 * versions from one folder and answers the requests from the files on disk. A failure is brought
 * in by serving a bad answer over the good ones, and the cure is to serve the folder again and let
 * the player tap. An update ends in a request to restart, after which a test can boot the game on
 * the new files.
 */
#include "Publisher.h"
#include "core/update/HotUpdateLogic.h"
#include "core/utils/Lang.h"
#include "support/InGame.h"
#include "texts/common.h"
#include "texts/login.h"
#include "zelgame/hotupdate/view/HotUpdateView.h"
#include "zelgame/loading/LoadingController.h"
#include "zelgame/loading/view/LoadingView.h"
#include "zelgame/main/OldPlayerExtDownloadUtil.h"

namespace {

class LoadingScreen : public AtLogin, public Owner {};

TEST_F(LoadingScreen, StepsRunOneAFrameAndAFailingOneIsCounted) {
    int ran = 0;
    bool isDone = false;
    const Callback<> good{this, [&] { ++ran; }};
    // The first step runs within this call and each further one in a frame of its own. The failing
    // step counts as done, so after it two of three give 66%, rounded down.
    LoadingController::get().startLoading({good, {this, [] { fail("broken"); }}, good}, {this, [&] { isDone = true; }});
    EXPECT_EQ(ran, 1);
    step();
    EXPECT_EQ(textOf("lblRate"), "66%");
    EXPECT_EQ(takeErrors().size(), 1U);
    inspect<LoadingView>();
    // The last step runs here, but the callback waits for the next frame, so the full bar gets a
    // frame before the window closes.
    step();
    EXPECT_FALSE(isDone);
    step();
    EXPECT_TRUE(isDone);
    EXPECT_FALSE(isOpen<LoadingView>());
}

TEST_F(LoadingScreen, AReviewEntryDoesNotWaitForPacksThatCannotBeFetched) {
    game().config().isExaminePackage = game().config().IsExt = true;
    bool goesOn = false;
    // The callback has to come within this very call: no frame is run between it and the check.
    OldPlayerExtDownloadUtil::get().addOldPlayerExtDownload(11000, 10001, 101, {this, [&] { goesOn = true; }});
    EXPECT_TRUE(goesOn);
    EXPECT_FALSE(isOpen<LoadingView>());
}

class Preloading : public InGame {
protected:
    // Set in the constructor, which runs before the fixture's SetUp.
    Preloading() { preloads = true; }
};

TEST_F(Preloading, FindsAllThatItNames) {
    advance(1s);
    // Resources that are named but cannot be loaded are reported as errors, so an empty list is
    // the whole check.
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

/// The device has version 8, and the update server version 9.
class UpdateScreen : public GameTest {
protected:
    // The order matters, since both versions come from the same folder: the old content is
    // published into the package as version 8, then overwritten and published to the server's
    // folder as version 9. The single file data/a is what the update has to fetch.
    UpdateScreen() {
        config.IsUpdate = true;
        config.UpdateURL = "http://cdn";
        baked.write("data/a", "old");
        publish({baked.path(), files.getPackagePath(), 8});
        baked.write("data/a", "new!");
        publish({baked.path(), cdn.path(), 9});
        serveFolder();
    }

    // Answers from the folder as it is at the time of the request, with 404 for a file that is not
    // there. Calling it again puts the good answers back after a test has served a bad one.
    void serveFolder() {
        http.route("http://cdn/", [this](const ZV::HttpRequest& request) {
            const std::string name = request.url.substr(0, request.url.find('?')).substr(std::size("http://cdn"));
            const auto bytes = readFile(cdn.path() + name);
            return ZV::HttpResponse{bytes ? 200 : 404, bytes.value_or("")};
        });
    }

    // The bad answer must be served before the call, because the launch happens in here. The way
    // goes from the message without a restart, over the cured server and the player's tap, to the
    // restart, and after booting both the file and the version label must be the new ones.
    void expectFailureThenSuccess(const std::string& message) {
        launch();
        advanceUntil([&] { return showsText(message); });
        EXPECT_FALSE(game().isRestartRequested());
        // The failure was wanted, so the errors it logged are taken out before the good run.
        takeErrors();
        serveFolder();
        click("btn_sure");
        advanceUntil([] { return game().isRestartRequested(); });
        boot();
        EXPECT_EQ(files.read("data/a"), "new!");
        EXPECT_TRUE(showsText(lang(text::VersionLabel, 9)));
    }

    TempFolder baked;
    TempFolder cdn;
};

TEST_F(UpdateScreen, AFailedFileIsNamedAndTriedAgain) {
    http.serve("data/a", "", 500);
    expectFailureThenSuccess("下载失败： data/a");
}

TEST_F(UpdateScreen, AnUnreadableFileMapFailsTheUpdate) {
    // This request succeeds, but its content is no database, so the failure only comes up when the
    // file map is opened.
    http.serve(".db", "no database");
    expectFailureThenSuccess("请求失败");
}

// Nothing has set the web's attempt counter at the start, so the first failure goes to the player.
TEST_F(UpdateScreen, AnUpdateAddressThatCannotBeHadIsAskedForOnceAndThenByThePlayer) {
    config.IsWebUpdate = true;
    http.serve("getHotUpdateInfo", "", 500);
    launch();
    advanceUntil([&] { return showsText(lang(text::RequestFailedRetry)); });
    EXPECT_EQ(http.count("getHotUpdateInfo"), 1);

    // The web now answers with the address to update from. The second request is the one caused by
    // the tap.
    http.serve("getHotUpdateInfo", R"({"status":1,"data":{"hot_update_url":"http://cdn","client_version":9}})");
    click("btn_sure");
    advanceUntil([] { return game().isRestartRequested(); });
    EXPECT_EQ(http.count("getHotUpdateInfo"), 2);
}

TEST_F(UpdateScreen, ALargeDownloadShowsItsSizeAndSpeed) {
    // Held answers keep the real download from moving on, so the numbers set by hand stay on the
    // screen.
    http.isHeld = true;
    launch();
    advance(2.5s);
    // As the download itself shows them, whose sizes a test cannot reach.
    view<HotUpdateView>().setTips(lang(text::UpdateDownloading));
    view<HotUpdateView>().setMaximumValue(20 * GameConsts::MB_SIZE);
    view<HotUpdateView>().setValue(8 * GameConsts::MB_SIZE);
    EXPECT_EQ(textOf("lblRate"), "8.00M/20.00M");
    // 8 MB at 4.00M/s means that the speed is taken over 2 seconds.
    EXPECT_EQ(textOf("lbLoadSpeed"), "4.00M/s");
    inspect<HotUpdateView>();
    // The panel must still be hidden before the eleventh tap, so ten are not enough to open it.
    for (int touch = 1; touch <= 11; ++touch) {
        EXPECT_FALSE(isVisible("apkState"));
        click("wt1");
    }
    EXPECT_EQ(textOf("lbCDN"), "CDN:http://cdn/");
    inspect<HotUpdateView>("support panel");
    // No further progress was reported in this time, so the speed falls to zero instead of staying
    // at its last value.
    advance(15s);
    EXPECT_EQ(textOf("lbLoadSpeed"), "0Kb/s");
}

}  // namespace
