#pragma once

#include <string>

#include "engine/assets/fields.h"
#include "engine/core/object.h"

/// Authored data that sits on no object, such as a catalogue. It is read from
/// content/assets/NAME.json, whose "type" names its class, and lives as long as the process.
class Asset : public Object {
 public:
  const std::string& Name() const { return name; }

 private:
  friend class Content;

  std::string name;
};
