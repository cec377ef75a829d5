#include "engine/particles/color_gradient.h"

Color ColorGradient::Evaluate(float time) const {
  if (stops.empty()) {
    return kWhite;
  }
  const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
  if (next == stops.begin()) {
    return stops.front().color;
  }
  if (next == stops.end()) {
    return stops.back().color;
  }
  const Stop& last = *std::prev(next);
  return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

void FieldTraits<ColorGradient>::Read(ColorGradient& gradient, const Json& json, FieldReader& reader) {
  gradient.stops.clear();
  ReadItems(json, reader, [&](const Json& item) {
    if (item.Items().size() != 2 || !item.At(0).IsNumber()) {
      reader.Report("expected [time, colour]");
      return;
    }
    ColorGradient::Stop stop{.time = item.At(0).AsFloat()};
    FieldTraits<Color>::Read(stop.color, item.At(1), reader);
    gradient.stops.push_back(stop);
  });
  std::ranges::stable_sort(gradient.stops, {}, &ColorGradient::Stop::time);
}
