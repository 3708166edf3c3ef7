#include "core/sdk/SdkUser.h"

#include "core/GameConsts.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/base/EventBus.h"
#include "core/sdk/PlatformSession.h"
#include "core/sdk/SdkBridge.h"
#include "core/sdk/SdkEvents.h"
#include "core/sdk/SdkInfo.h"
#include "core/utils/WebUtil.h"
#include "platform/base/Guard.h"
#include "platform/base/Log.h"

namespace {

// The shell calls at a moment of its own; the work waits for the frame loop.
constexpr double ACCOUNT_CALLBACK_DELAY = 0.01;

bool isAccountSuccess(const ZV::Json& data) {
    return ZV::asNumber(ZV::member(data, "status")) == 0.0;
}

template <class Value>
ZV::Json statedOr(const std::optional<Value>& stated, ZV::Json fallback) {
    return stated ? ZV::Json(*stated) : fallback;
}

void startWebLogin() {
    WebUtil::get().requestTimes = 1;
    WebUtil::get().requestLogin();
}

}  // namespace

void SdkUser::init() {
    _info.setUserSdkInfo(getSdkInfo());
    registerLuaFunc();
}

ZV::Json SdkUser::getSdkInfo() const {
    return _native.queryRecord("getInfo");
}

void SdkUser::registerLuaFunc() {
    const auto deferred = [this](const char* key, void (SdkUser::*work)(const ZV::Json&)) {
        const auto schedule = [this, work](const ZV::Json& argument) {
            const auto run = [this, work, data = NativeClass::toRecord(argument)] { (this->*work)(data); };
            game().timer().delayCallback(ACCOUNT_CALLBACK_DELAY, {this, run});
        };
        return BridgeHandler{key, {this, schedule}};
    };
    _native.registerHandlers("registerLuaFunc",
                             {deferred("login", &SdkUser::onLogin), deferred("switch", &SdkUser::onSwitch),
                              deferred("pay", &SdkUser::onPay), deferred("logout", &SdkUser::onLogout)});
}

void SdkUser::storeAccount(const ZV::Json& data) {
    _info.setUserId(ZV::scalarText(ZV::member(data, "userId")));
    _info.setLoginToken(ZV::scalarText(ZV::member(data, "token")));
    SdkInfo::LoginExt ext;
    if (const ZV::Json& fields = ZV::member(data, "ext"); fields.is_object()) {
        for (const auto& field : fields.items()) {
            if (const auto text = ZV::scalarText(field.value())) ext[field.key()] = *text;
        }
    }
    _info.setLoginExt(std::move(ext));
}

void SdkUser::onLogin(const ZV::Json& data) {
    if (!isAccountSuccess(data)) return game().hooks().doBackLogin();
    storeAccount(data);
    _info.setSdkUid(_info.getUserId());
    const std::string userId = _info.getUserId().value_or("");
    // A warning, so that release builds write it too. The token and the extra fields are secrets.
    log_warn("platform login of user {}", userId);
    if (userId.empty() || _info.getLoginToken().value_or("").empty()) return;

    WebUtil::get().uploadLoginStep(GameConsts::LOGIN_STEP_SDK_LOGIN);
    startWebLogin();
    game().hooks().onRequireNotice();
}

void SdkUser::onSwitch(const ZV::Json& data) {
    if (!isAccountSuccess(data)) return;
    storeAccount(data);
    game().hooks().doBackLogin();
    startWebLogin();
}

void SdkUser::onPay(const ZV::Json& data) {
    const auto message = ZV::scalarText(ZV::member(data, "msg"));
    if (message) game().hooks().showMsgOnNode(*message);
    fireGlobalEvent(Event::SdkPayAnswer{.isPaid = isAccountSuccess(data), .message = message.value_or("")});
}

void SdkUser::onLogout(const ZV::Json& data) {
    if (isAccountSuccess(data)) game().hooks().doBackLogin();
}

void SdkUser::loginRsp(const std::string& uid, const std::string& token) const {
    const ZV::Json loginInfo = {{"uid", uid}, {"token", token}};
    const ZV::Json answer = {{"code", 0}, {"loginInfo", loginInfo}};
    _native.callWithRecord("loginRsp", _native.isAndroid() ? answer : loginInfo);
}

ZV::Json SdkUser::serverIdValue() const {
    const int serverId = game().hooks().getSession()->serverId;
    return _native.isIos() ? ZV::Json(std::to_string(serverId)) : ZV::Json(serverId);
}

