#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A picture, placed by its centre and tinted by the node's colour.
class Sprite final : public Node {
public:
    explicit Sprite(const Picture& picture);

    [[nodiscard]] const Picture& picture() const { return *picture_; }
    void setPicture(const Picture& picture);
    /// Swaps left and right.
    void setMirrored(bool mirrored) { change(mirrored_, mirrored); }

private:
    void paint(Canvas& canvas, const Transform& toScreen, Color color) const override;

    const Picture* picture_ = nullptr;
    bool mirrored_ = false;
};

std::unique_ptr<Sprite> makeSprite(std::string_view file);

}  // namespace engine
