#include "bake/tree/bakers.h"

#include <algorithm>

#include "bake/model/model_baker.h"
#include "bake/sprite/sprite_baker.h"

namespace bake {
namespace {

void Copy(Job& job) {
  job.Write(job.Read(job.source));
}

// The first match wins, and the last row matches everything.
constexpr Baker kBakers[] = {
    {".shapes.json", "", nullptr}, {".voices.json", "", nullptr},      {".inc.svg", "", nullptr},
    {".svg", ".png", BakeSprite},  {".model.json", ".glb", BakeModel}, {"", "", Copy},
};

}  // namespace

const Baker& BakerFor(std::string_view fileName) {
  return *std::ranges::find_if(kBakers,
                               [&](const Baker& baker) { return fileName.ends_with(baker.sourceEnding); });
}

}  // namespace bake
