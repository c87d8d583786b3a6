#pragma once
// The salary-credit document every writer's golden file is written from, and
// small helpers of the writers' tests.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <vector>

#include "Bank.Giro.h"
#include "Export.File.h"

// Texts in a failed expectation as the reader knows them.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (const QString& s : list)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}

// A company paying from a ten-digit account on 5 February 2024 for January
// 2024, and eight credits that show what a layout has to cope with:
//   0 "Ahmad bin Ali"      MBBEMY  3,500.00  new IC, Malaysian, married
//   1 "Tan, Mei Ling"      PBBEMY  1,234.5678 (more than two decimals), a comma
//                                  in the name, two e-mail addresses
//   2 "José Santos"        CIBBMY  0.00, passport only ("p-1234567"), Filipino
//   3 a Chinese name       HLBBMY  5,000.50, a new IC of blanks, an old IC
//                                  "a-123 45", nationality "my" in lower case
//   4 "Unknown Bank"       XXXXMY  (no bank knows the code)
//   5 "Lower Case Bank"    mbbemy  (codes are compared exactly)
//   6 "Negative Pay"       RHBBMY  -0.01
//   7 "Line<CR LF>Break<TAB>Name" ARBKMY 750.25 (a name typed with a line
//                                  break and a tab)
// and five credits for the layouts that pay within one bank only:
//   8 "Affin Islamic Staff" AIBBMY 1,000.00, an old IC only ("k 123456")
//   9 "BSN Saver"          BSNAMY  800.00, an account with BSN's check digit
//  10 "Mizuho Staff"       MHCBMY  2,500.00, passport only, Japanese, two
//                                  e-mail addresses
//  11 "UOB Staff"          UOVBMY  10,000.01, Singaporean (a non-resident
//                                  paid more than 10,000.00)
//  12 "RHB Staff"          RHBBMY  600.00
void FillGiroFixture(Bank_Giro::TGiroFormat& doc);

// What each bank's dialog copies into the header for the format of a key
// ("MBBEMY_3": the corporate ID, the batch, the references, the customer
// reference pattern "%.5d"); nothing for a key it does not know.
void DialogSettings(const QString& key, Bank_Giro::TGiroFormat_Header& h);

// A credit at AmBank (which every layout can pay) whose name, code, e-mail
// and account hold the characters given for "x" in "Alix Baxba", "E9x9",
// "alix@x.com" and "1140x1234": a line break (CR LF), a tab and the
// delimiters "|", "~" and "," (in the e-mail only the line break and the tab)
// for the record that must not split, or as many letters for its twin. The
// header's free texts get the same treatment.
void AddTwin(Bank_Giro::TGiroFormat& doc, bool controlCharacters, const QString& bank = QStringLiteral("ARBKMY"));

// The bank of a credit that reaches entry entry of the files of a key: AmBank,
// which most layouts pay, or the one bank a layout pays within (Mizuho's
// in-house file, Affin's and RHB's AutoCredit texts, RHB Payroll, BSN,
// Merchantrade).
QString CreditBank(const QString& key, int entry);
// The banks of the credits that reach every entry of a key's run of entries,
// each once.
QStringList CreditBanks(const QString& key, int entries);
// An account at the bank its layouts accept (at BSN, one with its check
// digit), without separators.
QString CreditAccount(const QString& bank);
// A credit at the bank, to CreditAccount(bank), as AddAmBankCredit else.
Bank_Giro::TGiroFormat_Detail& AddCredit(Bank_Giro::TGiroFormat& doc, const QString& name, Currency amount, const QString& bank);

// A credit at AmBank.
Bank_Giro::TGiroFormat_Detail& AddAmBankCredit(Bank_Giro::TGiroFormat& doc, const QString& name, Currency amount);

// The one entry of a writer that returns one file.
TExportFile RunOne(Bank_Giro::TExport_GiroClass writer, const Bank_Giro::TGiroFormat& doc);
// Every entry.
std::vector<TExportFile> RunAll(Bank_Giro::TExport_GiroClass writer, const Bank_Giro::TGiroFormat& doc);
// The writer of a key in the package's catalog.
Bank_Giro::TExport_GiroClass Writer(const char* key);

// The status lines of an entry, without the two closing totals.
QStringList StatusLines(const TExportFile& f);
