/*
 * Tests how touches find their way from the TouchRouter to buttons and listening layers, and what
 * becomes of them when a new scene, the background or a removal gets in between. A touch that
 * begins on a working button belongs to that button; others normally go to the listeners, topmost
 * first. Moves wait for the next frame or the lifting, so a step between two touches is often part
 * of the test. Held buttons also count time, and report once for each press whether they were held
 * to the end or let go sooner.
 */
#include <sstream>

#include "tests/engine/Stage.h"

namespace engine {
namespace {

// The using declaration makes the inherited touchListener public here, so that tests can set its
// handlers from outside.
struct Listening : Layer {
    using Layer::touchListener;
};

class Touch : public Stage {
protected:
    /// A layer that writes "name began 10,20" into the diary.
    Listening* listen(const std::string& name, int z = 0) {
        auto* layer = scene().addChild(std::make_unique<Listening>(), z);
        const auto noting = [this, name](const char* what) {
            return [this, name, what](Vec2 p) {
                diary.push_back((std::ostringstream() << name << what << p.x << ',' << p.y).str());
            };
        };
        layer->touchListener = {noting(" began "), noting(" moved "), noting(" ended ")};
        return layer;
    }
    // No frame passes between press and release, and a button's call-back has run by the time this
    // returns.
    void tap(Vec2 point) {
        touches.began(0, point);
        touches.ended(0, point);
    }

