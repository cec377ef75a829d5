#pragma once

#include <string_view>

class Problems;

/// Reports each character of a text that the font cannot show.
void CheckCharacters(std::string_view text, Problems& problems);
