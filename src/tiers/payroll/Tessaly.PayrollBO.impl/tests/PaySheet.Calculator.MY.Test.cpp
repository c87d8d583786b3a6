// The pay-sheet calculators of the eras from 2009 on, over a pay sheet built
// in memory and a statute-year factory whose visitors record what they are
// asked and write known figures: which amounts a calculation recomputes and
// which typed ones it keeps (Dirty and TaxDirty against the override flags),
// what the kept amounts feed into, what each era adds, and the refusals that
// come before anything is computed.

#include <gtest/gtest.h>

#include "DataSnap.Client.Delta.h"
#include "Errors.h"
#include "PaySheet.Calculator.MY.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Attribute.h"
#include "Payroll.Intf.MY.Items.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Intf.MY.SOCSO.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.Trans.BO.MY2008.Impl.h"
#include "Payroll.Trans.BO.MY2009.Bonus.h"
#include "Payroll.Trans.BO.MY2012.Impl.h"
#include "Payroll.Trans.BO.PS.Fixture.h"

namespace {

// ---- The stand-in statute year -------------------------------------------------

// A visitor that writes its name (and what it was given) into the log, then
// does its part.
class TCalcRecordingVisitor : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    // The log is taken by reference and belongs to the test year, so a visitor must not outlive
    // the year that made it.
    TCalcRecordingVisitor(QStringList& log, QString entry, std::function<void(IMY_Payroll&)> act)
        : FLog(log)
        , FEntry(std::move(entry))
        , FAct(std::move(act))
    {
    }
    void VisitPayroll(const IPayrollPtr& payroll) override
    {
        auto& my = *IntfCast<IMY_Payroll>(payroll);
        // The entry is appended before the action runs. The PCB action depends on this order,
        // because it replaces the last entry with one that holds its arguments; an action run
        // first would overwrite the entry of the step before it.
        FLog << FEntry;
        // An empty action is allowed: the past-year step records that it was asked and writes no
        // figure.
        if (FAct)
            FAct(my);
    }

private:
    // One list shared by all visitors of a year, which is what makes the order of the steps
    // visible as the order of the entries.
    QStringList& FLog;
    QString FEntry;
    std::function<void(IMY_Payroll&)> FAct;
};

// The parts of the 2009 payroll (additional EPF and PCB, EIS, zakat), or of
// the 2008 one (EPF on bonus and fee), a stand-in visitor writes when the
// payroll has them.
IMY_Payroll_2009* CalcPayroll2009(IMY_Payroll& p) { return dynamic_cast<IMY_Payroll_2009*>(&p); }
// The pointer form of the cast gives null for a payroll of the other kind, so one EPF visitor can
// serve both layouts by testing the result.
IMY_Payroll_2008* CalcPayroll2008(IMY_Payroll& p) { return dynamic_cast<IMY_Payroll_2008*>(&p); }

// The relief of the years from 2016: this run's contribution, plus the
// month's earlier runs', less the relief they gave.
class TCalcReliefStandIn : public TInterfacedObject, public virtual ISOCSOTaxDeductionCalculator {
public:
    // With the fixture's figures SOCSO gives 19.75 + 10 - 6 = 23.75 and EIS gives 7.90 + 4 - 2 =
    // 9.90. The three arguments have different values there, so a swapped or dropped argument
    // shows in the relief row.
    Currency ValueOf(Currency contribution, Currency toDate, Currency previous) override { return contribution + toDate - previous; }
};

// The statute year the calculators are given: each visitor records itself
// and writes the figures below; everything else is not supported.
class TCalcStandInYear : public TInterfacedObject, public virtual IPayrollProcessorFactory_MY {
public:
    // Entries in the order in which the calculator ran its steps; the era tests join them with
    // spaces and compare the whole string, so an extra, missing or moved step fails.
    QStringList Log;
    // The employee's EPF rate the contribution rules settle on.
    IValuePtr EmployeeRate = TValuePercent::New(11_cur);

    IVisitor_PayrollPtr NewPayrollContributionRules() override
    {
        // The closure holds the year itself, not a copy of the rate, so a test may replace
        // EmployeeRate up to the moment the calculation runs. The employer's rate and the two
        // default codes are fixed, which lets the information-row test vary one thing at a time.
        return Recording("Rules", [this](IMY_Payroll& p) {
            const auto a = IntfCast<IMY_PayrollAttribute>(p.GetPayrollAttr());
            a->SetEmployeeEPFRate(EmployeeRate);
            a->SetEmployerEPFRate(TValueCurrency::New(250_cur));
            a->SetDefaultEmployeeEPFRate(QStringLiteral("A"));
            a->SetDefaultEmployerEPFRate(QStringLiteral("B"));
        });
    }
    // These two amounts are repeated in CalcStatutory and in the expectations of the era tests; a
    // change here has to be made there as well.
    IVisitor_PayrollPtr NewPayrollCalculator_SOCSO() override
    {
        return Recording("SOCSO", [](IMY_Payroll& p) {
            p.GetSOCSO_Employee()->SetValue(19.75_cur);
            p.GetSOCSO_Employer()->SetValue(69.05_cur);
        });
    }
    IVisitor_PayrollPtr NewPayrollCalculator_EIS() override
    {
        // Written to the payroll like SOCSO's, but the 2009, 2016 and 2008 calculators do not ask
        // for this step, so under them the EIS fields of the sheet keep what a test typed.
        return Recording("EIS", [](IMY_Payroll& p) {
            p.GetEIS_Employee()->SetValue(7.90_cur);
            p.GetEIS_Employer()->SetValue(7.95_cur);
        });
    }
    // Writes the parts both layouts share first, then those of the layout the payroll turns out to
    // have. The figures differ from one another, so an amount written to the wrong field of the
    // sheet is noticed.
    IVisitor_PayrollPtr NewPayrollCalculator_EPF() override
    {
        return Recording("EPF", [](IMY_Payroll& p) {
            p.GetEPF_Employee_Normal()->SetValue(330_cur);
            p.GetEPF_Employer()->SetValue(390_cur);
            if (auto* my = CalcPayroll2009(p))
                my->GetEPF_Employee_Additional()->SetValue(44_cur);
            // The 2008 total is set apart from its parts and agrees with them: 330 normal + 30 of
            // the bonus + 15 of the fee = 375.
            if (auto* my = CalcPayroll2008(p)) {
                my->GetEPF_Employee()->SetValue(375_cur);
                my->GetEPF_Employee_Bonus()->SetValue(30_cur);
                my->GetEPF_Employee_Director()->SetValue(15_cur);
            }
        });
    }
    IVisitor_PayrollPtr NewPayrollCalculator_Zakat() override
    {
        // The cast is used without a null test, so this step needs a payroll of the 2009 kind. The
        // 2008 calculator does not ask for it, as its expected step list shows.
        return Recording("Zakat", [](IMY_Payroll& p) { CalcPayroll2009(p)->GetZakat()->SetValue(25_cur); });
    }
    // The entry carries the arguments and the EPF found in the payroll, which turns the log into a
    // check of what PCB works from. "PCB(2,1,1,1,EW 330)" reads: method 2, resident, month end,
    // EPF to be computed, and 330 of normal EPF already in the payroll.
    IVisitor_PayrollPtr NewPayrollCalculator_PCB(TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF) override
    {
        // What PCB is given, and the employee's EPF it finds in the payroll.
        return std::make_shared<TCalcRecordingVisitor>(Log, QString(), [this, method, resident, isMonthEnd, calcEPF](IMY_Payroll& p) {
            // Replaces the empty entry that VisitPayroll has just appended. The text is built when
            // the visitor runs and not when it is made, because the EPF is known only after the
            // earlier steps; with a typed EW it reads 500 instead of 330.
            Log.last() = QStringLiteral("PCB(%1,%2,%3,%4,EW %5)")
                             .arg(int(method))
                             .arg(int(resident))
                             .arg(int(isMonthEnd))
                             .arg(int(calcEPF))
                             .arg(p.GetEPF_Employee_Normal()->GetValue().ToString());
            p.GetPCB_Normal()->SetValue(120_cur);
            // The additional PCB exists in the 2009 kind of payroll; under 2008 the cast gives
            // null and the normal PCB alone is written.
            if (auto* my = CalcPayroll2009(p))
                my->GetPCB_Additional()->SetValue(15_cur);
        });
    }
    IVisitor_PayrollPtr NewPayrollCalculator_PCB_PastYear(const IDSFactoryPtr& dsFactory) override
    {
        // The entry tells whether a data source was handed over. The 2009 case expects plain
        // "PastYear", that is, a call with a null factory.
        return Recording(dsFactory ? "PastYear(broker)" : "PastYear", nullptr);
    }
    // 2008: the PCB of each bonus and each fee.
    IVisitor_PayrollPtr NewPayrollCalculator_PCB_Bonus_Director() override
    {
        return Recording("BonusDirector", [](IMY_Payroll& p) {
            // Walks all items of the payroll and values those that are PCB items, so the payments
            // themselves pass through unchanged. The 2008 test finds 45 and 60 again in the rows,
            // in the cached items' wake, and in PB and PD.
            const IPayrollItemsPtr items = p.GetPayrollItems();
            for (int i = 0; i < items->Count(); ++i) {
                const IPayrollItemPtr item = items->GetItem(i);
                if (Supports<IPI_PCB_Bonus>(item))
                    item->SetValue(45_cur);
                if (Supports<IPI_PCB_Director>(item))
                    item->SetValue(60_cur);
            }
        });
    }
    ISOCSOTaxDeductionCalculatorPtr NewSOCSOTaxDeductionCalculator() override
    {
        // Logged when the calculator is requested and not when a relief is computed. A sheet with
        // both a SOCSO and an EIS relief row therefore shows a single "Relief" entry in the 2022
        // steps.
        Log << QStringLiteral("Relief");
        return std::make_shared<TCalcReliefStandIn>();
    }

