// Reads the frame ranges of the five drawn directions from a model's action or from an effect's row.
#pragma once

#include <array>
#include <vector>

#include "platform/base/Log.h"
#include "platform/engine/animation/AnimationData.h"

/// A direction that the row lacks is logged once and has no frames.
template <class Row>
std::vector<engine::FrameRange> directionRanges(const Row& row) {
    std::vector<engine::FrameRange> ranges;
    for (const auto* bounds : std::array{&row.dir_1, &row.dir_2, &row.dir_3, &row.dir_4, &row.dir_5}) {
        const bool isGiven = bounds->size() >= 2;
        ranges.push_back(isGiven ? engine::FrameRange{bounds->at(0), bounds->at(1)} : engine::FrameRange{});
        if (!isGiven) log_error_once("dir_{} config is nil!", ranges.size());
    }
    return ranges;
}
