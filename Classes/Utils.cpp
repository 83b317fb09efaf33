/*
 * Collects stateless helpers for boxes, frame animations, strings and captioned buttons. The
 * animation helpers turn names into borrowed pictures from the engine's assets, build one action
 * from them and, in the play variants, run it on a sprite. The string helpers build on each other
 * too: the splitter for a single character filters the result of the general one.
 */
#include "Classes/Utils.h"

#include "Classes/ui/Boxes.h"
#include "Classes/ui/Widgets.h"
#include "engine/graphics/Assets.h"

namespace {

using Frames = std::vector<const engine::Picture*>;

// A negative count means for ever; zero and above go to the repeat action as they are.
engine::Action animation(Frames frames, Seconds delay, int loops) {
    const engine::Action once = act::animate(std::move(frames), delay);
    return loops < 0 ? act::forever(once) : act::repeat(once, loops);
}

// Lets the play functions turn a null sprite into a log entry and no animation.
bool checkSprite(const Sprite* sprite) {
    if (sprite == nullptr) {
        engine::logError("sprite object is null.");
    }
    return sprite != nullptr;
}

}  // namespace

Rect Utils::getRect(const Node& node) {
    return ownBox(node);
}

// Each share is taken off twice, once per side: a width of 100 at x 10 with fx 0.1 becomes a width
// of 80 at x 20. A share of 0.5 leaves nothing, and a larger one makes the size negative.
Rect Utils::shrinkRect(const Rect& rect, float fx, float fy) {
    const float dx = rect.width * fx;
    const float dy = rect.height * fy;
    return {rect.x + dx, rect.y + dy, rect.width - 2 * dx, rect.height - 2 * dy};
}

engine::Action Utils::createFrameAnimateByFile(const Texts& files, Seconds delay, int loops) {
    Frames frames;
    for (const std::string& file : files) {
        frames.push_back(&engine::assets().picture(file));
    }
    return animation(std::move(frames), delay, loops);
}

engine::Action Utils::createFrameAnimateByPlist(const Texts& names, Seconds delay, int loops) {
    Frames frames;
    for (const std::string& name : names) {
        // A name without a loaded frame shortens the animation by one delay instead of stopping
        // it.
        if (const engine::Picture* frame = engine::assets().frame(name)) {
            frames.push_back(frame);
        } else {
            engine::logError("the frame %s has not been loaded", name.c_str());
        }
    }
    return animation(std::move(frames), delay, loops);
}

void Utils::playAnimationByByFile(Sprite* sprite, const Texts& files, Seconds delay, int loops) {
    if (checkSprite(sprite)) {
        sprite->run(createFrameAnimateByFile(files, delay, loops));
    }
}

void Utils::playAnimationByByPlist(Sprite* sprite, const Texts& names, Seconds delay, int loops) {
    if (checkSprite(sprite)) {
        sprite->run(createFrameAnimateByPlist(names, delay, loops));
    }
}

// With a comma as separator, "a,,b" is extended to "a,,b," and yields "a", "" and "b". The text is
// taken by value because it is extended here.
Utils::Texts Utils::splitString(std::string text, std::string_view separator) {
    Texts pieces;
    // An empty separator would be found at the same spot for ever, so it has to be turned away
    // before the loop.
    if (text.empty() || separator.empty()) {
        return pieces;
    }
    text += separator;  // so that the last piece ends like the others
    std::size_t start = 0;
    for (auto end = text.find(separator); end != std::string::npos;
         end = text.find(separator, start)) {
        pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

Utils::Texts Utils::StringSplit(std::string_view text, char separator) {
    Texts pieces = splitString(std::string(text), {&separator, 1});
    std::erase(pieces, "");
    return pieces;
}

// Edits the text in place and returns the same string. Neither view may point into it, since each
// replacement rewrites its characters.
std::string& Utils::replaceAllDistinct(std::string& text, std::string_view oldText,
                                       std::string_view newText) {
    if (oldText.empty()) {
        return text;
    }
    // The search resumes behind the inserted text, so replacing "a" with "aa" ends: "aba" becomes
    // "aabaa".
    for (auto at = text.find(oldText); at != std::string::npos;
         at = text.find(oldText, at + newText.size())) {
        text.replace(at, oldText.size(), newText);
    }
    return text;
}

std::string Utils::getStringByPlist(std::string_view file, std::string_view dictionaryKey,
                                    std::string_view valueKey) {
    const auto list = engine::assets().propertyList(file);
    return list ? (*list)[dictionaryKey][valueKey].text.value_or("") : "";
}

std::unique_ptr<MenuItem> Utils::getMenuItemSprite(std::string_view image, std::string_view caption,
                                                   int fontSize, Color color) {
    const engine::TextStyle style{
        .size = static_cast<float>(fontSize), .color = color, .align = engine::Align::left};
    // Builds a fresh sprite at each call, because the normal and the pressed look are separate
    // nodes that the item takes over.
    const auto captioned = [&] {
        auto look = makeSprite(image);
        look->add(engine::makeSystemLabel(caption, kSystemFont, style), look->size().middle());
        return look;
    };
    auto pressed = captioned();
    pressed->setScale(0.8f);
    // Measured after scaling, so the offset follows the shrunk size: an image 200 wide has a box
    // of 160 and moves by 16.
    const Rect shrunk = pressed->boundingBox();
    pressed->setPosition({0.1f * shrunk.width, 0.1f * shrunk.height});
    return engine::makeItem(captioned(), std::move(pressed));
}
