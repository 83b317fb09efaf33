/*
 * Draws a picture as a node that takes its size from it.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Assets.h"
#include "engine/graphics/Canvas.h"

namespace engine {

Sprite::Sprite(const Picture& picture) {
    setPicture(picture);
}

void Sprite::setPicture(const Picture& picture) {
    // Compared and kept by address, so the picture must outlive the sprite.
    change(picture_, &picture);
    setSize(picture.size);
}

void Sprite::paint(Canvas& canvas, const Transform& toScreen, Color color) const {
    canvas.drawPicture(*picture_, toScreen, color, mirrored_);
}

std::unique_ptr<Sprite> makeSprite(std::string_view file) {
    return std::make_unique<Sprite>(assets().picture(file));
}

}  // namespace engine
