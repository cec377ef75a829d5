#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/java/text_map.h"

/// A dictionary on its way to Java, where it is a HashMap, or null when there is none.
using JavaMap = std::optional<TextMap>;

/// One argument of a call. A null map keeps its type, so that it still picks the right overload.
using JavaArgument =
    std::variant<bool, int32_t, int64_t, float, double, std::string, JavaMap, std::vector<int64_t>>;

/// What a call gave back. The first alternative stands for both void and null.
using JavaResult =
    std::variant<std::monostate, bool, int32_t, std::string, std::vector<int32_t>, std::vector<std::string>>;

/// What the caller expects back, in the order of JavaResult's alternatives.
enum class JavaResultType { Void, Bool, Int, Text, IntArray, TextArray };

/// A call of a Java method, which is found by its name and the types of its arguments.
struct JavaCall {
  std::string method;
  std::vector<JavaArgument> arguments;
  JavaResultType resultType = JavaResultType::Void;

  /// The call as a person would write it, for logs: openYsAd("load_msg", 640, 120).
  std::string ToString() const;
};

/// A call that did not go through: no such method, the wrong kind of result, or an exception in Java.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
