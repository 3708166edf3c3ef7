/*
 * Runs web requests on one libcurl multi handle without blocking. Each request is a CurlTransfer
 * in a map by id. An update lets libcurl move data, which arrives in store through onData, then
 * marks the transfers that ended, and only then runs callbacks. A transfer that fails during its
 * setup just records a result, so its failure is reported by a later update like any other and not
 * from within the call that started it.
 */
#include <fstream>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/net/Http.h"

namespace ZV {
namespace {

constexpr long HTTP_CONNECT_SECONDS = 15;
constexpr long HTTP_STALL_SECONDS = 30;
constexpr long MAX_REDIRECTS = 5;
constexpr std::int64_t MAX_BODY_IN_MEMORY = std::int64_t{16} << 20;
// The 64-bit operand matters: 2 << 30 is 2147483648, one more than a 32-bit int can hold.
constexpr std::int64_t MAX_BODY_IN_FILE = std::int64_t{2} << 30;

/// One exchange. An answer that goes to a file grows under a temporary name until it is whole.
class CurlTransfer {
public:
    CurlTransfer(CURLM* multi, Http::RequestId id, HttpRequest request, Http::Done done, Http::Progress progress)
        : _multi(multi), _request(std::move(request)), _done(std::move(done)), _progress(std::move(progress)) {
        // The handle joins the multi handle last, once options, body and file are ready. An
        // earlier failure sets _result, and the transfer then counts as ended without ever
        // running.
        configure();
        if (!attachBody()) {
            _result = CURLE_READ_ERROR;
        } else if (!_request.saveTo.empty() && !openFile(id)) {
            _result = CURLE_WRITE_ERROR;
        } else if (curl_multi_add_handle(_multi, _easy.get()) != CURLM_OK) {
            _result = CURLE_FAILED_INIT;
        }
    }

    // libcurl holds the address of this object for its callbacks, so it must never move. Deleting
    // the copy also rules out the implicit move.
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    ~CurlTransfer() {
        // The handle must leave the multi handle before the members are destroyed, since _easy
        // frees it. The part file goes too, after a cancel, an error or a status other than 200;
        // after a commit it already bears its final name.
        curl_multi_remove_handle(_multi, _easy.get());
        if (!_partPath.empty()) removePath(_partPath);
    }

    static void markEnded(const CURLMsg& message) {
        void* transfer = nullptr;
        // The message names only the easy handle; the private pointer set in configure leads back
        // to the transfer.
        curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<CurlTransfer*>(transfer)->_result = message.data.result;
    }

    bool hasEnded() const { return _result.has_value(); }

    void reportProgress() {
        // Reports only growth: with 1000 reported and 1500 received, exchange stores 1500 and
        // returns 1000, so the callback runs. Without new data both are 1500 and it does not.
        if (_progress && std::exchange(_reportedSize, _response.size) != _response.size) {
            // A copy: the callback may cancel this transfer.
            guarded([progress = _progress, size = _response.size] { progress(size); });
        }
    }