    TouchRouter& touches = hub.touches();
    // Created once Stage's constructor has a scene running. The menu and its button die with that
    // scene, so a test that runs another one has to set menu anew before using it.
    Menu* menu = scene().addChild(std::make_unique<Menu>());
    /// It covers (80, 40) to (120, 60).
    MenuItem* item = menu->addItem("red", {100, 50}, 1, note("fired"));
};

TEST_F(Touch, OnAButtonBelongsToItAndFiresOnReleaseInside) {
    // Though it lies above the menu, this layer hears nothing of the touches that follow, because
    // they begin on the button.
    listen("layer", 9);
    item->setPictures("red", "green");
    touches.began(0, {100, 50});
    EXPECT_EQ(item->picture(), "green");
    touches.moved(0, {10, 10});
    step();
    EXPECT_EQ(item->picture(), "red");
    touches.ended(0, {10, 10});
    EXPECT_THAT(diary, IsEmpty());

    touches.began(0, {100, 50});
    item->disable();
    touches.ended(0, {100, 50});
    EXPECT_THAT(diary, IsEmpty());
    EXPECT_EQ(item->picture(), "red");

    item->enable();
    touches.began(0, {100, 50});
    touches.began(1, {100, 50});
    touches.ended(0, {100, 50});
    touches.ended(1, {100, 50});
    EXPECT_THAT(diary, ElementsAre("fired")) << "once for two fingers";
}

TEST_F(Touch, PassesThroughAButtonThatIsHiddenOrDisabled) {
    listen("layer");
    // Before each way, the loop undoes the first three but does not show the menu again, so hiding
    // the menu has to stay last.
    const std::vector<std::function<void()>> ways{[&] { item->disable(); }, [&] { item->hide(); },
                                                  [&] { menu->disable(); }, [&] { menu->hide(); }};
    for (const auto& switchOff : ways) {
        item->enable();
        item->show();
        menu->enable();
        diary.clear();
        switchOff();
        tap({100, 50});
        EXPECT_THAT(diary, ElementsAre("layer began 100,50", "layer ended 100,50"));
    }
}

TEST_F(Touch, FindsAButtonThroughATurnedParentAndUnderACover) {
    add("blue", {100, 50}, 9);
    listen("layer")->touchListener.enabled = false;
    // The button's centre (100, 50) is halved to (50, 25), turned clockwise to (25, -50) and
    // shifted to (25, 50). Its 40 by 20 box becomes 10 wide and 20 high, from (20, 40) to (30,
    // 60).
    menu->setPosition({0, 100});
    menu->setScale(0.5f);
    menu->setRotation(90);
    tap({100, 50});
    // This would be inside if the turn were ignored, when the box would reach from 15 to 35
    // across; (25, 58) below is inside just because of the turn.
    tap({33, 50});
    EXPECT_THAT(diary, IsEmpty());
    tap({25, 58});
    EXPECT_THAT(diary, ElementsAre("fired"));
}

TEST_F(Touch, ReachesEveryListenerTopmostFirstButNotOneAddedMeanwhile) {
    listen("low");
    listen("high", 5);
    // The assignment replaces all three handlers, so the opener writes nothing itself. The layer
    // that it adds while the finger comes down misses that began but hears the end.
    listen("opener", 3)->touchListener = {.began = [&](Vec2) { listen("new", -1); }};
    tap({1, 2});
    EXPECT_THAT(diary, ElementsAre("high began 1,2", "low began 1,2", "high ended 1,2",
                                   "low ended 1,2", "new ended 1,2"));
}

TEST_F(Touch, AButtonMayRemoveTheLayerThatHoldsIt) {
    Listening* layer = listen("layer");
    // The word is part of the closure, so reading it after the layer has been removed shows that
    // the call-back outlives the removal of its button.
    layer->addChild(std::make_unique<Menu>())->addItem("green", {10, 10}, 1, [&, word = "closed"] {
        layer->removeFromParent();
        diary.emplace_back(word);
    });
    tap({10, 10});
    tap({10, 10});
    step();
    EXPECT_THAT(diary, ElementsAre("closed"));
}

TEST_F(Touch, YieldsOneMoveAFrameForEachFingerClampedToTheWindow) {
    listen("layer");
    touches.began(0, {1, 1});
    touches.began(1, {2, 2});
    diary.clear();
    // 17 moves in one frame leave one report, the last. Finger 2 has not come down, so its move is
    // dropped; (-30, 500) is clamped to (0, 100) in the 200 by 100 window.
    for (int x = 0; x <= 16; ++x) touches.moved(0, {float(x), 5});
    touches.moved(1, {-30, 500});
    touches.moved(2, {9, 9});
    step(3);
    EXPECT_THAT(diary, ElementsAre("layer moved 16,5", "layer moved 0,100"));
}

TEST_F(Touch, LetsGoWhenTheGameGoesToTheBackgroundAndFiresNoButton) {
    listen("layer");
    item->setPictures("red", "green");
    touches.began(0, {1, 1});
    touches.began(1, {100, 50});
    // Ends both touches here: the listener hears its end at (1, 1), and the button goes back to
    // its first picture without firing. The later lifts of the same fingers find nothing left to
    // end.
    hub.stopAnimation();
    EXPECT_EQ(item->picture(), "red");
    tap({2, 2});
    hub.startAnimation();
    touches.ended(0, {3, 3});
    touches.ended(1, {100, 50});
    EXPECT_THAT(diary, ElementsAre("layer began 1,1", "layer ended 1,1"));

    tap({100, 50});
    EXPECT_EQ(diary.back(), "fired");
}

TEST_F(Touch, EveryFingerEndsOnceWhenAMoveSendsTheGameToTheBackground) {
    // The first move to be delivered stops the game while others are still waiting. All three
    // fingers nevertheless end where they had moved to, and the lifts at (30, 30) come too late to
    // count.
    listen("layer")->touchListener.moved = [&](Vec2) { hub.stopAnimation(); };
    for (const int finger : {0, 1, 2}) touches.began(finger, {10.0f + float(finger), 10});
    for (const int finger : {0, 1, 2}) touches.moved(finger, {20.0f + float(finger), 20});
    step();
    hub.startAnimation();
    for (const int finger : {0, 1, 2}) touches.ended(finger, {30, 30});
    std::erase_if(diary, [](const std::string& line) { return line.find("ended") == line.npos; });
    EXPECT_THAT(diary, testing::UnorderedElementsAre("layer ended 20,20", "layer ended 21,20",
                                                     "layer ended 22,20"));
}

TEST_F(Touch, EveryListenerHearsEachFingerEndOnceWhenTheGameGoesToTheBackgroundAsOneLifts) {
    using Handler = TouchListener::Handler TouchListener::*;
    for (const Handler stopsOn : {&TouchListener::moved, &TouchListener::ended}) {
        for (const bool topStops : {true, false}) {
            // Its last move comes with the lifting, or in the frame before.
            for (const bool moveWithTheLift : {true, false}) {
                for (const int lifted : {0, 1}) {
                    SCOPED_TRACE(testing::Message()
                                 << (topStops ? "top" : "low") << " stops on "
                                 << (stopsOn == &TouchListener::moved ? "a move" : "an end")
                                 << (moveWithTheLift ? " with the lift" : " a frame before")
                                 << " of finger " << lifted);
                    hub.runScene(std::make_unique<Scene>());
                    Listening* low = listen("low");
                    Listening* top = listen("top", 1);
                    TouchListener::Handler& stopper =
                        (topStops ? top : low)->touchListener.*stopsOn;
                    // Wraps the handler that was there: noted is a copy taken before the
                    // assignment, so the line is still written. The flag lets the first call alone
                    // stop the game, as stopping makes further ends come through the same
                    // handlers.
                    stopper = [&, noted = stopper, once = true](Vec2 point) mutable {
                        noted(point);
                        if (std::exchange(once, false)) hub.stopAnimation();
                    };
                    touches.began(0, {10, 10});
                    touches.began(1, {11, 10});
                    touches.moved(lifted, {20, 20});
                    // Without this step the move is still waiting when the finger lifts, and is
                    // delivered together with the lifting.
                    if (!moveWithTheLift) step();
                    touches.ended(lifted, {20, 20});
                    hub.startAnimation();
                    touches.ended(1 - lifted, {30, 30});
                    std::erase_if(diary, [](const std::string& line) {
                        return line.find("ended") == line.npos;
                    });
                    const std::string other = lifted == 0 ? "11,10" : "10,10";
                    EXPECT_THAT(diary, testing::UnorderedElementsAre(
                                           "top ended 20,20", "low ended 20,20",
                                           "top ended " + other, "low ended " + other));
                    diary.clear();
                }
            }
        }
    }
}

TEST_F(Touch, TheSceneThatATapAsksForRefusesTouchesOnItsButtonsForADoubleTapsTime) {
    // The next scene has a button where the tap was, one beside it, and a listener beneath them.
    const auto nextScene = [&] {
        auto next = std::make_unique<Scene>();
        Menu* buttons = next->addChild(std::make_unique<Menu>());
        buttons->addItem("red", {100, 50}, 1, note("next"));
        buttons->addItem("red", {150, 50}, 1, note("beside"));
        auto* layer = next->addChild(std::make_unique<Listening>(), -1);
        layer->touchListener.began = [&](Vec2) { diary.emplace_back("listener"); };
        return next;
    };
    const auto door = [&] { hub.replaceScene(nextScene()); };
    // One way to ask for the next scene. heldFrames pass between the press and the release;
    // refuses says whether the button at the tapped spot ignores taps for a while afterwards.
    struct Case {
        std::string asker;
        std::function<void()> ask;  ///< puts a finger down and asks for the scene
        int heldFrames;
        bool refuses;
    };
    const std::vector<Case> cases{
        {"a button, on release",
         [&] {
             menu->addItem("green", {100, 50}, 1, door);
         },
         5, true},
        {"a button, on release, after its call-back sent the game to the background, which lifted "
         "another finger",
         [&] {
             // Finger 1 rests on a listener, so the background has another touch to end before the
             // scene is asked for. The refusal must still concern the spot of the button's finger,
             // (100, 50).
             listen("other");
             touches.began(1, {10, 90});
             menu->addItem("green", {100, 50}, 1, [&] {
                 hub.stopAnimation();
                 door();
             });
         },
         5, true},
        {"a listener, as the finger comes down",
         [&] { listen("door")->touchListener.began = [&](Vec2) { door(); }; }, 90, true},
        {"a timer, after a tap elsewhere",
         [&] { scene().run(sequence(delay(kFrame), call(door))); }, 5, false},
        // A drag is no double tap, nor is its last move, which comes with the lifting.
        {"a listener, as the finger moves",
         [&] { listen("door")->touchListener.moved = [&](Vec2) { door(); }; }, 5, false},
        {"a listener, as the finger's last move comes with its lifting",
         [&] { listen("door")->touchListener.moved = [&](Vec2) { door(); }; }, 0, false},
    };
    for (const Case& how : cases) {
        SCOPED_TRACE(how.asker);
        hub.runScene(std::make_unique<Scene>());
        menu = scene().addChild(std::make_unique<Menu>());
        how.ask();
        touches.began(0, {100, 50});
        // This move to the same spot is what the two cases about a moving finger react to. With 0
        // held frames it is still waiting when the finger lifts.
        touches.moved(0, {100, 50});
        // 90 frames are 1.5 s, longer than the refusal lasts, so the time must count from the
        // lifting and not from the press.
        step(how.heldFrames);
        touches.ended(0, {100, 50});
        if (!hub.isAnimating()) hub.startAnimation();
        diary.clear();
        // Brings in a scene that was asked for on release, and counts as the first frame. With 5
        // and then 15 more, the taps come 6 and 21 frames after the lifting; 4 further frames make
        // 25.
        step();
        // Taps that begin 0.1 and 0.35 s after the lifting, and two elsewhere in between.
        for (const int frames : {5, 15}) {
            step(frames);
            tap({100, 50});
        }
        tap({10, 10});
        tap({150, 50});
        if (how.refuses) {
            // The two refused taps are swallowed: they reach neither the button nor the listener
            // beneath. Taps away from the spot work as usual, on the listener and on the other
            // button.
            EXPECT_THAT(diary, ElementsAre("listener", "beside"));
        } else {
            EXPECT_THAT(diary, ElementsAre("next", "next", "listener", "beside"));
        }
        step(4);
        diary.clear();
        tap({100, 50});
        EXPECT_THAT(diary, ElementsAre("next")) << "0.42 s after the lifting";
    }
}

TEST_F(Touch, AListenerMayAskForASceneAndSendTheGameToTheBackgroundAsAFingerComesDown) {
    const auto door = [&] {
        auto next = std::make_unique<Scene>();
        next->addChild(std::make_unique<Listening>())->touchListener.began = [&](Vec2) {
            diary.emplace_back("next began");
        };
        hub.replaceScene(std::move(next));
    };
    for (const bool asksFirst : {true, false}) {
        SCOPED_TRACE(asksFirst ? "asks, then goes" : "goes, then asks");
        hub.runScene(std::make_unique<Scene>());
        // Whichever comes first decides whether the old listener hears an end: a scene that is to
        // be replaced gets no more touches, while the background ends the ones it finds. The lift
        // below adds nothing in either case.
        listen("door")->touchListener.began = [&](Vec2) {
            if (asksFirst) door();
            hub.stopAnimation();
            if (!asksFirst) door();
        };
        touches.began(0, {10, 10});
        touches.ended(0, {10, 10});
        hub.startAnimation();
        step();
        tap({10, 10});
        // Let go by the background before it asked, the touch ended where it was.
        if (asksFirst) {
            EXPECT_THAT(diary, ElementsAre("next began"));
        } else {
            EXPECT_THAT(diary, ElementsAre("door ended 10,10", "next began"));
        }
        diary.clear();
    }
}

TEST_F(Touch, AButtonThatIsShownOrEnabledUnderATappingFingerAnswersItsFirstTap) {
    listen("layer");
    // The pairs switch off and on again. No scene changes here, so no double tap's time applies
    // and the tap right after switching on must fire. A scale of 0 leaves the button no area to
    // hit.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> ways{
        {[&] { item->hide(); }, [&] { item->show(); }},
        {[&] { item->disable(); }, [&] { item->enable(); }},
        {[&] { menu->disable(); }, [&] { menu->enable(); }},
        {[&] { item->setScale(0); }, [&] { item->setScale(1); }},
    };
    for (const auto& [off, on] : ways) {
        diary.clear();
        off();
        tap({100, 50});
        on();
        tap({100, 50});
        step();
        tap({100, 50});
        EXPECT_THAT(diary,
                    ElementsAre("layer began 100,50", "layer ended 100,50", "fired", "fired"));
    }
}

TEST_F(Touch, ADoubleTapsTimeEndsWhenItsLengthHasPassedWhateverTheClockSays) {
    // Sums of frames round differently at different times of the game.
    for (int wait = 0; wait < 60; ++wait) {
        SCOPED_TRACE(wait);
        hub.runScene(std::make_unique<Scene>());
        scene().addChild(std::make_unique<Menu>())->addItem("red", {100, 50}, 1, [&] {
            auto next = std::make_unique<Scene>();
            next->addChild(std::make_unique<Menu>())->addItem("red", {100, 50}, 1, note("next"));
            hub.replaceScene(std::move(next));
        });
        // Shifts the moment of the tap by 0 to 59 frames, so the sum of frame times starts from a
        // different value in each round.
        step(wait);
        tap({100, 50});
        diary.clear();
        step(23);
        // The refused tap must not start the time again, or the one a frame later would be refused
        // too.
        tap({100, 50});
        EXPECT_THAT(diary, IsEmpty()) << "23 frames after the lifting";
        step();
        tap({100, 50});
        EXPECT_THAT(diary, ElementsAre("next")) << "24 frames, 0.4 s, after the lifting";
    }
}

class HeldButton : public Touch {
protected:
    /// Held for half a second, it writes "done"; let go sooner, "let go".
    void addHeld(Menu& buttons) {
        Hold hold{.length = 0.5, .progress = [this](float share) { shares.push_back(share); }};
        hold.done = note("done");
        hold.letGoSooner = note("let go");
        held = buttons.addHeldItem("green", {150, 50}, 1, std::move(hold));
        held->setPictures("green", "red");
    }

