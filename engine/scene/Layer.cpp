/*
 * Supplies screen-sized layers and the scenes that hold them. A Layer takes its size from the
 * stage, so a Runtime must exist before one is made. listenToTouches() routes touch events to the
 * layer's own methods, splitting the end of a touch into ended and interrupted.
 */
#include "engine/scene/Layer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/base/Handle.h"
#include "engine/graphics/Canvas.h"
#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setAnchor({0, 0});
    setSize(stage().visibleSize());
}

void Layer::listenToTouches(Swallow swallow) {
    // The handlers capture `this`, so the listener must not outlive the layer.
    listen({
        .began = [this](const Touch& touch) { return touchBegan(touch.location); },
        .moved = [this](const Touch& touch) { touchMoved(touch.location); },
        .ended =
            [this](const Touch& touch) {
                if (touch.interrupted) {
                    touchInterrupted(touch.location);
                } else {
                    touchEnded(touch.location);
                }
            },
        .swallows = swallow == Swallow::yes,
    });
}

void ColorLayer::paint(Canvas& canvas, const Transform& toScreen, Color color) const {
    canvas.fill(size(), toScreen, color);
}

std::unique_ptr<ColorLayer> makeColorLayer(Color color) {
    return makeColorLayer(color, stage().visibleSize());
}

std::unique_ptr<ColorLayer> makeColorLayer(Color color, Size size) {
    auto layer = std::make_unique<ColorLayer>();
    layer->setColor(color);
    // Replaces the stage's size, which the constructor has set.
    layer->setSize(size);
    return layer;
}

std::string Scene::name() const {
    // Only a plain Scene is named after its first child; a subclass goes by its own type.
    const bool wrapsLayer = typeid(*this) == typeid(Scene) && !children().empty();
    const Node* screen = this;
    if (wrapsLayer) {
        screen = children().front().get();
    }
    const char* symbol = typeid(*screen).name();
    // The demangled text is allocated with malloc, hence std::free. It turns `N6engine5SceneE`
    // into `engine::Scene`; on failure it is null and the raw symbol serves.
    const Handle<char, std::free> readable(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr));
    return readable ? readable.get() : symbol;
}

ScenePtr makeScene(std::unique_ptr<Layer> layer) {
    auto scene = std::make_unique<Scene>();
    // A null layer gives an empty scene, which name() reports as the Scene itself.
    if (layer) {
        scene->add(std::move(layer));
    }
    return scene;
}

}  // namespace engine
