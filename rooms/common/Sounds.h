#pragma once

#include <initializer_list>

#include "engine/Director.h"

namespace tansyvale {

/// Turns the effects volume up, since a tool may have left it at 0, and plays the effects together.
inline void playAloud(std::initializer_list<const char*> effects) {
    engine::audio().setEffectsVolume(1);
    for (const char* effect : effects) engine::audio().playEffect(effect);
}

/// Cuts off whatever is sounding, for a jingle and a word of praise.
inline void celebrate(std::initializer_list<const char*> effects) {
    engine::audio().stopAllEffects();
    playAloud(effects);
}

}  // namespace tansyvale
