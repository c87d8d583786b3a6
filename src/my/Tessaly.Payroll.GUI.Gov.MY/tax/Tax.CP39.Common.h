#pragma once
// What the CP39 files share: the employer's and the employees' tax numbers
// as the layouts cut them, the totals a header or trailer carries, and the
// tax authority's fixed-width records, which the authority's own file and
// several banks' files write.
//
// Every CP39 file writes the employees it can and leaves out one it cannot:
// a negative amount (a PCB given back) or one too wide for its field fails
// that employee alone, with its line in the status ("[name]: Failed
// (reason)"), and adds nothing to any total, count or record number. A
// header or trailer whose total does not fit its field refuses the file.

#include <QtCore/QString>

#include "Currency.h"
#include "Export.File.h"
#include "Export.Text.h"
#include "Tax.CP39.h"

namespace CP39 {

// The last n characters of a text, or the whole text when it is shorter.
QString Last(const QString& text, int n);
// The employer number: the digits of the header's TaxNo, the last 10,
// zero-filled on the left to 10.
QString EmployerNo(const TCP39_Header& h);
// The employee's tax number: the digits of TaxNo, the last 11 (all of them
// when fewer; not filled).
QString EmployeeTaxNo(const TCP39_Detail& d);
// Of those digits, all but the last (the number without its wife code), and
// the last (the wife code; empty when there are no digits).
QString WithoutWifeCode(const QString& taxNo);
QString WifeCode(const QString& taxNo);

// The line of an employee a file leaves out: "[name]: Failed (reason)".
const TResStr& FailedLine();
// The amounts a writer may pay: a negative amount (a deduction given back)
// fails the employee.
Currency PCB(const TCP39_Detail& d);
Currency CP38(const TCP39_Detail& d);

// The sums over the employees written, of the amounts as their records
// write them (the form of the layout's amount fields), and how many records
// show an amount of each kind that is not zero.
struct TCP39Totals {
    explicit TCP39Totals(ExportText::TWrittenForm written)
        : PCB(written)
        , CP38(written)
    {
    }

    ExportText::TWrittenTotal PCB;
    ExportText::TWrittenTotal CP38;
    int Count = 0;

    void Add(const TCP39_Detail& d);
};

// The tax authority's header record (57 characters): "H", the two employer
// numbers as given (CIMB may blank the first), the period, and the totals in
// sen with their counts. Totals too wide for their fields refuse the file.
QString LHDNHeader(const QString& firstEmployerNo, const QString& employerNo, int year, int month, const TCP39Totals& totals);

// The tax authority's detail record (136 characters). The banks that repeat
// it differ in two fields only.
enum class TNationality { BlankForMY, AsStored };
enum class TEmployeeCode { UpperAlnum, AsStored };
QString LHDNDetail(const TCP39_Detail& d, TNationality nationality, TEmployeeCode code);

} // namespace CP39
