#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/Prelude.h"
#include "tests/support/Fakes.h"

using namespace std::chrono_literals;

inline constexpr float kPhoneWidth = 640;
inline constexpr float kTabletWidth = 852;
inline constexpr float kScreenHeight = 1136;

/// The real engine with the real font and pictures, no window, and time that the test advances.
/// It has a player's hands and eyes. An error in the log fails the test, unless it is taken out of
/// `errors` first.
class Rig {
public:
    /// `realNetwork` takes the place of the fake one; `saved` is what an earlier run has left.
    explicit Rig(float width = kPhoneWidth, engine::Network* realNetwork = nullptr,
                 const engine::StoredValues& saved = {});
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ~Rig();

    /// Puts a scene on stage.
    void show(ScenePtr scene);

    // Time.

    void step(int count = 1);
    void wait(std::chrono::duration<float> time);

    // Hands. `tap` and `drag` end with a step, so that a scene which they ask for is on stage.

    void press(Point location);
    void moveTo(Point location);
    void release(Point location);
    void tap(Point location);
    /// Moves in a straight line in so many equal moves, the last of which is at `to`.
    void drag(Point from, Point to, int moves = 10);
    /// Taps the topmost text that reads so, or the topmost picture of that name.
    void tapText(std::string_view text);
    void tapPicture(std::string_view file);

    // Eyes. They see only what is shown.

    /// The class name of the screen on stage.
    [[nodiscard]] std::string screen() const;
    /// In drawing order. A text that is laid out by character counts as one.
    [[nodiscard]] std::vector<std::string> texts() const;
    [[nodiscard]] bool showsText(std::string_view text) const;
    [[nodiscard]] bool showsPicture(std::string_view file) const;
    /// The topmost such text, by its first label, or null.
    [[nodiscard]] Label* text(std::string_view wanted) const;
    /// In drawing order.
    [[nodiscard]] std::vector<Sprite*> sprites(std::string_view file) const;
    /// The topmost of them, or null.
    [[nodiscard]] Sprite* sprite(std::string_view file) const;
    [[nodiscard]] bool hasLogged(std::string_view line) const;
    /// Writes what the player sees to a PNG file.
    void screenshot(const std::string& path) const;

    /// The visible size.
    const float w;
    const float h = kScreenHeight;

    FakeAudio audio;
    FakeJava java;
    FakeNetwork network;
    FakeSaveFile saveFile;
    std::vector<std::string> log;
    std::vector<std::string> errors;
    /// Hears of each "press", "move" and "release" before the game does.
    std::function<void(std::string_view gesture, Point location)> onTouch = [](auto, auto) {};

protected:
    void startEngine();
    void stopEngine();

private:
    engine::Network& networkInUse;
    std::optional<engine::Runtime> runtime;
};

/// The nodes of one kind that the screen shows, in drawing order.
template <class Kind>
std::vector<Kind*> shown() {
    std::vector<Kind*> found;
    stage().scene()->walk([&found](Node& node) {
        if (auto* match = dynamic_cast<Kind*>(&node); match != nullptr && match->isShown()) {
            found.push_back(match);
        }
    });
    return found;
}

/// Where a node's middle is on the screen.
Point centreOf(const Node& node);
/// The upright box around a node on the screen.
Rect screenBoxOf(const Node& node);

/// The built font, pictures and sounds.
engine::Assets& builtAssets();

namespace engine {
// For the messages of failed tests.
std::ostream& operator<<(std::ostream& out, Point point);
std::ostream& operator<<(std::ostream& out, const Rect& box);
}  // namespace engine