    void finish() {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // The file is moved into place before success is reported, so a failed save still becomes
        // an error. With another status the transfer can succeed, but the target file stays as it
        // was.
        if (_result == CURLE_OK && status == HTTP_OK && _file.is_open() && !commitFile()) {
            _result = CURLE_WRITE_ERROR;
        }
        if (_result == CURLE_OK) {
            _response.status = static_cast<int>(status);
        } else {
            // Replaces the whole response, so status and size return to 0 and a partial body is
            // dropped.
            _response = {.error = curl_easy_strerror(*_result)};
        }
        guarded([this] { _done(_response); });
    }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    // The whole exchange is limited only on request: 2.5 seconds become 2500 ms, and 0 means no
    // limit to libcurl. Otherwise a transfer fails when it stays below one byte a second for
    // HTTP_STALL_SECONDS. A request that begins with https cannot be redirected to plain http.
    void configure() {
        set(CURLOPT_URL, _request.url.c_str());
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEFUNCTION, &CurlTransfer::onData);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("https:") ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        set(CURLOPT_CONNECTTIMEOUT, HTTP_CONNECT_SECONDS);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, HTTP_STALL_SECONDS);
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeout.value_or(0) * 1000));
    }

    // libcurl does not copy the form, so _request must keep it unchanged until the transfer is
    // over. A form takes precedence over an upload.
    bool attachBody() {
        if (_request.form) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.form->size()));
            set(CURLOPT_POSTFIELDS, _request.form->c_str());
        } else if (_request.upload) {
            _mime.reset(curl_mime_init(_easy.get()));
            curl_mimepart* part = curl_mime_addpart(_mime.get());
            curl_mime_name(part, _request.upload->field.c_str());
            if (curl_mime_filedata(part, _request.upload->path.c_str()) != CURLE_OK) {
                return false;
            }
            set(CURLOPT_MIMEPOST, _mime.get());
        }
        return true;
    }

    bool openFile(Http::RequestId id) {
        // The id keeps two transfers to one target apart: "a/b.png" with id 7 grows as
        // "a/b.png.7.part".
        _partPath = _request.saveTo + "." + std::to_string(id) + ".part";
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, which leaves an empty folder
        // name.
        createFolders(_partPath.substr(0, _partPath.rfind('/') + 1));
        _file.open(_partPath, std::ios::binary);
        return _file.is_open();
    }

    bool commitFile() {
        // Closing flushes the last bytes. If that fails, as on a full disk, the stream turns false
        // and the file is not moved.
        _file.close();
        return _file && moveFile(_partPath, _request.saveTo);
    }

    static std::size_t onData(char* data, std::size_t, std::size_t size, void* transfer) {
        // Any count other than size makes libcurl abort the transfer with a write error.
        return static_cast<CurlTransfer*>(transfer)->store({data, size}) ? size : 0;
    }

    bool store(std::string_view bytes) {
        _response.size += std::ssize(bytes);
        if (_file.is_open()) {
            return _response.size <= MAX_BODY_IN_FILE && _file.write(bytes.data(), std::ssize(bytes));
        }
        _response.body.append(bytes);
        return _response.size <= MAX_BODY_IN_MEMORY;
    }

    CURLM* _multi;
    HttpRequest _request;
    Http::Done _done;
    Http::Progress _progress;
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> _mime{nullptr, &curl_mime_free};
    // Declared after _mime and _request, hence destroyed before them: the handle refers to both
    // until its cleanup.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
    std::string _partPath;
    std::ofstream _file;
    HttpResponse _response;
    std::int64_t _reportedSize = 0;
    std::optional<CURLcode> _result;
};

class CurlHttp final : public Http {
public:
    CurlHttp() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(_multi = curl_multi_init())) {
            throw std::runtime_error("the HTTP client cannot start");
        }
    }

    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    ~CurlHttp() override {
        // The transfers need the multi handle in their destructors, so they go first.
        _transfers.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void cancel(RequestId id) override { _transfers.erase(id); }

    void update() override {
        if (_transfers.empty()) {
            return;
        }
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            // Only marked here, because a message does not outlive the removal of its handle.
            CurlTransfer::markEnded(*message);
        }
        // Callbacks start and cancel requests, so each one is looked up afresh.
        std::vector<RequestId> ids;
        for (const auto& entry : _transfers) {
            ids.push_back(entry.first);
        }
        for (const RequestId id : ids) {
            report(id);
        }
    }

private:
    void start(RequestId id, HttpRequest request, Done done, Progress progress) override {
        // Built in place, as a transfer cannot be moved.
        _transfers.try_emplace(id, _multi, id, std::move(request), std::move(done), std::move(progress));
    }

    void report(RequestId id) {
        const auto found = _transfers.find(id);
        if (found == _transfers.end()) {
            return;
        }
        if (found->second.hasEnded()) {
            // Taken out of the map before its callback runs, so a cancel of the same id finds
            // nothing and cannot destroy the transfer in use. The extracted node lives until the
            // statement ends.
            _transfers.extract(found).mapped().finish();
        } else {
            found->second.reportProgress();
        }
    }

    CURLM* _multi = nullptr;
    std::map<RequestId, CurlTransfer> _transfers;
};

}  // namespace

std::unique_ptr<Http> makeCurlHttp() {
    return std::make_unique<CurlHttp>();
}

}  // namespace ZV
