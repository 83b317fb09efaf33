/*
 * Draws the stage into real pixels and checks the colours that come out, from drawing order,
 * blending and transforms to text, transitions and faulty files. A test fills the scene, lets
 * `Display` draw it and asks for the colour at a point in design units. `Display` reads the
 * finished frame back into a surface of its own, so each look shows the state at the last `draw`.
 * Pictures and sheets are written to a temporary folder by the tests that need them.
 */
#include <SDL_image.h>

#include "engine/graphics/Assets.h"
#include "engine/graphics/sdl/SdlCanvas.h"
#include "tests/engine/EmptyStage.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::assets;
using engine::Transition;
using testing::ElementsAre;
using testing::HasSubstr;
using Surface = engine::Handle<SDL_Surface, SDL_FreeSurface>;

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

/// Blending may round either way.
MATCHER_P(Is, color, "") {
    *result_listener << "is " << +arg.red << ' ' << +arg.green << ' ' << +arg.blue;
    // Opacity is not compared.
    return std::abs(arg.red - color.red) <= 3 && std::abs(arg.green - color.green) <= 3 &&
           std::abs(arg.blue - color.blue) <= 3;
}

// The format has 32 bits to a pixel and no alpha, which `pixel` relies on when it reads the
// surface as an array of Uint32.
Surface makeSurface(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB888));
}

/// Real pixels, with a bar on either side of the visible area. They are drawn in software, unless
/// DRAWING_RENDERER names another of SDL's renderers, which then needs a display.
class Display {
public:
    static constexpr int kBar = 20;

    explicit Display(float scale)
        : scale_(scale),
          area_{kBar, 0, static_cast<int>(kPhoneWidth * scale),
                static_cast<int>(kScreenHeight * scale)} {}

    void draw() {
        canvas_.beginFrame(stage().visibleSize(), area_);
        stage().draw(canvas_);
        // The canvas draws within the visible area. Without this reset the read might leave out
        // the bars, which the tests look at too.
        SDL_RenderSetViewport(renderer_.get(), nullptr);
        SDL_RenderReadPixels(renderer_.get(), nullptr, surface_->format->format, surface_->pixels,
                             surface_->pitch);
    }

    // Design heights count up from the bottom and pixel rows down from the top, hence the flip. At
    // a scale of 0.5 the point {100, 100} is column 20 + 50 = 70, 50 rows above the last. An x of
    // -4 gives column 18, in the left bar.
    [[nodiscard]] Color at(Point point) const {
        return pixel(kBar + static_cast<int>(point.x * scale_),
                     area_.h - 1 - static_cast<int>(point.y * scale_));
    }

    /// The box around all that is mostly red, in design units, and the share of the pixels with
    /// any red that have all of it.
    [[nodiscard]] std::pair<Rect, float> ink() const {
        std::vector<SDL_Point> inked;
        float touched = 0;
        float solid = 0;
        // Here y counts up from the bottom, as design units do, so the box needs no flip
        // afterwards.
        for (int y = 0; y < area_.h; ++y) {
            for (int x = 0; x < area_.w; ++x) {
                const int red = pixel(kBar + x, area_.h - 1 - y).red;
                // Faint red up to 5 is left out as rounding, and anything above 250 passes as
                // full.
                touched += red > 5 ? 1 : 0;
                solid += red > 250 ? 1 : 0;
                if (red > 127) {
                    inked.push_back({x, y});
                }
            }
        }
        // SDL_EnclosePoints leaves the box alone when it gets no points, so a picture without red
        // gives an empty box at the origin.
        SDL_Rect box{};
        SDL_EnclosePoints(inked.data(), static_cast<int>(inked.size()), nullptr, &box);
        const auto units = [this](int pixels) { return static_cast<float>(pixels) / scale_; };
        return {{units(box.x), units(box.y), units(box.w), units(box.h)}, solid / touched};
    }

private:
    // Runs while the members are being initialised, so it may use only those declared before
    // `renderer_`.
    SDL_Renderer* makeRenderer() {
        const char* name = SDL_getenv("DRAWING_RENDERER");
        if (name == nullptr) {
            return SDL_CreateSoftwareRenderer(screen_.get());
        }
        // SDL reads the hint when it creates a renderer, so it must be set first. It is only a
        // preference: SDL may pick another driver, which is why the name is compared below.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, name);
        window_.reset(SDL_CreateWindow("", 0, 0, surface_->w, surface_->h, 0));
        SDL_Renderer* renderer = SDL_CreateRenderer(window_.get(), -1, 0);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        EXPECT_STREQ(info.name, name) << SDL_GetError();
        return renderer;
    }

