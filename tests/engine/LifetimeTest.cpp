/*
 * Checks the order in which scenes, nodes and observers come and go, by reading the diary they
 * write. A Witness writes a line when it enters, leaves, is stroked or is freed. The fixture puts
 * one called "old" on stage and empties the diary, so that a test reads only what it caused
 * itself. Tests then replace, remove or unsubscribe something, often from within a callback, and
 * compare the entries with an exact sequence.
 */
#include "engine/runtime/Notifications.h"
#include "tests/engine/EmptyStage.h"

namespace {

using engine::notifications;
using engine::Transition;
using testing::ElementsAre;
using testing::IsEmpty;

/// Writes the stations of its life in a diary.
class Witness final : public Scene {
public:
    Witness(std::string name, std::vector<std::string>& diary)
        : name_(std::move(name)), diary_(diary) {
        listenToTouches(Swallow::yes);
    }
    ~Witness() override { write("freed"); }

    std::function<void()> onLeaving = [] {};

private:
    void write(const char* event) { diary_.push_back(name_ + ' ' + event); }

    void onEnterStage() override { write("enters"); }
    void onLeaveStage() override {
        write("leaves");
        onLeaving();
    }
    void touchMoved(Point /*location*/) override { write("is stroked"); }

    std::string name_;
    // The diary must outlive the witness, whose destructor still writes to it.
    std::vector<std::string>& diary_;
};

class Lifetime : public EmptyStage {
protected:
    Lifetime() {
        show(witness("old"));
        diary.clear();
    }

    std::unique_ptr<Witness> witness(const char* name) {
        return std::make_unique<Witness>(name, diary);
    }
};

TEST_F(Lifetime, TheLastSceneAskedForReplacesTheOldOneBetweenSteps) {
    // The superseded scene is freed within the second call of show, but the old one has to stay
    // until the callback, which runs on its timer, has returned.
    scene().timers().once("go", 0, [this](Seconds) {
        stage().show(witness("superseded"), Transition::slideInFromTop(1));
        stage().show(witness("new"));
        diary.emplace_back("callback ends");
    });
    step();
    EXPECT_THAT(news(), ElementsAre("superseded freed", "callback ends", "old leaves", "old freed",
                                    "new enters"));
    EXPECT_EQ(log.back(), "[engine] scene (anonymous namespace)::Witness");
}

TEST_F(Lifetime, ATransitionTakesItsTimeAndNoTouches) {
    for (const Transition& transition : {Transition::tiledFade(1), Transition::slideInFromTop(1)}) {
        show(witness("old"));
        diary.clear();
        // Begins a touch on the old scene, so that the move during the transition continues a
        // touch that is already under way.
        press({1, 1});
        stage().show(witness("new"), transition);
        step();
        moveTo({2, 2});
        drag({1, 1}, {2, 2});
        step(57);
        EXPECT_THAT(news(), IsEmpty());
        step();
        EXPECT_THAT(news(), ElementsAre("old leaves", "old freed", "new enters"));
        drag({1, 1}, {2, 2}, 1);
        EXPECT_THAT(news(), ElementsAre("new is stroked"));
    }
}

TEST_F(Lifetime, ASceneAskedForDuringATransitionSupersedesIt) {
    stage().show(witness("sliding"), Transition::slideInFromTop(1));
    wait(0.5s);
    // Comes halfway through the slide; the second that follows would bring out a leftover of the
    // first transition.
    show(witness("new"));
    wait(1s);
    EXPECT_THAT(news(), ElementsAre("sliding freed", "old leaves", "old freed", "new enters"));
}

TEST_F(Lifetime, ANodeThatRemovesItselfLeavesOnceAndOutlastsItsCallback) {
    Node& parent = scene().add(std::make_unique<Node>());
    Witness& node = parent.add(witness("node"));
    // Removes the node again while it is already leaving with its parent; a second "node leaves"
    // would give away a repeated exit.
    node.onLeaving = [&node] { node.removeFromParent(); };
    node.run(act::sequence({act::call([this, &parent] {
                                // Drops the owner of the node whose action is running. The node
                                // may be freed only after this callback returns, and the rest of
                                // its sequence must not run.
                                parent.removeFromParent();
                                diary.emplace_back("callback ends");
                            }),
                            act::call(note("rest of the sequence"))}));
    step();
    EXPECT_THAT(news(), ElementsAre("node enters", "node leaves", "callback ends", "node freed"));
}

TEST_F(Lifetime, ObserversHearTheirOwnNoticeForAsLongAsTheyAreKept) {
    engine::Notifications::Subscription first;
    engine::Notifications::Subscription dropped;
    engine::Notifications::Subscription late;
    first = notifications().observe("jump", [&, heard = note("first")] {
        // Gives up the subscription whose callback is running. The call of heard below still uses
        // that callback's own captures, so they must last until it returns.
        first.reset();
        dropped.reset();
        late = notifications().observe("jump", note("late"));
        heard();
    });
    dropped = notifications().observe("jump", note("dropped"));
    const auto steady = notifications().observe("jump", note("steady"));
    const auto other = notifications().observe("skip", note("other"));

    notifications().post("jump");
    // An observer dropped before its turn is skipped, and one added during a post hears only the
    // next.
    EXPECT_THAT(news(), ElementsAre("first", "steady"));
    notifications().post("jump");
    EXPECT_THAT(news(), ElementsAre("steady", "late"));
}

}  // namespace
