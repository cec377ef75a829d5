#include "level/creature/brewlet_names.h"

#include "engine/assets/content.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "foundation/save/player_data.h"

std::vector<std::string> BrewletNames::brewletNames;

void BrewletNames::LoadNames() {
  brewletNames.clear();
  // The file ends with a line feed and may have been saved with carriage returns: kept as they are, they
  // would give a Brewlet a blank name or one ending in a stray character.
  for (const std::string& line : Split(Content::Text("brewletNames").value_or(""), '\n')) {
    if (const std::string name = Trim(line); !name.empty()) {
      brewletNames.push_back(name);
    }
  }
}

std::string BrewletNames::GetName() {
  std::vector<std::string> choices = brewletNames;
  for (const auto& brewlet : PlayerData::GetSavedBrewlets()->brewlets) {
    std::erase(choices, brewlet->firstName);
  }
  if (choices.empty()) {
    LogError("All brewlet names have been used!");
    choices = brewletNames;
  }
  // With no names at all there is nothing to draw from: the Brewlet goes without a first name.
  return choices.empty() ? "" : choices[Random().Int(0, Count(choices))];
}
