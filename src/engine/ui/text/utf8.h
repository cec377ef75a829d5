#pragma once

#include <string>
#include <string_view>

/// Takes the first character off a text that is not empty. A byte that starts none reads as '?'.
char32_t TakeCharacter(std::string_view& text);

/// Drops the last character, if there is one.
void DropLastCharacter(std::string& text);
