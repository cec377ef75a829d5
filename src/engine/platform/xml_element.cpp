/*
 * Parses XML with pugixml and hands out elements that each pair a node with shared ownership of
 * its document. A pugixml node is only a handle into the document's memory, so this pairing lets a
 * child outlive the element it was reached from.
 */
#include "engine/platform/xml_element.h"

#include <pugixml.hpp>

namespace {

struct TextCollector : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node& node) override {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
      text += node.value();
    }
    // False would end the whole walk here, and lose the text of later nodes.
    return true;
  }

  std::string text;
};

}  // namespace

struct XmlElement::Place {
  std::shared_ptr<pugi::xml_document> document;
  pugi::xml_node node;
};

XmlElement::XmlElement(Place place) : place(std::make_shared<Place>(std::move(place))) {}

std::optional<XmlElement> XmlElement::Parse(std::string_view text) {
  const auto document = std::make_shared<pugi::xml_document>();
  if (!document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) {
    return std::nullopt;
  }
  return XmlElement({document, document->root()});
}

std::string XmlElement::Name() const {
  return place->node.name();
}

std::string XmlElement::InnerText() const {
  TextCollector collector;
  pugi::xml_node node = place->node;
  node.traverse(collector);
  return collector.text;
}

std::vector<XmlElement> XmlElement::Children() const {
  std::vector<XmlElement> children;
  for (const pugi::xml_node child : place->node.children()) {
    // Text is a child node too in pugixml, and is passed over here.
    if (child.type() == pugi::node_element) {
      children.push_back(XmlElement({place->document, child}));
    }
  }
  return children;
}
