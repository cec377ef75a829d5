/*
 * Gives each running fitter's rectangle the size that the content on its object prefers. Measure
 * only works the size out, so a StackLayout can ask for it without resizing anything; Fit applies
 * it.
 */
#include "engine/ui/size_fitter.h"

#include "engine/scene/running_set.h"
#include "engine/ui/measurable.h"

namespace {

RunningSet<SizeFitter> runningFitters;

}  // namespace

void SizeFitter::Describe(Fields& fields) {
  UiElement::Describe(fields);
  fields.Value("fitWidth", fitWidth);
  fields.Value("fitHeight", fitHeight);
}

void SizeFitter::Fit() {
  GetRect().SetSize(Measure(GetRect().Size()));
}

Vec2 SizeFitter::Measure(Vec2 current) const {
  Owner()->Notify<Measurable>([&](Measurable& content) {
    current.x = fitWidth ? content.PreferredWidth() : current.x;
    // After the width, because the height of wrapped text depends on it.
    current.y = fitHeight ? content.PreferredHeight(current.x) : current.y;
  });
  return current;
}

void SizeFitter::FitAll() {
  runningFitters.ForEach([](SizeFitter& fitter) { fitter.Fit(); });
}

void SizeFitter::OnEnable() {
  runningFitters.Add(this);
}

void SizeFitter::OnDisable() {
  runningFitters.Remove(this);
}
