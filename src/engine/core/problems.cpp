/*
 * Keeps the place as one string that scopes lengthen and cut back, so they must end in reverse
 * order of their start.
 */
#include "engine/core/problems.h"

Problems::Scope::Scope(Problems& problems, std::string_view piece)
    : owner(problems), outerLength(problems.place.size()) {
  owner.place += piece;
}

Problems::Scope::~Scope() {
  owner.place.resize(outerLength);
}

void Problems::Report(std::string_view what) {
  const bool needsColon = !place.empty() && !place.ends_with(' ');
  lines.push_back(place + (needsColon ? ": " : "") + std::string(what));
}
