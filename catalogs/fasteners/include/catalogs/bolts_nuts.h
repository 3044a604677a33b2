#pragma once
#include "catalogs/catalog_table.h"
#include "fw/table.h"

// Metric bolts and nuts: hex bolts, small hex bolts, hex socket head bolts,
// hex nuts with spring washers, and the stock bolt lengths. All mm.
namespace catalogs {

// Bolt tables, (0, 0) the row count, (0, 1) = 11: 1 nominal diameter d;
// 2 coarse pitch (0: none); 3 fine pitch (0: none), in Bolt_SB_ the head
// diameter D; 4 head height H; 5 width across flats B (of the socket in
// Bolt_SB_); 6 width across corners C; 7 to 9 thread lengths S1, S2, S3
// for bolt lengths up to 125, over 125 up to 200 and over 200 (0: none);
// 10 shortest and 11 longest listed length.
extern CatalogTable Bolt_;     // hex bolts, rows 0..19: M3..M80
extern CatalogTable Bolt_S_;   // small hex bolts, rows 0..9: M8..M36
extern CatalogTable Bolt_SB_;  // hex socket head bolts, rows 0..15: M3..M48
// Nuts and spring washers, rows 0..19 (M3..M80), (0, 1) = 7: 1 d; 2 and 3
// nut heights H1 and H2; 4 to 7 the dimensions headed B, C, D and T under
// the spring-washer heading, 5 to 7 being 0 from M42 on.
extern CatalogTable Nut_;
// Stock bolt lengths: (0) = 42, (1..42) 5 to 400 mm.
extern fw::Table1<float> L_Bolt_;

// Fills the four tables and the lengths; a second call builds the same.
void d_Bolt_Nut();

}  // namespace catalogs
