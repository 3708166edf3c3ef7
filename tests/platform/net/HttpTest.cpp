/*
 * Runs the HTTP client and the downloader against a real server on a loopback port. The server
 * listens on its own thread, while answers reach the test only as it keeps calling update(), which
 * updateUntil() does until a condition holds. fetch() builds on that to make one request look like
 * a plain call.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "common/TempFolder.h"
#include "platform/base/Files.h"
#include "platform/net/Downloader.h"
#include "platform/net/Http.h"

namespace {

struct RealHttp : testing::Test, Owner {
    void SetUp() override {
        using httplib::Request;
        using httplib::Response;
        server.Get("/file/(.*)", [](const Request& in, Response& out) { out.body = in.matches[1]; });
        server.Post("/form", [](const Request& in, Response& out) { out.body = in.get_param_value("a"); });
        server.Post("/upload", [](const Request& in, Response& out) { out.body = in.get_file_value("f").content; });
        server.Get("/cut", [](const Request&, Response& out) {
            // Promises 100 bytes, sends 4 and gives up, so the client sees an answer that breaks
            // off.
            out.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // One request per connection, so no idle connection keeps a server thread busy when
        // TearDown stops the server.
        server.set_keep_alive_max_count(1);
        base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        // The port is bound before the thread starts, so requests can be addressed at once.
        // Waiting until the server runs makes sure that stop() has something to stop, or the join
        // could hang.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    void TearDown() override {
        server.stop();
        thread.join();
    }

    void updateUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            // A failed ASSERT leaves only this function, not the test. In fetch() the missing
            // answer then makes value() throw, which ends the test.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            http->update();
            std::this_thread::yield();
        }
    }

    ZV::HttpResponse fetch(ZV::HttpRequest request) {
        std::optional<ZV::HttpResponse> answer;
        http->send(std::move(request), {this, [&](const ZV::HttpResponse& response) { answer = response; }});
        updateUntil([&] { return answer.has_value(); });
        return answer.value();
    }

    auto fileCount() const { return std::distance(std::filesystem::directory_iterator(folder.path()), {}); }

    httplib::Server server;
    std::thread thread;
    std::string base;
    TempFolder folder;
    std::unique_ptr<ZV::Http> http = ZV::makeCurlHttp();
};

TEST_F(RealHttp, GetsPostsAndUploads) {
    EXPECT_EQ(fetch({.url = base + "/file/hello"}).body, "hello");
    EXPECT_EQ(fetch({.url = base + "/form", .form = "a=b%26c"}).body, "b&c");
    EXPECT_EQ(fetch({.url = base + "/upload", .upload = {{"f", folder.write("v.ogg", "voice")}}}).body, "voice");
    EXPECT_EQ(fetch({.url = base + "/nothing"}).status, 404);
}

TEST_F(RealHttp, WhatGivesNoWholeAnswerHasStatusZero) {
    httplib::Server deaf;
    // Bound but never serving, so only the request's own timeout of 0.05 seconds ends the wait.
    const std::string deafUrl = "http://127.0.0.1:" + std::to_string(deaf.bind_to_any_port("127.0.0.1"));
    for (const ZV::HttpRequest& request : std::vector<ZV::HttpRequest>{
             {.url = deafUrl, .timeout = 0.05},
             {.url = base + "/cut"},
             {.url = "file://" + folder.write("secret", "x")},
             {.url = base + "/upload", .upload = {{"f", folder.path() + "missing"}}},
         }) {
        const ZV::HttpResponse response = fetch(request);
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(RealHttp, AFailedDownloadLeavesTheOldFileAndNoOther) {
    const std::string path = folder.write("a", "old");
    fetch({.url = base + "/cut", .saveTo = path});
    // The 404 page must not be saved over the old file either. A count of one shows that no
    // partial file stays behind.
    fetch({.url = base + "/nothing", .saveTo = path});
    EXPECT_EQ(readFile(path), "old");
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(RealHttp, TheDownloaderWorksOffItsQueueUntilItIsDestroyed) {
    ZV::Downloader downloader(*http);
    int ended = 0;
    downloader.registerScriptHandler({this, [&](const ZV::Downloader::Event& event) {
                                          if (event.status != ZV::Downloader::Status::ENDED) return;
                                          EXPECT_TRUE(event.ret && event.size == 1);
                                          // The seventh end destroys the downloader from inside
                                          // its own callback, with two of the three later files
                                          // still queued.
                                          if (++ended == 7) downloader.destroyInstance();
                                      }});
    for (const std::string name : {"a", "b", "c", "d", "e", "f"}) {
        downloader.pushFile(folder.path() + "new/" + name, base + "/file/" + name);
    }
    downloader.start();
    updateUntil([&] { return ended == 6; });
    EXPECT_EQ(readFile(folder.path() + "new/f"), "f");

    for (const std::string name : {"g", "h", "i"}) downloader.pushFile(folder.path() + name, base + "/file/" + name);
    updateUntil([&] { return ended == 7; });
    // A whole further request gives any download still under way the time to show itself. The two
    // entries counted next are the folder "new" and the one file finished after it.
    fetch({.url = base + "/file/later"});
    EXPECT_EQ(ended, 7);
    EXPECT_EQ(fileCount(), 2);
}

}  // namespace
