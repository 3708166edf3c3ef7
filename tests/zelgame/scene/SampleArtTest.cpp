/*
 * Checks that the sprites on disk hold as many frames as the effect, mount and frame tables
 * promise.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "core/managers/ConfigManager.h"
#include "core/managers/TableStore.h"
#include "platform/base/FileSystem.h"
#include "platform/base/Process.h"
#include "platform/engine/animation/CSprite.h"
#include "schema/effect.h"
#include "schema/frame.h"
#include "schema/mount_model.h"

namespace {

class SampleArt : public testing::Test {
protected:
    // A sprite that can't be read counts as 0 frames, so the comparison fails with its name
    // instead of a crash.
    int framesIn(const std::string& path) const {
        const auto sprite = engine::CSprite::read(files, path);
        return sprite ? static_cast<int>(sprite->frames.size()) : 0;
    }

    // The order matters: files needs the folder's path, and tables needs files.
    LogCapture log;
    TempFolder writable;
    FileSystem files{defaultAssetFolder(), writable.path()};
    TableStore tables{files};
};

TEST_F(SampleArt, EveryEffectRowHasItsFrames) {
    for (const EffectRow& row : ConfigManager::getEffect()) {
        EXPECT_EQ(framesIn(fmt::format("effect/{0}/{0}.csprite", row.id)),
                  row.dirtype ? row.dir_5.at(1) : row.totalFrame)
            << row.id;
    }
}

TEST_F(SampleArt, MountsHaveBothHalvesOfStandingAndMoving) {
    for (const MountModelRow& mount : ConfigManager::getMount()) {
        for (const FrameAction& action : ConfigManager::getFrame(mount.res_id)->frame) {
            // For res_id 300, half 2 and a moving action the path is model/300/30022.csprite;
            // standing ends in 1 instead.
            for (const int half : {0, 2}) {
                const auto path =
                    fmt::format("model/{0}/{0}{1}{2}.csprite", mount.res_id, half, action.name == "stand" ? 1 : 2);
                EXPECT_EQ(framesIn(path), action.dir_5.at(1)) << path;
            }
        }
    }
}

}  // namespace
