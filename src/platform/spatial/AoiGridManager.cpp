/*
 * Sorts objects into square cells by position, so that a shape query reads just the cells under
 * its bounding box and then tests each object found there exactly. An index by id holds each
 * object's cell and slot, and has to change together with the cells. Watchers are rectangles that
 * added and moved objects are tested against; crossings become queued reports, which one loop
 * hands to the callbacks after the grid is up to date. With no cells set up, additions give 0 and
 * queries come back empty.
 */
#include "platform/spatial/AoiGridManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/base/Guard.h"
#include "platform/base/Numbers.h"
#include "platform/spatial/Point.h"

namespace spatial {
namespace {

/// Keeps what lies on a slanted border inside, in spite of rounding.
constexpr double BORDER_TOLERANCE = 1e-6;

// Takes the point relative to the box's centre and gives 0 inside. For half sizes 2 and 1, the
// point (5, 5) is 3 and 4 beyond the sides, so the distance is 5.
double distanceToBox(Point point, double halfWidth, double halfHeight) {
    return Point{std::max(std::abs(point.x) - halfWidth, 0.0), std::max(std::abs(point.y) - halfHeight, 0.0)}.length();
}

Point unitAlong(Point vector) {
    const double length = vector.length();
    // A vector without length gets the x axis, so a strip or sector whose two points coincide
    // still has a direction.
    return length > 0 ? vector * (1 / length) : Point{1, 0};
}

/// The point as seen by one who looks along the axis: x ahead, y to the left.
Point seenAlong(Point axis, Point point) {
    // The axis must have length 1, or distances would be scaled. Along (0, 1), the point (-2, 3)
    // is seen at (3, 2).
    return {point.x * axis.x + point.y * axis.y, point.y * axis.x - point.x * axis.y};
}

}  // namespace

bool AoiGridManager::Area::holds(const Object& object) const {
    return std::abs(object.x - x) <= halfWidth && std::abs(object.y - y) <= halfHeight;
}

void AoiGridManager::initiailze(int columns, int rows, double cellSize) {
    ensure(columns > 0 && rows > 0 && cellSize > 0, "the area-of-interest grid has no size");
    // Drops the objects, watchers and reports of an earlier grid, so the resize below starts from
    // empty cells. The id counter goes on.
    finailize();
    _cells.resize(static_cast<std::size_t>(columns) * rows);
    _columns = columns;
    _rows = rows;
    _cellSize = cellSize;
}

void AoiGridManager::finailize() {
    // An empty _cells is what the other methods take as "no grid".
    _cells = {};
    clear();
}

// May run inside a callback: the delivery loop then finds its queue empty and ends.
void AoiGridManager::clear() {
    for (auto& cell : _cells) cell.clear();
    _placeById.clear();
    _watchers.clear();
    _reports.clear();
}

int AoiGridManager::columnOf(double x) const {
    // What lies off the map is put into the edge column. With 10 columns of size 50, x = 620 falls
    // in column 12 and is kept in column 9; query bounds are clamped alike, so it is still found.
    return std::clamp(toInt(x / _cellSize), 0, _columns - 1);
}

int AoiGridManager::rowOf(double y) const {
    return std::clamp(toInt(y / _cellSize), 0, _rows - 1);
}

int AoiGridManager::cellOf(const Object& object) const {
    return rowOf(object.y) * _columns + columnOf(object.x);
}

// The pointer goes into a cell's vector, so it holds only until that cell gains or loses an
// object.
Ptr<AoiGridManager::Object> AoiGridManager::findObject(int id) {
    const auto place = findIn(_placeById, id);
    if (!place) return nullptr;
    return &_cells[place->cell][place->index];
}

void AoiGridManager::file(const Object& object) {
    const int cell = cellOf(object);
    // The size before the push is the slot the object is about to get.
    _placeById[object.id] = {cell, _cells[cell].size()};
    _cells[cell].push_back(object);
}

int AoiGridManager::addObj(double x, double y, int kind) {
    if (_cells.empty()) return 0;
    const Object object{++_lastId, kind, x, y, 0};
    file(object);
    // Having no earlier state counts as having been outside. Callbacks may run here, so a watcher
    // can hear of the id before the caller has it.
    reportCrossings(nullptr, object);
    return object.id;
}

void AoiGridManager::updateObj(int id, double x, double y) {
    const auto object = findObject(id);
    if (!object) return;
    // A copy, because both branches below overwrite or move what the pointer shows.
    const Object before = *object;
    const Object after{id, before.kind, x, y, before.volume};
    if (cellOf(after) == cellOf(before)) {
        *object = after;
    } else {
        // Must come before the filing, which overwrites the place entry; the other way round the
        // new copy would be removed and the old one left behind.
        removeObj(id);
        file(after);
    }
    reportCrossings(&before, after);
}

void AoiGridManager::setObjVolume(int id, double volume) {
    if (const auto object = findObject(id)) object->volume = std::max(volume, 0.0);
}

// The cell's last object takes the place of the one removed.
void AoiGridManager::removeObj(int id) {
    // Takes the entry out of the index and still lets its cell and slot be read.
    const auto place = _placeById.extract(id);
    if (!place) return;
    auto& cell = _cells[place.mapped().cell];
    const std::size_t index = place.mapped().index;
    // The last object needs no swap, and its id is already gone from the index, so the lookup
    // below would throw. Removing 7 from a cell of 7, 8, 9 leaves 9, 8, and the index of 9 goes
    // from 2 to 0.
    if (index + 1 < cell.size()) {
        cell[index] = cell.back();
        _placeById.at(cell[index].id).index = index;
    }
    cell.pop_back();
}

// Goes by whole cells, so the visitor also gets objects outside the area and must test them
// itself. It must not add or remove objects while the cells are being walked.
template <class Visit>
void AoiGridManager::visitAround(const Area& area, int mask, Visit visit) const {
    if (_cells.empty()) return;
    const int left = columnOf(area.x - area.halfWidth);
    const int right = columnOf(area.x + area.halfWidth);
    const int top = rowOf(area.y + area.halfHeight);
    for (int row = rowOf(area.y - area.halfHeight); row <= top; ++row) {
        for (int column = left; column <= right; ++column) {
            for (const Object& object : _cells[row * _columns + column]) {
                if (object.kind & mask) visit(object);
            }
        }
    }
}

AoiIds AoiGridManager::findInside(const Area& area, int mask, Ptr<const Area> except) const {
    AoiIds ids;
    visitAround(area, mask, [&](const Object& object) {
        if (area.holds(object) && !(except && except->holds(object))) ids.push_back(object.id);
    });
    return ids;
}

int AoiGridManager::addWatcher(double x, double y, double halfWidth, double halfHeight, int mask, AoiCallback onEnter,
                               AoiCallback onLeave) {
    if (_cells.empty()) return 0;
    const int id = ++_lastId;
    const Area area{x, y, halfWidth, halfHeight};
    _watchers.emplace(id, Watcher{area, mask, std::move(onEnter), std::move(onLeave)});
    // Those already inside come as one report. If a delivery is under way, it waits in the queue
    // and this method returns first.
    _reports.push_back({id, true, findInside(area, mask, nullptr)});
    deliverReports();
    return id;
}

void AoiGridManager::updateWatcher(int id, double x, double y) {
    const auto watcher = findIn(_watchers, id);
    if (!watcher) return;
    reshapeWatcher(id, *watcher, {x, y, watcher->area.halfWidth, watcher->area.halfHeight});
}

void AoiGridManager::resizeWatcher(int id, double halfWidth, double halfHeight) {
    const auto watcher = findIn(_watchers, id);
    if (!watcher) return;
    reshapeWatcher(id, *watcher, {watcher->area.x, watcher->area.y, halfWidth, halfHeight});
}

// Objects in both areas are in neither list. When a half width of 10 moves from x = 0 to 5, an
// object at -8 leaves, one at 12 enters and one at 3 is not mentioned. Leaving is reported first.
void AoiGridManager::reshapeWatcher(int id, Watcher& watcher, const Area& area) {
    const Area before = std::exchange(watcher.area, area);
    _reports.push_back({id, false, findInside(before, watcher.mask, &area)});
    _reports.push_back({id, true, findInside(area, watcher.mask, &before)});
    deliverReports();
}

void AoiGridManager::removeWatcher(int id) {
    // Reports still queued for the watcher are dropped at delivery, when its id is no longer
    // found.
    _watchers.erase(id);
}

void AoiGridManager::reportCrossings(Ptr<const Object> before, const Object& after) {
    for (const auto& [id, watcher] : _watchers) {
        if (!(after.kind & watcher.mask)) continue;
        const bool wasInside = before && watcher.area.holds(*before);
        // Just queued here: a callback run inside this loop could change the map of watchers being
        // walked.
        if (watcher.area.holds(after) != wasInside) _reports.push_back({id, !wasInside, {after.id}});
    }
    deliverReports();
}

// Changes made by a callback queue up behind the reports still due, so every watcher hears them in their order.
void AoiGridManager::deliverReports() {
    // A nested call, made from a callback, returns here and leaves its reports to the loop already
    // running.
    if (std::exchange(_isDelivering, true)) return;
    while (!_reports.empty()) {
        Report report = std::move(_reports.front());
        _reports.pop_front();
        // Objects removed since the report was queued are taken out of it.
        std::erase_if(report.ids, [this](int id) { return !_placeById.contains(id); });
        const auto watcher = findIn(_watchers, report.watcherId);
        if (!watcher || report.ids.empty()) continue;
        // A copy, since the callback may remove its own watcher and with it the stored function.
        const AoiCallback callback = report.hasEntered ? watcher->onEnter : watcher->onLeave;
        guarded([&] { callback(report.ids); });
    }
    _isDelivering = false;
}

/// The distance function is given an object's offset from the centre of the bounds.
template <class Distance>
AoiIds AoiGridManager::findTouching(Area bounds, int mask, double margin, Distance distanceToShape) const {
    // Widening the bounds by the margin is enough to reach every candidate, as no volume counts
    // for more than that.
    margin = std::max(margin, 0.0);
    bounds.halfWidth += margin;
    bounds.halfHeight += margin;
    AoiIds ids;
    visitAround(bounds, mask, [&](const Object& object) {
        const double distance = distanceToShape(Point{object.x - bounds.x, object.y - bounds.y});
        // With volume 8 and margin 6, an object 5 away is found and one 7 away is not. Shapes may
        // give negative distances inside.
        if (distance <= std::min(object.volume, margin) + BORDER_TOLERANCE) ids.push_back(object.id);
    });
    return ids;
}

AoiIds AoiGridManager::queryObjs(int mask) const {
    return findInside({0, 0, INFINITY, INFINITY}, mask, nullptr);
}

AoiIds AoiGridManager::querObjByRect(double x, double y, double width, double height, int mask, double margin) const {
    return findTouching({x + width / 2, y + height / 2, width / 2, height / 2}, mask, margin,
                        [&](Point offset) { return distanceToBox(offset, width / 2, height / 2); });
}

AoiIds AoiGridManager::querObjByCircle(double x, double y, double radius, int mask, double margin) const {
    return findTouching({x, y, radius, radius}, mask, margin, [&](Point offset) { return offset.length() - radius; });
}

AoiIds AoiGridManager::querObjBySkewRect(double x, double y, double endX, double endY, double width, int mask,
                                         double margin) const {
    const Point half = Point{endX - x, endY - y} * 0.5;
    const Point axis = unitAlong(half);
    const double halfLength = half.length();
    // The box around the segment, grown by half the width on each side, encloses the strip at any
    // slant. From (0, 0) to (6, 8) with width 2, its half sizes are 4 and 5.
    const Area bounds{x + half.x, y + half.y, std::abs(half.x) + width / 2, std::abs(half.y) + width / 2};
    return findTouching(bounds, mask, margin,
                        [&](Point offset) { return distanceToBox(seenAlong(axis, offset), halfLength, width / 2); });
}

AoiIds AoiGridManager::querObjBySector(double x, double y, double aimX, double aimY, double degrees, int mask,
                                       double margin) const {
    const Point aim{aimX - x, aimY - y};
    const Point axis = unitAlong(aim);
    const double radius = aim.length();
    // Half the opening in radians: 90 degrees give a quarter of pi.
    const double halfAngle = degrees / 360 * std::numbers::pi;
    const Point edge{std::cos(halfAngle), std::sin(halfAngle)};
    return findTouching({x, y, radius, radius}, mask, margin, [&](Point offset) {
        Point seen = seenAlong(axis, offset);
        // The sector is symmetrical about its axis, so folding the point to one side leaves a
        // single edge to measure against.
        seen.y = std::abs(seen.y);
        if (std::atan2(seen.y, seen.x) <= halfAngle) return seen.length() - radius;
        // Outside the angle the nearest part is the straight edge, taken as a box without height,
        // from the apex to the radius.
        return distanceToBox(seenAlong(edge, seen) - Point{radius / 2, 0}, radius / 2, 0);
    });
}

int AoiGridManager::queryNearestObject(double x, double y, double range, int mask) const {
    int nearest = 0;
    double least = range;
    visitAround({x, y, range, range}, mask, [&](const Object& object) {
        const double distance = Point{object.x - x, object.y - y}.length();
        // The second test admits an object exactly at the range, but just as the first find. Among
        // equals the one visited first stays.
        if (distance < least || (distance == least && nearest == 0)) {
            least = distance;
            nearest = object.id;
        }
    });
    return nearest;
}

}  // namespace spatial
