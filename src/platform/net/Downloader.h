#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "platform/base/Callback.h"
#include "platform/base/Owner.h"
#include "platform/net/Http.h"

namespace ZV {

/// Fetches a queue of files, a few at a time. A file appears under its name only when it is whole.
class Downloader : public Owner {
public:
    enum class Status { PROGRESS = 0, ENDED = 1 };

    struct Event {
        Status status{};
        std::string filename{};  ///< the local path, as pushed
        bool ret{};              ///< ended with success
        std::int64_t size{};     ///< bytes of this file so far
    };

    using Handler = Callback<void(const Event&)>;

    static constexpr std::size_t MAX_PARALLEL_FILES = 4;

    explicit Downloader(Http& http) : _http(http) {}
    ~Downloader();

    void registerScriptHandler(Handler handler) { _handler = std::move(handler); }

    /// Queues a file, before or after start(); its folders are created.
    void pushFile(std::string localPath, std::string url);
    void start();

    /// Drops every transfer and waits for the next start(); no event follows. The handler may call it.
    void destroyInstance();

private:
    struct File {
        std::string localPath;
        std::string url;
    };

    void startQueued();
    void fetch(const File& file);
    void report(const Event& event) const;

    Http& _http;
    Handler _handler;
    std::deque<File> _queue;
    std::map<std::uint64_t, Http::RequestId> _running;
    std::uint64_t _lastTicket = 0;
    bool _started = false;
};

}  // namespace ZV
