/*
 * Turns the particulars a test gives into ordered lists of field and value pairs, which
 * TScenarioRecords enters through the HR setups. A new employee passes through HREmployeeFields
 * and HREmployeeChildren whether he is saved alone or in a list with others. The fixed allowances,
 * deductions and benefits are rows added afterwards to an employee already saved, so he must be
 * entered first and is found by his code.
 */
#include "Scenario.HR.h"

#include "Errors.h"
#include "HR.Setup.h"

void TScenarioHR::AddCode(const TClassicFormSetSetup& table, const QString& code, const QString& description, const TScenarioFields& more)
{
    // The caller's fields are appended, so they go in after the code and description.
    TScenarioFields fields { { QStringLiteral("Code"), TVariant(code) }, { QStringLiteral("Description"), TVariant(description) } };
    fields.insert(fields.end(), more.begin(), more.end());
    TScenarioRecords::New(table, fields);
}

namespace {

// The employee screen's fields of the particulars, in the order typed.
TScenarioFields HREmployeeFields(const TScenarioEmployee& e)
{
    TScenarioFields f;
    TScenarioRecords::Give(f, "Code", e.Code);
    TScenarioRecords::Give(f, "Name", e.Name);
    TScenarioRecords::Give(f, "NewIC", e.NewIC);
    TScenarioRecords::Give(f, "Passport", e.Passport);
    TScenarioRecords::Give(f, "Nationality", e.Nationality);
    TScenarioRecords::Give(f, "Gender", e.Gender);
    TScenarioRecords::Give(f, "DOB", e.DOB);
    TScenarioRecords::Give(f, "MaritalStatus", e.MaritalStatus);
    // Give is for values whose empty state means "keep the new employee's"; a bool has no such
    // state, so these two are written for each employee, false included.
    f.emplace_back(QStringLiteral("SpouseWorking"), TVariant(e.SpouseWorking));
    f.emplace_back(QStringLiteral("TaxResident"), TVariant(e.TaxResident));
    // An empty category leaves both fields alone. A given one needs the override set with it, and
    // set first, to stand as chosen.
    if (!e.TaxCategory.isEmpty()) {
        f.emplace_back(QStringLiteral("OverrideTaxCategory"), TVariant(true));
        f.emplace_back(QStringLiteral("TaxCategory"), TVariant(e.TaxCategory));
    }
    TScenarioRecords::Give(f, "TaxNo", e.TaxNo);
    TScenarioRecords::Give(f, "EPFNo", e.EPFNo);
    TScenarioRecords::Give(f, "SOCSONo", e.SOCSONo);
    // Decides the defaults of the two contributions below. With no nationality and nothing given,
    // SOCSOType and EISType are both written as 1; with another country's code and nothing given,
    // neither field is written.
    const bool malaysian = e.Nationality.isEmpty() || e.Nationality == QLatin1String("MY");
    // The test asks whether a value was given, not what it is: a given 0 is still written as 0,
    // for a foreign worker too.
    if (e.SOCSOType || malaysian)
        f.emplace_back(QStringLiteral("SOCSOType"), TVariant(e.SOCSOType.value_or(1)));
    if (e.EIS || malaysian)
        f.emplace_back(QStringLiteral("EISType"), TVariant(e.EIS.value_or(true) ? 1 : 0));
    TScenarioRecords::Give(f, "JoinDate", e.JoinDate);
    TScenarioRecords::Give(f, "WagesType", e.WagesType);
    // Zero wages are not written; a test that needs a zero typed gives the field in More, which is
    // added unfiltered at the end.
    if (e.Wages != Currency())
        f.emplace_back(QStringLiteral("Wages"), TVariant(TBcd::FromCurrency(e.Wages)));
    TScenarioRecords::Give(f, "PaymentMethod", e.PaymentMethod);
    TScenarioRecords::Give(f, "Bank", e.Bank);
    TScenarioRecords::Give(f, "BankAccNo", e.BankAccNo);
    TScenarioRecords::Give(f, "Department", e.Department);
    TScenarioRecords::Give(f, "Branch", e.Branch);
    f.insert(f.end(), e.More.begin(), e.More.end());
    return f;
}

// The rows of the Children page, each added as its grid adds one.
void HREmployeeChildren(IBO& record, const TScenarioEmployee& e)
{
    for (const auto& child : e.Children) {
        TScenarioFields c { { QStringLiteral("Name"), TVariant(child.Name) }, { QStringLiteral("DOB"), TVariant(child.DOB) },
            { QStringLiteral("Rate"), TVariant(child.Rate) } };
        TScenarioRecords::Give(c, "TaxCode", child.TaxCode);
        TScenarioRecords::AddDetailRow(record, QStringLiteral("Child"), c);
    }
}

} // namespace

