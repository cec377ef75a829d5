/*
 * Names the publisher's types to the TypeRegistry, along with two of the app's own from the
 * desktop folder. RegisterGameTypes runs the list after the garden's types and before the
 * geometry's. Unlike the garden list it does not follow the folders: debug, glue and toolui types
 * are mixed in alphabetical order, with the namespace counted as part of the name. That puts the
 * ZNTOOL types together at the end.
 */
#include "app/desktop/host_notice.h"
#include "app/desktop/placeholder_video.h"
#include "app/game_types.h"
#include "engine/assets/type_registry.h"
#include "publisher/debug/debug_active.h"
#include "publisher/debug/debug_button.h"
#include "publisher/debug/debug_input.h"
#include "publisher/debug/debug_menu.h"
#include "publisher/debug/debug_panel.h"
#include "publisher/debug/fps.h"
#include "publisher/debug/screen_shot_tool.h"
#include "publisher/debug/st_test_panel.h"
#include "publisher/glue/ad_awards.h"
#include "publisher/glue/auto_plaque_manager.h"
#include "publisher/glue/dynamic_app_icon.h"
#include "publisher/glue/get_web_manager.h"
#include "publisher/glue/http_config.h"
#include "publisher/glue/is_ad_video_image.h"
#include "publisher/glue/is_ad_vidieo_manager.h"
#include "publisher/glue/is_ready_video.h"
#include "publisher/glue/jq_debug.h"
#include "publisher/glue/mono_yuans.h"
#include "publisher/glue/open_is_ht.h"
#include "publisher/glue/rd_tool_time_manager.h"
#include "publisher/glue/test_demo.h"
#include "publisher/glue/yuans_ht_panel.h"
#include "publisher/toolui/auto_plaque_panel.h"
#include "publisher/toolui/coin_award_panel.h"
#include "publisher/toolui/editor_set_panel.h"
#include "publisher/toolui/exit_panel.h"
#include "publisher/toolui/guide/guide_config.h"
#include "publisher/toolui/guide/guide_panel.h"
#include "publisher/toolui/home_panel.h"
#include "publisher/toolui/menu_panel.h"
#include "publisher/toolui/multi_tap5_button.h"
#include "publisher/toolui/simple_exit_panel.h"
#include "publisher/toolui/zn_ui_manager.h"

void RegisterPublisherTypes() {
  TypeRegistry::Add<DebugActive>();
  TypeRegistry::Add<DebugButton>();
  TypeRegistry::Add<DebugInput>();
  TypeRegistry::Add<DebugMenu>();
  TypeRegistry::Add<DebugPanel>();
  // The ExitPanel of the global namespace. ZNTOOL::ExitPanel further down is another type, so
  // neither entry can stand in for the other.
  TypeRegistry::Add<ExitPanel>();
  TypeRegistry::Add<FPS>();
  // No include is named after this type; it comes in through a header with another name.
  TypeRegistry::Add<GemsConfig>();
  TypeRegistry::Add<HomePanel>();
  // From app/desktop, as is PlaceholderVideo below.
  TypeRegistry::Add<HostNotice>();
  TypeRegistry::Add<HttpConfig>();
  TypeRegistry::Add<Hv::AppIcon::DynamicAppIconConfig>();
  TypeRegistry::Add<IsAdVideoImage>();
  TypeRegistry::Add<IsAdVidieoManager>();
  TypeRegistry::Add<IsReadyVideo>();
  TypeRegistry::Add<MenuPanel>();
  TypeRegistry::Add<MonoYuans>();
  TypeRegistry::Add<OpenIsHT>();
  TypeRegistry::Add<PlaceholderVideo>();
  // The same class whose dateUrls SetUpJavaSide fills from the host settings.
  TypeRegistry::Add<RdToolTimeManager>();
  TypeRegistry::Add<ScreenShotTool>();
  TypeRegistry::Add<StTestPanel>();
  TypeRegistry::Add<TestDemo>();
  // From here on the types are in ZNTOOL, and the alphabet starts again.
  TypeRegistry::Add<ZNTOOL::AutoPlaqueManager>();
  TypeRegistry::Add<ZNTOOL::AutoPlaquePanel>();
  TypeRegistry::Add<ZNTOOL::CallBackAdAward>();
  TypeRegistry::Add<ZNTOOL::CoinAwardPanel>();
  TypeRegistry::Add<ZNTOOL::EditorSetPanel>();
  // Needs its prefix: without it the name would mean the global ExitPanel, which is already in the
  // list.
  TypeRegistry::Add<ZNTOOL::ExitPanel>();
  TypeRegistry::Add<ZNTOOL::GetWebManager>();
  TypeRegistry::Add<ZNTOOL::GuideConfig>();
  TypeRegistry::Add<ZNTOOL::GuidePanel>();
  TypeRegistry::Add<ZNTOOL::JQDebug>();
  TypeRegistry::Add<ZNTOOL::MultiTap5Button>();
  TypeRegistry::Add<ZNTOOL::YuansHTPanel>();
  TypeRegistry::Add<ZNTOOL::ZnUIManager>();
}
