// Markup documents, read with pugixml and copied into plain values, so that no caller sees it.
#include "engine/markup/markup.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace eng {

const std::string* MarkupElement::attribute(std::string_view key) const {
  for (const auto& [k, v] : attributes)
    if (k == key) return &v;
  return nullptr;
}

const MarkupElement* MarkupElement::child(std::string_view childName) const {
  for (const MarkupElement& c : children)
    if (c.name == childName) return &c;
  return nullptr;
}

namespace {

// Deeper documents are refused: the copy recurses, and no document of the game nests so far.
constexpr int kDeepest = 64;

/// Copies `node` and what lies under it; false when it nests deeper than kDeepest.
bool copy(const pugi::xml_node& node, MarkupElement& out, int depth) {
  if (depth > kDeepest) return false;
  out.name = node.name();
  for (const pugi::xml_attribute& a : node.attributes()) out.attributes.emplace_back(a.name(), a.value());
  for (const pugi::xml_node& c : node.children()) {
    if (c.type() != pugi::node_element) continue;
    if (!copy(c, out.children.emplace_back(), depth + 1)) return false;
  }
  return true;
}

}  // namespace

MarkupRead readMarkup(std::string_view text) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed =
      doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) return {.problem = fmt::format("{} at character {}", parsed.description(), parsed.offset)};
  const pugi::xml_node top = doc.document_element();
  if (!top) return {.problem = "no element"};
  for (pugi::xml_node n = top.next_sibling(); n; n = n.next_sibling())
    if (n.type() == pugi::node_element) return {.problem = "more than one top element"};
  MarkupElement root;
  if (!copy(top, root, 1)) return {.problem = fmt::format("elements nested deeper than {}", kDeepest)};
  return {.root = std::move(root)};
}

}  // namespace eng
