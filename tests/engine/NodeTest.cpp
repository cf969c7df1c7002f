/*
 * Tests how the engine's nodes are placed, ordered, removed and released, and how scenes and
 * pictures come and go. A test builds nodes in the running scene of its Stage, steps the Director
 * by frames, and compares geometry or the diary, a list of words that call-backs and dying nodes
 * write as things happen. Removal and scene replacement take full effect in a later step, so
 * several tests look both before and after one.
 */
#include <array>

#include "engine/ParticleSystem.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using Nodes = Stage;

/// Notes its own destruction.
struct Mortal : Node {
    explicit Mortal(std::function<void()> lastWords) : lastWords(std::move(lastWords)) {}
    ~Mortal() override { lastWords(); }
    std::function<void()> lastWords;
};

TEST_F(Nodes, PositionIsTheCentreAndChildrenCountFromTheLowerLeft) {
    Sprite* parent = add("red", {100, 50});
    const Sprite* child = add("green", {40, 20}, 0, parent);
    const auto childCentre = [&] { return child->toWindow()(Vec2{10, 10}); };
    EXPECT_EQ(parent->box(), (Rect{80, 40, 120, 60}));
    EXPECT_THAT(childCentre(), IsAt(120, 60));

    // From the parent's centre (20, 10) the child's centre lies (20, 10) away. The scale makes
    // that (40, 10), the clockwise quarter turn (10, -40), and added to the parent's position
    // (100, 50) it gives (110, 10).
    parent->setScale({2, 1});
    parent->setRotation(90);
    parent->hide();
    EXPECT_THAT(childCentre(), IsAt(110, 10)) << "a quarter turn clockwise";
    EXPECT_NEAR(parent->box().width(), 20, 1e-3);
    EXPECT_NEAR(parent->box().height(), 80, 1e-3);
    EXPECT_EQ(child->box(), (Rect{30, 10, 50, 30})) << "in the parent's space";
    // Hiding the parent leaves the child's own flag alone; isShown() also takes the ancestors into
    // account.
    EXPECT_TRUE(child->isVisible());
    EXPECT_FALSE(child->isShown());
}

TEST_F(Nodes, ANewPictureResizesTheBoxAndKeepsTheScale) {
    Sprite* sprite = add("red", {100, 50});
    sprite->setScale(2);
    // The scale of 2 now applies to 20 by 20, so the box is 40 by 40 around the unchanged centre
    // (100, 50).
    sprite->setPicture("green");
    EXPECT_EQ(sprite->box(), (Rect{80, 30, 120, 70}));
}

TEST_F(Nodes, DrawByZAndThenInTheOrderOfAddingWhateverZTheyHad) {
    const auto order = [this] {
        std::vector<Node*> nodes;
        scene().forEach([&](Node& node) { nodes.push_back(&node); });
        return nodes;
    };
    Node* first = add("red", {});
    Node* second = add("red", {});
    Node* beneath = add("red", {}, -1);
    first->setZ(5);
    // A child with a negative z comes before its parent, here the scene itself, and the rest come
    // after it.
    EXPECT_THAT(order(), ElementsAre(beneath, &scene(), second, first));
    first->setZ(0);
    EXPECT_THAT(order(), ElementsAre(beneath, &scene(), first, second));
}

TEST_F(Nodes, ACallBackMayRemoveItsOwnNodeWhichOutlivesTheDispatch) {
    Node* node = scene().addChild(std::make_unique<Mortal>(note("destroyed")));
    node->run(sequence(call([&] {
                           // Removal ends the rest of the sequence and the node's other action,
                           // yet the node must stay alive until the dispatch is over, since this
                           // call-back is still running inside it.
                           node->removeFromParent();
                           note("removed")();
                       }),
                       call(note("never"))));
    node->run(call(note("never")));
    scene().run(call(note("others go on")));
    step();
    EXPECT_THAT(diary, ElementsAre("removed", "others go on", "destroyed"));
}

TEST_F(Nodes, AHandleReadsAsNullFromTheMomentThatItsNodeOrAnAncestorIsRemoved) {
    for (const int generation : {0, 1, 2}) {
        for (const bool itself : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << generation << " generations up" << (itself ? ", removing itself" : ""));
            diary.clear();
            Node* grandparent = scene().addChild(std::make_unique<Node>());
            Node* parent = grandparent->addChild(std::make_unique<Node>());
            Node* node = parent->addChild(std::make_unique<Mortal>(note("destroyed")));
            const Handle<Node> handle = node;
            // The generation picks who leaves: 0 the node, 1 its parent, 2 its grandparent. The
            // handle points at the node throughout.
            Node* leaving = std::array{node, parent, grandparent}[generation];

            if (itself) {
                leaving->run(removeSelf());
            } else {
                leaving->removeFromParent();
                EXPECT_EQ(handle.get(), nullptr);
            }
            // Later in the same frame: removed, not yet destroyed, and out of reach.
            scene().run(call([&] {
                note(handle.get() ? "reachable" : "out of reach")();
                // The raw pointer may still be used here, because the node is destroyed after this
                // call-back, as the order in the diary shows.
                note(Handle<Node>(node).get() ? "a new handle reaches it" : "so is a new handle")();
            }));
            step();
            EXPECT_THAT(diary, ElementsAre("out of reach", "so is a new handle", "destroyed"));
            EXPECT_EQ(handle.get(), nullptr);
        }
    }
}

