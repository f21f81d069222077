// Address and id checks for the services, and the percent-encoding of link values.
#include "game/services/service_links.h"

#include <algorithm>

namespace {

// Checks and builds the strings that become links. Characters are compared with ASCII ranges
// directly, so the locale has no say and a byte of 0x80 or above is no letter. The link builders
// pass the id or publisher through encodeForLink, so that a '&' or '#' in it cannot start another
// part of the link; they do not call isStoreId themselves.
constexpr std::size_t kMaxStoreIdLength = 255;  // characters

// Folds only `text` to lower case, so `prefix` must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

bool isLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

bool isWebAddress(std::string_view address) {
  std::string_view rest;
  if (startsWithNoCase(address, "https://"))
    rest = address.substr(8);
  else if (startsWithNoCase(address, "http://"))
    rest = address.substr(7);
  else
    return false;
  // A host must follow, and nothing in the address may break the request line.
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(address.begin(), address.end(),
                      [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

bool isStoreId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxStoreIdLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return isLetterOrDigit(c) || c == '_' || c == '.'; });
}

std::string encodeForLink(std::string_view value) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : value) {
    if (isLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      // Unsigned, because a negative char would index before the start of kHex; an é in UTF-8,
      // bytes C3 A9, becomes %C3%A9.
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

std::string storePageLink(std::string_view storeId) {
  return "market://details?id=" + encodeForLink(storeId);
}

std::string publisherPageLink(std::string_view publisher) {
  return "market://search?q=pub:" + encodeForLink(publisher);
}

// `trackServer` goes in unencoded and should have no '/' at its end, since the path begins with
// one.
std::string installCountLink(std::string_view trackServer, std::string_view storeId) {
  return std::string(trackServer) + "/gamedownload/installcount.php?gamesid=" + encodeForLink(storeId);
}
