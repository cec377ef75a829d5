#include "app/game_types.h"
#include "engine/assets/type_registry.h"
#include "publisher/glue/is_ad_video_image.h"
#include "publisher/glue/is_ad_vidieo_manager.h"
#include "publisher/glue/is_ready_video.h"
#include "publisher/glue/jq_debug.h"
#include "publisher/glue/mono_yuans.h"
#include "publisher/glue/open_is_ht.h"
#include "publisher/glue/yuans_ht_panel.h"

void RegisterPublisherTypes() {
  TypeRegistry::Add<IsAdVideoImage>();
  TypeRegistry::Add<IsAdVidieoManager>();
  TypeRegistry::Add<IsReadyVideo>();
  TypeRegistry::Add<MonoYuans>();
  TypeRegistry::Add<OpenIsHT>();
  TypeRegistry::Add<ZNTOOL::JQDebug>();
  TypeRegistry::Add<ZNTOOL::YuansHTPanel>();
}
