// A named picture as widgets hold it: a sheet frame or a file, drawn in nine slices when it was made for that.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/math/Geometry.h"

namespace engine {
class Renderer;
struct DrawState;
struct SpriteFrame;
enum class Fill;
}  // namespace engine

namespace zel {

class Picture {
public:
    Picture() = default;
    /// "" is no picture.
    explicit Picture(std::string name);

    explicit operator bool() const { return _frame != nullptr; }
    const std::string& name() const { return _name; }
    engine::Size size() const;
    bool isSliced() const;
    /// For a picture whose sheet gives it no borders.
    void setBorders(const engine::Insets& borders);

    /// A sliced picture leaves the `open` ends without their border; any other is drawn whole.
    void draw(engine::Renderer& renderer, const engine::DrawState& state, const engine::Rect& target,
              engine::OpenEnds open = {}) const;
    /// A share of it, from 0 to 1. A sliced picture keeps both of its ends; any other is cut.
    void drawFilled(engine::Renderer& renderer, const engine::DrawState& state, const engine::Rect& target,
                    engine::Fill fill, float share) const;
    /// Adds a sentence when the picture could not be found.
    void findFaults(std::vector<std::string>& faults) const;

private:
    std::string _name;
    std::shared_ptr<const engine::SpriteFrame> _frame;
};

}  // namespace zel
