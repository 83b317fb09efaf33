/*
 * Builds the labels, buttons, veil and animations that screens share. The makers hand ownership to
 * the caller, whereas addCaption gives its label to the holder and returns only a reference.
 */
#include "Classes/ui/Widgets.h"

#include "engine/graphics/Assets.h"

std::unique_ptr<Label> makeText(std::string_view text, float size, Color color) {
    return engine::makeLabel(text, kGameFont, {.size = size, .color = color});
}

Label& addCaption(Node& holder, std::string_view text, float size, float lift) {
    // On a holder of 80 by 40 with a lift of 5, the caption is placed at (40, 25).
    return holder.add(makeText(text, size), holder.size().middle() + Point{0, lift});
}

std::unique_ptr<MenuItem> makeButton(Look look, int tag, MenuItem::Callback callback) {
    auto button = makeImageItem(look.normal, look.pressed, std::move(callback));
    button->setTag(tag);
    return button;
}

std::unique_ptr<ColorLayer> makeDimmer(std::uint8_t opacity) {
    return makeColorLayer(kBlack.withOpacity(opacity));
}

engine::Action pulse(Pulse scales) {
    // The three steps last 0.2 s each.
    constexpr Seconds kBeat = kPulseTime / 3;
    return act::sequence({act::scaleTo(scales.first, kBeat), act::scaleTo(scales.second, kBeat),
                          act::scaleTo(scales.last, kBeat)});
}

engine::Action flipBook(const char* format, int count, Seconds perFrame) {
    std::vector<const engine::Picture*> frames;
    for (int number = 1; number <= count; ++number) {
        const std::string file = formatText(format, number);
        logDebug("%s", file.c_str());
        // Only the address is kept, so the picture must stay alive for as long as the action uses
        // it.
        frames.push_back(&engine::assets().picture(file));
    }
    return act::forever(act::animate(std::move(frames), perFrame));
}
