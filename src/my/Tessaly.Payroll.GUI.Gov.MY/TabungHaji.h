#pragma once
// The month's Tabung Haji (pilgrims' fund) savings deductions as the fund's
// upload workbook carries them: the period and one detail per deduction, in
// the order added.

#include <QtCore/QString>

#include "Currency.h"
#include "Export.Document.h"

namespace TabungHaji {

class TTabungHaji_Header {
public:
    QString FileName; // not filled; the writer names the file itself
    int Month = 0;
    int Year = 0;
};

class TTabungHaji_Detail {
public:
    QString Name;
    QString ICNo;
    QString THAcc;   // the employee's Tabung Haji account number
    QString EmpCode;
    Currency Amount;
};

// The document: the header and the deductions in the order added.
class TTabungHaji final : public TContribDocument<TTabungHaji_Header, TTabungHaji_Detail> {};

} // namespace TabungHaji
