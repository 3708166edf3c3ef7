// A map cut into equal blocks whose top row ends at the map's top edge. Columns and rows count from 1, y up.
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>

#include "platform/base/Numbers.h"
#include "platform/engine/math/Geometry.h"

struct BlockIndex {
    int column = 0;
    int row = 0;

    auto operator<=>(const BlockIndex&) const = default;
};

/// Both corners belong to it.
struct BlockRange {
    BlockIndex first;
    BlockIndex last;

    bool contains(BlockIndex block) const {
        return block.column >= first.column && block.column <= last.column && block.row >= first.row &&
               block.row <= last.row;
    }

    void forEach(auto visit) const {
        for (int row = first.row; row <= last.row; ++row) {
            for (int column = first.column; column <= last.column; ++column) visit(BlockIndex{column, row});
        }
    }

    bool operator==(const BlockRange&) const = default;
};

class BlockGrid {
public:
    BlockGrid(engine::Size map, engine::Size block)
        : _block(block),
          _count{std::max(1, ceilToInt(ratioOr(map.width, block.width))),
                 std::max(1, ceilToInt(ratioOr(map.height, block.height)))},
          _blockOffsetY(static_cast<float>(_count.row) * block.height - map.height) {}

    engine::Size blockSize() const { return _block; }
    int maxBlockY() const { return _count.row; }
    /// How far the bottom row reaches below the map.
    float blockOffsetY() const { return _blockOffsetY; }

    // These three are measured from the bottom row's lower edge.
    engine::Vec2 getCornerByBlock(BlockIndex block) const {
        return {static_cast<float>(block.column - 1) * _block.width, static_cast<float>(block.row - 1) * _block.height};
    }
    engine::Vec2 getCenterPixelByBlock(BlockIndex block) const { return getCornerByBlock(block) + _block.center(); }
    BlockIndex getBlockByPixel(engine::Vec2 point) const {
        return {std::clamp(ceilToInt(ratioOr(point.x, _block.width)), 1, _count.column),
                std::clamp(ceilToInt(ratioOr(point.y, _block.height)), 1, _count.row)};
    }

    /// The blocks under a rectangle of the map.
    BlockRange getBlockRange(engine::Vec2 corner, engine::Size size) const {
        corner.y += _blockOffsetY;
        return {getBlockByPixel(corner), getBlockByPixel(corner + engine::Vec2(size.width, size.height))};
    }

private:
    engine::Size _block;
    BlockIndex _count;
    float _blockOffsetY;
};
