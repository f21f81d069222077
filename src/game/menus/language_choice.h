// One choice of language for both tables: the interface's and the services'.
#pragma once

namespace eng {
class Object;
}
class languagePanel;

/// Picks `item` on the drop-down (which sets, stores and shows the interface's language) and
/// moves the services' table to the same column, so that every text on screen follows.
void chooseLanguage(languagePanel& list, eng::Object& item);
