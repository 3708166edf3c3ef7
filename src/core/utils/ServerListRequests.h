// Asks the server manager which game servers exist and where the account has characters; the session keeps the result.
#pragma once

#include <optional>
#include <string>

#include "core/utils/Url.h"
#include "platform/base/Callback.h"

class WebUtil;
struct WebResponse;

/// A callback runs once, after a good answer or after falling back to the built-in list.
class ServerListRequests : public Owner {
public:
    explicit ServerListRequests(WebUtil& web) : _web(web) {}

    /// The answer is dropped, without a callback, when the player has chosen a server meanwhile.
    void requestDefaultServerList(Callback<> callback);
    void requestServerList(Callback<> callback);
    /// The recommended servers and the account's own, or one page (from 1) of all servers.
    void requestRecommendAndLoginPfSrvList(Callback<> callback, std::optional<int> page = {});

private:
    enum class Kind { DEFAULT_SERVER, FULL_LIST, RECOMMENDED, PAGE };

    struct Request {
        Kind kind;
        const char* path;
        Callback<> callback;
        int page = 0;
    };

    void send(const Request& request);
    Url::Params makeFields(const Request& request) const;
    void onAnswer(const Request& request, const WebResponse& response);
    void onTransportFailure(const Request& request, const WebResponse& response);
    void finish(const Request& request, const Callback<>& notify) const;
    Callback<> again(const Request& request);
    static bool store(const Request& request, const WebResponse& response);

    WebUtil& _web;
};
