#pragma once
// One document per contribution for the banks' files: every header field a
// bank reads is filled, and the members show the cases the layouts treat
// differently:
//   1. a name with a comma, a new identity card with dashes, wages of
//      RM 2,345.67 and shares of RM 123.45 and RM 110.80;
//   2. a name of 171 characters with a comma and double quotes, only an old
//      identity card (lower case, with a dash; EIS and SOCSO: a new one of
//      blanks in front of it), a nationality in lower case, shares under RM 1
//      or of nothing, an EPF number above 2,147,483,647;
//   3. a Chinese name (the code page has no such characters), only a
//      passport, shares with fractions of a sen, "m" as marital status;
//   4. a name with "|" and Tamil letters, all three identity documents, a new
//      identity card with a leading zero and a trailing blank, a code longer
//      than its fields;
// EPF adds a fifth member with an identity card of blanks and no employee
// share. Wage month March 2024 (EPF, contributed for April), contribution
// month March 2024 (SOCSO, EIS).

#include "EIS.Lampiran1.h"
#include "EPFA.h"
#include "SOCSO8A.h"

void FillEPF(EPFA::TA& a);
void FillSOCSO(SOCSO8A::T8A& a);
// The EIS document's third member names its bank in lower case and the
// fourth has no account: AmBank AutoPay leaves both out.
void FillEIS(EIS_Lampiran1::TLampiran1& a);

// A member whose name, code and bank account hold the characters given for
// "x" in "Alix Baxba", "E9x9" and "1140x1234": a line break (CR LF) and a tab
// for the record that must not split, or letters for its twin.
void AddTwinEPF(EPFA::TA& a, bool controlCharacters);
void AddTwinSOCSO(SOCSO8A::T8A& a, bool controlCharacters);
void AddTwinEIS(EIS_Lampiran1::TLampiran1& a, bool controlCharacters);

// A member all of whose amounts are negative.
void AddNegativeEPF(EPFA::TA& a);
void AddNegativeSOCSO(SOCSO8A::T8A& a);
void AddNegativeEIS(EIS_Lampiran1::TLampiran1& a);

// A member like the twin with letters whose amounts are all RM 1.00 but the
// one of the field given, which is amount: EPF 0 employer, 1 employee, 2
// wages; SOCSO 0 employee, 1 employer; EIS 0 employee, 1 employer. The
// member's total and (EIS) the header's are the sums, exact.
void AddAmountsEPF(EPFA::TA& a, int field, Currency amount);
void AddAmountsSOCSO(SOCSO8A::T8A& a, int field, Currency amount);
void AddAmountsEIS(EIS_Lampiran1::TLampiran1& a, int field, Currency amount);

extern const QString kLongName; // the second member's name
