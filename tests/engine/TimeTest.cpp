/*
 * Checks that timers and actions keep to the steps of the stage, of which 60 make a second. Tests
 * advance by steps or by seconds and then read the diary, the node's state or the list of steps on
 * which a timer fired. Callbacks that stop, remove or ask again from within are part of what is
 * checked.
 */
#include "engine/graphics/Assets.h"
#include "tests/engine/EmptyStage.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Time = EmptyStage;

TEST_F(Time, TimersFireOnTheirSteps) {
    // Repeat counts the firings after the first, so 2 gives three: 36, 72 and 108. A delay takes
    // the place of the first interval: 0.1 s is step 6, and a second later comes 66.
    const std::vector<std::pair<engine::Schedule, std::vector<int>>> cases{
        {{.interval = 1}, {60, 120, 180}},
        {{.interval = 0.6f, .repeat = 2}, {36, 72, 108}},
        {{.interval = 1, .repeat = 1, .delay = 0.1f}, {6, 66}},
        {{.interval = 0.001f, .repeat = 3}, {1, 2, 3, 4}},  // at most once a step
        {{.repeat = 0}, {1}},
    };
    for (const auto& [schedule, expected] : cases) {
        int now = 0;
        std::vector<int> fired;
        scene().timers().start("tick", schedule, [&](Seconds elapsed) {
            // The time handed over runs from the last firing, or from the start for the first one.
            EXPECT_NEAR(elapsed * 60, now - (fired.empty() ? 0 : fired.back()), 0.001);
            fired.push_back(now);
        });
        for (now = 1; now <= 200; ++now) {
            step();
        }
        EXPECT_EQ(fired, expected);
        // The callback refers to variables of this round, so it must not outlive them.
        scene().timers().stopAll();
    }
}

TEST_F(Time, AskingAgainForAPendingCallbackChangesNothing) {
    scene().timers().once("unlock", 1, [this](Seconds) {
        diary.emplace_back("first");
        // The callback that is running no longer counts as pending, so this request is taken,
        // unlike the one made at step 59.
        scene().timers().once("unlock", 1, note("asked from within"));
    });
    step(59);
    scene().timers().once("unlock", 1, note("asked while pending"));
    step();
    EXPECT_THAT(news(), ElementsAre("first"));
    wait(5s);
    EXPECT_THAT(news(), ElementsAre("asked from within"));
}

TEST_F(Time, ANodesTimersAndActionsRunOnlyWhileItIsOnStage) {
    auto waiting = std::make_unique<Node>();
    Node& child = waiting->add(std::make_unique<Node>());
    child.timers().start("tick", {}, note("timer"));
    child.run(act::forever(act::call(note("action"))));
    step(3);
    EXPECT_THAT(news(), IsEmpty());

    Node& node = scene().add(std::move(waiting));
    step();
    EXPECT_THAT(news(), testing::UnorderedElementsAre("timer", "action"));

    // Earlier in the very step in which they are due.
    scene().timers().once("remove", 0, [&node](Seconds) { node.removeFromParent(); });
    step(3);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Time, StandsStillWhileStoppedOrPausedAndDoesNotCatchUp) {
    scene().timers().start("tick", {}, note("tick"));
    stage().stopFrames();
    engine::postToMainThread(note("first post"));
    engine::postToMainThread(note("second post"));
    wait(1s);
    stage().startFrames();
    stage().pause();
    wait(1s);
    stage().resume();
    step();
    // Two seconds went by, yet there is one tick for the one step after resuming, not 120 more.
    // The posts are neither lost nor reordered.
    EXPECT_THAT(news(), ElementsAre("first post", "second post", "tick"));
}

TEST_F(Time, EachActionOfASequenceStartsFromWhereTheNodeIsThen) {
    Node& node = scene().add(makeBox({1, 1}));
    node.setColor(kRed.withOpacity(100));
    // The actions take 1 + 0.5 + 1 + 1 = 3.5 s. The checks fall halfway through each: at 0.5,
    // 1.25, 2 and 3 s. The scale is then between 1 and 3, and the opacity between 100 and 0, which
    // only fits if the fade starts from the node's own 100.
    node.run(act::sequence({act::moveTo({60, 0}, 1), act::moveTo({60, 30}, 0.5f),
                            act::scaleTo(3, 1), act::fadeOut(1), act::call(note("done"))}));
    wait(0.5s);
    EXPECT_EQ(node.position(), (Point{30, 0}));
    wait(0.75s);
    EXPECT_EQ(node.position(), (Point{60, 15}));
    wait(0.75s);
    EXPECT_EQ(node.scale(), 2);
    wait(1s);
    EXPECT_EQ(node.color(), kRed.withOpacity(50));
    // The last half second is 30 steps; the callback must come with the thirtieth and not before.
    step(29);
    EXPECT_THAT(news(), IsEmpty());
    step();
    EXPECT_THAT(news(), ElementsAre("done"));
    EXPECT_EQ(node.color().opacity, 0);
}

TEST_F(Time, RepeatsKeepTheBeatAndStopWhenTold) {
    const auto beat = [this](const char* name) {
        return act::sequence({act::wait(0.5f), act::call(note(name))});
    };
    scene().run(act::repeat(beat("twice"), 2));
    scene().run(act::forever(beat("ever")));
    // Holds four beats of half a second, of which the first two are shared.
    wait(2s);
    EXPECT_THAT(news(), ElementsAre("twice", "ever", "twice", "ever", "ever", "ever"));

    // Stops the endless beat and also the sequence this call belongs to, so its next action never
    // comes.
    scene().run(act::sequence({act::call([] { scene().stopActions(); }), act::call(note("late"))}));
    wait(2s);
    EXPECT_THAT(news(), IsEmpty());
}

TEST_F(Time, AFrameAnimationStaysOnItsLastFrame) {
    const auto frame = [](const char* file) { return &engine::assets().picture(file); };
    Sprite& sprite = scene().add(makeSprite("cup.png"));
    sprite.run(act::animate({frame("1.png"), frame("2.png"), frame("3.png")}, 0.2f));
    // Shifts each look to the middle of a frame: 0.1, 0.3 and 0.5 s, then 0.7 and 0.9 s, after the
    // animation's end at 0.6.
    wait(0.1s);
    for (const char* expected : {"1.png", "2.png", "3.png", "3.png", "3.png"}) {
        EXPECT_EQ(sprite.picture().name, expected);
        wait(0.2s);
    }
}

}  // namespace
