#pragma once

#include <jni.h>

#include "engine/runtime/Application.h"

/// The application-init hook: creates the game's one delegate, which is never destroyed.
engine::Application& applicationInit(JNIEnv* env, jobject caller);
