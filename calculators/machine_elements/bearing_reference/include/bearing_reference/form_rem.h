#pragma once
#include "pm/page.h"

// The reference page of the bearing calculators: a full-size window the
// reference sheets are drawn on, with its own menu mnu_Form_Rem: 0 guidance
// mode, 1 "<--- 戻る" (unloaded, the main window current and shown again
// with its page as it was), 2 print (the header names FILE_NAME_Rem),
// 3 end.
namespace bearing_reference {

// Loaded on first use: guidance mode off, PubObj := Form_Rem, shown, its
// caption.
extern pm::Page Form_Rem;

// Makes Form_Rem the current page and shows it (loading it when it is not);
// FILE_NAME_Rem := the program's name and `sheet`. The sheets draw over
// what the page holds.
void showFormRem(const std::string& sheet);

}  // namespace bearing_reference
