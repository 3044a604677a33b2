#pragma once

namespace flexure_case_workbench {

// The program's read-me page: what it computes, the sign rules, a worked
// example beside the picture of case 9, and a note on superposition.
void Read_Me_Beam();

}  // namespace flexure_case_workbench
