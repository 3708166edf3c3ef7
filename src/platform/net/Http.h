#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Callback.h"

namespace ZV {

inline constexpr int HTTP_OK = 200;

/// A GET, unless it carries a form or an upload.
struct HttpRequest {
    /// One file, posted as a multipart form.
    struct Upload {
        std::string field;
        std::string path;
    };

    std::string url{};
    std::optional<std::string> form{};  ///< URL-encoded pairs, posted as the body
    std::optional<Upload> upload{};
    /// A file that takes the answer's body. It is replaced only by a whole answer of status 200.
    std::string saveTo{};
    /// Seconds for the whole exchange. Without one, a transfer fails only when it stalls.
    std::optional<double> timeout{};
};

struct HttpResponse {
    int status{};  ///< 0 when no whole answer came, or it could not be saved
    std::string body{};
    std::int64_t size{};  ///< bytes of the body, also when it went to a file
    std::string error{};

    bool ok() const { return status == HTTP_OK; }
};

/// Web requests that never block a frame. Callbacks run under the error guard, from update() alone.
class Http {
public:
    using RequestId = std::uint64_t;
    using Done = Callback<void(const HttpResponse&)>;
    using Progress = Callback<void(std::int64_t receivedBytes)>;

    virtual ~Http() = default;

    RequestId send(HttpRequest request, Done done, Progress progress = {}) {
        start(++_lastId, std::move(request), std::move(done), std::move(progress));
        return _lastId;
    }

    /// Drops a request; none of its callbacks follows. An id that has ended is ignored.
    virtual void cancel(RequestId id) = 0;

    virtual void update() = 0;

private:
    virtual void start(RequestId id, HttpRequest request, Done done, Progress progress) = 0;

    RequestId _lastId = 0;
};

/// HTTP and HTTPS only, with certificates verified.
std::unique_ptr<Http> makeCurlHttp();

}  // namespace ZV
