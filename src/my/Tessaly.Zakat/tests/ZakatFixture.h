#pragma once
// The zakat document every format's golden file is written from.

#include <gtest/gtest.h>

#include "Export.File.h"
#include "Payroll.MY.Zakat.h"

// A company paying the zakat of March 2024 from a twelve-digit account on
// 5 March 2024, and six employees that show what a format has to cope with:
//   0 "Ahmad bin Ali"         120.50, zakat on income, a new IC with dashes,
//                             an address, a mobile number with the country code
//   1 a name with ",", "|" and a line break
//                             0.99, zakat on wealth, a new IC of bare digits
//   2 "Old Timer"             30.005 (half a sen), an old IC only, type 0
//   3 "Passport Holder"       1,000.00, a passport only, type 3
//   4 "Blank IC"              15.25, a new IC of blanks and an old IC
//   5 a Chinese name          7.00, a new IC of sixteen digits, a local
//                             mobile number
void FillZakatFixture(Zakat::TZakatFormat& doc, const QString& id);

// The status lines of a file, without the two closing totals and without
// the warnings of the letters the file cannot carry.
QStringList ZakatStatusLines(const TExportFile& f);
