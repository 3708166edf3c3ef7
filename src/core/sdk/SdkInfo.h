// What the platform has told the game: about the device, about its account service, and about the account in use.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/sdk/SdkDefine.h"
#include "platform/net/Json.h"

struct DeviceInfo {
    /// The app's build number.
    double versionCode = 1;
    std::string versionName = "0";
    /// The operating system's version.
    std::optional<std::string> versionRelease;
    std::optional<std::string> model;
    std::optional<std::string> deviceId;
    bool isShowOtherInfo = false;
    int part_id = 0;
};

struct UserSdkInfo {
    /// The account comes from the platform's login, and payments and role reports go through the platform.
    bool isSdkLogin = false;
    bool isPayGoods = false;
    bool isPayGold = false;
    /// The platform shows its own quit dialog.
    bool isCustomQuit = false;
    bool isDebugMode = false;
    std::string channel;
    std::string subChannel;
    std::string subChannel2 = "0";
    /// The channel as the web side knows it.
    std::string webRealChannel = "0";
};

class SdkInfo {
public:
    using LoginExt = std::map<std::string, std::string>;

    explicit SdkInfo(TargetPlatform platform) : _platform(platform) {}

    /// Back to the defaults, with the channels of the build settings.
    void init();

    const DeviceInfo& getDeviceInfo() const { return _deviceInfo; }
    /// Takes over the keys that the record has.
    void setDeviceInfo(const ZV::Json& record);
    /// The device record as JSON text, with any further keys that the platform gave.
    const std::string& getDeviceText() const { return _deviceText; }

    UserSdkInfo& getUserSdkInfo() { return _userSdkInfo; }
    const UserSdkInfo& getUserSdkInfo() const { return _userSdkInfo; }
    void setUserSdkInfo(const ZV::Json& record);

    /// The platform's user id, as payments and role reports name it.
    const std::optional<std::string>& getSdkUid() const { return _sdkUid; }
    void setSdkUid(std::optional<std::string> uid) { _sdkUid = std::move(uid); }
    /// The account id that the web login is given.
    const std::optional<std::string>& getUserId() const { return _userId; }
    void setUserId(std::optional<std::string> id) { _userId = std::move(id); }
    const std::optional<std::string>& getLoginToken() const { return _loginToken; }
    void setLoginToken(std::optional<std::string> token) { _loginToken = std::move(token); }
    const LoginExt& getLoginExt() const { return _loginExt; }
    void setLoginExt(LoginExt ext) { _loginExt = std::move(ext); }

private:
    TargetPlatform _platform;
    DeviceInfo _deviceInfo;
    std::string _deviceText;
    UserSdkInfo _userSdkInfo;
    std::optional<std::string> _sdkUid;
    std::optional<std::string> _userId;
    std::optional<std::string> _loginToken;
    LoginExt _loginExt;
};
