// The rules for picking servers from the session's lists, and the login bulletins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "core/sdk/PlatformSession.h"
#include "platform/net/Json.h"

struct LoginBulletin {
    std::int64_t id = 0;
    /// The caption of its tab.
    std::string type_name;
    /// These two are markup, decoded.
    std::string title, content;
    /// The version of the list in which it last changed.
    std::int64_t version = 0;
};

class LoginModel : public BaseModel {
public:
    // The lists have the newest server first.
    std::vector<ServerInfo> getRecommandServer() const;
    std::vector<ServerInfo> getServerByGroupId(int groupId) const;
    std::optional<ServerInfo> getNewestServer() const;
    /// Without the web: the stored server, else the session's, a recommended one or the newest.
    void chooseDefaultServer() const;

    /// Empties the group.
    void setServerByGroupId(int groupId);
    void noteServerGroupRequest(int groupId, std::int64_t time);
    bool isServerGroupRequestOverTime(int groupId) const;

    /// True when the list has a version other than the last one seen.
    bool setLoginNoticeData(const ZV::Json& data);
    const std::vector<LoginBulletin>& getLoginNoticeData() const { return _noticeData; }
    /// The position, from 1, of the bulletin to show first.
    int getLoginNoticeChangedVersionId() const;

private:
    std::vector<LoginBulletin> _noticeData;
    bool _isNoticeVersionChange = false;
};
