/*
 * Checks the helpers in `Utils`: boxes, string splitting and replacing, property list lookups,
 * frame animations and captioned buttons. The pure helpers are called directly, while the rest run
 * in a fixture that starts a game and shows an empty scene. Property lists come from temporary
 * files. Errors that a test provokes collect in `game.errors`, and the test takes them out with
 * std::exchange, which leaves that list empty.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Classes/Utils.h"
#include "tests/support/Game.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

/// A property list on disk, for as long as this lives.
struct ListFile {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when the constructor returns.
    explicit ListFile(std::string_view dictionary) {
        std::ofstream(path) << R"(<?xml version="1.0"?><plist version="1.0"><dict>)" << dictionary
                            << "</dict></plist>";
    }
    // A copy would remove the same file a second time, perhaps while the other object still needs
    // it.
    ListFile(const ListFile&) = delete;
    ListFile& operator=(const ListFile&) = delete;
    ~ListFile() { std::filesystem::remove(path); }

    // The process id keeps test processes that run side by side apart. Within one process the path
    // is the same for each object, so two of them must not live at once.
    const std::string path = testing::TempDir() + "utils-" + std::to_string(getpid()) + ".plist";
};

/// The running game, with an empty screen to put things on.
class UtilsOnStage : public testing::Test {
protected:
    UtilsOnStage() {
        game.finishLoading();
        game.show(std::make_unique<Scene>());
    }

    static Sprite& addSprite() { return stage().scene()->add(makeSprite("logo.png")); }

    /// What a sprite shows in the middle of each of the next five half seconds.
    Utils::Texts film(const Sprite& sprite) {
        // Samples fall at 0.25, 0.75, 1.25, 1.75 and 2.25 seconds, well away from the moments when
        // a half-second frame changes.
        Utils::Texts shown;
        for (int i = 0; i < 5; ++i) {
            game.wait(0.25s);
            shown.push_back(sprite.picture().name);
            game.wait(0.25s);
        }
        return shown;
    }

    Game game;
};

}  // namespace

TEST(Utils, BoxesIgnoreAnchorAndScaleAndShrinkByShares) {
    Node node;
    node.setSize({100, 50});
    node.setPosition({50, 25});
    node.setAnchor({0, 1});
    node.setScale(3);
    EXPECT_EQ(Utils::getRect(node), (Rect{0, 0, 100, 50}));
    // The shares are taken off at both sides: 5 + 10 = 15 and 100 - 20 = 80 across, 7 + 10 = 17
    // and 50 - 20 = 30 up.
    EXPECT_EQ(Utils::shrinkRect({5, 7, 100, 50}, 0.1f, 0.2f), (Rect{15, 17, 80, 30}));
}

TEST(Utils, OneSplitKeepsEmptyPiecesAndTheOtherDropsThem) {
    EXPECT_THAT(Utils::splitString("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Utils::splitString("甲、乙", "、"), ElementsAre("甲", "乙"));
    EXPECT_THAT(Utils::splitString("", ","), IsEmpty());
    EXPECT_THAT(Utils::splitString("a", ""), IsEmpty());
    EXPECT_THAT(Utils::StringSplit(",,a,,bc,", ','), ElementsAre("a", "bc"));
    EXPECT_THAT(Utils::StringSplit(",,", ','), IsEmpty());
}

TEST(Utils, ReplacingAlwaysEnds) {
    const struct {
        const char *text, *oldText, *newText, *result;
    } cases[] = {{"aa", "a", "aa", "aaaa"}, {"aabbab", "ab", "", "ab"}, {"abc", "", "x", "abc"}};
    // Text that has been put in is not searched again, so "aa" ends as "aaaa". Nor is a match that
    // only forms by removal: "aabbab" loses two pairs and keeps the new "ab". An empty search text
    // changes nothing.
    for (const auto& [before, oldText, newText, result] : cases) {
        std::string text = before;
        EXPECT_EQ(&Utils::replaceAllDistinct(text, oldText, newText), &text);
        EXPECT_EQ(text, result);
    }
}

TEST_F(UtilsOnStage, PropertyListGivesItsStringOrNothing) {
    {
        const ListFile file(
            "<key>pupil</key><dict><key>name</key><string>小明</string>"
            "<key>mark</key><integer>0</integer></dict><key>room</key><string>3</string>");
        EXPECT_EQ(Utils::getStringByPlist(file.path, "pupil", "name"), "小明");
        // In turn: a value that is no string, a missing key, an entry that is no dictionary, and a
        // missing dictionary.
        for (const auto& [dictionary, value] :
             {std::pair{"pupil", "mark"}, {"pupil", "age"}, {"room", "name"}, {"desk", "name"}}) {
            EXPECT_EQ(Utils::getStringByPlist(file.path, dictionary, value), "");
        }
    }
    // The string and the inner dictionary stay open, so the closing tags that `ListFile` appends
    // do not match.
    const ListFile damaged("<key>pupil</key><dict><key>name</key><string>小");
    EXPECT_EQ(Utils::getStringByPlist(damaged.path, "pupil", "name"), "");
    EXPECT_EQ(Utils::getStringByPlist("missing.plist", "pupil", "name"), "");
}

TEST_F(UtilsOnStage, AnimationPlaysSoManyTimesOrForEver) {
    for (const int loops : {2, -1}) {
        Sprite& sprite = addSprite();
        Utils::playAnimationByByFile(&sprite, {"yl.png", "jy.png"}, 0.5f, loops);
        // Two rounds of two half-second frames end at 2 seconds. The fifth sample, at 2.25, finds
        // the last frame still up, or the first one again when the animation loops for ever.
        EXPECT_THAT(film(sprite), ElementsAre("yl.png", "jy.png", "yl.png", "jy.png",
                                              loops < 0 ? "yl.png" : "jy.png"));
    }

    Utils::playAnimationByByFile(nullptr, {"yl.png"}, 0.5f, 1);
    Utils::playAnimationByByPlist(nullptr, {"yl.png"}, 0.5f, 1);
    EXPECT_THAT(std::exchange(game.errors, {}),
                ElementsAre("sprite object is null.", "sprite object is null."));
}

TEST_F(UtilsOnStage, AnimationLeavesOutFramesThatWereNotLoaded) {
    const ListFile sheet(
        "<key>picture</key><string>logo.png</string>"
        "<key>frames</key><dict><key>up</key><dict/><key>down</key><dict/></dict>");
    engine::assets().loadFrames(sheet.path);

    Sprite& sprite = addSprite();
    Utils::playAnimationByByPlist(&sprite, {"up", "sideways", "down"}, 0.5f, 1);
    // No frame is left of this one, so it must not disturb the animation already running on the
    // sprite.
    Utils::playAnimationByByPlist(&sprite, {"backwards"}, 0.5f, -1);
    EXPECT_THAT(film(sprite), ElementsAre("up", "down", "down", "down", "down"));
    EXPECT_THAT(std::exchange(game.errors, {}),
                ElementsAre(HasSubstr("sideways"), HasSubstr("backwards")));
}

TEST_F(UtilsOnStage, CaptionedButtonShrinksUnderTheFinger) {
    constexpr Point kPlace{300, 500};
    Menu& menu = stage().scene()->add(makeMenu());
    menu.add(Utils::getMenuItemSprite("logo.png", "确定", 30, kRed), kPlace);
    EXPECT_EQ(screenBoxOf(*game.sprite("logo.png")), (Rect{225, 425, 150, 150}));

    game.press(kPlace);
    // Pressed, the picture has 0.8 of its size, 120 of 150. Shrinking about its middle alone would
    // put the corner at 240; 237 shows a further shift of 3 down and left, which the caption below
    // shares.
    EXPECT_EQ(screenBoxOf(*game.sprite("logo.png")), (Rect{237, 437, 120, 120}));
    const Label* caption = game.text("确定");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->color(), kRed);
    EXPECT_NEAR(centreOf(*caption).x, 297, 0.01);
    EXPECT_NEAR(centreOf(*caption).y, 497, 0.01);
    game.release(kPlace);
}
