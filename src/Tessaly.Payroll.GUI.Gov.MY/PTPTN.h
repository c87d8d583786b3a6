#pragma once
// The month's PTPTN loan-repayment deductions as the employer's deduction
// file carries them: the employer's registration numbers, the period and one
// detail per deduction, in the order added.

#include <QtCore/QString>
#include <memory>
#include <vector>

#include "Currency.h"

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

class TPTPTN {
public:
    TPTPTN();
    TPTPTN(const TPTPTN&) = delete;
    TPTPTN& operator=(const TPTPTN&) = delete;

    TPTPTN_Header& Header() { return *FHeader; }
    const TPTPTN_Header& Header() const { return *FHeader; }
    int GetDetailCount() const { return int(FEmployees.size()); }
    int DetailCount() const { return GetDetailCount(); }
    // 0 <= index < DetailCount; another index raises EArgumentOutOfRange.
    TPTPTN_Detail& GetDetails(int index);
    const TPTPTN_Detail& GetDetails(int index) const;
    TPTPTN_Detail& NewDetail();

private:
    std::unique_ptr<TPTPTN_Header> FHeader;
    std::vector<std::unique_ptr<TPTPTN_Detail>> FEmployees;
};

} // namespace PTPTN
