#include "core/sdk/DesktopPay.h"

#include <cmath>
#include <utility>

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/utils/WebResponse.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Log.h"
#include "platform/base/Preferences.h"
#include "platform/net/Md5.h"

namespace {

constexpr double HUNDREDTHS = 100;
/// Where the login screen keeps the account last typed.
constexpr const char* ACCOUNT_KEY = "account";
constexpr const char* FALLBACK_ACCOUNT = "desktop";

std::string textOf(const ZV::Json& record, const char* key) {
    const ZV::Json& value = ZV::member(record, key);
    return value.is_string() ? value.get<std::string>() : ZV::scalarText(value).value_or("");
}

}  // namespace

BridgeAnswer DesktopPayBridge::call(const BridgeCall& call) {
    if (call.method == "getInfo") return {.value = {{"isPayGold", true}, {"isPayGoods", true}, {"isSdkLogin", true}}};
    if (call.method == "registerLuaFunc") {
        for (const BridgeHandler& handler : call.handlers) _handlers[handler.key] = handler.function;
        return {};
    }
    if (call.method == "login") {
        answerLogin("login");
        return {};
    }
    if (call.method == "switchAccount") {
        answerLogin("switch");
        return {};
    }
    if (call.method == "payGoods") {
        showPaySheet(call.arguments);
        return {};
    }
    return DesktopBridge::get().call(call);
}

// The player types the account in the login's account dialog; without one, the account the login screen remembers is
// taken. Its token is the kind that the web login accepts. A switch leads back to the login screen, whose login then
// finds the account just typed, as a platform's session would, rather than asking again.
void DesktopPayBridge::answerLogin(const std::string& handler) {
    const auto answer = [this, handler](const std::string& account) {
        if (handler == "switch") _switchedAccount = account;
        raise(handler, {{"status", 0}, {"userId", account}, {"token", ZV::MD5(account + game().config().WEB_KEY)}});
    };
    if (handler == "login" && _switchedAccount) return answer(*std::exchange(_switchedAccount, std::nullopt));
    if (const auto& askAccount = game().hooks().askAccount) return askAccount({this, answer});
    std::string account = game().preferences().getString(ACCOUNT_KEY);
    if (account.empty()) account = game().config().DefaultUserName.value_or(FALLBACK_ACCOUNT);
    answer(account);
}

void DesktopPayBridge::showPaySheet(const ZV::Json& record) {
    const auto price = ZV::asNumber(ZV::member(record, "price")).value_or(0);
    const Payment payment{textOf(record, "orderId"), textOf(record, "goodsId"), std::llround(price * HUNDREDTHS),
                          textOf(record, "notifyUrl")};
    _lastPayment = payment;
    const auto pay = [this, payment] {
        postNotice(payment);
        raise("pay", {{"status", 0}, {"msg", PAID}});
    };
    const auto cancel = [this] { raise("pay", {{"status", 1}, {"msg", CANCELLED}}); };
    game().hooks().showConfirmOrCancel("支付", fmt::format("支付{}元，购买{}？", price, textOf(record, "goodsName")),
                                       {this, pay}, {this, cancel});
}

// Only the build's own web address hears a notice, as a form of the signed web API.
void DesktopPayBridge::postNotice(const Payment& payment, Callback<void(bool isTaken)> onAnswer) const {
    const std::string& own = game().config().SdkWebUrl;
    if (payment.notifyUrl.rfind(own + "/", 0) != 0) {
        log_warn("a pay notice to {} goes nowhere: it is not the build's own web address", payment.notifyUrl);
        return onAnswer(false);
    }
    const auto answered = [onAnswer](const WebResponse& answer) { onAnswer(answer.hasStatus(WebResponse::SUCCESS)); };
    WebUtil::get().post(
        payment.notifyUrl,
        {{"orderId", payment.orderId}, {"itemId", payment.goodsId}, {"amount", std::to_string(payment.amount)}},
        {this, answered});
}

void DesktopPayBridge::resendNotice(Callback<void(bool isTaken)> onAnswer) const {
    if (_lastPayment) postNotice(*_lastPayment, std::move(onAnswer));
}

void DesktopPayBridge::raise(const std::string& handler, const ZV::Json& data) const {
    const auto found = _handlers.find(handler);
    if (found != _handlers.end()) found->second(data);
}
