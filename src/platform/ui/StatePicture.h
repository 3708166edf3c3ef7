// Shows one of several numbered pictures.
#pragma once

#include <map>

#include "platform/ui/Picturebox.h"

namespace zel {

class StatePicture : public Picturebox {
public:
    static constexpr std::string_view TYPE = "StatePicture";

    /// A number without a picture shows nothing.
    void setState(int state);
    int getState() const { return _state; }
    void setStatePicture(int state, std::string picture);

protected:
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;

private:
    std::map<int, std::string> _pictures;
    int _state = 0;
};

}  // namespace zel