    // From here to NewTaxParams the factory has no figures to offer. A test whose calculator
    // starts to need one of these methods has to give it a body first.
    Currency CalcPCB_Bonus_Director(const IDSFactoryPtr& dsFactory, const QString& employee, int payYear, int payMonth, TDateTime processDate, const IPayrollItemPtr& item) override { TESSALY_NOT_SUPPORTED(); }
    IPayrollProcessorPtr New(const IPayrollFrequencyPtr& frequency, const IDBBrokerPtr& broker, const TTempTable& tempTable) override { TESSALY_NOT_SUPPORTED(); }
    IEISCalculatorPtr NewEISCalculator(int month) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_RangeValueListPtr NewEISDataGenerator(int month) override { TESSALY_NOT_SUPPORTED(); }
    IEPFCalculatorPtr NewEPFCalculator(Currency percent) override { TESSALY_NOT_SUPPORTED(); }
    IEnumerablePtr<IEPFItemPtr> NewEPFEnumerable(const IEPFCalculatorPtr& calculator, const IVisitor_RangeValueListPtr& dataGenerator, const IValuePtr& employeeRate, const IValuePtr& employerRate, bool employerEPFRateAuto) override { TESSALY_NOT_SUPPORTED(); }
    IEPFRateProviderPtr NewEPFRateProvider() override { TESSALY_NOT_SUPPORTED(); }
    IMY_PayrollPtr NewPayroll(const IPayrollAttributePtr& attribute, const IPayrollFrequencyItemPtr& frequency) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayrollCalculators() override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDateContrib(const IDSPtr& ds) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(const IDSPtr& ds) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_AutoTrans_TaxDeduction(const IDSPtr& ds) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayroll_LoadInfo_ToDate_Remuneration(const IDSPtr& ds) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Allowance_TaxCode(const IDSPtr& ds) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Opening_Balance(const IDSPtr& ds) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Remuneration(const IDSPtr& ds) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayroll_LoadInfo_YTD_Tax_Deduction(const IDSPtr& ds) override { TESSALY_NOT_SUPPORTED(); }
    IMY_Payroll_2009Ptr NewPayroll_PCB_PastYear(const IDSFactoryPtr& dsFactory, const QString& employee, int pastPayYear, int payYear, int payMonth, TDateTime processDate, const std::vector<IPayrollItemPtr>& items) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_PayrollPtr NewPayroll_Recalculate(const IDBBrokerPtr& broker, const QString& employee, int64_t prKey) override { TESSALY_NOT_SUPPORTED(); }
    IPCBCalculatorPtr NewPCBCalculator(int month) override { TESSALY_NOT_SUPPORTED(); }
    IPCBDataGeneratorFactoryPtr NewPCBDataGeneratorFactory() override { TESSALY_NOT_SUPPORTED(); }
    ISOCSOCalculatorPtr NewSOCSOCalculator(int month) override { TESSALY_NOT_SUPPORTED(); }
    IVisitor_RangeValueListPtr NewSOCSODataGenerator(int month) override { TESSALY_NOT_SUPPORTED(); }
    ISTDComputerisedCalculatorPtr NewSTDCalculator_CSuite() override { TESSALY_NOT_SUPPORTED(); }
    ISTDComputerisedCalculatorPtr NewSTDCalculator_KnowledgeWorker_IRDA() override { TESSALY_NOT_SUPPORTED(); }
    ISTDCalculator_NonResidentPtr NewSTDCalculator_NonResident() override { TESSALY_NOT_SUPPORTED(); }
    ISTDComputerisedCalculatorPtr NewSTDCalculator_ReturnExpertProgram() override { TESSALY_NOT_SUPPORTED(); }
    ISTDComputerisedCalculatorPtr NewSTDComputerisedCalculator() override { TESSALY_NOT_SUPPORTED(); }
    ISTDScheduleCalculatorPtr NewSTDScheduleCalculator() override { TESSALY_NOT_SUPPORTED(); }
    IMY_TaxCalculatorPtr NewTaxCalculator(int month) override { TESSALY_NOT_SUPPORTED(); }
    IMY_TaxCalculator_CSuitePtr NewTaxCalculator_CSuite() override { TESSALY_NOT_SUPPORTED(); }
    IMY_TaxCalculator_IRDAPtr NewTaxCalculator_IRDA() override { TESSALY_NOT_SUPPORTED(); }
    IMY_TaxCalculator_REPPtr NewTaxCalculator_REP() override { TESSALY_NOT_SUPPORTED(); }
    ITaxDeductChild_CalculatorPtr NewTaxDeductChild_Calculator(int payYear) override { TESSALY_NOT_SUPPORTED(); }
    ITaxDeductChild_ProviderPtr NewTaxDeductChild_Provider() override { TESSALY_NOT_SUPPORTED(); }
    ITaxItemsProcessorPtr NewTaxItemsProcessor_Allowance() override { TESSALY_NOT_SUPPORTED(); }
    TTaxItemsProcessorFactory NewTaxItemsProcessorFactory_Deduction() override { TESSALY_NOT_SUPPORTED(); }
    IPayroll_MY_TaxParamsPtr NewTaxParams() override { TESSALY_NOT_SUPPORTED(); }

private:
    // The one place where named steps are tied to the shared log. A new visitor is made on each
    // call, so a step asked for twice appears twice.
    IVisitor_PayrollPtr Recording(const char* entry, std::function<void(IMY_Payroll&)> act)
    {
        return std::make_shared<TCalcRecordingVisitor>(Log, QLatin1String(entry), std::move(act));
    }
};

// An era's calculator over the stand-in year.
template <class C>
class TCalcOverStandIn final : public C {
public:
    // The year is shared with the test, which reads the log after the calculator is gone.
    explicit TCalcOverStandIn(std::shared_ptr<TCalcStandInYear> year)
        : FYear(std::move(year))
    {
    }

protected:
    // The year asked for is ignored, so the era under test is chosen by the template argument and
    // not by the sheet. That is how one sheet of pay year 2024 can be run through the 2009, 2016,
    // 2018 and 2022 calculators.
    IPayrollProcessorFactory_MYPtr StatuteYear(int) const override { return FYear; }

private:
    std::shared_ptr<TCalcStandInYear> FYear;
};

