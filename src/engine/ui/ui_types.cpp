#include "engine/ui/ui_types.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

void RegisterUiTypes() {
  TypeRegistry::Add<Button>();
  TypeRegistry::Add<Canvas>();
  TypeRegistry::Add<CanvasGroup>();
  TypeRegistry::Add<ClipMask>();
  TypeRegistry::Add<GridLayout>();
  TypeRegistry::Add<Image>();
  TypeRegistry::Add<Label>();
  TypeRegistry::Add<ScrollView>();
  TypeRegistry::Add<SizeFitter>();
  TypeRegistry::Add<Slider>();
  TypeRegistry::Add<StackLayout>();
  TypeRegistry::Add<TextInput>();
  TypeRegistry::Add<Toggle>();
  TypeRegistry::Add<UiRect>();
}
