#pragma once
// A throwaway company database with what a pay run reads: employees with
// their wage type, contribution set and payment method, fixed allowances and
// deductions, loans with their schedules, pending items, the allowance types
// that employer-borne SOCSO and EIS are paid under, and user scripts. Test
// programs and benchmarks link it (target Tessaly.Payroll.DB.testing)
// instead of reading another package's test folder.

#include <QtCore/QTemporaryDir>

#include "Currency.h"
#include "DB.Connection.h"
#include "DateTime.h"

class TPayrollSeed {
public:
    // A new company database in a temporary folder (through the test server
    // when TESSALY_TEST_SERVER names one).
    explicit TPayrollSeed(const QString& fileName = QStringLiteral("company.fdb"));
    ~TPayrollSeed();

    IDBConnectionPtr Db;
    QString DatabaseName() const { return FName; }
    // The database file on this machine (also when a server serves it).
    QString FilePath() const { return FPath; }
    // Another connection to the same database.
    IDBConnectionPtr Connect() const;

    struct TEmployee {
        QString Code;
        Currency Wages = Currency::FromUnits(3000);
        TDateTime DOB = TDateTime::EncodeDate(1985, 6, 15);
        TDateTime JoinDate = TDateTime::EncodeDate(2010, 1, 4);
        TDateTime ResignDate {};
        QString Gender = QStringLiteral("M");
        QString MaritalStatus = QStringLiteral("S");
        QString TaxCategory = QStringLiteral("C1");
        QString Contrib = QStringLiteral("----");
        QString WagesType = QStringLiteral("----");
        QString PaymentMethod = QStringLiteral("----");
        int SOCSOType = 1;
        // A local employee who contributes to EIS; a foreign worker is
        // EISType 0 with EISCategory 1, and set so by the test that wants one.
        int EISType = 1;
        int EISCategory = 0;
        bool TaxResident = true;
        bool Active = true;
    };
    void Employee(const TEmployee& e);

    // A contribution set: EPF rate texts, the PCB method and the employee
    // bits (1 public pension, 2 automatic SOCSO relief, 4 SOCSO borne, 8 EIS
    // borne, 16 automatic EIS relief).
    void Contribution(const QString& code, int attr, int std2009 = 3, const QString& eeRate = QStringLiteral("A"),
        const QString& erRate = QStringLiteral("A"));
    void PaymentMethod(const QString& code, const QString& netPayScript = QString());
    // The allowance types under which the employer's share of SOCSO (2) and
    // EIS (3) is paid, and a general one; without them an employer-borne
    // share stops the run.
    void StatutoryAllowanceTypes();
    void Allowance(const QString& code, int allowanceType, int contribAttr);
    // A pay frequency with its periods (every calculation on in each).
    struct TPeriod {
        int Seq = 1;
        int DayFrom = 1;
        int DayTo = 99; // 99: the month's last day
        int UTDContrib = 100;
    };
    void Frequency(const QString& code, const std::vector<TPeriod>& periods);
    void FixedAllowance(const QString& employee, const QString& code, Currency rate, int contribAttr,
        TDateTime from = TDateTime(), TDateTime to = TDateTime());
    void FixedDeduction(const QString& employee, const QString& code, Currency rate, int contribAttr);
    // A pending allowance keyed in by a user (AutoPost 0).
    int64_t PendingAllowance(const QString& employee, const QString& code, Currency amount, TDateTime postDate, int contribAttr);
    // A loan of the amount with instalments (due date, amount); its key.
    int64_t Loan(const QString& employee, Currency amount, const std::vector<std::pair<TDateTime, Currency>>& instalments);
    // A user script filed under its kind, written through the store of user
    // scripts (the program's names for the store's packages must be
    // registered, as Tessaly.HostNames does); its GUID.
    QString Script(const QString& description, const QString& text, const char* category);
    // A daily attendance summary row with its clock status (2: an error).
    void AttendanceSummary(const QString& employee, TDateTime date, int clockStatus);

    // A single value of the first row of a select.
    TVariant Value(const QString& sql, const TDBParams& params = {}) const;
    int64_t Count(const QString& sql, const TDBParams& params = {}) const { return Value(sql, params).AsInt64(); }

private:
    QTemporaryDir FDir;
    QString FPath;
    QString FName;
};
