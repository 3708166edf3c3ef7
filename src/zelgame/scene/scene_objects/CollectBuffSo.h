// A buff that lies in a dungeon. It is asked for once, on a tap or when the main player comes near; a tap from beyond
// its reach, which the server refuses, lets it be asked for again.
#pragma once

#include "zelgame/scene/scene_objects/BaseSo.h"
#include "zelgame/scene/scene_objects/Lookout.h"

class CollectBuffVo;

class CollectBuffSo : public BaseSo {
public:
    explicit CollectBuffSo(Shared<CollectBuffVo> vo);

    void update(double dt) override;
    Ptr<CollectBuffVo> getVo() const;

    void createRenderObject(const SceneLayers& layers) override;
    void onTouch(const Event::TouchEvent& event) override;
    /// The server refused it as out of the player's reach: it is asked for again when he comes near.
    void onOutOfReach() { _activityBuff = false; }

private:
    void requestBuff();

    /// The reach, which is also the side of the square that takes taps.
    double _distance;
    Lookout _lookout;
    bool _activityBuff = false;
};