// The engine has no way to move a node to another parent.
TEST_F(Nodes, AHandleHoldsWhateverHappensToItsNodeShortOfRemoval) {
    Sprite* parent = add("red", {});
    Sprite* sprite = add("green", {}, 0, parent);
    const Handle<Sprite> handle = sprite;
    sprite->run(forever(moveTo(0.1, {50, 50}), moveTo(0.1, {0, 0})));
    step(3);
    sprite->stopAllActions();
    sprite->setZ(3);
    sprite->hide();
    parent->hide();
    add("red", {}, 0, parent)->removeFromParent();
    step();
    EXPECT_EQ(handle.get(), sprite);
    EXPECT_EQ(Handle<Sprite>().get(), nullptr);
}

TEST_F(Nodes, AHandleReadsAsNullOnceItsSceneHasGone) {
    const Handle<Node> handle = scene().addChild(std::make_unique<Mortal>(note("destroyed")));
    hub.replaceScene(std::make_unique<Scene>());
    EXPECT_NE(handle.get(), nullptr) << "the scene runs until the next frame";
    step();
    EXPECT_THAT(diary, ElementsAre("destroyed"));
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(Nodes, TheLastSceneAskedForRunsFromTheNextFrameAndTheOthersAreReleased) {
    const auto sceneCalled = [this](const std::string& name) {
        auto next = std::make_unique<Scene>();
        next->addChild(std::make_unique<Mortal>(note(name + " released")));
        next->run(call(note(name + " runs")));
        return next;
    };
    scene().addChild(std::make_unique<Mortal>(note("old released")));
    const Scene* old = &scene();
    hub.replaceScene(sceneCalled("first"));
    // The second request displaces the first scene before it has run, so "first runs" is not in
    // the diary.
    hub.replaceScene(sceneCalled("last"));
    EXPECT_EQ(&scene(), old);
    step();
    EXPECT_THAT(diary, ElementsAre("first released", "old released", "last runs"));
}

TEST_F(Nodes, EmptyingTheCacheSparesWhatSpritesAndAnimationsHold) {
    Sprite* sprite = add("blue", {});
    sprite->run(animate({"red", "green"}, 0.1));
    textures().removeAll();
    EXPECT_EQ(sprite->size(), kWindow);
    step(30);
    EXPECT_EQ(sprite->size(), (Size{20, 20}));
    EXPECT_THAT(files.reads, testing::Each(testing::Pair(testing::_, 1)));
}

TEST_F(Nodes, APurgeInEveryFrameReloadsNothingButDropsWhatIsLongUnused) {
    Sprite* sprite = add("blue", {});
    // In a given frame either red or green is not shown, yet neither is read again. Blue goes
    // unused for all 600 frames, 10 seconds, and has to be read a second time.
    for (int frame = 0; frame < 600; ++frame) {
        sprite->setPicture(frame % 2 == 0 ? "red" : "green");
        textures().removeUnused();
        step();
    }
    sprite->setPicture("blue");
    EXPECT_EQ(files.reads, (std::map<std::string, int>{{"blue", 2}, {"green", 1}, {"red", 1}}));
}

TEST_F(Nodes, AMissingOrDamagedAssetIsToldOnceByName) {
    // MadeUpFiles looks up the last part of a path, so "../red" would find a picture there; a
    // missing picture is not what the warning is about.
    files.lists = {{"word.plist", {{"speed", "fast"}}},
                   {"path.plist", {{"maxParticles", "5"}, {"textureFileName", "../red"}}}};
    for (int round = 0; round < 2; ++round) {
        add("gone.png", {});
        for (const char* file : {"gone.plist", "word.plist", "path.plist"}) {
            scene().addChild(std::make_unique<ParticleSystem>(file));
        }
        step();
        hub.draw();
        // The second round starts with an empty cache, and still no warning is repeated.
        textures().removeAll();
    }
    EXPECT_THAT(recorder.warnings, ElementsAre(HasSubstr("gone.png"), HasSubstr("gone.plist"),
                                               HasSubstr("word.plist"), HasSubstr("path.plist")));
}

}  // namespace
}  // namespace engine
