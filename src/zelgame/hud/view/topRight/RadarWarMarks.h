// The buildings of the territory war on the radar, of which the next to attack is pointed out now and then.
#pragma once

#include <map>

#include "core/base/EventBus.h"
#include "zelgame/minimap/view/MapCanvas.h"

class RadarWarMarks : public GlobalEventListener {
public:
    /// It does nothing outside the war's map.
    RadarWarMarks(Ptr<zel::Widget> pattern, const MapCanvas& canvas);

private:
    void updateAreaWarBuildPoint();
    void pointOutGoal();

    Ptr<zel::Widget> _pattern;
    const MapCanvas& _canvas;
    /// By building id.
    std::map<int, MapMark> _buildings;
    int _totemId = 0;
};
