#include "app/GameApplication.h"

#include <memory>

#include "app/Globals.h"
#include "app/SceneManager.h"
#include "engine/Director.h"
#include "engine/Log.h"

namespace tansyvale {
namespace {

using engine::director;
using engine::Size;
using engine::store;

/// The same in either orientation.
int deviceClassOf(Size window) {
    const auto is = [window](float a, float b) {
        return window == Size{a, b} || window == Size{b, a};
    };
    if (is(568, 320) || is(1136, 640)) return 5;
    return is(960, 640) ? 4 : 0;
}

}  // namespace

void startApplication(JNIEnv* /*environment*/, jobject /*activity*/) {
    engine::systemLog("main", __func__);
    static const auto application = std::make_unique<GameApplication>();
}

void GameApplication::chooseContextAttributes() {
    director().setContextAttributes(
        {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApplication::launch() {
    if (!director().hasView()) director().createView("My Game");
    deviceCheck = deviceClassOf(director().windowSize());
    director().showStatistics(false);
    director().setFrameInterval(1.0 / 60);
    SceneManager::OnMainMenu();

    // An absent key reads 0 too, so this puts every key on file and resets none.
    for (const char* key : {"Kitchen", "DrawingRoom", "BadRoom", "BathRoom", "StudyRoom",
                            "AdsAlert", "AdsAlert1", "AdsAlert2"}) {
        if (store().getInteger(key) == 0) store().setInteger(key, 0);
    }
    return true;
}

void GameApplication::enterBackground() {
    director().stopAnimation();
}

void GameApplication::enterForeground() {
    director().startAnimation();
}

}  // namespace tansyvale
