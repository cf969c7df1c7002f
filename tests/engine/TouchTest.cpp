#include <sstream>

#include "tests/engine/Stage.h"

namespace engine {
namespace {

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
    void tap(Vec2 point) {
        touches.began(0, point);
        touches.ended(0, point);
    }

    TouchRouter& touches = hub.touches();
    Menu* menu = scene().addChild(std::make_unique<Menu>());
    /// It covers (80, 40) to (120, 60).
    MenuItem* item = menu->addItem("red", {100, 50}, 1, note("fired"));
};

TEST_F(Touch, OnAButtonBelongsToItAndFiresOnReleaseInside) {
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
    menu->setPosition({0, 100});
    menu->setScale(0.5f);
    menu->setRotation(90);
    tap({100, 50});
    tap({33, 50});
    EXPECT_THAT(diary, IsEmpty());
    tap({25, 58});
    EXPECT_THAT(diary, ElementsAre("fired"));
}

TEST_F(Touch, ReachesEveryListenerTopmostFirstButNotOneAddedMeanwhile) {
    listen("low");
    listen("high", 5);
    listen("opener", 3)->touchListener = {.began = [&](Vec2) { listen("new", -1); }};
    tap({1, 2});
    EXPECT_THAT(diary, ElementsAre("high began 1,2", "low began 1,2", "high ended 1,2",
                                   "low ended 1,2", "new ended 1,2"));
}

TEST_F(Touch, AButtonMayRemoveTheLayerThatHoldsIt) {
    Listening* layer = listen("layer");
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

TEST_F(Touch, ARepeatedTapIsNotTakenByAButtonThatHasJustComeUnderIt) {
    listen("layer");
    item->setPictures("red", "green");
    // Frames after a tap that was not on the button, until it appears, and until the tap that it
    // refuses last.
    struct Case {
        int appears;
        int lastRefused;
    };
    // Brought by the tap, as the next screen's buttons are, it is looked at: a double tap is
    // refused. Come by itself under a tapping finger, it is refused for longer.
    for (const Case& when : {Case{1, 25}, Case{40, 40 + 110}}) {
        SCOPED_TRACE(when.appears);
        diary.clear();
        item->hide();
        step(300);
        tap({100, 50});
        step(when.appears);
        item->show();
        // The background and the stall after it do not count.
        hub.stopAnimation();
        hub.startAnimation();
        step(1, 30);
        for (int frame = when.appears + 1; frame < when.lastRefused; frame += 10) {
            step(10);
            touches.began(0, {90, 45});
            EXPECT_EQ(item->picture(), "red");
            touches.moved(0, {100, 50});
            touches.ended(0, {100, 50});
        }
        EXPECT_THAT(diary, ElementsAre("layer began 100,50", "layer ended 100,50"));

        step(20);
        tap({100, 50});
        tap({100, 50});
        EXPECT_THAT(diary,
                    ElementsAre("layer began 100,50", "layer ended 100,50", "fired", "fired"));
    }
}

TEST_F(Touch, ATapElsewhereOrOnAButtonThatWasThereWorksAtOnce) {
    listen("layer");
    MenuItem* other = menu->addItem("green", {150, 50}, 1, note("other"));
    tap({150, 50});
    other->hide();
    tap({100, 50});
    EXPECT_THAT(diary, ElementsAre("other", "fired"));

    // A button that takes the place of another is not the one that the finger was tapping.
    menu->removeFromParent();
    step();
    scene().addChild(std::make_unique<Menu>())->addItem("red", {100, 50}, 1, note("new"));
    tap({100, 50});
    tap({10, 10});
    tap({100, 50});
    EXPECT_THAT(diary,
                ElementsAre("other", "fired", "layer began 10,10", "layer ended 10,10", "new"));
}

TEST_F(Touch, NoLongerReachesASceneThatIsOnItsWayOut) {
    listen("low");
    listen("door", 1)->touchListener.began = [&](Vec2) {
        hub.replaceScene(std::make_unique<Scene>());
    };
    tap({1, 1});
    tap({100, 50});
    EXPECT_THAT(diary, IsEmpty());
}

}  // namespace
}  // namespace engine