    [[nodiscard]] Color pixel(int x, int y) const {
        // Indexing by width needs rows without padding, which holds for 32-bit pixels.
        const auto* pixels = static_cast<const Uint32*>(surface_->pixels);
        Color color;
        SDL_GetRGB(pixels[y * surface_->w + x], surface_->format, &color.red, &color.green,
                   &color.blue);
        return color;
    }

    // The order of these members matters. The area gives `surface_` its size, that gives `screen_`
    // its size, the renderer needs `screen_` or `window_`, and the canvas needs the renderer.
    // Destruction runs the other way, so the renderer goes before what it draws on.
    float scale_;
    SDL_Rect area_;
    Surface surface_ = makeSurface(area_.w + 2 * kBar, area_.h);
    // The software renderer draws here, while `surface_` holds the copy that was read back.
    Surface screen_ = makeSurface(surface_->w, surface_->h);
    engine::Handle<SDL_Window, SDL_DestroyWindow> window_;
    engine::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_{makeRenderer()};
    engine::SdlCanvas canvas_{*renderer_};
};

class Drawing : public EmptyStage {
protected:
    /// Writes an 80 by 40 picture: red and green above, blue and white below.
    std::string writeFlag(const std::string& file = "flag.png") {
        const Surface flag = makeSurface(80, 40);
        for (const auto& [quarter, color] : {std::pair<SDL_Rect, Uint32>{{0, 0, 40, 20}, 0xff0000},
                                             {{40, 0, 40, 20}, 0x00ff00},
                                             {{0, 20, 40, 20}, 0x0000ff},
                                             {{40, 20, 40, 20}, 0xffffff}}) {
            // The number goes in unconverted, since the surface stores red, green and blue in just
            // this order.
            SDL_FillRect(flag.get(), &quarter, color);
        }
        IMG_SavePNG(flag.get(), folder.pathOf(file).c_str());
        return folder.pathOf(file);
    }

    static ScenePtr plainScene(Color color) { return makeScene(makeColorLayer(color)); }

    TempFolder folder;
    Display display{0.5f};
};

TEST_F(Drawing, ChildrenDrawByZThenInTheOrderAddedAndNeverOnTheBars) {
    // Added first, yet on top because of its z of 1. The green layer spans -500 to 1500 and so
    // would cross both bars, and the blue one covers it at equal z by coming later. The white
    // layer has the highest z, but its parent is hidden.
    scene().add(makeColorLayer(kRed, {100, 100}), 1);
    scene().add(makeColorLayer(kGreen, {2000, 300}), Point{-500, 0});
    scene().add(makeColorLayer(kBlue, {200, 200}));
    Node& hidden = scene().add(std::make_unique<Layer>(), 2);
    hidden.add(makeColorLayer(kWhite));
    hidden.setVisible(false);
    display.draw();
    EXPECT_THAT(display.at({98, 98}), Is(kRed));
    EXPECT_THAT(display.at({102, 98}), Is(kBlue));
    EXPECT_THAT(display.at({638, 298}), Is(kGreen));
    EXPECT_THAT(display.at({638, 302}), Is(kBlack));
    EXPECT_THAT(display.at({-4, 100}), Is(kBlack));
    EXPECT_THAT(display.at({644, 100}), Is(kBlack));
}

