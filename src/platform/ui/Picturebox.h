// Shows one picture: a sheet frame or a file.
#pragma once

#include "platform/ui/Widget.h"

namespace zel {

/// Without a size of its own it is as large as its picture; given only one side, it keeps the picture's shape.
class Picturebox : public Widget {
public:
    static constexpr std::string_view TYPE = "Picturebox";

    enum class Fit { Stretch, Contain, Cover };

    /// "" shows nothing.
    void setPictureName(const std::string& name);
    const std::string& getPictureName() const { return _picture.name(); }
    Size getPictureSize() const { return _picture.size(); }
    /// Gives up any set size, so that it is as large as its picture, now and after a change.
    void sizeToPicture() { useNaturalSize(); }
    /// Nine-slice borders for the present picture, in place of its sheet's.
    void setBorders(const Insets& borders) { _picture.setBorders(borders); }
    void setFit(Fit fit);

    void findFaults(std::vector<std::string>& faults) override;

protected:
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    Size measureContent(float maxWidth) override;
    void draw(engine::Renderer& renderer, const engine::DrawState& state) override;

private:
    Picture _picture;
    Fit _fit = Fit::Stretch;
};

}  // namespace zel