QString TScenarioHR::AddEmployee(const TScenarioEmployee& e)
{
    const TScenarioRecord saved = TScenarioRecords::New(TSetup_HR::NewEmployee(), HREmployeeFields(e), [&](IBO& record) { HREmployeeChildren(record, e); });
    // Read back from the saved record, because an empty e.Code leaves the numbering to choose it.
    return saved.Record->GetFieldValue(QStringLiteral("Code")).AsString();
}

void TScenarioHR::AddEmployees(const std::vector<TScenarioEmployee>& employees)
{
    const IBOBindingPtr binding = TSetup_HR::NewEmployee().NewEntryBinding(TScenarioRecords::Broker());
    binding->Params().Set(TSetup_HR::NewEmployee().KeyField, QString());
    binding->Load();
    for (const TScenarioEmployee& e : employees) {
        // Raised before this employee is appended and before the one Save after the loop: if the
        // second of three has no code, the first is not saved either.
        if (e.Code.isEmpty())
            throw EUserError(QStringLiteral("Employees saved together take the codes given: %1 has none").arg(e.Name));
        const IBOPtr record = binding->Append();
        TScenarioRecords::Set(*record, HREmployeeFields(e));
        HREmployeeChildren(*record, e);
    }
    binding->Save();
}

namespace {
// The empty field list leaves the employee's own fields as they are; only the detail row is added.
// No existing row is looked for, so a second call with the same code appends a second row.
void HRAddFixedItem(const QString& employee, const QString& page, const QString& code, Currency rate, const TScenarioFields& more)
{
    TScenarioRecords::Change(TSetup_HR::NewEmployee(), employee, {}, [&](IBO& record) {
        TScenarioFields row { { QStringLiteral("PICode"), TVariant(code) }, { QStringLiteral("Rate"), TVariant(TBcd::FromCurrency(rate)) } };
        row.insert(row.end(), more.begin(), more.end());
        TScenarioRecords::AddDetailRow(record, page, row);
    });
}
} // namespace

void TScenarioHR::AddFixedAllowance(const QString& employee, const QString& allowance, Currency rate, const TScenarioFields& more)
{
    HRAddFixedItem(employee, QStringLiteral("Allowance"), allowance, rate, more);
}

void TScenarioHR::AddFixedDeduction(const QString& employee, const QString& deduction, Currency rate, const TScenarioFields& more)
{
    HRAddFixedItem(employee, QStringLiteral("Deduction"), deduction, rate, more);
}

void TScenarioHR::AddFixedBenefit(const QString& employee, const QString& taxItem, Currency amount)
{
    // Does not share HRAddFixedItem because this page takes its value in Amount, as a Currency,
    // not in Rate as a TBcd.
    TScenarioRecords::Change(TSetup_HR::NewEmployee(), employee, {}, [&](IBO& record) {
        TScenarioRecords::AddDetailRow(record, QStringLiteral("TaxBenefit"),
            { { QStringLiteral("PICode"), TVariant(taxItem) }, { QStringLiteral("Amount"), TVariant(amount) } });
    });
}
