/*
 * Makes buttons and tells whether one can be pressed at a point of the window. A plain item
 * carries a call-back and no hold, a held one the reverse; both pass through `Menu::add`, which
 * places them and makes them children.
 */
#include "engine/Menu.h"

#include "engine/Director.h"

namespace engine {

MenuItem::MenuItem(const Menu& menu, const std::string& picture, std::function<void()> callback,
                   std::shared_ptr<const Hold> hold)
    : Sprite(picture), menu_(menu), callback_(std::move(callback)), hold_(std::move(hold)) {
    setPictures(picture, picture);
}

void MenuItem::setPictures(const std::string& normal, const std::string& selected) {
    normal_ = textures().get(normal);
    selected_ = textures().get(selected);
    // Puts the new picture at rest on show at once, even if a finger is on the button.
    setSelected(false);
}

bool MenuItem::takesTaps() const {
    return enabled_ && menu_.isEnabled() && isShown() && !toWindow().collapses();
}

bool MenuItem::answersAt(Vec2 point) const {
    // `takesTaps` must come first: it rules out a collapsed map, which has no inverse. Taking the
    // point back into the item's own pixels lets a turned button answer by its true shape, not by
    // the box around it.
    return takesTaps() && Rect::from({}, size()).contains(toWindow().inverse()(point));
}

MenuItem* Menu::addItem(const std::string& picture, Vec2 position, Scale scale,
                        std::function<void()> callback) {
    return add(std::make_unique<MenuItem>(*this, picture, std::move(callback)), position, scale);
}

MenuItem* Menu::addHeldItem(const std::string& picture, Vec2 position, Scale scale, Hold hold) {
    return add(std::make_unique<MenuItem>(*this, picture, nullptr,
                                          std::make_shared<const Hold>(std::move(hold))),
               position, scale);
}

MenuItem* Menu::add(std::unique_ptr<MenuItem> item, Vec2 position, Scale scale) {
    item->setPosition(position);
    item->setScale(scale);
    return addChild(std::move(item));
}

}  // namespace engine
