/*
 * Passes each event either to the game's own queue or, as a mouse command, to the virtual display.
 */
#include "playtest/bot/hand.h"

#include <stdexcept>

#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "support/virtual_display.h"

namespace {

std::string MouseActions(const InputEvent& event) {
  // The game counts y from the bottom and the display from the top: at height 960, y = 0 becomes
  // 959. The "--" lets negative coordinates through.
  const std::string move = Format("mousemove -- {0} {1}", FloorToInt(event.position.x),
                                  Screen::Height() - 1 - FloorToInt(event.position.y));
  switch (event.type) {
    case InputEvent::Type::PointerMove:
      return move;
    case InputEvent::Type::PointerDown:
      return move + " mousedown 1";
    case InputEvent::Type::PointerUp:
      return move + " mouseup 1";
    default:
      throw std::runtime_error("with --real-pointer the bot can only point and press");
  }
}

}  // namespace

Hand::Hand(bool useRealPointer) : real(useRealPointer) {
  if (real) {
    // Waits for the window, then puts it at the corner so that window and display pixels agree.
    VirtualDisplay::Do("search --sync --name ^Brewlets$ windowmove %1 0 0 windowfocus %1");
  }
}

void Hand::Do(const InputEvent& event) const {
  if (real) {
    VirtualDisplay::Do(MouseActions(event));
  } else {
    Input::Push(event);
  }
}
