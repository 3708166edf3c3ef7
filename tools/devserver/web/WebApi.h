// The stand-in for the operator's signed web API: what each call answers. It knows nothing of HTTP.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dev {

class AccountRoll;
class PayDesk;

/// The one game server that the lists name.
constexpr int SERVER_ID = 1;

struct WebApi {
    /// The JSON answer to a form post; nothing for an unknown path.
    std::optional<std::string> answer(std::string_view path, std::string_view form) const;
    /// The settings, as JSON, with which a client finds this server.
    std::string clientSettings() const;

    /// The client's `WEB_KEY`.
    std::string key;
    int gamePort = 0;
    int webPort = 0;
    /// Where pay orders are placed and their notices credited; without one, orders are refused.
    std::shared_ptr<PayDesk> payDesk{};
    /// The characters that the server lists name; without it the lists name none.
    std::shared_ptr<const AccountRoll> accountRoll{};
};

}  // namespace dev
