/*
 * Reads the tax deducted in a month as two sums from one statement, and the employees who have a
 * customised yearly form. Both go through the session's read connection. TaxPaidInMonthSelect
 * fixes the order of the two sums, and ReadTaxPaidInMonth picks them up by position.
 */
#include "Payroll.Tax.Reads.h"

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "SQL.Clauses.h"
#include "Values.h"

ISQLSelectClausePtr TaxPaidInMonthSelect(int year, int month)
{
    // Every value bound: the types, the year and the month.
    const auto taxTypes = std::make_shared<TSQLINPredicate>(QStringLiteral("B.PIType"), QStringList { "PC", "PB", "PD", "PA" });
    const auto cp38Type = std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PIType"), TValueString::New(QStringLiteral("TP")));
    const auto select = TSQLSelectClause::New();
    // Deductions are negated to come out positive, and a row of another type adds 0. A PC row of
    // -120, a TP row of -30 and a row of 3000 of some other type give Tax_Amount 120 and
    // CP38_Amount 30.
    select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(std::make_shared<TSQLSimpleCaseClause>(taxTypes, TSQLOperand("-B.Amount"), TSQLOperand("0"))),
        QStringLiteral("Tax_Amount"));
    select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(std::make_shared<TSQLSimpleCaseClause>(cp38Type, TSQLOperand("-B.Amount"), TSQLOperand("0"))),
        QStringLiteral("CP38_Amount"));
    // The year and month stand in the join condition; for an inner join this selects the same rows
    // as a WHERE would.
    const auto on = std::make_shared<TSQLAndBooleanExpr>();
    on->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), TSQLOperand("B.PRKey")));
    on->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(year)));
    on->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayMonth"), TValueInteger::New(month)));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS B")), on));
    return select;
}

std::pair<Currency, Currency> ReadTaxPaidInMonth(const IDataSnapBroker& broker, int year, int month)
{
    const IDSPtr sums = DataSnapReadConnection(broker)->Open(TaxPaidInMonthSelect(year, month));
    // A SUM over no rows still returns one row, holding NULL, so the null test is what turns a
    // month without runs into 0.
    const auto amount = [&](int field) { return sums->Eof() || sums->Field(field)->IsNull() ? Currency() : sums->Field(field)->AsCurrency(); };
    // Positions 0 and 1 are the order of the AddField calls in TaxPaidInMonthSelect; swapping them
    // there would swap the results here.
    return { amount(0), amount(1) };
}

QStringList ReadCustomisedTaxFormEmployees(const IDataSnapBroker& broker, TTaxYearForm form, int year)
{
    // Chooses both the table and its year column; a form other than EA reads PT_EC.
    const bool ea = form == TTaxYearForm::EA;
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("Employee")).AddFrom(std::make_shared<TSQLTableClause>(ea ? QStringLiteral("PT_EA") : QStringLiteral("PT_EC")));
    select->SetWhere(std::make_shared<TSQLEqualsPredicate>(ea ? QStringLiteral("EAYear") : QStringLiteral("ECYear"), TValueInteger::New(year)));
    // The clerk finds people by code, and a delete of several goes down the
    // list in the order he sees it.
    select->AddOrderBy(QStringLiteral("Employee"));
    QStringList codes;
    for (auto rows = DataSnapReadConnection(broker)->Open(select); !rows->Eof(); rows->Next()) {
        const QString code = rows->Field(0)->AsString();
        // An employee with several records for the year is listed once, at his first place: E01,
        // E01, E02 gives E01, E02.
        if (!codes.contains(code))
            codes << code;
    }
    return codes;
}