    MenuItem* held = nullptr;
    std::vector<float> shares;
};

TEST_F(HeldButton, CountsItsOwnTimeAndTellsHowFarItIsHeld) {
    listen("layer");
    for (const int rate : {60, 30}) {
        SCOPED_TRACE(testing::Message() << rate << " frames a second");
        diary.clear();
        shares.clear();
        addHeld(*menu);
        touches.began(0, {150, 50});
        EXPECT_EQ(held->picture(), "red");
        // A second finger on it presses nothing, and reaches no listener.
        touches.began(1, {150, 50});
        touches.ended(1, {150, 50});
        // Half a second is 30 frames at 60 a second and 15 at 30. The press itself reports 0 and
        // each frame a further 1/30 or 1/15, so one frame before the end there are as many shares
        // as frames, the last being 29/30 or 14/15.
        const int frames = rate / 2;
        step(frames - 1, 1.0 / rate);
        EXPECT_THAT(diary, IsEmpty());
        ASSERT_EQ(shares.size(), frames);
        for (int frame = 0; frame < frames; ++frame) {
            EXPECT_NEAR(shares[frame], float(frame) / float(frames), 1e-4) << frame;
        }
        step(1, 1.0 / rate);
        EXPECT_THAT(diary, ElementsAre("done"));
        EXPECT_EQ(shares.back(), 1);
        step(10);
        touches.moved(0, {190, 50});
        step();
        touches.ended(0, {190, 50});
        EXPECT_THAT(diary, ElementsAre("done")) << "and nothing after it";
        EXPECT_EQ(shares.size(), frames + 1);
        EXPECT_EQ(held->picture(), "green");
        held->removeFromParent();
    }
}

TEST_F(HeldButton, TellsOfEveryWayInWhichItIsLetGoSooner) {
    const auto door = [&] { hub.replaceScene(std::make_unique<Scene>()); };
    // A way of ending a hold early. With 0 frames the button must have told of it by the time
    // letGo returns. sceneStays is false where the button, its menu or the scene is on the way
    // out.
    struct Way {
        std::string how;
        std::function<void()> letGo;
        int frames = 0;  ///< after which it has been told
        bool sceneStays = true;
    };
    const std::vector<Way> ways{
        {"lifted",
         [&] {
             touches.ended(0, {150, 50});
         }},
        {"slid off, and back on",
         [&] {
             touches.moved(0, {190, 50});
             // Without this step the move back would replace the move off before the button heard
             // of it, and the hold would go on.
             step();
             touches.moved(0, {150, 50});
             step();
             touches.ended(0, {150, 50});
         }},
        {"let go by the background",
         [&] {
             hub.stopAnimation();
             hub.startAnimation();
         }},
        {"moved away from the finger",
         [&] {
             // The finger stays at (150, 50), but the button now covers heights from 80 to 100, so
             // the next frame finds the finger outside.
             held->setPosition({150, 90});
         },
         1},
        {"its menu turned off", [&] { menu->disable(); }, 1},
        {"disabled", [&] { held->disable(); }, 1},
        {"hidden", [&] { held->hide(); }, 1},
        {"its menu hidden", [&] { menu->hide(); }, 1},
        {"removed", [&] { menu->removeFromParent(); }, 1, false},
        {"removed, and lifted before the next frame",
         [&] {
             held->removeFromParent();
             touches.ended(0, {150, 50});
         },
         0, false},
        {"removed, and let go by the background before the next frame",
         [&] {
             menu->removeFromParent();
             hub.stopAnimation();
             hub.startAnimation();
         },
         0, false},
        {"another finger's button asks for a scene",
         [&] {
             menu->addItem("red", {40, 50}, 1, door);
             touches.began(1, {40, 50});
             touches.ended(1, {40, 50});
         },
         0, false},
        {"another finger's touch asks for a scene as it comes down",
         [&] {
             listen("door")->touchListener.began = [&](Vec2) { door(); };
             touches.began(1, {10, 90});
         },
         0, false},
        {"a timer asks for a scene", [&] { scene().run(call(door)); }, 1, false},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        hub.runScene(std::make_unique<Scene>());
        listen("layer");
        menu = scene().addChild(std::make_unique<Menu>());
        addHeld(*menu);
        diary.clear();
        touches.began(0, {150, 50});
        // That is 20 of the hold's 30 frames, so it is not done yet.
        step(20);
        way.letGo();
        step(way.frames);
        EXPECT_THAT(diary, ElementsAre("let go"));
        // Otherwise held and menu may already be destroyed and must not be touched.
        if (way.sceneStays) {
            EXPECT_EQ(held->picture(), "green");
            EXPECT_TRUE(menu->isRunning());
        }
        // Takes the time past the half second, when a hold that was still counting would write
        // "done".
        step(30);
        touches.ended(0, {150, 50});
        touches.ended(1, {10, 90});
        step();
        EXPECT_THAT(diary, ElementsAre("let go")) << "and nothing else";
    }
}

TEST_F(HeldButton, IsToldOnceWhateverItsCallBacksDo) {
    // Two fingers hold two buttons, in either order of their numbers. What the first button tells
    // the game does one of the things that the game may do: every hold is told once all the same,
    // and the sanitizers see no memory used after it was freed.
    struct Trigger {
        std::string when;
        std::function<void(int finger)> reach;
        /// What the first button tells at last; empty where the deed decides.
        std::string told;
        /// What the second tells, where the trigger decides rather than the deed.
        std::string secondTold;
    };
    struct Deed {
        std::string what;
        std::function<void()> act;
        // Used where the trigger leaves its own secondTold empty. It is "done" for the one deed
        // that leaves the second button held to its end.
        std::string secondTold;
    };
    Menu* buttons = nullptr;
    MenuItem* first = nullptr;
    MenuItem* second = nullptr;
    std::function<void()> deed;
    // Set for the trigger that lets progress do the deed, as the press is reported; the other
    // triggers leave it to done or letGoSooner.
    bool deedAsPressed = false;
    const auto door = [&] { hub.replaceScene(std::make_unique<Scene>()); };
    // Each goes on from the first finger's press.
    const std::vector<Trigger> triggers{
        {"as it is pressed", [](int) {}, ""},
        {"as it is done", [&](int) { step(30); }, "done"},
        {"as it is lifted",
         [&](int finger) {
             step(10);
             touches.ended(finger, {150, 50});
         },
         "let go"},
        {"as it is slid off",
         [&](int finger) {
             step(10);
             touches.moved(finger, {190, 50});
             step();
         },
         "let go"},
        {"as another scene is asked for",
         [&](int) {
             step(10);
             door();
         },
         "let go", "let go"},
    };
    const std::vector<Deed> deeds{
        {"goes to the background", [&] { hub.stopAnimation(); }, "let go"},
        {"asks for another scene", door, "let go"},
        {"removes its own button", [&] { first->removeFromParent(); }, "done"},
        {"removes the other button", [&] { second->removeFromParent(); }, "let go"},
        {"hides the other button", [&] { second->hide(); }, "let go"},
        {"removes their menu", [&] { buttons->removeFromParent(); }, "let go"},
    };
    const auto doDeed = [&] {
        // The deed is taken out before it runs. It may itself cause a call-back, as stopping the
        // game does while the button is held, which then finds nothing left to do.
        if (deed) std::exchange(deed, nullptr)();
    };
    const auto telling = [&](const std::string& told, bool doesTheDeed) {
        return [&, told, doesTheDeed] {
            diary.push_back(told);
            if (doesTheDeed) doDeed();
        };
    };
    for (const auto& [firstFinger, secondFinger] : {std::pair{0, 1}, std::pair{1, 0}}) {
        for (const Trigger& trigger : triggers) {
            for (const Deed& what : deeds) {
                SCOPED_TRACE(testing::Message() << "first finger " << firstFinger << ", "
                                                << trigger.when << ", " << what.what);
                hub.runScene(std::make_unique<Scene>());
                diary.clear();
                buttons = scene().addChild(std::make_unique<Menu>());
                first = buttons->addHeldItem("green", {150, 50}, 1,
                                             {.length = 0.5,
                                              .progress =
                                                  [&](float) {
                                                      if (deedAsPressed) doDeed();
                                                  },
                                              .done = telling("first done", true),
                                              .letGoSooner = telling("first let go", true)});
                second = buttons->addHeldItem("green", {50, 50}, 1,
                                              {.length = 1,
                                               .done = telling("second done", false),
                                               .letGoSooner = telling("second let go", false)});
                // The second button is pressed first, so it is already held when the first one's
                // press does the deed. Its length of 1 s also outlasts the 0.5 s of the first.
                touches.began(secondFinger, {50, 50});
                deed = what.act;
                deedAsPressed = trigger.told.empty();
                touches.began(firstFinger, {150, 50});
                trigger.reach(firstFinger);
                // Needed after the deed that sends the game to the background, as the frames below
                // would not count otherwise.
                hub.startAnimation();
                // 70 frames exceed the 60 of the longer hold, so a button that is still held gets
                // to its end.
                step(70);
                touches.ended(firstFinger, {150, 50});
                touches.ended(secondFinger, {50, 50});
                step();
                // A deed done during the press may end the first hold or leave it to run, so
                // either word is allowed there. The number of reports is still checked, as the
                // list has to match in full.
                const testing::Matcher<std::string> firstTold =
                    trigger.told.empty() ? testing::AnyOf("first done", "first let go")
                                         : testing::Matcher<std::string>("first " + trigger.told);
                EXPECT_THAT(diary, testing::UnorderedElementsAre(
                                       firstTold, "second " + (trigger.secondTold.empty()
                                                                   ? what.secondTold
                                                                   : trigger.secondTold)));
            }
        }
    }
}

TEST_F(HeldButton, IsToldItWasLetGoBeforeItsButtonIsDestroyed) {
    // Dies with the button it is a child of, so its word in the diary marks the button's
    // destruction.
    struct Canary : Node {
        explicit Canary(std::function<void()> dying) : dying(std::move(dying)) {}
        ~Canary() override { dying(); }
        std::function<void()> dying;
    };
    const std::vector<std::pair<std::string, std::function<void()>>> removals{
        {"by an action", [&] { held->run(removeSelf()); }},
        {"by a timer's action on its menu", [&] { menu->run(sequence(delay(0.1), removeSelf())); }},
        {"by another finger's button",
         [&] {
             menu->addItem("red", {40, 50}, 1, [&] { held->removeFromParent(); });
             touches.began(1, {40, 50});
             touches.ended(1, {40, 50});
         }},
    };
    for (const auto& [how, remove] : removals) {
        SCOPED_TRACE(how);
        hub.runScene(std::make_unique<Scene>());
        menu = scene().addChild(std::make_unique<Menu>());
        addHeld(*menu);
        held->addChild(std::make_unique<Canary>(note("destroyed")));
        diary.clear();
        touches.began(0, {150, 50});
        step(5);
        remove();
        step(10);
        EXPECT_THAT(diary, ElementsAre("let go", "destroyed"));
        touches.ended(0, {150, 50});
    }
}

TEST_F(Touch, AButtonIsSafeWithoutItsCallBacks) {
    listen("layer");
    // Each hold leaves out at least two call-backs. Calling an empty std::function throws
    // std::bad_function_call, which EXPECT_NO_THROW below would report.
    const std::vector<Hold> holds{
        {.length = 0.1},
        {.length = 0.1, .progress = [](float) {}},
        {.length = 0.1, .done = [] {}},
        {.length = 0.1, .letGoSooner = [] {}},
    };
    menu->addItem("green", {10, 50}, 1, nullptr);
    EXPECT_NO_THROW({
        tap({10, 50});
        for (const Hold& hold : holds) {
            MenuItem* held = menu->addHeldItem("green", {150, 50}, 1, hold);
            // Let go at once, and held to the end.
            tap({150, 50});
            touches.began(0, {150, 50});
            step(10);
            touches.ended(0, {150, 50});
            held->removeFromParent();
            step();
        }
    });
    // The listener's silence shows that a button without a call-back still keeps its touches.
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(Touch, NoLongerReachesASceneThatIsOnItsWayOut) {
    listen("low");
    listen("door", 1)->touchListener.began = [&](Vec2) {
        hub.replaceScene(std::make_unique<Scene>());
    };
    // Finger 1 presses the fixture's button at (100, 50). The tap beside it then reaches the door,
    // which asks for a scene: from that moment the layer below, the release of finger 1 and a new
    // tap on the button all stay without effect.
    touches.began(1, {100, 50});
    tap({1, 1});
    touches.ended(1, {100, 50});
    tap({100, 50});
    EXPECT_THAT(diary, IsEmpty());
}

}  // namespace
}  // namespace engine
