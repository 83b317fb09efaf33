/*
 * Starts the engine on fakes and turns a player's touches and looks into calls on the stage. The
 * constructor diverts the log, fills the save and then starts the engine; the destructor stops it,
 * gives the log back and fails the test if errors remain. Texts and pictures are looked up among
 * the shown nodes in drawing order, so the last match is the topmost. A derived class can stop and
 * restart the engine while the fakes keep their contents.
 */
#include "tests/support/Rig.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "Classes/services/GameConfig.h"
#include "Classes/services/PlatformUtil.h"
#include "engine/graphics/sdl/SdlCanvas.h"

namespace {

/// The labels that start a text.
std::vector<Label*> shownTexts() {
    auto labels = shown<Label>();
    // A label inside another label is one character of a text, not a text of its own.
    std::erase_if(labels, [](Label* label) { return dynamic_cast<Label*>(label->parent()); });
    return labels;
}

std::string wholeText(Label& first) {
    std::string text;
    // Joins the label and those below it. The cast to a reference throws if some other kind of
    // node is among them.
    first.walk([&text](Node& node) { text += dynamic_cast<Label&>(node).text(); });
    return text;
}

}  // namespace

Rig::Rig(float width, engine::Network* realNetwork, const engine::StoredValues& saved)
    : w(width), networkInUse(realNetwork != nullptr ? *realNetwork : network) {
    // Comes before the engine starts, so that errors during the start are caught too.
    engine::divertLog([this](engine::LogLevel level, const std::string& line) {
        (level == engine::LogLevel::error ? errors : log).push_back(line);
    });
    // Must be in place before the engine starts and loads it.
    saveFile.flushed = saved;
    startEngine();
}

Rig::~Rig() {
    // The log is still diverted here, so an error during the shutdown also fails the test. The
    // diversion ends next, because it points into this object.
    stopEngine();
    engine::divertLog({});
    EXPECT_THAT(errors, testing::IsEmpty());
}

void Rig::startEngine() {
    runtime.emplace(engine::Platform{builtAssets(), audio, java, networkInUse, saveFile});
    stage().setView({"test", {w, h}});
    stage().fitHeight({kPhoneWidth, kScreenHeight});
}

void Rig::stopEngine() {
    runtime.reset();
    // They would remember this run in the next.
    PlatformUtil::destroyInstance();
    GameConfig::destoryInstance();
}

void Rig::show(ScenePtr scene) {
    stage().show(std::move(scene));
    // The scene that was asked for is on stage only after a step.
    step();
}

void Rig::step(int count) {
    for (int i = 0; i < count; ++i) {
        stage().step();
    }
}

void Rig::wait(std::chrono::duration<float> time) {
    step(engine::stepsIn(time.count()));
}

void Rig::press(Point location) {
    onTouch("press", location);
    stage().touchBegan(location);
}

void Rig::moveTo(Point location) {
    onTouch("move", location);
    stage().touchMoved(location);
}

void Rig::release(Point location) {
    onTouch("release", location);
    stage().touchEnded(location);
}

void Rig::tap(Point location) {
    // With no moves the loop in `drag` does not run, so nothing is divided by zero.
    drag(location, location, 0);
}

void Rig::drag(Point from, Point to, int moves) {
    press(from);
    for (int i = 1; i <= moves; ++i) {
        // From 0 to 100 in 4 moves gives 25, 50, 75 and 100. Counting back from `to` makes the
        // last factor 0, so the drag ends there without a rounding error.
        moveTo(to + (from - to) * (static_cast<float>(moves - i) / static_cast<float>(moves)));
    }
    release(to);
    step();
}

void Rig::tapText(std::string_view text) {
    const Label* label = this->text(text);
    // A failed assertion leaves this function but not the test that called it, so the test goes on
    // without the tap.
    ASSERT_NE(label, nullptr) << screen() << " does not show " << text;
    tap(centreOf(*label));
}

void Rig::tapPicture(std::string_view file) {
    const Sprite* picture = sprite(file);
    ASSERT_NE(picture, nullptr) << screen() << " does not show " << file;
    tap(centreOf(*picture));
}

std::string Rig::screen() const {
    return stage().scene() == nullptr ? "" : stage().scene()->name();
}

std::vector<std::string> Rig::texts() const {
    std::vector<std::string> all;
    for (Label* first : shownTexts()) {
        all.push_back(wholeText(*first));
    }
    return all;
}

bool Rig::showsText(std::string_view text) const {
    return this->text(text) != nullptr;
}

bool Rig::showsPicture(std::string_view file) const {
    return sprite(file) != nullptr;
}

Label* Rig::text(std::string_view wanted) const {
    Label* topmost = nullptr;
    for (Label* first : shownTexts()) {
        // Goes on after a match, since a later one is drawn above it.
        topmost = wholeText(*first) == wanted ? first : topmost;
    }
    return topmost;
}

std::vector<Sprite*> Rig::sprites(std::string_view file) const {
    auto found = shown<Sprite>();
    std::erase_if(found, [file](const Sprite* sprite) { return sprite->picture().name != file; });
    return found;
}

Sprite* Rig::sprite(std::string_view file) const {
    const auto found = sprites(file);
    return found.empty() ? nullptr : found.back();
}

bool Rig::hasLogged(std::string_view line) const {
    return std::ranges::find(log, line) != log.end();
}

void Rig::screenshot(const std::string& path) const {
    const SDL_Rect pixels{0, 0, static_cast<int>(w), static_cast<int>(h)};
    // Drawn in memory by the software renderer. The surface is declared first because the renderer
    // draws into it and must be destroyed before it.
    const engine::Handle<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, pixels.w, pixels.h, 0, SDL_PIXELFORMAT_RGB888));
    const engine::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateSoftwareRenderer(surface.get()));
    engine::SdlCanvas canvas(*renderer);
    canvas.beginFrame({w, h}, pixels);
    stage().draw(canvas);
    // SDL may hold back drawing commands, so they are carried out before the pixels are saved.
    SDL_RenderFlush(renderer.get());
    EXPECT_EQ(IMG_SavePNG(surface.get(), path.c_str()), 0) << IMG_GetError();
}

Point centreOf(const Node& node) {
    // The middle is taken in the node's own space and then transformed, which also holds for a
    // turned or scaled node.
    return node.toScreen().apply(node.size().middle());
}

Rect screenBoxOf(const Node& node) {
    return node.toScreen().bounds(node.size());
}

engine::Assets& builtAssets() {
    // Made on first use and then shared by all rigs, so the files are not loaded anew for each
    // test.
    static engine::Assets assets(ASSET_DIR, "word.ttf");
    return assets;
}

// Belongs to the engine's namespace so that the test library finds it through the type of its
// argument.
std::ostream& engine::operator<<(std::ostream& out, Point point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

std::ostream& engine::operator<<(std::ostream& out, const Rect& box) {
    return out << Point{box.x, box.y} << ' ' << box.width << " x " << box.height;
}
