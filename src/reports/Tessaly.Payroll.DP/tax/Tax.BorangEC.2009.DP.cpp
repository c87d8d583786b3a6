/*
 * Produces the EC form of the years before 2016 from pay lines, arrears and exempt allowances.
 * Process checks the layout, pumps the boxes and the arrears into working tables, pivots them and
 * opens the details that follow the pivot's current employee. FillMain then builds the rows, with
 * CompleteRow adding the E and F lines and applying the stored entries last. The members have to
 * be set before FillMain, and no tax category is run or read.
 */
#include "Tax.BorangEC.2009.DP.h"

#include "Payroll.DSPRule.Fields.h"
#include "Payroll.MY.Tax.Exemption.DB.h"

// The list is built on the first call. It copies rules defined in another source file, and as a
// namespace-level object it could be built before those rules were. A month's PC of -400 and a PB
// of -300 on a bonus of the year give a C_1 of -700.
const TTaxFormBoxRules& TDP_Tax_BorangEC_2009::BoxRules()
{
    // The PCB and EPF lines of a bonus or director's fee of the year are
    // remuneration of the year as much as the payment itself: the run writes
    // them as lines of their own (PB, PD, EB, ED), which belong in C_1 and
    // D_1 beside the month's own.
    static const TTaxFormBoxRules rules {
        ECBox::B_1_a_2009,
        { "B_1_a", { "DT" }, {}, kTaxFormTaxBits, false, kTaxFormDirectorFeeOfYear },
        ECBox::B_1_a_PIType_DE,
        { "B_1_a", { "BO" }, {}, kTaxFormTaxBits, false, kTaxFormBonusOfYear },
        ECBox::B_1_a_PIType_RC,
        ECBox::B_1_a_PIType_TB,
        ECBox::B_2_2,
        ECBox::B_3_1,
        ECBox::C_1,
        { "C_1", { "PB" }, {}, 0, false, kTaxFormBonusOfYear },
        { "C_1", { "PD" }, {}, 0, false, kTaxFormDirectorFeeOfYear },
        ECBox::C_2,
        ECBox::C_3,
        ECBox::D_1,
        { "D_1", { "EB" }, {}, 0, false, kTaxFormBonusOfYear },
        { "D_1", { "ED" }, {}, 0, false, kTaxFormDirectorFeeOfYear },
        ECBox::F_PIType_XC,
    };
    return rules;
}

void TDP_Tax_BorangEC_2009::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Tax_BorangEC::DefineTables(broker, connection);
    // PumpArrears and OpenArrears need this table in addition to those of the other EC forms.
    DefineArrearTable(connection);
}

void TDP_Tax_BorangEC_2009::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_Tax_BorangEC::Process(broker, connection);
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    // The layout is checked before any lines are read, so a wrong year leaves nothing half done.
    CheckLayout(year);

    SelectEmployees(connection);
    Pump(connection, year, BoxRules());
    PumpStoredFormEmployees(connection, year, QStringLiteral("PT_EC"), QStringLiteral("ECYear"));
    PumpArrears(connection, year);

    // F_XC exists for CompleteRow, which reads it from FPivot to write the compensation line;
    // FillMain is given its name separately for that reason.
    FPivot = Pivot(connection, { "B_1_a", "B_2_2", "B_3_1", "C_1", "C_2", "C_3", "D_1", "F_XC" });
    const IDataSourcePtr source = TDataSourceFactory::New(FPivot);
    FStoredForms = OpenStoredForms(connection, year, TPayrollFormCatalog::EC, QStringLiteral("PT_EC"), source);
    FExemptions = TTaxExemptionDB::GetAsMemDS(connection, year, T_Emp);
    // The link narrows the exemptions to the pivot's current employee. Without it FillExemptLines
    // would list and total those of all the chosen employees.
    LinkDetail(FExemptions, source, QStringLiteral("Employee"), QStringLiteral("Employee"));
    FArrears = OpenArrears(connection, source);
    OpenParticulars(connection, source);
    FYear = year;

    const IMemDataSetPtr main = NewLayoutMain(*FPivot, TPayrollFormCatalog::EC, year);
    FillMain(main, *FPivot, { QStringLiteral("F_XC") });
    const IMemDataSetPtr allowances = NewExemptedAllowance(year);

    // This form publishes in its own order: "Main", "Employee",
    // "ExemptedAllowance", "Parameter".
    const IMemDataSetPtr employee = TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), T_Emp);
    main->Sort(QStringLiteral("Name"));
    // "Main" has to be added before the next line, which links the employees to the main data
    // source.
    GetDataItems().Add(QStringLiteral("Main"), main);
    LinkDetail(employee, GetMainDataSource(), QStringLiteral("Employee"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    GetDataItems().Add(QStringLiteral("ExemptedAllowance"), allowances);
    PublishParams();
}

// Reading starts at the current row, so the caller rewinds first. Two arrears fill E_1_1 to E_1_5
// and E_2_1 to E_2_5 and leave the other lines untouched; a seventh arrear is not shown.
void TDP_Tax_BorangEC_2009::FillArrearLines(const IMemDataSetPtr& main, IDS& arrears)
{
    for (int n = 1; n <= MaxArrearLines && !arrears.Eof(); ++n, arrears.Next()) {
        main->SetValue(QStringLiteral("E_%1_1").arg(n), TVariant(arrears.FieldByName(QStringLiteral("PayYear"))->AsInteger()));
        main->SetValue(QStringLiteral("E_%1_2").arg(n), TVariant(arrears.FieldByName(QStringLiteral("PIType"))->AsString()));
        main->SetValue(QStringLiteral("E_%1_3").arg(n), TVariant(arrears.FieldByName(QStringLiteral("Amount"))->AsCurrency()));
        main->SetValue(QStringLiteral("E_%1_4").arg(n), TVariant(arrears.FieldByName(QStringLiteral("EPFAmount"))->AsCurrency()));
        main->SetValue(QStringLiteral("E_%1_5").arg(n), TVariant(arrears.FieldByName(QStringLiteral("PCBAmount"))->AsCurrency()));
    }
}

void TDP_Tax_BorangEC_2009::CompleteRow(const IMemDataSetPtr& main)
{
    // The exempt allowances are listed on the F lines and leave B_1_a.
    const Currency exempt = FillExemptLines(main, *FExemptions, "F", FPivot->FieldByName(QStringLiteral("F_XC"))->AsCurrency());
    main->SetValue(QStringLiteral("B_1_a"), TVariant(main->FieldByName(QStringLiteral("B_1_a"))->AsCurrency() - exempt));

    FArrears->First();
    FillArrearLines(main, *FArrears);

    FillParticulars(main, Particulars(LayoutYear()), FYear);
    // Stored entries come last so that they prevail over the calculated boxes, the arrear lines
    // and the particulars.
    FStoredForms->First();
    ApplyStoredForm(main, *FStoredForms, TPayrollFormCatalog::EC, main->FieldByName(QStringLiteral("Employee"))->AsString());
}
