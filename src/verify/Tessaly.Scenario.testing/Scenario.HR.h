#pragma once
// HR records entered as the HR screens enter them (Scenario.Records.h): the
// code tables and the employee, through the setups the HR commands open
// their screens with (TSetup_HR).

#include <optional>

#include "Currency.h"
#include "DateTime.h"
#include "Scenario.Records.h"

// An employee's particulars as the clerk fills the employee screen. A value
// left empty (an empty text, a null date, a zero amount) keeps what a new
// employee gets; the rest go in in the order below, so that the birth date
// and gender given win over those the identity card number gives.
struct TScenarioEmployee {
    QString Code; // empty: the employee numbering's next code
    QString Name;
    QString NewIC;
    QString Passport;
    QString Nationality; // a country code ("MY" for a new employee)
    QString Gender;      // "M", "F"
    TDateTime DOB;
    QString MaritalStatus; // "S", "M", "D", "W"
    bool SpouseWorking = false;
    struct TChild {
        QString Name;
        TDateTime DOB;
        QString TaxCode {}; // empty: a new child's ("TC.1000")
        Currency Rate = Currency::FromUnits(1); // the share of the relief: 1, 0.5 or 0
    };
    std::vector<TChild> Children;
    QString TaxCategory; // empty: the category the rules give; else chosen (overridden)
    bool TaxResident = true;
    QString TaxNo;
    QString EPFNo;
    QString SOCSONo;
    // Given: 1 first category, 2 second, 0 none. Left out: a Malaysian (no
    // nationality given, or "MY") takes 1 and EIS, a foreign worker what
    // his nationality's rules set.
    std::optional<int> SOCSOType;
    std::optional<bool> EIS;
    TDateTime JoinDate;
    Currency Wages; // the wages of the wages type (a month's for the default)
    QString WagesType;
    QString PaymentMethod;
    QString Bank;
    QString BankAccNo;
    QString Department;
    QString Branch;
    // Any other field of the screen, last.
    TScenarioFields More;
};

class TScenarioHR {
public:
    // A row of a code table (TSetup_HR::NewDepartment(), NewBranch(), ...).
    static void AddCode(const TClassicFormSetSetup& table, const QString& code, const QString& description, const TScenarioFields& more = {});
    // A new employee, saved; answers his code.
    static QString AddEmployee(const TScenarioEmployee& employee);
    // New employees entered one after another on one employee binding,
    // each with the screen's rules as it is typed, and saved in one apply:
    // as the employees of a list taken in at once, thousands in seconds
    // where a save each takes a minute on a server. Each takes the code
    // given (raises when one has none).
    static void AddEmployees(const std::vector<TScenarioEmployee>& employees);
    // A fixed allowance on the employee's Allowances page: a row of the
    // allowance master's code (which gives it its description, kind and
    // contributions), at the rate given for one unit a month.
    static void AddFixedAllowance(const QString& employee, const QString& allowance, Currency rate, const TScenarioFields& more = {});
    // A fixed deduction on the Deductions page, of a deduction of the
    // master, at the rate given a month.
    static void AddFixedDeduction(const QString& employee, const QString& deduction, Currency rate, const TScenarioFields& more = {});
    // A benefit in kind on the Tax Benefit page: the tax item's code (which
    // gives its words, "TB.1000" "Motorcar provided") and its value a month.
    static void AddFixedBenefit(const QString& employee, const QString& taxItem, Currency amount);
};
