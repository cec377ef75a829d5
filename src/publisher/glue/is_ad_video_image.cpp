/*
 * Tests the switch on every frame, since the online answer can arrive after the icon has appeared.
 */
#include "publisher/glue/is_ad_video_image.h"

#include "publisher/glue/is_ad_vidieo_manager.h"

void IsAdVideoImage::OnFrame() {
  const Ref<IsAdVidieoManager> manager = IsAdVidieoManager::Instance();
  if (manager && !manager->IsSwitch()) {
    Owner()->SetActive(false);
  }
}
