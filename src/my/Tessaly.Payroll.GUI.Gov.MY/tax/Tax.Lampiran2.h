#pragma once
// Lampiran 2, the employer's yearly audit appendix, as the data form hands
// it to the writer of the tax authority's files: a header, the employees,
// each employee's pay and audit rows month by month (grouped by employee in
// the order of the employees), and the chart of pay-item codes. Records are
// only appended, and the document owns them; a reference to one stays valid
// while more are appended.

#include <QtCore/QString>
#include <deque>

#include "Errors.h"
#include "Variant.h"

namespace Lampiran2 {

class TLampiran2_Header {
public:
    QString CompanyName;
    QString TaxNo; // the employer's
    int Year = 0;
};

// The refusal of a header without the employer's income-tax number, which
// names the files.
QString ExportRefusal(const TLampiran2_Header& h);

class TLampiran2_Employee {
public:
    QString Code;
    QString Department;
    TVariant DOB;        // a date, or null
    QString ICNo;
    TVariant JoinDate;   // a date, or null
    QString MaritalStatus;
    QString Name;
    QString Religion;    // "I", "B", "H", "C" or "O"
    TVariant ResignDate; // a date, or null
    QString SpouseICNo;
    QString SpouseName;
    bool SpouseWorking = false;
    // Numbers of children per child-relief code.
    int TC_1000 = 0;
    int TC_1500 = 0; // kept, written by no file
    int TC_2000_2500 = 0;
    int TC_3000 = 0;
    int TC_3500 = 0;
};

class TLampiran2_Payroll {
public:
    QString Description;
    QString Employee; // the employee's code
    // One value per month: a number, or null.
    TVariant m1, m2, m3, m4, m5, m6, m7, m8, m9, m10, m11, m12;
    QString PICode;
    int PISeq = 0;    // the row's kind
    TVariant Total;   // an amount, or null

    // The month's value, 1 = January.
    const TVariant& Month(int month) const;
};

inline const TVariant& TLampiran2_Payroll::Month(int month) const
{
    const TVariant* const months[12] = { &m1, &m2, &m3, &m4, &m5, &m6, &m7, &m8, &m9, &m10, &m11, &m12 };
    if (month < 1 || month > 12)
        throw EArgumentOutOfRange();
    return *months[month - 1];
}

class TLampiran2_ChartAccount {
public:
    QString Category; // the pay-item group's text ("Earning", "Deduction")
    QString Code;
    QString Description;
    bool PCB = false; // subject to the monthly tax deduction
};

class TLampiran2 {
public:
    TLampiran2() = default;
    TLampiran2(const TLampiran2&) = delete;
    TLampiran2& operator=(const TLampiran2&) = delete;

    TLampiran2_Header& Header() { return FHeader; }
    const TLampiran2_Header& Header() const { return FHeader; }

    // Each appends an empty record and returns it.
    TLampiran2_Employee& NewEmployee() { return FEmployees.emplace_back(); }
    TLampiran2_Payroll& NewPayroll() { return FPayrolls.emplace_back(); }
    TLampiran2_ChartAccount& NewChartAccount() { return FChartAccounts.emplace_back(); }

    int EmployeeCount() const { return int(FEmployees.size()); }
    int PayrollCount() const { return int(FPayrolls.size()); }
    int ChartAccountCount() const { return int(FChartAccounts.size()); }

    // The record at 0 <= Index < its count; another index raises
    // EArgumentOutOfRange.
    const TLampiran2_Employee& Employees(int Index) const { return At(FEmployees, Index); }
    const TLampiran2_Payroll& Payrolls(int Index) const { return At(FPayrolls, Index); }
    const TLampiran2_ChartAccount& ChartAccounts(int Index) const { return At(FChartAccounts, Index); }

private:
    template <class T>
    static const T& At(const std::deque<T>& records, int index)
    {
        if (index < 0 || index >= int(records.size()))
            throw EArgumentOutOfRange();
        return records[size_t(index)];
    }

    TLampiran2_Header FHeader{};
    // A deque keeps every record where it is while more are appended.
    std::deque<TLampiran2_Employee> FEmployees;
    std::deque<TLampiran2_Payroll> FPayrolls;
    std::deque<TLampiran2_ChartAccount> FChartAccounts;
};

} // namespace Lampiran2