// ---- The sheet -----------------------------------------------------------------------

TFieldDef CalcDef(const QString& name, TFieldType type, int scale = 0)
{
    TFieldDef d;
    d.Name = name;
    d.DataType = type;
    d.Scale = scale;
    // Precision applies to decimals and size to strings; the other types get zero for both, and
    // the scale is whatever the caller gives.
    d.Precision = type == TFieldType::Decimal ? 18 : 0;
    d.Size = type == TFieldType::String ? 40 : 0;
    return d;
}

void CalcAddFields(const IMemDataSetPtr& ds, TFieldType type, int scale, const char* names)
{
    // Names come as one string separated by spaces, and empty parts are skipped, so a doubled or
    // trailing space adds no nameless field.
    for (const QString& n : QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        ds->AddField(CalcDef(n, type, scale));
}

// The space at the end of the first literal matters: adjacent literals are joined as they are, and
// without it "TotalPCB" and "RE_EPF" would become one field name. NewCalcRows creates these fields
// and sets each to zero, so a field a test types must be listed here.
const char* const kCalcMoney = "WA AL OT CO CL PL DT BO AA LO DE TP UL AD BorneAllowance OtherPay GP GD GN AJ NP EE EW ER SE SR IE IR PC TotalPCB "
                               "RE_EPF WF WP WS WI WH CP EA PA AF AP RC TB TD TX XC ZA EB ED PB PD BF DF";
// Each name is "Override" followed by the code of an amount. NewCalcRows cuts off those eight
// characters to compare with a setup's codes, and Flag puts them back.
const char* const kCalcOverrides = "OverrideEW OverrideEA OverrideER OverrideSE OverrideSR OverrideIE OverrideIR OverridePC OverridePA";

// What a sheet is made of for one case.
struct TCalcSheetSetup {
    // Also gives the period of the run, which is set to March of this year.
    int PayYear = 2024;
    bool Dirty = false;
    bool TaxDirty = false;
    // Override flags set ("EW SE ..."), and what the main record holds.
    const char* Overrides = "";
    // Amounts laid over the zeros of the main record before changes are logged, so they belong to
    // the sheet's starting state and do not count as edits.
    std::vector<std::pair<const char*, Currency>> Typed;
    // Borne-allowance rows (allowance types) and "TD.8000" rows (attributes).
    std::vector<int> Borne { 2, 3 };
    // In the two lists above and here the numbers choose the kind of row: allowance type 2 is the
    // SOCSO-borne one and 3 the EIS-borne one, relief attribute 1 is SOCSO's and 2 is EIS's. A
    // number given twice makes the duplicate rows that the refusal tests need.
    std::vector<int> Reliefs { 1, 2 };
    // The run's switches (EPF, SOCSO, PCB, EIS).
    int ContribAttr = 1 | 2 | 4 | 128;
};

// Builds the sheet in two passes: first the fields of the main set and of its details, then one
// main record with its rows. The structure has to be complete before the record is appended,
// because the record's details are made after the templates.
IMemDataSetPtr NewCalcRows(const TCalcSheetSetup& setup)
{
    auto main = TMemDataSet::New("Main");
    CalcAddFields(main, TFieldType::Decimal, 4, kCalcMoney);
    CalcAddFields(main, TFieldType::Boolean, 0, "Dirty TaxDirty");
    CalcAddFields(main, TFieldType::String, 0, "Employee Name Project Job Task");
    main->AddField(CalcDef("PRKey", TFieldType::BigInt));
    auto run = main->AddDetail("D_ProcessInfo");
    CalcAddFields(run, TFieldType::DateTime, 0, "DateFrom DateTo ProcDate");
    CalcAddFields(run, TFieldType::Integer, 0, "PayYear PayMonth CutOffDay ContribAttr ContribAttrEx Attr");
    CalcAddFields(run, TFieldType::Boolean, 0, "IsMonthEnd Dirty");
    auto emp = main->AddDetail("D_EmpInfo");
    CalcAddFields(emp, TFieldType::String, 0, "Employee TaxCategory");
    CalcAddFields(emp, TFieldType::Integer, 0, "Attr TaxResident STD2009");
    auto info = main->AddDetail("D_PT_Info");
    CalcAddFields(info, TFieldType::String, 0, "Employee DF_EE_EPFRate DF_ER_EPFRate EE_EPFRate ER_EPFRate TaxCategory");
    CalcAddFields(info, TFieldType::Integer, 0, "SOCSOType STD2009 TaxResident");
    CalcAddFields(info, TFieldType::Boolean, 0, kCalcOverrides);
    for (const char* d : { "D_EE", "D_ER", "D_SE", "D_SR", "D_PC" }) {
        auto rows = main->AddDetail(QLatin1String(d));
        CalcAddFields(rows, TFieldType::String, 0, "GUID Code");
        rows->AddField(CalcDef("Amount", TFieldType::Decimal, 4));
    }
    auto borne = main->AddDetail("D_BorneAllowance");
    CalcAddFields(borne, TFieldType::String, 0, "GUID Code");
    CalcAddFields(borne, TFieldType::Integer, 0, "AllowanceType");
    CalcAddFields(borne, TFieldType::Decimal, 8, "Rate");
    auto reliefs = main->AddDetail("D_TaxDeduction");
    CalcAddFields(reliefs, TFieldType::String, 0, "GUID Code");
    CalcAddFields(reliefs, TFieldType::Integer, 0, "Attr");
    CalcAddFields(reliefs, TFieldType::Decimal, 4, "Amount");
    // Every field a row may carry: the layout's own rows can be keyed in.
    for (const char* d : { "D_Bonus", "D_Director" }) {
        auto rows = main->AddDetail(QLatin1String(d));
        // The keyed-row test puts the layout's own bonus and fee objects on these details, and a
        // new row there sets fields that the calculator tests do not touch.
        rows->AddFields(PSRowFields());
        CalcAddFields(rows, TFieldType::Decimal, 4, "EPFAmount");
    }

    main->Append();
    main->SetValue("Employee", "E1");
    // Starts every amount at zero instead of null, so an amount that a calculation leaves alone
    // can be told from one it writes.
    for (const QString& n : QString::fromLatin1(kCalcMoney).split(QLatin1Char(' ')))
        main->SetValue(n, Currency());
    for (const auto& [field, amount] : setup.Typed)
        main->SetValue(QLatin1String(field), amount);
    main->SetValue("Dirty", setup.Dirty);
    main->SetValue("TaxDirty", setup.TaxDirty);
    // The details of the row just added (not the templates above).
    run = main->Detail("D_ProcessInfo");
    // The variables are pointed at the new record's details one by one; rows appended through the
    // old values would go to the templates and not to the sheet.
    emp = main->Detail("D_EmpInfo");
    info = main->Detail("D_PT_Info");
    borne = main->Detail("D_BorneAllowance");
    reliefs = main->Detail("D_TaxDeduction");
    run->Append();
    run->SetValue("PayYear", setup.PayYear);
    run->SetValue("PayMonth", 3);
    run->SetValue("IsMonthEnd", true);
    run->SetValue("ContribAttr", setup.ContribAttr);
    run->SetValue("DateFrom", TDateTime::EncodeDate(setup.PayYear, 3, 1));
    run->SetValue("DateTo", TDateTime::EncodeDate(setup.PayYear, 3, 31));
    emp->Append();
    emp->SetValue("Employee", "E1");
    emp->SetValue("TaxResident", 1);
    // The same method is set on the employee and on the information row. It is the first number in
    // the PCB entry of the log, so the expected "PCB(2," depends on it.
    emp->SetValue("STD2009", 2);
    info->Append();
    info->SetValue("Employee", "E1");
    info->SetValue("TaxResident", 1);
    info->SetValue("STD2009", 2);
    // "8" and "12" differ from the rates the contribution rules settle on, so a test can see
    // whether the row was rewritten ("11%" and "250") or left alone.
    info->SetValue("EE_EPFRate", "8");
    info->SetValue("ER_EPFRate", "12");
    // "OverrideEW" without its first eight characters is "EW", and the flag is set when the
    // setup's list holds exactly that code. An empty list splits into one empty string, which
    // matches no code, so all flags are false.
    for (const QString& f : QString::fromLatin1(kCalcOverrides).split(QLatin1Char(' ')))
        info->SetValue(f, QString::fromLatin1(setup.Overrides).split(QLatin1Char(' ')).contains(f.mid(8)));
    // One empty contribution row per detail, with a zero amount, so that each of these details has
    // a current row.
    for (const char* d : { "D_EE", "D_ER", "D_SE", "D_SR", "D_PC" }) {
        auto rows = main->Detail(QLatin1String(d));
        rows->Append();
        rows->SetValue("Amount", Currency());
    }
    // The counter is not reset between the two loops, so the row identifiers depend on both lists.
    // The default setup gives {B1}, {B2}, {R3} and {R4}; with a single borne row the first relief
    // would be {R2}. Tests that look up a row by its identifier rely on this numbering.
    int n = 0;
    for (int type : setup.Borne) {
        borne->Append();
        borne->SetValue("GUID", QStringLiteral("{B%1}").arg(++n));
        borne->SetValue("AllowanceType", type);
        // A rate of 1, like the relief amount of 1 below, marks a row that no calculation has
        // valued: none of the computed figures is 1.
        borne->SetValue("Rate", TBcd::FromCurrency(1_cur));
    }
    for (int attr : setup.Reliefs) {
        reliefs->Append();
        reliefs->SetValue("GUID", QStringLiteral("{R%1}").arg(++n));
        reliefs->SetValue("Code", "TD.8000");
        reliefs->SetValue("Attr", attr);
        reliefs->SetValue("Amount", 1_cur);
    }
    main->SetLogChanges(true);
    // Takes the rows built so far as the original state, so a delta read later holds what happened
    // to the sheet after this point. The keyed-row test counts on it when it expects exactly two
    // inserted rows.
    main->MergeChangeLog();
    main->First();
    return main;
}

// The 2012 sheet, its run, employee and information loaded, nothing else.
class TCalcTestSheet : public TBO_PS_2012 {
public:
    using TBO_PS_2012::TBO_PS_2012;

protected:
    // Loads the run, the employee and the information row and makes no payroll items. The fixture
    // adds the items it needs by hand, which keeps a row and its cached item under the control of
    // the test.
    void DoLoadInfo(const IMY_PayrollPtr& payroll) override
    {
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_ProcessInfo>(GetDS(QStringLiteral("D_ProcessInfo"))));
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(GetDS(QStringLiteral("D_EmpInfo"))));
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_PT_Info>(GetDS(QStringLiteral("D_PT_Info"))));
    }
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override
    {
        if (name.compare(QLatin1String("D_ProcessInfo"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_ProcessInfo>(store);
        // The information row gets its real object because the override flags and rates are on it.
        // Details not named here are plain, so their rows bring no rules of their own into the
        // calculation.
        if (name.compare(QLatin1String("D_PT_Info"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_Info_2009>(store);
        return std::make_shared<TBO>(store);
    }
};

// A sheet in edit, with an item in its cache for every borne-allowance and
// relief row (the rows are plain here: no loader makes them), the month's
// earlier SOCSO and EIS and the relief they gave.
struct TCalcFixture {
    std::shared_ptr<TCalcTestSheet> Sheet;
    // Holds the same objects as the sheet's cache, by row identifier. A test can thus check that a
    // calculation changed the cached item as well as the row.
    std::map<QString, IPayrollItemPtr> Items;

    explicit TCalcFixture(const TCalcSheetSetup& setup)
        : Sheet(std::make_shared<TCalcTestSheet>(TDataStore::New(NewCalcRows(setup))))
    {
        // The sheet must be in edit before a calculation writes to it; the calculators are called
        // directly here, without a screen that would have opened the edit.
        IntfCast<IDataStoreController>(Sheet)->Edit();
        for (const char* detail : { "D_BorneAllowance", "D_TaxDeduction" }) {
            const IBOPtr rows = Sheet->Find(QLatin1String(detail));
            auto& cursor = *IntfCast<IDataStoreController>(rows);
            // The fixture makes one item per row, duplicates included, and starts each at 1 like
            // the row itself, so row and cache agree before the calculation.
            for (cursor.First(); !cursor.Eof(); cursor.Next()) {
                const QString guid = rows->GetFieldValue("GUID").AsString();
                IPayrollItemPtr item;
                if (QLatin1String(detail) == QLatin1String("D_BorneAllowance"))
                    item = std::make_shared<TPI_BorneAllowance>(1_cur);
                else
                    item = std::make_shared<TPI_Tax_Deduction>(1_cur);
                // The row's identifier is the key under which the calculation finds the item that
                // belongs to the row.
                Sheet->AddPayrollItem(guid, item);
                Items[guid] = item;
            }
        }
        const auto payroll = Payroll();
        // Earlier contributions of the month, 10 for SOCSO and 4 for EIS. The relief reaches them
        // through the second argument of ValueOf.
        payroll->GetSOCSO_Employee()->GetToDateContrib()->SetValue(10_cur);
        payroll->GetEIS_Employee()->GetToDateContrib()->SetValue(4_cur);
        // Relief already given this month, kept apart by the attribute: 6 under attribute 1 and 2
        // under attribute 2. Mixing up the attributes would give a SOCSO relief of 27.75 instead
        // of 23.75.
        payroll->GetCurrentMonth_Prev_Auto_TaxDeduction()->Add(QStringLiteral("TD.8000"), 6_cur, 1);
        payroll->GetCurrentMonth_Prev_Auto_TaxDeduction()->Add(QStringLiteral("TD.8000"), 2_cur, 2);
    }
    IMY_Payroll_2009Ptr Payroll() const { return IntfCast<IMY_Payroll_2009>(Sheet->GetPayroll()); }
    Currency Main(const char* field) const { return Sheet->GetFieldValue(QLatin1String(field)).AsCurrency(); }
    IBOPtr Info() const { return Sheet->Find("D_PT_Info"); }
    // Takes the code of the amount, so Flag("EW") reads OverrideEW and one loop can check amounts
    // and flags by the same name.
    bool Flag(const char* code) const { return Info()->GetFieldValue(QStringLiteral("Override") + QLatin1String(code)).AsBoolean(); }
    // A row's field by its GUID.
    TVariant Row(const char* detail, const QString& guid, const char* field) const
    {
        const IBOPtr rows = Sheet->Find(QLatin1String(detail));
        auto& cursor = *IntfCast<IDataStoreController>(rows);
        // Moves the detail's cursor and leaves it on the row found, or past the last row when
        // there is none. A test that depends on the current row has to position it again.
        for (cursor.First(); !cursor.Eof(); cursor.Next())
            if (rows->GetFieldValue("GUID").AsString() == guid)
                return rows->GetFieldValue(QLatin1String(field));
        // An empty value stands for a row that does not exist; no exception is raised, so a wrong
        // identifier shows as a failed comparison.
        return TVariant();
    }
};

// Runs one era's calculator and hands back its year, so that a caller can read the log. The era is
// a template argument, which lets the case tables store CalcRun of an era as a plain function.
template <class C>
std::shared_ptr<TCalcStandInYear> CalcRun(TCalcFixture& f)
{
    auto year = std::make_shared<TCalcStandInYear>();
    // The calculator is a temporary and ends with this statement; the year lives on through the
    // shared pointer returned below.
    TCalcOverStandIn<C>(year).CalculateAll(f.Sheet);
    return year;
}

// One typed amount for each code that has an override flag. All of them differ from what the test
// year computes, for instance EW 500 against 330, so the value alone tells whether an amount was
// kept or recomputed.
const std::pair<const char*, Currency> kCalcTyped[] = { { "EW", 500_cur }, { "EA", 60_cur }, { "ER", 600_cur }, { "SE", 30_cur },
    { "SR", 80_cur }, { "IE", 9_cur }, { "IR", 9.5_cur }, { "PC", 222_cur }, { "PA", 33_cur } };

// What the stand-in year computes for each code.
Currency CalcStatutory(const char* code)
{
    // Has to agree with the figures the visitors write. An unknown code makes at() throw, so a
    // misspelt code ends the test instead of passing as zero.
    static const std::map<QString, Currency> amounts { { "EW", 330_cur }, { "EA", 44_cur }, { "ER", 390_cur }, { "SE", 19.75_cur },
        { "SR", 69.05_cur }, { "IE", 7.90_cur }, { "IR", 7.95_cur }, { "PC", 120_cur }, { "PA", 15_cur } };
    return amounts.at(QLatin1String(code));
}

} // namespace

// ---- The decision: Dirty and TaxDirty against the override flags -------------------

TEST(PaySheetCalculatorDecision, DirtyRecomputesTheContributionsTaxDirtyThePCBAndTheFlagsOfWhatWasRecomputedAreCleared)
{
    // Used both as the flags to set and, in one case, as the codes expected to stay, so the case
    // in which nothing is recomputed covers the same nine codes.
    const char* const everyFlag = "EW EA ER SE SR IE IR PC PA";
    struct TCase {
        const char* Name;
        bool Dirty;
        bool TaxDirty;
        const char* Overrides;
        const char* Kept; // codes whose typed amount and flag stay
    } cases[] = {
        { "forced: every code recomputed", true, true, everyFlag, "" },
        { "Dirty alone keeps a typed PCB", true, false, everyFlag, "PC PA" },
        { "TaxDirty alone keeps the contributions", false, true, everyFlag, "EW EA ER SE SR IE IR" },
        { "neither: every typed amount kept", false, false, everyFlag, everyFlag },
        { "neither and nothing typed: every code recomputed", false, false, "", "" },
        { "some typed", false, false, "ER IR PA", "ER IR PA" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCalcSheetSetup setup;
        setup.Dirty = c.Dirty;
        setup.TaxDirty = c.TaxDirty;
        setup.Overrides = c.Overrides;
        // The typed amounts are there in all cases, also where no flag is set. In the case with
        // nothing flagged they must be replaced, which shows that the flag decides and not the
        // mere presence of an amount.
        setup.Typed.assign(std::begin(kCalcTyped), std::end(kCalcTyped));
        TCalcFixture f(setup);
        CalcRun<TPaySheetCalculator_MY2022>(f);
        const QStringList kept = QString::fromLatin1(c.Kept).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const auto& [code, typed] : kCalcTyped) {
            // One value drives both checks: a kept code keeps its amount and its flag, a
            // recomputed one gets the computed amount and loses its flag. With "ER IR PA" flagged,
            // ER stays at 600 while EW becomes 330.
            const bool keep = kept.contains(QLatin1String(code));
            EXPECT_EQ(f.Main(code), keep ? typed : CalcStatutory(code)) << code;
            EXPECT_EQ(f.Flag(code), keep) << code;
        }
        // Always written, and the flags cleared once the run got through.
        EXPECT_EQ(f.Main("ZA"), 25_cur);
        EXPECT_FALSE(f.Sheet->GetDirty());
        EXPECT_FALSE(f.Sheet->GetTaxDirty());
    }
}

// Checks the steps that read the result of an earlier one. If a calculation kept a typed amount on
// the sheet but left the computed one in the payroll, the sheet's field would look right and the
// PCB, the borne allowances and the reliefs would be wrong.
TEST(PaySheetCalculatorDecision, AKeptAmountIsWhatTheStepsAfterItWorkFrom)
{
    struct TCase {
        const char* Overrides;
        const char* PCB;           // what PCB was given
        Currency SOCSOBorne, EISBorne;  // the borne allowances' rates
        Currency SOCSORelief, EISRelief; // contribution + to date - earlier relief
    } cases[] = {
        // Nothing typed: the statute's amounts.
        { "", "PCB(2,1,1,1,EW 330)", 19.75_cur, 7.90_cur, 19.75_cur + 10_cur - 6_cur, 7.90_cur + 4_cur - 2_cur },
        // A typed EW reaches PCB, which is told not to compute EPF.
        { "EW", "PCB(2,1,1,0,EW 500)", 19.75_cur, 7.90_cur, 19.75_cur + 10_cur - 6_cur, 7.90_cur + 4_cur - 2_cur },
        // A typed SE and IE are what the employer bears and what is relieved.
        { "SE IE", "PCB(2,1,1,1,EW 330)", 30_cur, 9_cur, 30_cur + 10_cur - 6_cur, 9_cur + 4_cur - 2_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Overrides);
        TCalcSheetSetup setup;
        setup.Overrides = c.Overrides;
        setup.Typed.assign(std::begin(kCalcTyped), std::end(kCalcTyped));
        TCalcFixture f(setup);
        const auto year = CalcRun<TPaySheetCalculator_MY2022>(f);
        // Looks for the PCB entry among the others instead of comparing the whole log, since the
        // order of the steps is the concern of the era test. The joined log is printed on failure
        // to show what PCB was given.
        EXPECT_TRUE(year->Log.contains(QLatin1String(c.PCB))) << year->Log.join(u' ').toStdString();
        // For a typed SE of 30 the borne rate is 30 and the relief is 30 + 10 - 6 = 34; for a
        // typed IE of 9 they are 9 and 9 + 4 - 2 = 11.
        EXPECT_EQ(f.Row("D_BorneAllowance", "{B1}", "Rate").AsCurrency(), c.SOCSOBorne);
        EXPECT_EQ(f.Row("D_BorneAllowance", "{B2}", "Rate").AsCurrency(), c.EISBorne);
        EXPECT_EQ(f.Row("D_TaxDeduction", "{R3}", "Amount").AsCurrency(), c.SOCSORelief);
        EXPECT_EQ(f.Row("D_TaxDeduction", "{R4}", "Amount").AsCurrency(), c.EISRelief);
        EXPECT_EQ(f.Items["{B1}"]->GetValue(), c.SOCSOBorne); // the cache follows
        EXPECT_EQ(f.Items["{R3}"]->GetValue(), c.SOCSORelief);
    }
}

// ---- The eras ---------------------------------------------------------------------------

TEST(PaySheetCalculatorEras, EachEraRunsItsStepsAndValuesItsRows)
{
    // One case per era, each over the same sheet. Reading down the table shows what an era adds:
    // 2016 the SOCSO relief in place of the past-year step, 2018 the EIS step with its amounts and
    // borne row, and 2022 the EIS relief.
    struct TCase {
        const char* Era;
        std::function<std::shared_ptr<TCalcStandInYear>(TCalcFixture&)> Run;
        const char* Steps;
        Currency EISBorne, SOCSORelief, EISRelief; // 1: the row left as it was
        bool EIS;                                   // IE, IR and WI written
    } cases[] = {
        { "2009", CalcRun<TPaySheetCalculator_MY2009>, "Rules SOCSO EPF Zakat PCB(2,1,1,1,EW 330) PastYear", 1_cur, 1_cur, 1_cur, false },
        { "2016", CalcRun<TPaySheetCalculator_MY2016>, "Rules SOCSO Relief EPF Zakat PCB(2,1,1,1,EW 330)", 1_cur, 23.75_cur, 1_cur, false },
        { "2018", CalcRun<TPaySheetCalculator_MY2018>, "Rules SOCSO EIS Relief EPF Zakat PCB(2,1,1,1,EW 330)", 7.90_cur, 23.75_cur, 1_cur, true },
        { "2022", CalcRun<TPaySheetCalculator_MY2022>, "Rules SOCSO EIS Relief EPF Zakat PCB(2,1,1,1,EW 330)", 7.90_cur, 23.75_cur, 9.90_cur, true },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Era);
        TCalcSheetSetup setup;
        setup.Dirty = true;
        setup.TaxDirty = true;
        // Values in the EIS fields beforehand let the test tell "not written" from "written":
        // before 2018 they must come out as 9, 9.5 and 1234.
        setup.Typed = { { "IE", 9_cur }, { "IR", 9.5_cur }, { "WI", 1234_cur } };
        TCalcFixture f(setup);
        const auto year = c.Run(f);
        // The whole log is compared, so the order counts as well. EPF has to come before PCB,
        // whose entry shows the 330 that EPF wrote.
        EXPECT_EQ(year->Log.join(u' '), QLatin1String(c.Steps));
        EXPECT_EQ(f.Row("D_BorneAllowance", "{B1}", "Rate").AsCurrency(), 19.75_cur);
        EXPECT_EQ(f.Row("D_BorneAllowance", "{B2}", "Rate").AsCurrency(), c.EISBorne);
        EXPECT_EQ(f.Row("D_TaxDeduction", "{R3}", "Amount").AsCurrency(), c.SOCSORelief);
        EXPECT_EQ(f.Row("D_TaxDeduction", "{R4}", "Amount").AsCurrency(), c.EISRelief);
        EXPECT_EQ(f.Main("IE"), c.EIS ? 7.90_cur : 9_cur);
        EXPECT_EQ(f.Main("IR"), c.EIS ? 7.95_cur : 9.5_cur);
        // Eras with EIS overwrite the typed 1234 with zero; the others leave it as it was.
        EXPECT_EQ(f.Main("WI"), c.EIS ? Currency() : 1234_cur);
        EXPECT_EQ(f.Main("SE"), 19.75_cur);
        EXPECT_EQ(f.Main("PC"), 120_cur);
        EXPECT_EQ(f.Main("ZA"), 25_cur);
    }
}

// A contribution that is switched off loses its step, but the sheet is still written at the end.
// The wage base, the zakat and the rates on the information row come out as in a full run, and
// Dirty is cleared.
TEST(PaySheetCalculatorEras, WithTheRunsSwitchesOffOnlyTheRulesAndZakatRunAndTheRestIsStillWritten)
{
    TCalcSheetSetup setup;
    setup.ContribAttr = 0;
    setup.Typed = { { "ZA", 3_cur }, { "WF", 99_cur } };
    TCalcFixture f(setup);
    const auto year = CalcRun<TPaySheetCalculator_MY2022>(f);
    // "Relief" is logged although neither SOCSO nor EIS ran, because the default setup has relief
    // rows. The switches turn off the contribution steps and not the valuing of those rows.
    EXPECT_EQ(year->Log.join(u' '), "Rules Relief Zakat");
    EXPECT_EQ(f.Main("ZA"), 25_cur);
    EXPECT_EQ(f.Main("WF"), f.Payroll()->GetRE_Normal_EPF()); // the payroll's base, whatever the switches
    // Guards the check above it, which would pass with the typed 99 if the payroll's base happened
    // to be the same.
    EXPECT_NE(f.Main("WF"), 99_cur);
    EXPECT_EQ(f.Info()->GetFieldValue("EE_EPFRate").AsString(), "11%");
    EXPECT_FALSE(f.Sheet->GetDirty());
}

// A calculation values rows that exist and does not create them. Without relief rows the relief
// calculator is not even requested, so "Relief" is missing from the steps, while the nine amounts
// are the same as on a sheet that has the rows.
TEST(PaySheetCalculatorEras, ASheetWithoutBorneOrReliefRowsGetsEveryOtherFigureAndNoRowIsMade)
{
    TCalcSheetSetup setup;
    setup.Dirty = true;
    setup.Borne = {};
    setup.Reliefs = {};
    TCalcFixture f(setup);
    const auto year = CalcRun<TPaySheetCalculator_MY2022>(f);
    EXPECT_EQ(year->Log.join(u' '), "Rules SOCSO EIS EPF Zakat PCB(2,1,1,1,EW 330)");
    for (const char* code : { "EW", "EA", "ER", "SE", "SR", "IE", "IR", "PC", "PA" })
        EXPECT_EQ(f.Main(code), CalcStatutory(code)) << code;
    EXPECT_EQ(IntfCast<IDataStoreController>(f.Sheet->Find("D_TaxDeduction"))->RecordCount(), 0);
    EXPECT_EQ(IntfCast<IDataStoreController>(f.Sheet->Find("D_BorneAllowance"))->RecordCount(), 0);
}

// The rate is turned into text by its kind: a percentage gets a percent sign, a fixed amount is
// written as a plain number, and for another kind or a null rate the row keeps the text it had.
TEST(PaySheetCalculatorEras, TheInformationRowTakesTheEmployeesRatesAndMethod)
{
    struct TCase {
        const char* Kind;
        IValuePtr Rate;
        const char* Shown; // the row had "8"
    } cases[] = {
        { "a percentage", TValuePercent::New(11_cur), "11%" },
        { "a fixed amount", TValueCurrency::New(120.5_cur), "120.5" },
        { "neither", TValueString::New(QStringLiteral("x")), "8" },
        { "none", nullptr, "8" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        TCalcFixture f({});
        auto year = std::make_shared<TCalcStandInYear>();
        // Set after the year is made and before the calculation, which is why this test does not
        // use CalcRun. The contribution rules read the rate when they run.
        year->EmployeeRate = c.Rate;
        TCalcOverStandIn<TPaySheetCalculator_MY2018>(year).CalculateAll(f.Sheet);
        const IBOPtr info = f.Info();
        EXPECT_EQ(info->GetFieldValue("EE_EPFRate").AsString(), c.Shown);
        // The employer's rate is a fixed amount in all four cases and must be written even when
        // the employee's rate is not, so the two are handled separately.
        EXPECT_EQ(info->GetFieldValue("ER_EPFRate").AsString(), "250");
        EXPECT_EQ(info->GetFieldValue("DF_EE_EPFRate").AsString(), "A");
        EXPECT_EQ(info->GetFieldValue("DF_ER_EPFRate").AsString(), "B");
        EXPECT_EQ(info->GetFieldValue("STD2009").AsInteger(), 2);
    }
}

// ---- Refusals before the first step -------------------------------------------------

TEST(PaySheetCalculatorRefusals, TwoRowsOfOneKindAreRefusedBeforeAnythingChanges)
{
    struct TCase {
        const char* Name;
        std::function<std::shared_ptr<TCalcStandInYear>(TCalcFixture&)> Run;
        // The lists replace the defaults of the setup. The row with types 3, 2, 3 has its
        // duplicates apart, so a check of neighbouring rows alone would not find them.
        std::vector<int> Borne, Reliefs;
        bool Refused;
    } cases[] = {
        { "two SOCSO-borne rows", CalcRun<TPaySheetCalculator_MY2022>, { 2, 2 }, { 1 }, true },
        { "two EIS-borne rows", CalcRun<TPaySheetCalculator_MY2018>, { 3, 2, 3 }, {}, true },
        { "two SOCSO reliefs", CalcRun<TPaySheetCalculator_MY2016>, { 2 }, { 1, 1 }, true },
        { "two EIS reliefs", CalcRun<TPaySheetCalculator_MY2022>, {}, { 2, 1, 2 }, true },
        // What an era does not value it does not count.
        { "two EIS-borne rows before EIS", CalcRun<TPaySheetCalculator_MY2016>, { 3, 3 }, {}, false },
        { "two EIS reliefs before the EIS relief", CalcRun<TPaySheetCalculator_MY2018>, {}, { 2, 2 }, false },
        { "two SOCSO reliefs before the reliefs", CalcRun<TPaySheetCalculator_MY2009>, {}, { 1, 1 }, false },
        { "other allowance types", CalcRun<TPaySheetCalculator_MY2022>, { 0, 1, 1 }, {}, false },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCalcSheetSetup setup;
        setup.Dirty = true;
        setup.TaxDirty = true;
        setup.Borne = c.Borne;
        setup.Reliefs = c.Reliefs;
        setup.Typed = { { "SE", 30_cur } };
        TCalcFixture f(setup);
        std::shared_ptr<TCalcStandInYear> year;
        if (!c.Refused) {
            // In these cases the calculation has to finish, and the cleared Dirty flag shows that
            // it did.
            EXPECT_NO_THROW(year = c.Run(f));
            EXPECT_FALSE(f.Sheet->GetDirty());
            continue;
        }
        try {
            c.Run(f);
            // Reached when no exception came. It records the failure without leaving the test, so
            // the checks below and the remaining cases still run.
            ADD_FAILURE() << "calculated";
        } catch (const EAssertionFailed& e) {
            // The text is compared as well as the type, which is why the call stands in a try
            // block and not in EXPECT_THROW.
            EXPECT_EQ(e.Text(), "Assertion failure");
        }
        // Nothing computed, nothing written, the flags as they were.
        EXPECT_EQ(f.Main("SE"), 30_cur);
        // The sheet, the payroll, the cached items and both flags are checked in turn. The setup
        // asked for everything to be recomputed, so a step that ran before the refusal would show
        // in one of them.
        EXPECT_EQ(f.Payroll()->GetSOCSO_Employee()->GetValue(), Currency());
        for (const auto& [guid, item] : f.Items)
            EXPECT_EQ(item->GetValue(), 1_cur) << guid.toStdString();
        EXPECT_TRUE(f.Sheet->GetDirty());
        EXPECT_TRUE(f.Sheet->GetTaxDirty());
    }
}

// A calculator needs a sheet of its own layout. The test gives the 2009 and 2008 calculators a
// sheet built directly on the base class and expects the cast error instead of a partial
// calculation.
TEST(PaySheetCalculatorRefusals, TheEraOfASheetOfAnotherLayoutIsAnInterfaceCastError)
{
    // The 2009 member needs the bonus and fee totals of the 2009 layout.
    class TBaseOnly : public TBO_PS_2009Base {
    public:
        using TBO_PS_2009Base::TBO_PS_2009Base;
        // Defined so that the class can be instantiated; it offers no factory.
        ILoad_PI_FactoryPtr NewLoad_PI_Factory() override { return nullptr; }
    };
    const auto sheet = std::make_shared<TBaseOnly>(TDataStore::New(NewCalcRows({})));
    EXPECT_THROW(TPaySheetCalculator_MY2009().CalculateAll(sheet), EIntfCastError);
    EXPECT_THROW(TPaySheetCalculator_MY2008().CalculateAll(sheet), EIntfCastError);
}

// ---- 2008 ----------------------------------------------------------------------------------

namespace {

// The 2008 sheet, its run, employee and information loaded, plain details.
class TCalcTestSheet2008 : public TBO_PS_2008 {
public:
    using TBO_PS_2008::TBO_PS_2008;

protected:
    void DoLoadInfo(const IMY_PayrollPtr& payroll) override
    {
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_ProcessInfo>(GetDS(QStringLiteral("D_ProcessInfo"))));
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(GetDS(QStringLiteral("D_EmpInfo"))));
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_PT_Info>(GetDS(QStringLiteral("D_PT_Info"))));
    }
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override
    {
        // Unlike the sheet for the later eras, the information row falls through to a plain object
        // here. The 2008 test expects that row to stay as it was, flags included.
        if (name.compare(QLatin1String("D_ProcessInfo"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_ProcessInfo>(store);
        return std::make_shared<TBO>(store);
    }
};

// A 2008 sheet in edit with a bonus row (key 501) and a fee row (key 502),
// each with its payment and its PCB item in the cache, and the borne rows.
std::shared_ptr<TCalcTestSheet2008> NewCalc2008Sheet(TCalcSheetSetup setup, std::map<QString, IPayrollItemPtr>& items)
{
    // The setup is taken by value, so the year and the switches can be fixed here without changing
    // the caller's copy. EIS is left out of the switches.
    setup.PayYear = 2008;
    setup.ContribAttr = 1 | 2 | 4;
    auto rows = NewCalcRows(setup);
    for (const auto& [detail, key] : { std::pair { "D_Bonus", int64_t(501) }, { "D_Director", int64_t(502) } }) {
        auto d = rows->Detail(QLatin1String(detail));
        d->Append();
        d->SetValue("GUID", QStringLiteral("{P%1}").arg(key));
        // The same key is given to the row's PCB item below. It is the link between a payment's
        // row and the item that carries its PCB.
        d->SetValue("TransKey", key);
        d->SetValue("PCBAmount", 1_cur);
        d->Post();
    }
    // NewCalcRows had already turned on logging, so the two rows added since then would count as
    // changes; merging again makes them part of the starting state.
    rows->MergeChangeLog();
    auto sheet = std::make_shared<TCalcTestSheet2008>(TDataStore::New(rows));
    IntfCast<IDataStoreController>(sheet)->Edit();
    const auto add = [&](const QString& guid, const IPayrollItemPtr& item) {
        sheet->AddPayrollItem(guid, item);
        // A payment and its PCB item share the row's identifier, so the test's map needs a second
        // key. The bonus is "{P501}" and its PCB, recognised by its reference key, is
        // "{P501}/PCB"; without the suffix one would replace the other in the map.
        items[guid + (Supports<IPI_RefKey_Provider>(item) ? "/PCB" : "")] = item;
    };
    add("{P501}", std::make_shared<TPI_Bonus>(4000_cur));
    auto bonusPCB = std::make_shared<TPI_PCB_Bonus>(1_cur);
    bonusPCB->SetRefKey(501);
    add("{P501}", bonusPCB);
    add("{P502}", std::make_shared<TPI_Director>(2500_cur));
    auto feePCB = std::make_shared<TPI_PCB_Director>(1_cur);
    feePCB->SetRefKey(502);
    add("{P502}", feePCB);
    // The identifiers can be rebuilt by counting from 1 because NewCalcRows numbers the borne rows
    // first. The relief rows get no item here.
    for (size_t n = 1; n <= setup.Borne.size(); ++n)
        add(QStringLiteral("{B%1}").arg(n), std::make_shared<TPI_BorneAllowance>(1_cur));
    return sheet;
}

} // namespace

// Covers what sets 2008 apart: override flags have no effect, EPF and PCB are split among wages,
// bonus and fee, and the later eras' steps do not run.
TEST(PaySheetCalculatorEras, The2008EraRecomputesEverythingItsPaymentsPCBAndNothingOfTheInformationRow)
{
    TCalcSheetSetup setup;
    setup.Overrides = "EW SE PC"; // 2008 has no flags: typed amounts are recomputed all the same
    setup.Typed.assign(std::begin(kCalcTyped), std::end(kCalcTyped));
    setup.Borne = { 2, 3 };
    std::map<QString, IPayrollItemPtr> items;
    const auto sheet = NewCalc2008Sheet(setup, items);
    auto year = std::make_shared<TCalcStandInYear>();
    TCalcOverStandIn<TPaySheetCalculator_MY2008>(year).CalculateAll(sheet);

    // No EIS, Relief or Zakat step, and one more after PCB that values the payments' own PCB.
    EXPECT_EQ(year->Log.join(u' '), "Rules SOCSO EPF PCB(2,1,1,1,EW 330) BonusDirector");
    // EE is 330 + 30 + 15 = 375, and PB and PD are the PCB of the single bonus and the single fee.
    const std::pair<const char*, Currency> expected[] = { { "EE", 375_cur }, { "EW", 330_cur }, { "EB", 30_cur }, { "ED", 15_cur },
        { "ER", 390_cur }, { "SE", 19.75_cur }, { "SR", 69.05_cur }, { "PC", 120_cur }, { "PB", 45_cur }, { "PD", 60_cur }, { "PA", 33_cur },
        { "IE", 9_cur } };
    for (const auto& [field, amount] : expected)
        EXPECT_EQ(sheet->GetFieldValue(QLatin1String(field)).AsCurrency(), amount) << field; // PA and IE: not 2008's, left as typed
    // Reads the current row of the detail; that is enough for the payments, which have one row
    // each, and for the borne rows it is expected to be the first.
    const auto row = [&](const char* detail, const char* field) { return sheet->Find(QLatin1String(detail))->GetFieldValue(QLatin1String(field)); };
    EXPECT_EQ(row("D_Bonus", "PCBAmount").AsCurrency(), 45_cur);
    EXPECT_EQ(row("D_Director", "PCBAmount").AsCurrency(), 60_cur);
    // The SOCSO-borne allowance is the employee's SOCSO; an EIS-borne one is
    // not the 2008 statute's.
    EXPECT_EQ(items["{B1}"]->GetValue(), 19.75_cur);
    EXPECT_EQ(items["{B2}"]->GetValue(), 1_cur);
    EXPECT_EQ(row("D_BorneAllowance", "Rate").AsCurrency(), 19.75_cur);
    // The information row keeps what it had, flags and rates alike.
    const IBOPtr info = sheet->Find("D_PT_Info");
    EXPECT_TRUE(info->GetFieldValue("OverrideEW").AsBoolean());
    EXPECT_EQ(info->GetFieldValue("EE_EPFRate").AsString(), "8");
    EXPECT_FALSE(sheet->GetDirty());
}

// The same refusal as for the later eras, on the 2008 layout. The test keeps the year itself, so
// it can also check that the log is empty: not even the contribution rules had run.
TEST(PaySheetCalculatorRefusals, TwoSOCSOBorneRowsOfA2008SheetAreRefusedBeforeAnythingChanges)
{
    TCalcSheetSetup setup;
    setup.Dirty = true;
    setup.Borne = { 2, 2 };
    setup.Typed = { { "SE", 30_cur } };
    std::map<QString, IPayrollItemPtr> items;
    const auto sheet = NewCalc2008Sheet(setup, items);
    auto year = std::make_shared<TCalcStandInYear>();
    EXPECT_THROW(TCalcOverStandIn<TPaySheetCalculator_MY2008>(year).CalculateAll(sheet), EAssertionFailed);
    EXPECT_TRUE(year->Log.isEmpty());
    EXPECT_EQ(sheet->GetFieldValue("SE").AsCurrency(), 30_cur);
    EXPECT_EQ(items["{B1}"]->GetValue(), 1_cur);
    EXPECT_TRUE(sheet->GetDirty());
}

// ---- Rows keyed in while the sheet recalculates ---------------------------------------

namespace {

// The fixture's 2012 sheet with the layout's own bonus and director-fee rows.
class TCalcKeyedSheet : public TCalcTestSheet {
public:
    using TCalcTestSheet::TCalcTestSheet;

protected:
    // Adds the two payment details and leaves the others to the base class. These objects bring
    // the rules that mark the sheet dirty when an amount is typed.
    IBOPtr NewDetailBO(const QString& name, const IDataStorePtr& store) override
    {
        if (name.compare(QLatin1String("D_Bonus"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_Bonus_2009>(store);
        if (name.compare(QLatin1String("D_Director"), Qt::CaseInsensitive) == 0)
            return std::make_shared<TBO_PSD_Director_2009>(store);
        return TCalcTestSheet::NewDetailBO(name, store);
    }
};

// The 2009 calculator over the stand-in year, found by the sheet's Dirty for
// 2012 while the scope lives.
class TCalcKeyed2009 : public TPaySheetCalculator_MY2009 {
protected:
    // A new year for each request. Its log goes with it, which is fine here because the test looks
    // at the rows and not at the steps.
    IPayrollProcessorFactory_MYPtr StatuteYear(int) const override { return std::make_shared<TCalcStandInYear>(); }
};
class TCalcKeyedScope {
public:
    // Registration is global to the factory, so it is tied to a scope: the destructor takes the
    // year out again even when a failed assertion leaves the test early.
    TCalcKeyedScope() { TPaySheetCalculatorFactory::Register({ 2012 }, { PaySheetCalculatorClassOf<TCalcKeyed2009>() }); }
    ~TCalcKeyedScope() { TPaySheetCalculatorFactory::UnRegister({ 2012 }); }
    // A copy would remove the registration a second time, or while the original still needs it.
    TCalcKeyedScope(const TCalcKeyedScope&) = delete;
    TCalcKeyedScope& operator=(const TCalcKeyedScope&) = delete;
};

} // namespace

// The amount of a new fee row marks the sheet dirty at once, and the
// calculation walks the fee rows while the row is keyed in: the user stays
// on his row, so a second new row keeps its own defaults and entries and
// both reach the server's delta whole, the first one untouched.
TEST(PaySheetCalculatorKeyedRows, TwoNewFeeRowsKeyedInOneAfterTheOtherBothReachTheDeltaWithTheirFields)
{
    // Declared first and so destroyed last, after the sheets that may still look up a calculator
    // for 2012.
    const TCalcKeyedScope calculator;
    struct TEntry {
        Currency Amount;
        bool EPF, SOCSO;
    };
    // The two entries have opposite switches and different amounts, so a value that slips from one
    // row to the other is noticed.
    const TEntry entries[] = { { 5000_cur, true, false }, { 6000_cur, false, true } };
    for (const auto& [detail, total] : { std::pair { "D_Bonus", "BO" }, { "D_Director", "DT" } }) {
        SCOPED_TRACE(detail);
        TCalcSheetSetup setup;
        setup.PayYear = 2012;
        // This sheet is made without the fixture, so nothing puts items for borne or relief rows
        // in its cache; the lists are emptied to match.
        setup.Borne = {};
        setup.Reliefs = {};
        // Kept apart from the sheet because the delta is read from these rows at the end.
        const IMemDataSetPtr rows = NewCalcRows(setup);
        const auto sheet = std::make_shared<TCalcKeyedSheet>(TDataStore::New(rows));
        const IBOPtr fees = sheet->Find(QLatin1String(detail));
        auto& cursor = *IntfCast<IDataStoreController>(fees);
        QStringList guids;
        for (const TEntry& e : entries) {
            cursor.Append();
            // The identifier is read straight after Append, before the amount is typed, so it can
            // show later whether the cursor is still on the same row.
            guids << fees->GetFieldValue("GUID").AsString();
            // Typing the amount is what starts the recalculation. The row is not yet posted at
            // this point, which is the situation under test.
            fees->SetFieldValue("Amount", TVariant(e.Amount));
            EXPECT_FALSE(sheet->GetDirty()) << "the sheet was not recalculated";
            EXPECT_EQ(fees->GetFieldValue("GUID").AsString(), guids.back()) << "moved off the row being keyed in";
            EXPECT_TRUE(cursor.IsEditing());
            // The switches are set after the recalculation. Had it moved the cursor or ended the
            // edit, they would go to another row or be lost, and the comparison with the delta
            // would show it.
            fees->SetFieldValue("EPF", TVariant(e.EPF));
            fees->SetFieldValue("SOCSO", TVariant(e.SOCSO));
            cursor.Post();
        }
        // 5000 + 6000: the total on the main record counts both rows.
        EXPECT_EQ(sheet->GetFieldValue(QLatin1String(total)).AsCurrency(), 11000_cur);

        const TDSPDeltaPtr delta = ClientChangesOf(rows)->Detail(QLatin1String(detail));
        // Stops the test here when there is no delta for the detail, since the lines below use it
        // directly.
        ASSERT_TRUE(delta);
        ASSERT_EQ(delta->RowCount(), 2);
        for (int r = 0; r < 2; ++r) {
            SCOPED_TRACE(r);
            delta->SetRow(r);
            EXPECT_EQ(delta->Kind(), TUpdateKind::Insert);
            // The rows must come in the order in which they were entered, each with its own
            // identifier.
            EXPECT_EQ(delta->NewValue("GUID").AsString(), guids[r]);
            EXPECT_EQ(delta->NewValue("Amount").AsCurrency(), entries[r].Amount);
            EXPECT_EQ(delta->NewValue("EPF").AsBoolean(), entries[r].EPF);
            EXPECT_EQ(delta->NewValue("SOCSO").AsBoolean(), entries[r].SOCSO);
            // The defaults of a new row: the other switches, the pay year.
            for (const char* f : { "PCB", "PA", "EA", "HRDF", "OT", "EIS", "Arrear" })
                EXPECT_TRUE(delta->IsAssigned(QLatin1String(f))) << f;
            // Neither value was typed: 2012 is the pay year of the run and E1 the employee of the
            // sheet.
            EXPECT_EQ(delta->NewValue("PayYear").AsInteger(), 2012);
            EXPECT_EQ(delta->NewValue("Employee").AsString(), "E1");
        }
    }
}
