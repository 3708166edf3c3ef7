#include "platform/ui/WidgetFactory.h"

#include "platform/ui/BitmapLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Checkbox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/SpriteWidget.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/UI.h"
#include "platform/ui/bars/ProgressBar.h"
#include "platform/ui/bars/Slider.h"
#include "platform/ui/bars/StarBar.h"
#include "platform/ui/edit/EditBox.h"
#include "platform/ui/format/WidgetSchema.h"
#include "platform/ui/rich/RichLabel.h"
#include "platform/ui/scroll/ListView.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "platform/ui/scroll/PagedLayout.h"
#include "platform/ui/scroll/ScrollView.h"

namespace zel {

namespace {

struct WidgetClass {
    std::string_view name;
    const std::type_info* type;
    Shared<Widget> (*make)();
};

template <class T>
constexpr WidgetClass classOf() {
    return {T::TYPE, &typeid(T), []() -> Shared<Widget> { return makeShared<T>(); }};
}

constexpr WidgetClass WIDGET_CLASSES[] = {
    classOf<Widget>(),         classOf<UI>(),
    classOf<Label>(),          classOf<BitmapLabel>(),
    classOf<Picturebox>(),     classOf<StatePicture>(),
    classOf<Button>(),         classOf<Checkbox>(),
    classOf<RadioButton>(),    classOf<SpriteWidget>(),
    classOf<StateContainer>(), classOf<ProgressBar>(),
    classOf<Slider>(),         classOf<StarBar>(),
    classOf<EditBox>(),        classOf<RichLabel>(),
    classOf<ListView>(),       classOf<PagedGridView>(),
    classOf<PagedLayout>(),    classOf<ScrollView>(),
};

}  // namespace

Shared<Widget> makeWidget(const WidgetSchema& type) {
    const auto name = type.className();
    for (const auto& entry : WIDGET_CLASSES) {
        if (entry.name == name) return entry.make();
    }
    fail("no widget can be made of <" + std::string(type.tag) + ">");
}

const WidgetSchema& schemaOfClass(const std::type_info& widgetClass) {
    for (const auto& entry : WIDGET_CLASSES) {
        if (*entry.type == widgetClass) return *findWidgetSchema(entry.name);
    }
    return *findWidgetSchema(Widget::TYPE);
}

}  // namespace zel
