// The client of the operator's web APIs. Every request is a signed form post with a JSON answer.
#pragma once

#include <optional>
#include <string>

#include "core/GameConsts.h"
#include "core/base/PerRun.h"
#include "core/sdk/PayGoods.h"
#include "core/utils/ServerListRequests.h"
#include "core/utils/Url.h"
#include "platform/base/Callback.h"
#include "platform/net/Json.h"

struct WebResponse;

class WebUtil : public PerRun<WebUtil>, public Owner {
public:
    /// The attempt counter of all requests. Whoever starts a chain sets it to 1; unset, nothing is retried by itself.
    std::optional<int> requestTimes;
    /// The requests for the default server and the server lists.
    ServerListRequests servers{*this};

    std::string getPfid() const;
    std::string getChannnel() const;
    std::string getSubChannel() const;
    /// 2 on iOS, else 1.
    int getDevOS() const;
    /// The app's version code, a dot and getDevOS.
    std::string getAppVersion() const;

    /// Sets the update address, then answers true.
    void requestUpdate(Callback<void(bool)> callback);
    /// As requestUpdate, but answers false when the app is too old and a new one can be had from openPackUrl.
    void requestUpdateNew(Callback<void(bool)> callback);
    void openPackUrl() const;

    /// Turns the platform's login into the session's account and token.
    void requestLogin();
    /// Places an order and starts the platform's payment for it.
    void requestPayGoods(const PayGoods& goods);
    /// The callback gets the whole answer, whatever its `status`.
    void requestLoginNotice(Callback<void(const ZV::Json&)> callback);
    void requestShieldedFontLibrary();
    void uploadVoice(const std::string& path, Callback<void(bool)> callback, const std::string& fileName);
    /// At most once a run, only from a phone, and only with a player selected.
    void uploadError(const std::string& text);
    /// Marks a milestone. The operator's API takes no such report, so nothing is sent.
    void uploadLoginStep(GameConsts::LoginStep) const {}

    // What the requests are made of.
    std::string makeUrlData(const Url::Params& fields) const;
    void post(const std::string& url, const Url::Params& fields, Callback<void(const WebResponse&)> onAnswer,
              std::optional<int> timeoutMilliseconds = {}) const;
    /// Counts one more attempt, unless the counter is unset or has reached the limit.
    bool takeRetry(int limit);
    /// A dialog whose only button issues the request again.
    void showRetryUI(Callback<> request, const std::optional<std::string>& code);
    void showRetryUI(Callback<> request, int code) { showRetryUI(std::move(request), std::to_string(code)); }
    /// The message of a failed pay order.
    void onError(const std::string& text) const;

private:
    bool acceptUpdateAddress(const WebResponse& response, const char* versionField, const Callback<>& again);
    void onLoginAnswer(const WebResponse& response);
    void onOrderAnswer(const WebResponse& response, const PayGoods& goods);

    std::optional<std::string> _downloadUrlForNew;
    bool _isErrorReported = false;
};