ZV::Json SdkUser::makePayment(const std::string& orderId, const std::string& notifyUrl, const std::string& ext) const {
    ensure(_info.getSdkUid().has_value(), "a payment needs the platform's user id");
    const PlatformSession& session = *game().hooks().getSession();
    const PlatformPlayer player = game().hooks().getPlatformPlayer();
    return {{"orderId", orderId},           {"notifyUrl", notifyUrl},          {"ext", ext},
            {"userId", *_info.getSdkUid()}, {"serverId", session.serverId},    {"serverName", session.getServerName()},
            {"playerId", player.playerId},  {"playerName", player.playerName}, {"playerLevel", player.level}};
}

void SdkUser::payGoods(const std::string& orderId, const PayGoods& goods, const std::string& notifyUrl,
                       const std::string& ext, const PayExtras& extras) const {
    ensure(_info.getUserSdkInfo().isPayGoods, "the platform takes no goods payments");
    const PlatformPlayer player = game().hooks().getPlatformPlayer();
    ZV::Json record = makePayment(orderId, notifyUrl, ext);
    record.update({{"goodsName", "元宝"},
                   {"price", ZV::jsonNumber(goods.price())},
                   {"goodsId", goods.item_id},
                   {"serverId", serverIdValue()},
                   {"partyName", statedOr(extras.partyName, "0")},
                   {"vip", statedOr(extras.vip, player.vip)},
                   {"balance", statedOr(extras.balance, "0")},
                   {"currency", statedOr(extras.currency, player.gold)}});
    if (extras.power) record["power"] = *extras.power;
    _native.callWithRecord("payGoods", record);
}

void SdkUser::payGold(const std::string& orderId, double ratio, const std::string& notifyUrl, const std::string& ext,
                      const PayExtras& extras) const {
    ensure(_info.getUserSdkInfo().isPayGold, "the platform takes no gold payments");
    ZV::Json record = makePayment(orderId, notifyUrl, ext);
    record.update({{"ratio", ZV::jsonNumber(ratio)},
                   {"goodsId", GameConsts::GOLD_GOODS_ID},
                   {"goldName", GameConsts::PAY_GOLD_NAME},
                   {"partyName", statedOr(extras.partyName, "")},
                   {"vip", statedOr(extras.vip, "")},
                   {"balance", statedOr(extras.balance, "")},
                   {"currency", statedOr(extras.currency, "")},
                   {"power", statedOr(extras.power, "")}});
    _native.callWithRecord("payGold", record);
}

ZV::Json SdkUser::makeRoleReport(const char* sceneId) const {
    const PlatformSession& session = *game().hooks().getSession();
    const PlatformPlayer player = game().hooks().getPlatformPlayer();
    return {{"time", game().hooks().getServerTime()},
            {"userId", _info.getSdkUid().value_or("")},
            {"account", session.account},
            {"serverId", serverIdValue()},
            {"serverName", session.getServerName()},
            {"playerId", player.playerId},
            {"playerName", player.playerName},
            {"playerLevel", player.level},
            {"playerVip", player.vip},
            {"gold", player.gold},
            {"guildName", player.guildName},
            {"playerCreateTime", player.playerCreateTime},
            {"lastLevelUpTime", player.lastLevelUpTime},
            {"sceneId", sceneId},
            {"processId", "0"},
            {"roleTime", player.playerCreateTime},
            {"balance", "0"},
            {"power", player.fightValue}};
}

void SdkUser::notifyCreateRole() const {
    ZV::Json report = makeRoleReport("createRole");
    report.update({{"playerName", game().hooks().getTempRoleName().value_or("角色名为空")},
                   {"playerLevel", "1"},
                   {"playerVip", "0"},
                   {"gold", "0"},
                   {"guildName", ""},
                   {"power", "0"}});
    _native.callWithRecord("notifyCreateRole", report);
}

void SdkUser::notifyEnterGame() const {
    _native.callWithRecord("notifyEnterGame", makeRoleReport("enterServer"));
}

void SdkUser::notifyLevelChange() const {
    ZV::Json report = makeRoleReport("levelUp");
    report.erase("lastLevelUpTime");
    _native.callWithRecord("notifyLevelChange", report);
}

void SdkUser::notifyGoldChange(const GoldChange& change) const {
    _native.callWithRecord("notifyGoldChange", {{"buygold", change.buygold},
                                                {"buybindgold", change.buybindgold},
                                                {"leftgold", change.leftgold},
                                                {"leftbindgold", change.leftbindgold},
                                                {"buycount", change.buycount},
                                                {"itemname", change.itemname},
                                                {"desc", change.desc}});
}

void SdkUser::quit() const {
    if (_info.getUserSdkInfo().isCustomQuit) _native.call("quit");
}

void SdkUser::showFCM() const {
    if (_info.getUserSdkInfo().isCustomQuit) _native.call("showFCM");
}
