#pragma once
#include <exception>

namespace pm {

// Thrown by code running in an event handler to end that event where it
// stands, once the user has been told why (a typed value refused when it is
// read). Page::raise and Page::raiseKey end the handler there, so an event
// raised from inside another ends alone and the outer handler goes on.
struct EventEnded : std::exception {
    const char* what() const noexcept override { return "event ended"; }
};

}  // namespace pm
