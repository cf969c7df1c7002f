/*
 * Shows a texture whole, cropped or only in its left part. The setters prepare the patches,
 * shownPatches() chooses among them, with a crop going first, and draw() passes them to the
 * canvas, unless the picture is black and the canvas can dim its box instead.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <span>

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
    // leftPart_ was cut from the old texture's patches, so it has to be cut again from the new
    // one's.
    if (leftPartShown_ < 1) showLeftPart(leftPartShown_);
}

void Sprite::crop(Size size) {
    // Picture space counts from the bottom, so the top 30 rows of a picture 100 high begin at 70.
    crop_ = Patch{Rect::from({0, texture_->size().height - size.height}, size), true};
}

void Sprite::showLeftPart(float fraction) {
    leftPartShown_ = std::clamp(fraction, 0.0f, 1.0f);
    leftPart_.clear();
    if (leftPartShown_ == 1) return;
    const Size whole = texture_->size();
    const Rect shown = Rect::from({}, {whole.width * leftPartShown_, whole.height});
    // A patch that straddles the cut is trimmed and keeps its opaque flag; one wholly beyond it is
    // dropped.
    for (const Patch& patch : texture_->patches()) {
        const Rect part = patch.area.overlap(shown);
        if (!part.empty()) leftPart_.push_back({part, patch.opaque});
    }
}

Size Sprite::size() const {
    return crop_ ? Size{crop_->area.width(), crop_->area.height()} : texture_->size();
}

// Mirroring maps x to width minus x, so 10 in a picture 80 wide lands at 70. A crop is moved down
// by its bottom edge, so that it starts at the node's own corner.
Transform Sprite::pictureToNode() const {
    return {{flipped_ ? -1.0f : 1.0f, 0},
            {0, 1},
            {flipped_ ? size().width : 0, crop_ ? -crop_->area.bottom : 0}};
}

std::span<const Patch> Sprite::shownPatches() {
    // The span points into this sprite or its texture, so it holds only until either changes its
    // patches.
    if (crop_) return {&*crop_, 1};
    if (leftPartShown_ < 1) return leftPart_;
    return texture_->patches();
}

void Sprite::draw(Canvas& canvas, const Transform& toCanvas) {
    const std::span<const Patch> patches = shownPatches();
    if (opacity() == 0 || patches.empty()) return;
    const Rect box = toCanvas(Rect::from({}, size()));
    if (!canvas.reaches(box)) return;
    // A dimmer darkens all of its box, so a picture shown only in part is none.
    const bool dimmer =
        texture_->isBlack() && blend_ != Blend::erase && toCanvas.upright() && leftPartShown_ == 1;
    // When dim() declines, the sprite is drawn like any other.
    if (dimmer && canvas.dim(box, opacity())) return;
    canvas.add({.surface = &texture_->surface(),
                .size = texture_->size(),
                .patches = patches,
                .placement = toCanvas * pictureToNode(),
                .opacity = std::uint8_t(opacity()),
                .blend = blend_});
}

}  // namespace engine
