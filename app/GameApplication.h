#pragma once

#include <jni.h>

#include "engine/Application.h"

namespace tansyvale {

/// The application object. Only the engine calls it.
class GameApplication final : private engine::Application {
private:
    void chooseContextAttributes() override;
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

/// The native entry point: the host's glue calls it first, to make the application object.
void startApplication(JNIEnv* environment, jobject activity);

}  // namespace tansyvale
