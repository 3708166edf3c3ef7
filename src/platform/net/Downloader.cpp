/*
 * Feeds queued files to the HTTP client and keeps at most MAX_PARALLEL_FILES of them running.
 * Every push, start and ended transfer leads to startQueued, so a free slot is refilled at once.
 */
#include "platform/net/Downloader.h"

#include <utility>

namespace ZV {

Downloader::~Downloader() {
    destroyInstance();
}

void Downloader::pushFile(std::string localPath, std::string url) {
    _queue.push_back({std::move(localPath), std::move(url)});
    startQueued();
}

void Downloader::start() {
    _started = true;
    startQueued();
}

void Downloader::destroyInstance() {
    for (const auto& [ticket, request] : std::exchange(_running, {})) {
        _http.cancel(request);
    }
    _queue.clear();
    _started = false;
}

void Downloader::startQueued() {
    while (_started && !_queue.empty() && _running.size() < MAX_PARALLEL_FILES) {
        fetch(_queue.front());
        _queue.pop_front();
    }
}

void Downloader::fetch(const File& file) {
    // The callback needs a key to erase its entry, but the request id is known only once send
    // returns, so each file gets a ticket of its own.
    const std::uint64_t ticket = ++_lastTicket;
    const auto onEnd = [this, ticket, path = file.localPath](const HttpResponse& response) {
        _running.erase(ticket);
        // Refilled before the report, so a handler that calls destroyInstance cancels the new
        // transfers too.
        startQueued();
        report({Status::ENDED, path, response.ok(), response.size});
    };
    const auto onProgress = [this, path = file.localPath](std::int64_t size) {
        report({Status::PROGRESS, path, false, size});
    };
    _running[ticket] = _http.send({.url = file.url, .saveTo = file.localPath}, {this, onEnd}, {this, onProgress});
}

void Downloader::report(const Event& event) const {
    // A copy: the handler may register another.
    const Handler handler = _handler;
    handler(event);
}

}  // namespace ZV
