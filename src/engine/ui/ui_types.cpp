/*
 * Makes the UI toolkit known to the engine: RegisterUiTypes puts the component types in the
 * TypeRegistry and then hands CheckTextFiles to ContentCheck as a rule. The files are not read
 * during registration, but when the rule is run. A new component needs its own line here before
 * content can name it.
 */
#include "engine/ui/ui_types.h"

#include "engine/assets/content_check.h"
#include "engine/assets/content_files.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip_mask.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/size_fitter.h"
#include "engine/ui/slider.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text/glyph_primer.h"
#include "engine/ui/text/text_check.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_rect.h"

namespace {

/// Labels also show what code takes from these files.
void CheckTextFiles(Problems& problems) {
  // Two folders and two extensions make four listings. The listed names come without their
  // extension, so the path is put together again below.
  for (const char* folder : {"text", "assets"}) {
    for (const char* extension : {".txt", ".json"}) {
      for (const std::string& name : ContentFiles::List(folder, extension)) {
        const std::string path = std::string(folder) + "/" + name + extension;
        // Lives for one pass of the loop, so what CheckCharacters reports falls under this file's
        // path.
        const Problems::Scope scope(problems, path);
        CheckCharacters(ContentFiles::ReadBytes(path), problems);
      }
    }
  }
}

}  // namespace

void RegisterUiTypes() {
  TypeRegistry::Add<Button>();
  TypeRegistry::Add<Canvas>();
  TypeRegistry::Add<CanvasGroup>();
  TypeRegistry::Add<ClipMask>();
  TypeRegistry::Add<GlyphPrimer>();
  TypeRegistry::Add<GridLayout>();
  TypeRegistry::Add<Image>();
  TypeRegistry::Add<KeepClear>();
  TypeRegistry::Add<Label>();
  TypeRegistry::Add<ScrollView>();
  TypeRegistry::Add<SizeFitter>();
  TypeRegistry::Add<Slider>();
  TypeRegistry::Add<StackLayout>();
  TypeRegistry::Add<TextInput>();
  TypeRegistry::Add<Toggle>();
  TypeRegistry::Add<UiRect>();

  ContentCheck::AddRule(CheckTextFiles);
}
