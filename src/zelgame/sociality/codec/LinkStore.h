// The items that chat links stand for, found again by the id in the link. It keeps the newest few hundred, so an old
// line's link or one that this run did not make finds nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"

class LinkStore {
public:
    /// The id that stands in the link, from 1.
    std::int64_t setLinkData(Item item);
    Item find(std::int64_t id) const;
    void clear();

private:
    struct Entry {
        std::int64_t id = 0;
        Item item;
    };

    std::array<Entry, SocialityDefine::MAX_LINK_DATA_NUM> _entries{};
    std::int64_t _lastId = 0;
};
