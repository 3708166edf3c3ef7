// A model whose actions all load at once, into one animation set.
#pragma once

#include <cstdint>

#include "zelgame/scene/components/render_objects/base/ModelRo.h"

class ModelAnimationRo : public ModelRo {
public:
    explicit ModelAnimationRo(int modelId, bool isFront = false, Callback<> onDownloaded = {});

    Ptr<engine::AnimationData> getAnimationByActionAndDir(Actions action, Directions drawn) override;
    void addLoadedCallback(Callback<> onLoaded);
    void setReservedForRemove(bool reserved) override;
    std::int64_t getAnimationCacheID() const;

private:
    void rebuild() final;
    int switchToAction(Actions action) override;
};
