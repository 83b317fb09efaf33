// The nodes that are placed by their lower-left corner and start as large as the visible area.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

enum class Swallow : bool { no, yes };

/// Groups nodes, and takes touches if it asks for them.
class Layer : public Node {
public:
    Layer();

protected:
    /// Sends touches to the handlers below, until `stopListening`.
    void listenToTouches(Swallow swallow);

    /// Returns whether the layer claims the touch, and so hears it move and end.
    virtual bool touchBegan(Point /*location*/) { return true; }
    virtual void touchMoved(Point /*location*/) {}
    virtual void touchEnded(Point /*location*/) {}
    /// The finger was lost rather than lifted. A layer that judges a drop has to tell the two
    /// apart.
    virtual void touchInterrupted(Point location) { touchEnded(location); }
};

/// A rectangle of one colour. It blocks no touches.
class ColorLayer final : public Layer {
private:
    void paint(Canvas& canvas, const Transform& toScreen, Color color) const override;
};

std::unique_ptr<ColorLayer> makeColorLayer(Color color);
std::unique_ptr<ColorLayer> makeColorLayer(Color color, Size size);

/// The root of one screen.
class Scene : public Layer {
public:
    /// The class name of the screen: of the scene itself, or of the layer that a plain scene holds.
    [[nodiscard]] std::string name() const;
};

using ScenePtr = std::unique_ptr<Scene>;

/// A plain scene around a layer; an empty one if there is no layer.
ScenePtr makeScene(std::unique_ptr<Layer> layer);

}  // namespace engine
