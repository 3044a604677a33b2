#pragma once
#include <string_view>

namespace pm {
class Control;
}

// A typed value outside the range a calculation can take (where a result
// would overflow or stop meaning anything), refused the way the framework
// refuses every typed value.
namespace fw {

// Whether v lies in [low, high] (a NaN does not).
bool inRange(double v, float low, float high);

// "name =  typed  です", then "name は low 〜 high です", the request for a
// proper value; the box emptied and focused.
void refuseOutOfRange(pm::Control& box, std::string_view name, float low, float high);

}  // namespace fw
