// A node that shows one line of text in a bitmap font.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class BitmapFont;

/// Anchored at its centre and as large as its text. A character that the font lacks is left out with a warning.
class BitmapTextNode : public Node {
public:
    explicit BitmapTextNode(std::string text = {}, const std::string& fontPath = {});

    /// The path of a ".fnt" file; "" shows nothing.
    void setFont(const std::string& path);
    const std::string& getFont() const { return _fontPath; }
    void setString(std::string text);
    const std::string& getString() const { return _text; }
    /// Added between characters; below 0 they overlap, the later on top.
    void setSpacing(float spacing);
    float getSpacing() const { return _spacing; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::string _fontPath;
    Ptr<const BitmapFont> _font;
    std::string _text;
    float _spacing = 0;
    std::vector<Quad> _quads;
};

}  // namespace engine
