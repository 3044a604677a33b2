#pragma once
#include <functional>

namespace pm {

class Control;

// One filter for the keys of every page's controls that have a key handler
// (the framework's check of a typed number on Enter). Page::raiseKey hands
// it the key first: it may act on the control and set the key to 0 to drop
// it, and a dropped key reaches no handler. Empty: none.
using KeyFilter = std::function<void(Control& c, int& key)>;
void setKeyFilter(KeyFilter f);

}  // namespace pm
