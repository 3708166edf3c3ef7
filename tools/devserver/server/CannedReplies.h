// Answers read from JSON files, for the requests that no topic handles. docs/devserver.md describes the files.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/Frame.h"

namespace dev {

class CannedReplies {
public:
    /// Throws, naming the file, when a reply does not fit its schema.
    CannedReplies(const std::string& protocolFolder, const std::string& replyFolder);
    ~CannedReplies();

    /// What is pushed with the player's data.
    std::vector<ZV::Frame> atEntry(std::int64_t now) const;
    std::vector<ZV::Frame> answer(const ZV::Frame& request, std::int64_t now) const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace dev
