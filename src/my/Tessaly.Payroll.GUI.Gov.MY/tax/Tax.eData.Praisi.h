#pragma once
// e-Data Praisi, the employer's yearly electronic return of every employee's
// remuneration, reliefs and deductions, as the data form hands it to the
// writer of the return's year: the employer's particulars and one detail per
// employee, in the order appended. Which columns C4 to C21 hold what depends
// on the layout year; deductions and reliefs keep the negative sign of the
// pay transactions, and the writers turn them.

#include <QtCore/QString>

#include "Currency.h"
#include "Export.Document.h"

namespace Praisi {

class TPraisi_Header {
public:
    QString CompanyName;
    QString Employer_TaxNo; // as entered
    int Year = 0;
};

class TPraisi_Detail {
public:
    QString Name;
    QString NewIC;
    QString OldIC;
    QString Passport;
    QString Nationality; // carried; no layout writes it
    QString TaxNo;
    Currency C4, C5, C6, C7, C8, C9, C10, C11, C12, C13, C14, C15, C16, C17, C18, C19, C20, C21;
};

class TPraisi final : public TContribDocument<TPraisi_Header, TPraisi_Detail> {};

// The refusal of a header without the employer's income-tax number.
QString ExportRefusal(const TPraisi_Header& h);

} // namespace Praisi
