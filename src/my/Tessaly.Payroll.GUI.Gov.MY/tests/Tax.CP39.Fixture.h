#pragma once
// One CP39 document for the tax authority's and the banks' files: every
// header field a bank reads is filled, and the employees show the cases the
// layouts treat differently:
//   1. a name with a comma, a new identity card with dashes, a tax number
//      "SG" with eleven digits (wife code 0), PCB of RM 123.45 and no CP38;
//   2. a name of 171 characters with a comma and double quotes, only an old
//      identity card (lower case, with a dash), nationality "my", a tax
//      number of twelve digits with letters and dashes, no PCB and CP38 of
//      RM 150.00, a code with small letters and punctuation, a bank code in
//      small letters;
//   3. a Chinese name (the code page has no such characters), only a
//      passport (small letters, a blank and a dash), a tax number of ten
//      digits, amounts with fractions of a sen, no bank account;
//   4. a name with "|" and Tamil letters, all three identity documents (the
//      new one with a leading zero and a trailing blank), a tax number
//      without digits, PCB of RM 99,999.99, a code longer than its fields.
// The employer's tax number "E 0012345678" begins with two zeros; the month
// is March 2024.

#include "Tax.CP39.h"

void FillCP39(CP39::TCP39& a);

// An employee whose name, code and bank account hold the characters given
// for "x" in "Alix Baxba", "E9x9" and "1140x1234": CR LF and a tab for the
// employee whose records must not split, or letters for its twin.
void AddTwinCP39(CP39::TCP39& a, bool controlCharacters);

// An employee like the twin with letters whose PCB (field 0) or CP38
// (field 1) is amount, the other RM 1.00.
void AddAmountsCP39(CP39::TCP39& a, int field, Currency amount);

// An employee "Bee" with the PCB given back (a negative amount).
void AddGivenBackCP39(CP39::TCP39& a);
// An employee "Big" with PCB of RM 1,000,000.00.
void AddMillionCP39(CP39::TCP39& a);
