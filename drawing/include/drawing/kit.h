#pragma once
// The whole drawing kit.
#include "drawing/arcs.h"
#include "drawing/dimensions.h"
#include "drawing/kit_state.h"
#include "drawing/leaders.h"
#include "drawing/lever_arm.h"
#include "drawing/line_type.h"
#include "drawing/lines.h"
#include "drawing/outlines.h"
#include "drawing/page_mapping.h"
#include "drawing/rectangle.h"
#include "drawing/scale.h"
#include "drawing/texts.h"
