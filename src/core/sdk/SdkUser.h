// The platform's account and payment service: login, account switch, payments and reports about the player's role.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/sdk/NativeClass.h"
#include "core/sdk/PayGoods.h"
#include "platform/base/Owner.h"

class SdkInfo;

/// Values of a payment that its caller may state; each has a default.
struct PayExtras {
    std::optional<std::string> partyName;
    std::optional<int> vip;
    std::optional<std::string> balance;
    std::optional<std::int64_t> currency;
    std::optional<std::int64_t> power;
};

/// One purchase in the shop: gold and bound gold used and left.
struct GoldChange {
    std::int64_t buygold = 0;
    std::int64_t buybindgold = 0;
    std::int64_t leftgold = 0;
    std::int64_t leftbindgold = 0;
    int buycount = 0;
    std::string itemname;
    std::string desc;
};

class SdkUser : public Owner {
public:
    SdkUser(SdkBridge& bridge, SdkInfo& info) : _native(bridge, SdkDefine::USER_CLASS), _info(info) {}

    void init();

    // Callers of these test `isSdkLogin` first.
    void login() const { _native.call("login"); }
    void switchAccount() const { _native.call("switchAccount"); }
    void notifyCreateRole() const;
    void notifyEnterGame() const;
    void notifyLevelChange() const;

    /// Tells the platform that the web login has succeeded.
    void loginRsp(const std::string& uid, const std::string& token) const;

    // These throw when the platform takes no such payment, or has named no user.
    void payGoods(const std::string& orderId, const PayGoods& goods, const std::string& notifyUrl,
                  const std::string& ext, const PayExtras& extras = {}) const;
    void payGold(const std::string& orderId, double ratio, const std::string& notifyUrl, const std::string& ext,
                 const PayExtras& extras = {}) const;

    void notifyGoldChange(const GoldChange& change) const;

    // These do nothing unless `isCustomQuit`.
    void quit() const;
    void showFCM() const;

private:
    ZV::Json getSdkInfo() const;
    void registerLuaFunc();

    void onLogin(const ZV::Json& data);
    void onSwitch(const ZV::Json& data);
    void onPay(const ZV::Json& data);
    void onLogout(const ZV::Json& data);
    void storeAccount(const ZV::Json& data);

    ZV::Json makePayment(const std::string& orderId, const std::string& notifyUrl, const std::string& ext) const;
    ZV::Json makeRoleReport(const char* sceneId) const;
    ZV::Json serverIdValue() const;

    NativeClass _native;
    SdkInfo& _info;
};
