#pragma once
// Expense claims of a pay run: a claim is one employee and one claim type,
// with the type's yearly and monthly limits (an employee may have his own),
// the amounts already paid in the month and the year, and the pending claim
// transactions, of which the user selects those the run pays. The limit check
// only flags a claim; the user lowers amounts or leaves transactions out.
//
// The claims travel inside the pay-run record as a JSON text (TClaim2JSON,
// TJSON2Claim) whose members keep a fixed order, whose amounts are decimal
// texts with a "." whatever the locale, and whose keys are 64-bit numbers.

#include <memory>
#include <vector>

#include <QtCore/QByteArray>

#include "Currency.h"
#include "DateTime.h"
#include "Variant.h"

class TTran {
public:
    // The first-claimed amount is the amount.
    TTran(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate, QString aProject,
        QString aJob, QString aTask, QString aDescription, QString aRef1, QString aRef2, Currency aAmount);
    TTran(int64_t aTransKey, TDateTime aEntryDate, TDateTime aTransDate, TDateTime aPostDate, QString aProject,
        QString aJob, QString aTask, QString aDescription, QString aRef1, QString aRef2, Currency aAmount,
        Currency aOAmount);

    int64_t TransKey() const { return FTransKey; }
    TDateTime EntryDate() const { return FEntryDate; }
    TDateTime TransDate() const { return FTransDate; }
    TDateTime PostDate() const { return FPostDate; }
    const QString& Project() const { return FProject; }
    const QString& Job() const { return FJob; }
    const QString& Task() const { return FTask; }
    const QString& Description() const { return FDescription; }
    const QString& Ref1() const { return FRef1; }
    const QString& Ref2() const { return FRef2; }
    // What this run pays; the user may change it.
    Currency Amount() const { return FAmount; }
    // The amount as first claimed.
    Currency OAmount() const { return FOAmount; }
    bool Selected() const { return FSelected; }

    TTran& SetAmount(Currency value);
    TTran& SetSelected(bool value);

private:
    int64_t FTransKey;
    TDateTime FEntryDate, FTransDate, FPostDate;
    QString FProject, FJob, FTask, FDescription, FRef1, FRef2;
    Currency FAmount, FOAmount;
    bool FSelected = true;
};

class TClaim {
public:
    TClaim(QString aEmployee, QString aCode);

    const QString& Employee() const { return FEmployee; }
    const QString& Code() const { return FCode; }
    const QString& Name() const { return FName; }
    const QString& Branch() const { return FBranch; }
    const QString& Department() const { return FDepartment; }
    const QString& HRGroup() const { return FHRGroup; }
    const QString& Category() const { return FCategory; }
    const QString& Project() const { return FProject; }
    const QString& Job() const { return FJob; }
    const QString& Task() const { return FTask; }
    // Null, or the join date (as read back from a claim text: its text).
    const TVariant& JoinDate() const { return FJoinDate; }
    const QString& Description() const { return FDescription; }
    Currency YearlyLimit() const { return FYearlyLimit; }
    bool YearlyUnlimited() const { return FYearlyUnlimited; }
    Currency MonthlyLimit() const { return FMonthlyLimit; }
    bool MonthlyUnlimited() const { return FMonthlyUnlimited; }
    Currency MTD() const { return FMTD; }
    Currency YTD() const { return FYTD; }
    int PayYear() const { return FPayYear; }
    TDateTime DateTo() const { return FDateTo; }
    int TranCount() const { return int(FTrans.size()); }
    TTran& Trans(int index) const { return *FTrans.at(size_t(index)); }
    // MTD (YTD) plus the amounts of the selected transactions.
    Currency TotalAmountOfMonth() const;
    Currency TotalAmountOfYear() const;
    Currency _YearlyLimit() const { return F_YearlyLimit; }
    bool _ExceedYearlyLimit() const { return F_ExceedYearlyLimit; }
    Currency _YearlyExceedAmount() const { return F_YearlyExceedAmount; }
    bool _ExceedMonthlyLimit() const { return F_ExceedMonthlyLimit; }
    Currency _MonthlyExceedAmount() const { return F_MonthlyExceedAmount; }

