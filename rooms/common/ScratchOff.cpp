/*
 * Paints nodes into a texture the size of the window and erases it again under a brush.
 * `clearTexture` begins a repair, `drawTexture` wipes at each call, and `finish` hides the rest.
 * Beside the texture, `markPassed` and `allPassed` keep the progress in the tags of the check
 * dots.
 */
#include "rooms/common/ScratchOff.h"

#include <algorithm>

namespace tansyvale {
namespace {

constexpr Vec2 kFarAway{100'000, 100'000};
constexpr int kBrushZ = -2;
constexpr int kCheckDotZ = 101;

}  // namespace

ScratchOff::ScratchOff() : RenderTexture(director().windowSize()) {
    setPosition(director().windowSize().centre());
}

void ScratchOff::clearTexture(const std::vector<Node*>& nodes) {
    active_ = true;
    show();
    clearToBlack();
    paint(nodes);
}

void ScratchOff::drawTexture(Sprite* brush, Vec2 point) {
    brush->setPosition(point);
    paint({brush}, ColourMask::alphaOnly);
}

void ScratchOff::finish() {
    active_ = false;
    hide();
}

Sprite* addBrush(Screen& screen, Scale scale, const std::string& picture) {
    Sprite* brush = addSpriteTo(screen, picture, kFarAway, scale, kBrushZ);
    brush->setBlend(Blend::erase);
    return brush;
}

Sprites addCheckDots(Screen& screen, Scale scale, const std::vector<Vec2>& points) {
    Sprites dots;
    for (const Vec2 point : points) {
        dots.push_back(addSpriteTo(screen, "hide_dot_large.png", screen.GetPosition(point), scale,
                                   kCheckDotZ));
        dots.back()->setOpacity(0);
    }
    return dots;
}

void markPassed(const Sprites& dots, const Node* brush, int tag) {
    for (Sprite* dot : dots) {
        if (overlap(dot, brush)) dot->setTag(tag);
    }
}

// One set of dots can serve several tools in turn: a dot tagged 2 by the first fails for 3 until
// the next tool has passed over it. An empty list counts as passed.
bool allPassed(const Sprites& dots, int tag) {
    return std::ranges::all_of(dots, [tag](const Sprite* dot) { return dot->tag() == tag; });
}

}  // namespace tansyvale
