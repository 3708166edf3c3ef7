// Serves the web API, the word list, update files and voice files over HTTP, on loopback and on threads of its own.
#pragma once

#include <memory>
#include <string>

#include "devserver/web/WebApi.h"

namespace dev {

struct WebFolders {
    /// A published update. What it lacks is served from the assets, so that a current client finds nothing new.
    std::string updates;
    std::string assets;
    std::string voices;
};

class WebPort {
public:
    /// A `webPort` of 0 takes a free one. Throws when the port cannot be had.
    WebPort(WebApi api, WebFolders folders);
    ~WebPort();

    /// With the port that was taken.
    const WebApi& api() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace dev
