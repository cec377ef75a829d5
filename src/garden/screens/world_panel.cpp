/*
 * Hands the main camera to the panel's canvas and copies its rotation once, on the first frame.
 */
#include "garden/screens/world_panel.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

void WorldPanel::OnFirstFrame() {
  const Ref<Camera> cam = Camera::Main();
  if (const Ref<Canvas> canvas = Owner()->GetInChildren<Canvas>(Inactive::Include)) {
    canvas->SetCamera(cam);
    Owner()->SetRotation(cam->Owner()->Rotation());
  }
}
