#include "app/Screen.h"

#include <algorithm>
#include <memory>

namespace tansyvale {
namespace {

constexpr int kParticleZ = 300;

}  // namespace

Screen::Screen(float anchorX) : DesignSpace(anchorX) {
    touchListener.began = [this](Vec2 point) { onTouchBegan(point); };
    touchListener.moved = [this](Vec2 point) { onTouchMoved(point); };
    touchListener.ended = [this](Vec2) { onTouchEnded(); };
}

Sprite* Screen::addSprite(const std::string& picture, Vec2 position, Scale scale, int z) {
    return addSpriteTo(*this, picture, position, scale, z);
}

Sprite* Screen::addHidden(const std::string& picture, Vec2 position, Scale scale, int z) {
    Sprite* sprite = addSprite(picture, position, scale, z);
    sprite->hide();
    return sprite;
}

Sprite* Screen::addTransparent(const std::string& picture, Vec2 position, Scale scale, int z) {
    Sprite* sprite = addSprite(picture, position, scale, z);
    sprite->setOpacity(0);
    return sprite;
}

Menu* Screen::addMenu(int z) {
    return addChild(std::make_unique<Menu>(), z);
}

ParticleSystem* Screen::addParticles(Vec2 position, const std::string& file,
                                     std::optional<Seconds> lifetime) {
    ParticleSystem* particles = addChild(std::make_unique<ParticleSystem>(file), kParticleZ);
    particles->setPosition(position);
    if (lifetime) particles->run(sequence(delay(*lifetime), removeSelf()));
    return particles;
}

void Screen::onTouchBegan(Vec2 point) {
    logTouch(point);
    touchPoint = point;
    TouchOnSprite();
}

void Screen::logTouch(Vec2 point) {
    debugLog("X=%f ,Y=%f", point.x, point.y);
}

void Screen::noteFirstRun() {
    if (store().getInteger("IsFirstAttttttt") != 0) return;
    store().setInteger("IsFirstAttttttt", 1);
    store().setBool("SoundOn", true);
}

Sprite* addSpriteTo(Node& parent, const std::string& picture, Vec2 position, Scale scale, int z) {
    Sprite* sprite = parent.addChild(std::make_unique<Sprite>(picture), z);
    sprite->setPosition(position);
    sprite->setScale(scale);
    return sprite;
}

void showAll(const Sprites& sprites) {
    std::ranges::for_each(sprites, &Node::show);
}

void hideAll(const Sprites& sprites) {
    std::ranges::for_each(sprites, &Node::hide);
}

bool allHidden(const Sprites& sprites) {
    return std::ranges::none_of(sprites, &Node::isVisible);
}

void runOnAll(const Sprites& sprites, const Action& action) {
    for (Sprite* sprite : sprites) sprite->run(action);
}

}  // namespace tansyvale