TEST_F(Drawing, ADimmerIsEvenAcrossItsDiagonal) {
    scene().add(makeColorLayer(kWhite));
    // Black at 155 of 255 over white leaves 255 - 155 = 100. The row at height 100 crosses the
    // diagonals of the square at its middle, where a seam between two triangles would show as a
    // lighter or darker pixel.
    scene().add(makeColorLayer(kBlack.withOpacity(155), {200, 200}));
    display.draw();
    for (int x = 0; x < 200; ++x) {
        ASSERT_THAT(display.at({static_cast<float>(x), 100}), Is(Color{100, 100, 100})) << x;
    }
}

TEST_F(Drawing, AFullLayerReachesTheRightEdgeOfAWindowWhoseWidthIsRoundedUp) {
    // The constructor cuts 594.1 pixels to an area of 594. The point tested, half a unit from the
    // edge, falls in its last column.
    Display laptop(594.1f / kPhoneWidth);
    scene().add(makeColorLayer(kRed));
    laptop.draw();
    EXPECT_THAT(laptop.at({kPhoneWidth - 0.5f, 100}), Is(kRed));
}

TEST_F(Drawing, APictureIsMirroredTurnedScaledAndTinted) {
    const Point centre{300, 500};
    Sprite& flag = scene().add(makeSprite(writeFlag()), centre);
    // The flag reaches 40 across and 20 up from its centre, so {35, 15} lies 5 inside a corner,
    // and 10 further right is outside. The reach is swapped for the quarter turn and becomes {75,
    // 35} at double size.
    const auto expectCorners = [&](Point reach, Color topLeft, Color topRight) {
        display.draw();
        EXPECT_THAT(display.at(centre + Point{-reach.x, reach.y}), Is(topLeft));
        EXPECT_THAT(display.at(centre + reach), Is(topRight));
        EXPECT_THAT(display.at(centre + reach + Point{10, 0}), Is(kBlack));
    };
    expectCorners({35, 15}, kRed, kGreen);
    flag.setMirrored(true);
    expectCorners({35, 15}, kGreen, kRed);
    flag.setMirrored(false);
    flag.setRotation(90);
    // The turn is clockwise: the blue from the lower left comes to the top left, and the red from
    // there to the top right.
    expectCorners({15, 35}, kBlue, kRed);
    flag.setRotation(0);
    flag.setScale(2);
    flag.setColor({255, 100, 0, 128});
    // Half opacity over black takes red from 255 to 128. Green is first tinted to 100 and then
    // halved to 50.
    expectCorners({75, 35}, {128, 0, 0}, {0, 50, 0});
}

TEST_F(Drawing, AFrameOfASheetShowsItsOwnPart) {
    // The frame's y counts from the top of the picture, so 20 is where the blue quarter begins.
    folder.write("sheet.plist",
                 "<plist><dict><key>picture</key><string>" + writeFlag() + R"(</string>
        <key>frames</key><dict><key>blue</key><dict>
        <key>x</key><integer>0</integer><key>y</key><integer>20</integer>
        <key>width</key><integer>40</integer><key>height</key><integer>20</integer>
        </dict></dict></dict></plist>)");
    assets().loadFrames(folder.pathOf("sheet.plist"));
    ASSERT_NE(assets().frame("blue"), nullptr);
    scene().add(std::make_unique<Sprite>(*assets().frame("blue")), Point{100, 100});
    display.draw();
    // The frame is 40 by 20 around {100, 100} and ends at x = 120. The whole flag would reach 140,
    // so black at 125 shows that only the part is drawn.
    EXPECT_THAT(display.at({115, 106}), Is(kBlue));
    EXPECT_THAT(display.at({125, 106}), Is(kBlack));
}

