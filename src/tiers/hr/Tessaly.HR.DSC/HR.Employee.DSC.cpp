#include "HR.Employee.DSC.h"

namespace {

// The options that hold the display formats of money, rates and work units.
const QString kEmployeePayrollValue = QStringLiteral("PayrollValueDisplayFormat");
const QString kEmployeeRate = QStringLiteral("RateDisplayFormat");
const QString kEmployeeWorkUnit = QStringLiteral("WorkUnitDisplayFormat");

} // namespace

const QStringList& TDSC_Employee::NestedNames()
{
    static const QStringList names { QStringLiteral("Allowance"), QStringLiteral("Deduction"), QStringLiteral("Child"), QStringLiteral("History"),
        QStringLiteral("Manager"), QStringLiteral("Claim"), QStringLiteral("TaxBenefit") };
    return names;
}

const TDSC_Employee::TMetadataCatalog& TDSC_Employee::GetMetadataCatalog()
{
    if (!FMetadataCatalog)
        FMetadataCatalog = std::make_shared<TMetadataCatalog>(TMetadataCatalog {
            { QStringLiteral("Main"), { { QStringLiteral("Wages"), kEmployeePayrollValue } } },
            { QStringLiteral("Allowance"), { { QStringLiteral("WorkUnit"), kEmployeeWorkUnit }, { QStringLiteral("Rate"), kEmployeeRate } } },
            { QStringLiteral("Deduction"), { { QStringLiteral("WorkUnit"), kEmployeeWorkUnit }, { QStringLiteral("Rate"), kEmployeeRate } } },
            { QStringLiteral("Claim"), { { QStringLiteral("YearlyLimit"), kEmployeePayrollValue }, { QStringLiteral("MonthlyLimit"), kEmployeePayrollValue } } },
            { QStringLiteral("TaxBenefit"), { { QStringLiteral("Amount"), kEmployeePayrollValue } } },
        });
    return *FMetadataCatalog;
}

void TDSC_Employee::DoCreateDataSets()
{
    TDataSnapClient::DoCreateDataSets();
    TNestedDataSetPtr* fields[] = { &FAllowance, &FDeduction, &FChild, &FHistory, &FManager, &FClaim, &FTaxBenefit };
    for (int i = 0; i < NestedNames().size(); ++i)
        *fields[i] = AddDataSet(NestedNames()[i]);
}

void TDSC_Employee::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    for (const auto& [name, fields] : GetMetadataCatalog())
        if (name.compare(dataSetName, Qt::CaseInsensitive) == 0)
            for (const auto& [field, metadata] : fields)
                TMetadataToField::Makeup(dataSet, field, metadata);
}

void TDSC_Employee::SetupNestedDataSet()
{
    TDataSnapClient::SetupNestedDataSet();
    // Detail rows read in the order entered (keys come from a series), the
    // change history by its post date first.
    const auto main = GetMainDataSet();
    for (main->First(); !main->Eof(); main->Next())
        for (const auto& d : NestedDataSets()) {
            if (!d->IsBound())
                continue;
            const auto rows = main->Detail(d->DataSetField());
            if (rows->RecordCount() > 1)
                rows->Sort(d == FHistory ? QStringLiteral("PostDate;AutoKey") : QStringLiteral("AutoKey"));
        }
    main->First();
}
