/*
 * Puts a WebApi behind an HTTP server that listens on loopback. The constructor binds the port,
 * records it in the api, adds the routes and only then starts the listening thread, so the
 * handlers find their settings complete. Gets serve the word list and files from the folders;
 * posts either store a voice or go to the api by path and body. The destructor stops the server
 * and waits for its thread.
 */
#include "devserver/web/WebPort.h"

#include <thread>

#include <httplib.h>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"

namespace dev {
namespace {

constexpr auto WEB_HOST = "127.0.0.1";
constexpr int HTTP_BAD_REQUEST = 400;
constexpr int HTTP_NOT_FOUND = 404;
// 4 * 2^20 = 4,194,304 bytes. It is the limit for the body of every request, not just for voices.
constexpr std::size_t LARGEST_UPLOAD = 4 << 20;
/// The shield level, three bytes that are skipped, then the words.
constexpr auto WORD_LIST = "1|||外挂|代练|私服";

void serveFile(httplib::Response& response, std::initializer_list<std::string> folders, const std::string& name) {
    for (const std::string& folder : folders) {
        // An empty folder means none was given; joined with the name it would point at the root of
        // the file system. The name comes from the request, so it is checked before it becomes
        // part of a path.
        if (folder.empty() || !isSafeRelativePath(name)) continue;
        if (const auto bytes = readFile(folder + '/' + name))
            return response.set_content(*bytes, "application/octet-stream");
    }
    response.status = HTTP_NOT_FOUND;
}

}  // namespace

struct WebPort::Impl {
    using Request = httplib::Request;
    using Response = httplib::Response;

    void addRoutes() {
        http.Get("/words.txt",
                 [](const Request&, Response& response) { response.set_content(WORD_LIST, "text/plain"); });
        http.Get("/update/(.+)", [this](const Request& request, Response& response) {
            serveFile(response, {folders.updates, folders.assets}, request.matches[1]);
        });
        http.Get("/voice/(.+)", [this](const Request& request, Response& response) {
            serveFile(response, {folders.voices}, request.matches[1]);
        });
        http.Post("/voice/upload.php",
                  [this](const Request& request, Response& response) { storeVoice(request, response); });
        // Matches any post, so it has to come after the upload route: httplib tries the handlers
        // in the order they were added.
        http.Post(".+", [this](const Request& request, Response& response) { answerCall(request, response); });
    }

    // A voice is stored once: a name already taken keeps the voice that came first, whoever sends another under it.
    void storeVoice(const Request& request, Response& response) const {
        const std::string name = request.get_param_value("fileName");
        const std::string path = folders.voices + '/' + name;
        // The order of the tests matters: the name is checked before the path is read or written,
        // and the write is reached only if no file can be read there.
        const bool isStored = isSafeRelativePath(name) && request.has_file("inputfile") && !readFile(path) &&
                              writeFileAtomically(path, request.get_file_value("inputfile").content);
        if (!isStored) response.status = HTTP_BAD_REQUEST;
    }

    void answerCall(const Request& request, Response& response) const {
        if (const auto answer = api.answer(request.path, request.body))
            return response.set_content(*answer, "application/json");
        response.status = HTTP_NOT_FOUND;
    }

    WebApi api;
    WebFolders folders;
    httplib::Server http;
    std::thread thread;
};

WebPort::WebPort(WebApi api, WebFolders folders) : _impl(std::make_unique<Impl>()) {
    auto& http = _impl->http;
    const int wanted = api.webPort;
    // A wanted 0 yields the port the system picked; 8080 yields 8080 if it could be bound, else
    // -1. Binding comes before the thread starts, so a failure throws while there is no thread to
    // join.
    api.webPort = wanted == 0 ? http.bind_to_any_port(WEB_HOST) : http.bind_to_port(WEB_HOST, wanted) ? wanted : -1;
    ensure(api.webPort > 0, fmt::format("cannot listen on port {}", wanted));
    _impl->api = std::move(api);
    _impl->folders = std::move(folders);
    _impl->addRoutes();
    http.set_payload_max_length(LARGEST_UPLOAD);
    // An idle connection would hold up the stop.
    http.set_keep_alive_max_count(1);
    // The reference stays good for the thread's whole life: the server lives in the Impl on the
    // heap, which is released only after the destructor has joined.
    _impl->thread = std::thread([&http] { http.listen_after_bind(); });
    // A stop before the loop has begun would be missed.
    while (!http.is_running()) std::this_thread::yield();
}

WebPort::~WebPort() {
    _impl->http.stop();
    // Without the join, destroying a running std::thread would end the program.
    _impl->thread.join();
}

const WebApi& WebPort::api() const {
    return _impl->api;
}

}  // namespace dev
