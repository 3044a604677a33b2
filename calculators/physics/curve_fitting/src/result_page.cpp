#include "curve_fitting/result_page.h"

namespace curve_fitting {

void Siki_Hyouji() {}

}  // namespace curve_fitting
