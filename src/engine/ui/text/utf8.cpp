/*
 * Decodes UTF-8 from the front of a text with fontconfig's decoder, and finds the last character
 * by the same means.
 */
#include "engine/ui/text/utf8.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

char32_t TakeCharacter(std::string_view& text) {
  constexpr size_t kLongestSequence = 4;
  FcChar32 character = 0;
  const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                  static_cast<int>(std::min(text.size(), kLongestSequence)));
  // A bad byte is skipped alone, so loops over a text always move on.
  text.remove_prefix(length > 0 ? length : 1);
  return length > 0 ? character : U'?';
}

void DropLastCharacter(std::string& text) {
  std::string_view rest = text;
  size_t lastStart = 0;
  // Walks from the front: in "a中", of 4 bytes, the last start is 1, so one byte remains.
  while (!rest.empty()) {
    lastStart = text.size() - rest.size();
    TakeCharacter(rest);
  }
  text.resize(lastStart);
}
