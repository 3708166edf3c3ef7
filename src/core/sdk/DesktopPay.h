// A stand-in platform for the desktop, chosen by the setting `DesktopPay`: it reports a platform login with the
// account typed in the login's account dialog, and takes payments through a pay sheet whose "pay" posts the
// platform's signed notice to the build's own web address.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/base/PerRun.h"
#include "core/sdk/SdkBridge.h"
#include "platform/base/Owner.h"

class DesktopPayBridge final : public SdkBridge, public PerRun<DesktopPayBridge>, public Owner {
public:
    TargetPlatform platform() const override { return TargetPlatform::Desktop; }
    BridgeAnswer call(const BridgeCall& call) override;

    /// What the last pay sheet was for.
    struct Payment {
        std::string orderId;
        std::string goodsId;
        /// In hundredths.
        std::int64_t amount = 0;
        std::string notifyUrl;
    };
    const std::optional<Payment>& lastPayment() const { return _lastPayment; }
    /// Posts the last payment's notice again, as a platform may; `onAnswer` hears whether the web address took it.
    void resendNotice(Callback<void(bool isTaken)> onAnswer = {}) const;

    static constexpr const char* PAID = "支付成功";
    static constexpr const char* CANCELLED = "支付已取消";

private:
    void answerLogin(const std::string& handler);
    void showPaySheet(const ZV::Json& record);
    void postNotice(const Payment& payment, Callback<void(bool isTaken)> onAnswer = {}) const;
    void raise(const std::string& handler, const ZV::Json& data) const;

    std::map<std::string, Callback<void(const ZV::Json&)>> _handlers;
    std::optional<Payment> _lastPayment;
    /// Typed at a switch, for the login that follows it.
    std::optional<std::string> _switchedAccount;
};
