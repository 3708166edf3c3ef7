// The form-encoded texts of the web API.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Url {

using Params = std::vector<std::pair<std::string, std::string>>;

/// A blank becomes "+" and a line feed "%0D%0A".
std::string urlEncode(std::string_view text);
std::string urlDecode(std::string_view text);
/// "key=value&key=value", each side encoded.
std::string makeData(const Params& params);
std::string makeURL(std::string_view base, const Params& params);

}  // namespace Url
