#include "bake/tree/bakers.h"

#include <algorithm>

#include "bake/garden/map_baker.h"
#include "bake/model/model_baker.h"
#include "bake/sound/sound_baker.h"
#include "bake/sprite/sprite_baker.h"

namespace bake {
namespace {

void Copy(Job& job) {
  job.Write(job.Read(job.source));
}

// The first match wins, and the last row matches everything.
constexpr Baker kBakers[] = {
    {".model.json", ".glb", BakeModel},    {".shapes.json", "", nullptr},  // Included by models.
    {".sound.json", ".wav", BakeSound},    {".voices.json", "", nullptr},  // Included by sounds.
    {".map.json", ".json", BakeGardenMap}, {".inc.svg", "", nullptr},      // Included by sprites.
    {".svg", ".png", BakeSprite},          {"", "", Copy},
};

}  // namespace

const Baker& BakerFor(std::string_view fileName) {
  return *std::ranges::find_if(kBakers,
                               [&](const Baker& baker) { return fileName.ends_with(baker.sourceEnding); });
}

}  // namespace bake
