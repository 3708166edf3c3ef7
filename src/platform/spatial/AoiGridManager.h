// The area-of-interest grid: finds the objects of a map inside a shape, and reports those that cross a watched area.
#pragma once

#include <deque>
#include <map>
#include <unordered_map>
#include <vector>

#include "platform/base/Callback.h"

namespace spatial {

using AoiIds = std::vector<int>;
using AoiCallback = Callback<void(const AoiIds&)>;

/// Lengths are map pixels. Kinds are bit flags and a mask is a sum of kinds. Handles are above 0 and never repeat, also
/// from one map to the next; an unknown handle is ignored. A position off the map is kept as it is.
class AoiGridManager {
public:
    void initiailze(int columns, int rows, double cellSize);
    void finailize();
    /// Forgets every object and watcher, without reports, and keeps the grid.
    void clear();

    /// Gives 0 and keeps nothing while no grid is set up.
    int addObj(double x, double y, int kind);
    void updateObj(int id, double x, double y);
    /// The volume is the object's radius.
    void setObjVolume(int id, double volume);
    /// Watchers are not told: the object has ended, not left.
    void removeObj(int id);

    /// Watches the objects' centres, and is told at once of those already inside. Reports come once the change that
    /// caused them is complete, so a callback may use and change the grid.
    int addWatcher(double x, double y, double halfWidth, double halfHeight, int mask, AoiCallback onEnter,
                   AoiCallback onLeave);
    void updateWatcher(int id, double x, double y);
    /// Keeps the centre. Only what crosses the edge that moved is reported.
    void resizeWatcher(int id, double halfWidth, double halfHeight);
    void removeWatcher(int id);

    /// Every object of the mask.
    AoiIds queryObjs(int mask) const;
    // An object is found when its volume, counted up to the margin, touches the shape.
    /// (x, y) is the lower left corner.
    AoiIds querObjByRect(double x, double y, double width, double height, int mask, double margin) const;
    AoiIds querObjByCircle(double x, double y, double radius, int mask, double margin) const;
    /// The strip of the given whole width that has the segment as its middle line.
    AoiIds querObjBySkewRect(double x, double y, double endX, double endY, double width, int mask, double margin) const;
    /// The sector opens by `degrees` in all around the direction to the aim, and reaches as far as the aim.
    AoiIds querObjBySector(double x, double y, double aimX, double aimY, double degrees, int mask, double margin) const;
    /// Goes by centres; 0 when there is none in range.
    int queryNearestObject(double x, double y, double range, int mask) const;

private:
    struct Object {
        int id;
        int kind;
        double x, y;
        double volume;
    };
    struct Area {
        double x, y;
        double halfWidth, halfHeight;

        bool holds(const Object& object) const;
    };
    struct Watcher {
        Area area;
        int mask;
        AoiCallback onEnter, onLeave;
    };
    struct Report {
        int watcherId;
        bool hasEntered;
        AoiIds ids;
    };
    /// Where an object is kept, so that a crowded cell is not searched.
    struct Place {
        int cell;
        std::size_t index;
    };

    int columnOf(double x) const;
    int rowOf(double y) const;
    int cellOf(const Object& object) const;
    Ptr<Object> findObject(int id);
    void file(const Object& object);

    template <class Visit>
    void visitAround(const Area& area, int mask, Visit visit) const;
    template <class Distance>
    AoiIds findTouching(Area bounds, int mask, double margin, Distance distanceToShape) const;
    AoiIds findInside(const Area& area, int mask, Ptr<const Area> except) const;
    void reshapeWatcher(int id, Watcher& watcher, const Area& area);

    void reportCrossings(Ptr<const Object> before, const Object& after);
    void deliverReports();

    int _columns = 0;
    int _rows = 0;
    double _cellSize = 1;
    std::vector<std::vector<Object>> _cells;
    std::unordered_map<int, Place> _placeById;
    std::map<int, Watcher> _watchers;
    std::deque<Report> _reports;
    bool _isDelivering = false;
    int _lastId = 0;
};

}  // namespace spatial
