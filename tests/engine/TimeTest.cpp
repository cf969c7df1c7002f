/*
 * Tests how actions and timers move with the frames: in which order they run, how they share out a
 * frame's time, and how stalls, the background and scene changes affect them. The tests start
 * actions on nodes or timers on a Clock, step a known number of frames, and compare the node or
 * the diary with values worked out by hand. A step is a sixtieth of a second unless a test says
 * otherwise.
 */
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using Time = Stage;

struct Clock : Node {
    int ticks = 0;
    std::function<void()> onTick = [] {};
    void tick() {
        ++ticks;
        onTick();
    }
};

TEST_F(Time, TasksRunInTheOrderStartedAndNeverInTheFrameThatStartsThem) {
    // The z values 9, 0 and -1 do not follow the order of starting, so drawing order cannot
    // explain the diary.
    Node* front = add("red", {}, 9);
    Node* hidden = add("red", {});
    hidden->hide();
    auto* clock = scene().addChild(std::make_unique<Clock>(), -1);
    clock->onTick = note("timer");

    front->run(call([&] {
        note("first")();
        hidden->run(call(note("next frame")));
    }));
    clock->scheduleOnce(&Clock::tick, 0.001);
    hidden->run(call(note("hidden")));
    EXPECT_THAT(diary, IsEmpty());
    step();
    EXPECT_THAT(diary, ElementsAre("first", "timer", "hidden"));
    step();
    EXPECT_EQ(diary.back(), "next frame");
}

TEST_F(Time, TasksWaitForTheirSceneToRun) {
    auto next = std::make_unique<Scene>();
    next->run(sequence(delay(0.5), call(note("due"))));
    step(60);
    hub.replaceScene(std::move(next));
    // The first of these frames brings the scene in and already counts, so 29 + 1 frames make the
    // 0.5 s.
    step(29);
    EXPECT_THAT(diary, IsEmpty());
    step();
    EXPECT_THAT(diary, ElementsAre("due"));
}

TEST_F(Time, ATimelineHoldsToWithinAFrameAtAnyRate) {
    step();
    for (const double rate : {11.0, 30.0, 60.0, 144.0}) {
        diary.clear();
        // 100 times 0.013 s and then the longer branch of 0.7 s make 2 s. Time left over from one
        // step must pass to the next: at 11 frames a second, one step a frame would take about 9
        // s.
        const Action steps = sequenceOf(std::vector<Action>(100, delay(0.013)));
        scene().run(sequence(steps, spawn(delay(0.2), delay(0.7)), call(note("due"))));
        int frames = 0;
        for (; diary.empty(); ++frames) step(1, 1 / rate);
        EXPECT_NEAR(frames / rate, 2.0, 1 / rate) << rate;
    }
}

TEST_F(Time, EachStepStartsFromTheValueThatTheNodeThenHas) {
    Node* node = add("red", {});
    node->run(sequence(delay(1), spawn(moveTo(1, {100, 40}), scaleTo(1, {4, 2}), rotateBy(1, 40),
                                       fadeTo(1, 200))));
    // The changes below come during the delay. 60 frames later the spawn is half done: x is
    // halfway from 50 to 100, the scale from 2 to 4, and the rotation is 10 + 20.
    step(30);
    node->setPosition({50, 0});
    node->setScale(2);
    node->setRotation(10);
    node->setOpacity(100);
    step(60);
    EXPECT_THAT(node->position(), IsAt(75, 20));
    EXPECT_NEAR(node->scale().x, 3, 1e-3);
    EXPECT_NEAR(node->rotation(), 30, 1e-2);
    EXPECT_EQ(node->opacity(), 150);
    step(30);
    EXPECT_EQ(node->position(), (Vec2{100, 40}));
}

TEST_F(Time, AJumpPeaksAtItsHeightInEachHop) {
    Node* node = add("red", {});
    // Two hops share 80 units and 1 s, so the first peaks after 15 frames at (20, 30) and lands
    // after 30 at (40, 0).
    node->run(jumpTo(1, {80, 0}, 30, 2));
    for (const Vec2 expected : {Vec2{20, 30}, {40, 0}, {60, 30}, {80, 0}}) {
        step(15);
        EXPECT_THAT(node->position(), IsAt(expected.x, expected.y));
    }
}

TEST_F(Time, WhatRepeatsFasterThanFramesRunsOnceAFrame) {
    auto* clock = scene().addChild(std::make_unique<Clock>());
    clock->schedule(&Clock::tick, 0.001);
    scene().run(forever(call(note("round"))));
    Sprite* sprite = add("blue", {});
    sprite->run(forever(animate({"red", "green"}, 0.001)));
    Names shown;
    for (int frame = 0; frame < 4; ++frame) {
        step();
        shown.push_back(sprite->picture());
    }
    EXPECT_EQ(clock->ticks, 4);
    EXPECT_EQ(diary.size(), 4U);
    EXPECT_THAT(shown, ElementsAre("red", "green", "red", "green"));
    EXPECT_EQ(files.reads["red"], 1);
}

TEST_F(Time, ArmingAPendingTimerChangesNothingButATimerMayReArmOrStopItself) {
    auto* clock = scene().addChild(std::make_unique<Clock>());
    clock->scheduleOnce(&Clock::tick, 1);
    step(30);
    clock->scheduleOnce(&Clock::tick, 1);
    // Leaves the timer alone, which still fires 60 frames after it was first armed. The re-arming
    // then adds ticks at 90 and 120 frames.
    clock->stopAllActions();
    clock->onTick = [&] { clock->scheduleOnce(&Clock::tick, 0.5); };
    step(30);
    EXPECT_EQ(clock->ticks, 1);
    step(60);
    EXPECT_EQ(clock->ticks, 3);

    clock->unschedule(&Clock::tick);
    clock->onTick = [&] { clock->unschedule(&Clock::tick); };
    clock->schedule(&Clock::tick, 0.1);
    step(60);
    EXPECT_EQ(clock->ticks, 4);
}

TEST_F(Time, ALabelStopsOneActionAndSparesTheOthers) {
    Node* node = add("red", {});
    node->run(moveTo(1, {60, 0}), 7);
    node->run(fadeOut(1));
    step(30);
    node->stopActions(7);
    step(30);
    EXPECT_THAT(node->position(), IsAt(30, 0));
    EXPECT_EQ(node->opacity(), 0);
}

TEST_F(Time, NeitherAStallNorLoadingNorTheBackgroundMakesItJump) {
    Node* node = add("red", {});
    node->run(moveTo(1, {60, 0}));
    step();
    // The 5 s count as one frame, so the node moves by one unit, from 1 to 2.
    step(1, 5);
    EXPECT_THAT(node->position(), IsAt(2, 0));
    hub.stopAnimation();
    step(10);
    hub.startAnimation();
    // Counts as a single frame too, because the game has just come back from the background.
    step(1, 0.09);
    EXPECT_THAT(node->position(), IsAt(3, 0));

    // The frame that built the next screen took a while, but not so long as to count as a stall.
    auto next = std::make_unique<Scene>();
    Node* arrival = next->addChild(std::make_unique<Node>());
    arrival->run(moveTo(1, {60, 0}));
    hub.replaceScene(std::move(next));
    step(1, 0.09);
    EXPECT_THAT(arrival->position(), IsAt(1, 0));
}

}  // namespace
}  // namespace engine
