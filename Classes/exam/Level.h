#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "Classes/exam/Base.h"

class Drag;

/// The protocol of a question screen, and the mechanics that questions share. A question builds
/// itself in `initWithGame`, and says in `choose` what its buttons do. Its number and its
/// successors are in the exam's table in Routes.cpp.
class Level : public Base {
public:
    /// The menu of a question whose options are all decoys.
    static constexpr int kDecoyMenuTag = 887;

    virtual bool initWithGame() = 0;
    /// The callback of the question's buttons: OK leads on, and any other goes to `choose`.
    virtual void isCorrenct(Node& sender);
    void skipLevel(Node* sender) override;

protected:
    using Options = std::array<const char*, 4>;

    /// Where the four options stand, and how they look.
    struct OptionColumn {
        /// From the question's first line down to the first option.
        float offset = 220;
        float step = 100;
        float captionSize = 36;
        /// If set, longer captions wrap.
        float captionWidth = 0;
        Look look = look::kOption;
    };

    // Building.

    /// The centre of the question's first character.
    [[nodiscard]] Point questionOrigin() const { return {w / 2 - 250, h - 180}; }
    Label& addQuestion(std::string_view text, float size = 36);
    /// The hidden answer panel, with its OK button bound to `isCorrenct`.
    void addExplanation(std::string_view text);
    /// A menu of four buttons, tagged 1 to 4 and kept in `optionItems`.
    Menu& addOptions(const Options& captions, const OptionColumn& column);
    /// Puts the caption on one option button.
    virtual void captionOption(MenuItem& option, const char* caption, const OptionColumn& column);
    [[nodiscard]] Menu& decoyMenu() const { return *childTagged<Menu>(kDecoyMenuTag); }
    /// A plain white page over the exam paper.
    void addWhitePage();
    /// Puts an item into `menu`, bound to `isCorrenct`.
    MenuItem& addChoice(Menu& menu, std::unique_ptr<MenuItem> item, int tag, Point place);
    /// `isCorrenct`, for a menu item.
    MenuItem::Callback answerCallback();

    // Answering.

    /// A button other than OK was tapped. Unless the question knows better, that is wrong.
    virtual void choose(Node& sender);
    /// Whether a right answer counts now: not twice, and not while the hit picture plays.
    [[nodiscard]] bool acceptsAnswer() const { return answered == 0 && !hitLock; }
    /// Shows the answer panel, whatever the state.
    void reveal();
    void revealIfAccepted();
    /// Calls `isDisplay` when a pulse begun now has ended. Asking again meanwhile changes nothing.
    void delayedReveal();
    virtual void isDisplay(Seconds elapsed);
    /// The real answer was found among decoys: they go dead, it pulses, and the reveal follows.
    void acceptTarget(Node& target, Pulse scales = {});
    /// Costs a life, unless the question is answered.
    void wrongAnswer();
    /// Costs a life without looking at `answered`.
    void loseLife();
    /// For the end of a drag, once the drop is judged. A button takes every touch on it, so while
    /// the question is unsolved a piece left with its centre on one goes back to its first place.
    void keepInReach(Drag& drag);
    /// Goes on to the next screen of the exam.
    void advance();
    [[nodiscard]] virtual ColorLayer& answerDimmer() const { return *answerMask; }

    /// How often the answer has been revealed.
    int answered = 0;
    std::array<MenuItem*, 4> optionItems{};
};

/// A question without buttons of its own: it is answered on the page, and only OK means anything.
class TouchOnly : public Level {
private:
    void choose(Node& /*sender*/) final {}
};

/// Makes a design into a screen of the exam: `class G10 : public Question<G10, FourOptions>`.
template <class Self, class Design = Level>
class Question : public Design {
public:
    using Design::Design;

    static ScenePtr createScene() { return makeScene(createWithLayer()); }

    static std::unique_ptr<Self> createWithLayer() {
        auto level = std::make_unique<Self>();
        level->initWithGame();
        return level;
    }
};
