// One line of text, usually a number, in a bitmap font.
#pragma once

#include "platform/ui/TextWidget.h"

namespace engine {
class BitmapTextNode;
}

namespace zel {

class BitmapLabel : public TextWidget {
public:
    static constexpr std::string_view TYPE = "BitmapLabel";

    BitmapLabel();

    /// The path of a ".fnt" file.
    void setFont(const std::string& path);
    const std::string& getFont() const;
    void setLetterSpacing(float spacing);

protected:
    void showText() override;
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    Size measureContent(float maxWidth) override;
    void arrangeContent() override;

private:
    Ptr<engine::BitmapTextNode> _node;
};

}  // namespace zel