TEST_F(Drawing, OnlyALabelHandsItsColourAndOpacityDown) {
    const auto addWhiteChild = [](Node& parent) -> Node& {
        parent.setColor(kRed.withOpacity(128));
        // The child stands clear of what the parent itself draws, so its own colour can be read.
        return parent.add(makeColorLayer(kWhite, {20, 20}), Point{100, 0});
    };
    const Node& ofLabel = addWhiteChild(
        scene().add(engine::makeLabel("题", "word.ttf", {.size = 30}), Point{100, 100}));
    const Node& ofSprite = addWhiteChild(scene().add(makeSprite(writeFlag()), Point{100, 300}));
    display.draw();
    // White takes on the label's red at 128 of 255, over black. Under the sprite it stays plain
    // white.
    EXPECT_THAT(display.at(centreOf(ofLabel)), Is(Color{128, 0, 0}));
    EXPECT_THAT(display.at(centreOf(ofSprite)), Is(kWhite));
}

TEST_F(Drawing, TextKeepsItsPlaceAndGetsSharperWithTheWindow) {
    const Label& label =
        scene().add(engine::makeLabel("考题\n考题", "word.ttf", {.size = 40}), Point{300, 500});
    const Rect box = label.boundingBox();
    float sharpness = 0;
    for (const float scale : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        Display window(scale);
        window.draw();
        const auto [ink, solidShare] = window.ink();
        // The tolerance is in design units. At a scale of 0.5 one pixel is two of them, so 4
        // allows for two pixels.
        EXPECT_NEAR(ink.x, box.x + 2, 4);
        EXPECT_NEAR(ink.right(), box.right() - 2, 4);
        EXPECT_NEAR(ink.centre().y, 500, 5);
        EXPECT_GT(ink.height, box.height / 2 + 20) << "two lines";
        EXPECT_LT(ink.height, box.height);
        // A picture of the text, enlarged, would have as many blurred pixels as ever.
        EXPECT_GT(solidShare, sharpness + 0.05f);
        // Each larger window has to beat the one before, and not just the first.
        sharpness = solidShare;
    }
}

TEST_F(Drawing, TheTiledFadeUncoversTheNewSceneFromTheBottomLeft) {
    show(plainScene(kRed));
    stage().show(plainScene(kGreen), Transition::tiledFade(2));
    const auto expectCorners = [this](Color bottomLeft, Color topRight) {
        display.draw();
        EXPECT_THAT(display.at({35, 35}), Is(bottomLeft));
        EXPECT_THAT(display.at({605, 1100}), Is(topRight));
        EXPECT_THAT(display.at({644, 1100}), Is(kBlack));
    };
    // The first step brings up the transition with nothing uncovered yet. After 1 of its 2 seconds
    // the bottom left is done and the top right has not begun.
    step();
    expectCorners(kRed, kRed);
    wait(1s);
    expectCorners(kGreen, kRed);
    wait(1s);
    expectCorners(kGreen, kGreen);
}

TEST_F(Drawing, TheSlideBringsTheNewSceneInFromTheTop) {
    show(plainScene(kRed));
    stage().show(plainScene(kGreen), Transition::slideInFromTop(0.5f));
    // Halfway through the slide, the top edge shows the new scene and the bottom edge the old one.
    wait(0.25s);
    display.draw();
    EXPECT_THAT(display.at({320, 1130}), Is(kGreen));
    EXPECT_THAT(display.at({320, 5}), Is(kRed));
}

