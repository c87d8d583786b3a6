#include "Scenario.HR.h"

#include "HR.Setup.h"

namespace {

void HRGive(TScenarioFields& fields, const char* field, const QString& text)
{
    if (!text.isEmpty())
        fields.emplace_back(QLatin1String(field), TVariant(text));
}

void HRGive(TScenarioFields& fields, const char* field, TDateTime date)
{
    if (!date.IsNull())
        fields.emplace_back(QLatin1String(field), TVariant(date));
}

} // namespace

void TScenarioHR::AddCode(const TClassicFormSetSetup& table, const QString& code, const QString& description, const TScenarioFields& more)
{
    TScenarioFields fields { { QStringLiteral("Code"), TVariant(code) }, { QStringLiteral("Description"), TVariant(description) } };
    fields.insert(fields.end(), more.begin(), more.end());
    TScenarioRecords::New(table, fields);
}

QString TScenarioHR::AddEmployee(const TScenarioEmployee& e)
{
    TScenarioFields f;
    HRGive(f, "Code", e.Code);
    HRGive(f, "Name", e.Name);
    HRGive(f, "NewIC", e.NewIC);
    HRGive(f, "Passport", e.Passport);
    HRGive(f, "Nationality", e.Nationality);
    HRGive(f, "Gender", e.Gender);
    HRGive(f, "DOB", e.DOB);
    HRGive(f, "MaritalStatus", e.MaritalStatus);
    f.emplace_back(QStringLiteral("SpouseWorking"), TVariant(e.SpouseWorking));
    f.emplace_back(QStringLiteral("TaxResident"), TVariant(e.TaxResident));
    if (!e.TaxCategory.isEmpty()) {
        f.emplace_back(QStringLiteral("OverrideTaxCategory"), TVariant(true));
        f.emplace_back(QStringLiteral("TaxCategory"), TVariant(e.TaxCategory));
    }
    HRGive(f, "TaxNo", e.TaxNo);
    HRGive(f, "EPFNo", e.EPFNo);
    HRGive(f, "SOCSONo", e.SOCSONo);
    f.emplace_back(QStringLiteral("SOCSOType"), TVariant(e.SOCSOType));
    f.emplace_back(QStringLiteral("EISType"), TVariant(e.EIS ? 1 : 0));
    HRGive(f, "JoinDate", e.JoinDate);
    HRGive(f, "WagesType", e.WagesType);
    if (e.Wages != Currency())
        f.emplace_back(QStringLiteral("Wages"), TVariant(TBcd::FromCurrency(e.Wages)));
    HRGive(f, "PaymentMethod", e.PaymentMethod);
    HRGive(f, "Bank", e.Bank);
    HRGive(f, "BankAccNo", e.BankAccNo);
    HRGive(f, "Department", e.Department);
    HRGive(f, "Branch", e.Branch);
    f.insert(f.end(), e.More.begin(), e.More.end());
    const TScenarioRecord saved = TScenarioRecords::New(TSetup_HR::NewEmployee(), f, [&](IBO& record) {
        for (const auto& child : e.Children) {
            TScenarioFields c { { QStringLiteral("Name"), TVariant(child.Name) }, { QStringLiteral("DOB"), TVariant(child.DOB) },
                { QStringLiteral("Rate"), TVariant(child.Rate) } };
            HRGive(c, "TaxCode", child.TaxCode);
            TScenarioRecords::AddDetailRow(record, QStringLiteral("Child"), c);
        }
    });
    return saved.Record->GetFieldValue(QStringLiteral("Code")).AsString();
}

void TScenarioHR::AddFixedAllowance(const QString& employee, const QString& allowance, Currency rate, const TScenarioFields& more)
{
    TScenarioRecords::Change(TSetup_HR::NewEmployee(), employee, {}, [&](IBO& record) {
        TScenarioFields row { { QStringLiteral("PICode"), TVariant(allowance) }, { QStringLiteral("Rate"), TVariant(TBcd::FromCurrency(rate)) } };
        row.insert(row.end(), more.begin(), more.end());
        TScenarioRecords::AddDetailRow(record, QStringLiteral("Allowance"), row);
    });
}
