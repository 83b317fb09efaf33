#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Prelude.h"

/// Odds and ends for building screens: boxes, frame animations, texts and a captioned button.
class Utils {
public:
    using Texts = std::vector<std::string>;

    Utils() = delete;

    // Boxes.

    /// The node's own size around its position, whatever its anchor and scale.
    static Rect getRect(const Node& node);
    /// Takes the share `fx` of the width off the left and the right, and `fy` of the height off the
    /// bottom and the top.
    static Rect shrinkRect(const Rect& rect, float fx, float fy);

    // Frame animations: `delay` per frame, played `loops` times, or for ever if that is negative.

    static engine::Action createFrameAnimateByFile(const Texts& files, Seconds delay, int loops);
    /// Takes frames that `Assets::loadFrames` has seen; any other is reported and left out.
    static engine::Action createFrameAnimateByPlist(const Texts& names, Seconds delay, int loops);
    static void playAnimationByByFile(Sprite* sprite, const Texts& files, Seconds delay, int loops);
    static void playAnimationByByPlist(Sprite* sprite, const Texts& names, Seconds delay,
                                       int loops);

    // Texts.

    /// Keeps empty pieces. An empty text or separator gives none at all.
    static Texts splitString(std::string text, std::string_view separator);
    /// Drops empty pieces.
    static Texts StringSplit(std::string_view text, char separator);
    /// What has been put in is not searched again. An empty `oldText` changes nothing.
    static std::string& replaceAllDistinct(std::string& text, std::string_view oldText,
                                           std::string_view newText);
    /// Empty if the file, the dictionary or the string is missing or damaged.
    static std::string getStringByPlist(std::string_view file, std::string_view dictionaryKey,
                                        std::string_view valueKey);

    /// A captioned button that shrinks while it is pressed. It has no callback yet.
    static std::unique_ptr<MenuItem> getMenuItemSprite(std::string_view image,
                                                       std::string_view caption, int fontSize,
                                                       Color color);
};