TEST_F(Drawing, AFrameIsNeededOnlyWhenSomethingThatShowsHasChanged) {
    Node& panel = scene().add(std::make_unique<Layer>());
    Label& label = panel.add(engine::makeLabel("考", "word.ttf", {.size = 30}));
    // Draws first, so that only the change, and whatever still runs on the stage, can call for
    // another frame. The calls below build on one another and must keep their order.
    const auto needsFrameAfter = [this](const std::function<void()>& change) {
        display.draw();
        change();
        step();
        return stage().needsFrame();
    };
    // An idle timer, a wait, an equal text and a sprite outside the scene alter nothing that
    // shows. These come before the label starts to swell, since that would call for frames by
    // itself.
    EXPECT_FALSE(needsFrameAfter([&] { label.timers().start("idle", {}, [](Seconds) {}); }));
    EXPECT_FALSE(needsFrameAfter([&] { label.run(act::wait(9)); }));
    EXPECT_FALSE(needsFrameAfter([&] { label.setText("考"); }));
    EXPECT_FALSE(needsFrameAfter([] { makeSprite("cup.png")->setScale(2); }));
    EXPECT_TRUE(needsFrameAfter([&] { label.setText("题"); }));
    EXPECT_TRUE(needsFrameAfter([&] { label.run(act::scaleTo(2, 9)); }));
    EXPECT_TRUE(needsFrameAfter([&] { panel.setVisible(false); }));
    EXPECT_FALSE(needsFrameAfter([] {})) << "the label swells unseen";
    EXPECT_TRUE(needsFrameAfter([&] { panel.setVisible(true); }));
    // This also ends the swelling, so the sprite added next has to call for its frame on its own.
    EXPECT_TRUE(needsFrameAfter([&] { label.removeFromParent(); }));
    EXPECT_TRUE(needsFrameAfter([&] { panel.add(makeSprite("cup.png")); }));
    EXPECT_TRUE(needsFrameAfter([] { stage().show(plainScene(kRed), Transition::tiledFade(1)); }));
    EXPECT_FALSE(needsFrameAfter([] { stage().stopFrames(); }));
    EXPECT_TRUE(needsFrameAfter([] { stage().startFrames(); }));
}

TEST_F(Drawing, APictureIsReadOnce) {
    scene().add(makeSprite(writeFlag()), Point{100, 100});
    display.draw();
    // Overwrites the file once it has been drawn. The second sprite names the same path, so it can
    // show red only if the picture was kept.
    folder.write("flag.png", "gone");
    scene().add(makeSprite(folder.pathOf("flag.png")), Point{300, 100});
    display.draw();
    EXPECT_THAT(display.at({280, 110}), Is(kRed));
}

TEST_F(Drawing, AMissingOrDamagedAssetIsNamedOnceAndShowsNothing) {
    writeFlag("cut.png");
    // The first 50 bytes still hold the signature and the header of the PNG, but not its whole
    // image.
    folder.write("cut.png", folder.read("cut.png").substr(0, 50));
    folder.write("garbage.png", "not a picture at all, but long enough");
    folder.write("garbage.ttf", "not a font");
    // The second round asks for the same files again and must add no error.
    for (int twice = 0; twice < 2; ++twice) {
        for (const char* file : {"missing.png", "garbage.png", "cut.png"}) {
            scene().add(makeSprite(folder.pathOf(file)), Point{100, 100});
        }
        for (const char* file : {"missing.ttf", "garbage.ttf"}) {
            scene().add(engine::makeLabel("题", folder.pathOf(file), {.size = 30}),
                        Point{100, 100});
        }
        display.draw();
    }
    assets().loadFrames(folder.pathOf("missing.plist"));
    EXPECT_EQ(display.ink().first, Rect{});
    // The order shows when each fault is found. The cut picture is reported after the fonts,
    // though its sprite is made before the labels: its error comes only with the drawing, the
    // other four when sprites and labels are made.
    EXPECT_THAT(
        std::exchange(errors, {}),
        ElementsAre(HasSubstr("missing.png"), HasSubstr("garbage.png"), HasSubstr("missing.ttf"),
                    HasSubstr("garbage.ttf"), HasSubstr("cut.png"), HasSubstr("missing.plist")));
}

TEST_F(Drawing, AFamilyThatIsNotInstalledFallsBackOnTheGamesFont) {
    // Compares addresses, so the fallback must be the very same font object and not an equal one.
    EXPECT_EQ(&assets().systemFont("No Such Family"), &assets().font("word.ttf"));
}

}  // namespace
