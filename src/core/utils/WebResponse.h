// An answer of the web APIs: {status, errorcode, data}, if all went well on the way.
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/Http.h"
#include "platform/net/Json.h"

struct WebResponse {
    static constexpr int SUCCESS = 1;

    ZV::HttpResponse http;
    ZV::Json json;

    bool hasStatus(int status) const { return ZV::member(json, "status") == status; }
    std::optional<std::string> errorcode() const { return ZV::scalarText(ZV::member(json, "errorcode")); }
    const ZV::Json& data() const { return ZV::member(json, "data"); }
    const ZV::Json& field(std::string_view name) const { return ZV::member(data(), name); }
};
