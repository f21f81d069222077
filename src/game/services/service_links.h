// The checks and encodings that keep addresses and ids from outside the game safe to use in a link.
#pragma once

#include <string>
#include <string_view>

/// An http:// or https:// address with a host: the only kind that a remote document may give,
/// so that no document points the game at a file on the machine.
bool isWebAddress(std::string_view address);

/// A store id ("com.pellam.screerider"): letters, digits, '_' and '.', at most 255 of them.
bool isStoreId(std::string_view id);

/// `value` with every byte other than letters, digits and "-._~" written as %XX, so that it
/// stays one value inside a link's query.
std::string encodeForLink(std::string_view value);

/// The store page of a game, and the store's list of a publisher's games.
std::string storePageLink(std::string_view storeId);
std::string publisherPageLink(std::string_view publisher);
/// The install-count request for a game, below the `TrackServer` setting.
std::string installCountLink(std::string_view trackServer, std::string_view storeId);
