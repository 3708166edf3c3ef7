// A render object that owns several others and shows one of them at a time.
#pragma once

#include <map>

#include "zelgame/scene/components/render_objects/base/BaseRo.h"

class SwitchRo : public BaseRo {
public:
    /// The key that shows nothing.
    static constexpr int NONE = 0;

    void setChildRo(int key, Shared<BaseRo> child) { _children[key] = std::move(child); }
    Ptr<BaseRo> getChildRo(int key) const;
    /// Also detaches whatever else was hung on the node. A key without a child shows nothing.
    void switchTo(int key);

protected:
    void onDestroy() override;

private:
    std::map<int, Shared<BaseRo>> _children;
};
