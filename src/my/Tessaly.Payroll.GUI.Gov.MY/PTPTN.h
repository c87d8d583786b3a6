#pragma once
// The month's PTPTN loan-repayment deductions as the employer's deduction
// file carries them: the employer's registration numbers, the period and one
// detail per deduction, in the order added.

#include <QtCore/QString>

#include "Currency.h"
#include "Export.Document.h"

namespace PTPTN {

class TPTPTN_Header {
public:
    QString BRN;
    QString BRN2;
    QString FileName; // not filled; the writer names the file itself
    int Month = 0;
    int Year = 0;
};

class TPTPTN_Detail {
public:
    QString NewIC;
    QString Code;
    Currency Amount;
    QString Name;
};

// The document: the header and the deductions in the order added.
class TPTPTN final : public TContribDocument<TPTPTN_Header, TPTPTN_Detail> {};

} // namespace PTPTN
