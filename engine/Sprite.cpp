#include "engine/Sprite.h"

#include "engine/Canvas.h"
#include "engine/Director.h"

namespace engine {

Sprite::Sprite(const std::string& picture) : texture_(textures().get(picture)) {}

void Sprite::setPicture(const std::string& picture) {
    setTexture(textures().get(picture));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    crop_.reset();
}

void Sprite::crop(Size size) {
    crop_ = Patch{Rect::from({0, texture_->size().height - size.height}, size), true};
}

Size Sprite::size() const {
    return crop_ ? Size{crop_->area.width(), crop_->area.height()} : texture_->size();
}

Transform Sprite::pictureToNode() const {
    return {{flipped_ ? -1.0f : 1.0f, 0},
            {0, 1},
            {flipped_ ? size().width : 0, crop_ ? -crop_->area.bottom : 0}};
}

void Sprite::draw(Canvas& canvas, const Transform& toCanvas) {
    if (opacity() == 0 || texture_->patches().empty()) return;
    const Rect box = toCanvas(Rect::from({}, size()));
    if (!canvas.reaches(box)) return;
    const bool dimmer = texture_->isBlack() && blend_ != Blend::erase && toCanvas.upright();
    if (dimmer && canvas.dim(box, opacity())) return;
    canvas.add({.surface = &texture_->surface(),
                .size = texture_->size(),
                .patches = crop_ ? std::span<const Patch>(&*crop_, 1) : texture_->patches(),
                .placement = toCanvas * pictureToNode(),
                .opacity = std::uint8_t(opacity()),
                .blend = blend_});
}

}  // namespace engine
