// One block of the ground. It shows its part of the map's snapshot until its own picture has loaded.
#pragma once

#include <string>

#include "platform/base/Owner.h"
#include "platform/engine/scene/Sprite.h"

class MapBlockRo : public Owner {
public:
    /// With an empty path it keeps the snapshot's part, which may have no texture.
    MapBlockRo(engine::Node& parent, const engine::Rect& place, std::string url, engine::SpriteFrame snapshotPart);
    MapBlockRo(const MapBlockRo&) = delete;
    MapBlockRo& operator=(const MapBlockRo&) = delete;
    ~MapBlockRo();

    const std::string& getUrl() const { return _url; }
    Ptr<engine::Sprite> getNode() const { return _sprite; }

    /// A block on the screen is kept; one that has left it ages.
    void setUsed(bool isUsed);
    void updateRemainTime(double seconds);
    bool needDestroy() const { return !_isUsed && _remainTime <= 0; }

private:
    void loadTexture();
    void show(engine::SpriteFrame frame);

    Shared<engine::Sprite> _sprite = makeShared<engine::Sprite>();
    engine::Size _size;
    std::string _url;
    bool _isUsed = false;
    double _remainTime = 0;
};