    // The claim owns the transaction.
    TClaim& AddTran(std::unique_ptr<TTran> aTran);
    TClaim& SetName(const QString& v) { return Set(FName, v); }
    TClaim& SetBranch(const QString& v) { return Set(FBranch, v); }
    TClaim& SetDepartment(const QString& v) { return Set(FDepartment, v); }
    TClaim& SetHRGroup(const QString& v) { return Set(FHRGroup, v); }
    TClaim& SetCategory(const QString& v) { return Set(FCategory, v); }
    TClaim& SetProject(const QString& v) { return Set(FProject, v); }
    TClaim& SetJob(const QString& v) { return Set(FJob, v); }
    TClaim& SetTask(const QString& v) { return Set(FTask, v); }
    TClaim& SetJoinDate(const TVariant& v) { return Set(FJoinDate, v); }
    TClaim& SetDescription(const QString& v) { return Set(FDescription, v); }
    TClaim& SetYearlyLimit(Currency v) { return Set(FYearlyLimit, v); }
    TClaim& SetYearlyUnlimited(bool v) { return Set(FYearlyUnlimited, v); }
    TClaim& SetMonthlyLimit(Currency v) { return Set(FMonthlyLimit, v); }
    TClaim& SetMonthlyUnlimited(bool v) { return Set(FMonthlyUnlimited, v); }
    TClaim& SetMTD(Currency v) { return Set(FMTD, v); }
    TClaim& SetYTD(Currency v) { return Set(FYTD, v); }
    TClaim& SetPayYear(int v) { return Set(FPayYear, v); }
    TClaim& SetDateTo(TDateTime v) { return Set(FDateTo, v); }
    TClaim& Set_YearlyLimit(Currency v) { return Set(F_YearlyLimit, v); }
    TClaim& Set_ExceedYearlyLimit(bool v) { return Set(F_ExceedYearlyLimit, v); }
    TClaim& Set_YearlyExceedAmount(Currency v) { return Set(F_YearlyExceedAmount, v); }
    TClaim& Set_ExceedMonthlyLimit(bool v) { return Set(F_ExceedMonthlyLimit, v); }
    TClaim& Set_MonthlyExceedAmount(Currency v) { return Set(F_MonthlyExceedAmount, v); }

private:
    template <class T>
    TClaim& Set(T& field, const T& value)
    {
        field = value;
        return *this;
    }
    Currency SelectedAmount() const;

    QString FEmployee, FCode, FName, FBranch, FDepartment, FHRGroup, FCategory, FProject, FJob, FTask;
    TVariant FJoinDate;
    QString FDescription;
    Currency FYearlyLimit;
    bool FYearlyUnlimited = false;
    Currency FMonthlyLimit;
    bool FMonthlyUnlimited = false;
    Currency FMTD, FYTD;
    int FPayYear = 0;
    TDateTime FDateTo;
    std::vector<std::unique_ptr<TTran>> FTrans;
    Currency F_YearlyLimit;
    bool F_ExceedYearlyLimit = false;
    Currency F_YearlyExceedAmount;
    bool F_ExceedMonthlyLimit = false;
    Currency F_MonthlyExceedAmount;
};
using TClaimPtr = std::shared_ptr<TClaim>;
using TClaimArray = std::vector<TClaimPtr>;

// Flags a claim against its limits for a run of a pay year ending on a date.
// The yearly limit of an employee who joined during the pay year (after its
// first day, not after the period end) is pro-rated by the days from the
// join date to the period end over the days of the year, held at four
// decimals (half to even); the monthly limit never is. A total equal to a
// limit does not exceed it.
class TClaimCalculator {
public:
    TClaimCalculator(int aPayYear, TDateTime aDateTo);
    void Calculate(TClaim& aClaim) const;

private:
    int FPayYear;
    TDateTime FDateTo;
};

// The claim exchange text: {"claimtrans": [claim, ...]} in UTF-8.
class TClaim2JSON {
public:
    static QByteArray Execute(const TClaimArray& aClaims);
};

// Reads the claim exchange text back. Members are taken by name; a member
// that is missing reads as empty (a decimal one as a conversion error).
// Text that is not JSON raises EConvertError; a root that is not an object
// raises EConvertError; no value at all gives no claims. Amounts are read
// with "." only: a text with a "," is refused, never taken as grouping.
class TJSON2Claim {
public:
    static TClaimArray Execute(const QByteArray& aJSON);
};
