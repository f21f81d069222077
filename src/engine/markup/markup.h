// Markup documents: elements with attributes and children, read whole from text and written back
// as one line. The reader says where a malformed text broke and never gives half a document.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct MarkupElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // in the order written
  std::vector<MarkupElement> children;                          // elements only, no text

  /// The value of the attribute named `key`, or nothing when it has none.
  const std::string* attribute(std::string_view key) const;
  /// The first child element named `childName`, or nothing.
  const MarkupElement* child(std::string_view childName) const;
};

struct MarkupRead {
  std::optional<MarkupElement> root;  // the document's one top element, when it read
  std::string problem;                // else what broke and at which character
};

/// Reads a document. A text that is not well-formed, or holds no element, gives no root.
MarkupRead readMarkup(std::string_view text);

}  // namespace eng
