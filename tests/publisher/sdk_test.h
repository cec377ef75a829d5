/*
 * Base fixture that joins a running scene to the fake Java host. Tests set the host's results,
 * push input or post Java's messages, and then read the recorded calls. The helpers run the frames
 * themselves, so their effects can be checked right after they return.
 */
#pragma once

#include "app/game_types.h"
#include "engine/java/java_answers.h"
#include "engine/platform/input.h"
#include "engine/ui/ui_rect.h"
#include "support/fake_java_host.h"
#include "support/scene_test.h"

/// For tests of the publisher's layer, against the fake Java side.
class SdkTest : public SceneTest {
 protected:
  // Done in the constructor so that the constructors of derived fixtures can already open
  // templates.
  SdkTest() {
    RegisterFoundationTypes();
    RegisterPublisherTypes();
  }

  /// Sends a message as Java would, and runs the frame that delivers it.
  static void Answer(const std::string& object, const std::string& message, const std::string& text) {
    JavaAnswers::Post(object, message, text);
    RunFrames();
  }

  // The position is put into the JSON unescaped, so it must contain no quotes.
  static void EndVideo(const std::string& position, int result) {
    Answer("ADManager", "VideoCallBack",
           R"({"adName":")" + position + R"(","adResult":)" + std::to_string(result) + "}");
  }

  static Ref<SceneObject> Open(const std::string& templateName) {
    return Instantiate(Content::Template(templateName));
  }

  static void Tap(Ref<SceneObject> object) {
    const Vec2 pixel = object->Get<UiRect>()->ScreenRect().Center();
    Input::Push(InputEvent::PointerDown(pixel));
    Input::Push(InputEvent::PointerUp(pixel));
    RunFrames(3);
  }

  static void PressKey(Key key) {
    Input::Push(InputEvent::KeyDown(key));
    Input::Push(InputEvent::KeyUp(key));
    RunFrames(3);
  }

  // Needs at least one recorded call, as it reads the end of the list.
  std::string LastCall() const { return java.calls.back().ToString(); }

  FakeJavaHost& java = FakeJavaHost::Get();
};
