#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An element of a parsed XML document. It keeps the document alive.
class XmlElement {
 public:
  /// The document, as a nameless element whose children are the top-level ones. Empty when malformed.
  static std::optional<XmlElement> Parse(std::string_view text);

  std::string Name() const;
  /// All the text inside the element, that of its descendants included.
  std::string InnerText() const;
  /// The child elements, in document order.
  std::vector<XmlElement> Children() const;

 private:
  struct Place;

  explicit XmlElement(Place place);

  std::shared_ptr<const Place> place;
};
