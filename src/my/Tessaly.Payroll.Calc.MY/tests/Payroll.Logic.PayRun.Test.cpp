// The pay-run sub-processors of the statute years on typed-in payrolls,
// through the real year plug-ins: each year's sequence of sub-processors
// computes what the year's calculator chain computes and appends exactly the
// rows of the run; the 2008 layer's own rows; past-year PCB through a
// stand-in; refusals that must come before anything is appended; two threads
// building the lists of the same payrolls; the whole month-end sequence's
// lists of a few payrolls exactly as recorded.

#include <gtest/gtest.h>

#include <QtCore/QCryptographicHash>
#include <thread>

#include "DB.MemDataSet.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Logic.Calculators.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.Trans.h"
#include "Payroll.SubProcessor.MY.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.Processor.h"
#include "SQL.Clauses.h"

// Googletest finds a PrintTo by the namespace of the printed type, and QString lives in the global
// one, so this overload has to stay outside the anonymous namespace below. The quotes make an
// empty string or a trailing blank visible in a failure message.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
// The entries are joined unquoted, so in a failure message one entry that holds a comma looks the
// same as two entries.
inline void PrintTo(const QStringList& s, std::ostream* os)
{
    *os << s.join(QStringLiteral(", ")).toStdString();
}

namespace {

// Contribution flags, one bit each, so that they can be combined with | and handed to
// SetContribAttr as a single number.
constexpr int EPF = 1, SOCSO = 2, PCB = 4, PA = 64, EIS = 128;
// The flags of an ordinary monthly payment: 1 + 2 + 4 + 128 = 135. PA is left out on purpose of
// the sum, as the bonus and director's fee below carry PA in place of PCB.
constexpr int Normal = EPF | SOCSO | PCB | EIS;
// The key passed to the sub-processors that take a run key; it comes back as the second value of
// the rows expected as "0, 9, ...".
constexpr int64_t RunKey = 9;

// Renders a statement to one comparable line: its text, " | ", then the bound values in order. A
// null is written as <null>, so it can't be mistaken for an empty string.
std::string Dump(const ISQLClausePtr& clause)
{
    const TSQLStatement s = RenderSQL(clause);
    QStringList values;
    for (const TVariant& v : s.Params)
        values << (v.IsNull() ? QStringLiteral("<null>") : v.AsString());
    return (s.Text + QStringLiteral(" | ") + values.join(QStringLiteral(", "))).toStdString();
}

// The values bound by a statement, after its column list.
std::string Values(const ISQLClausePtr& clause)
{
    const std::string s = Dump(clause);
    // Dump writes the separator for every statement, so find succeeds; 3 is the length of " | ".
    // The first occurrence is taken, so a value may contain the separator but the statement's text
    // may not.
    return s.substr(s.find(" | ") + 3);
}

IMY_PayrollItemAttributesPtr AttributesOf(const IPayrollItemPtr& item)
{
    return IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
}

// Builds an item, flags it and puts it into the payroll. The caller gets back the same object
// under its concrete type, and can go on to set a key, a pay year or a code on it after it has
// been added.
template <class T>
std::shared_ptr<T> Add(const IPayrollPtr& payroll, Currency value, int bits)
{
    auto item = std::make_shared<T>(value);
    // An item without attributes has nowhere to keep the flags, so for it the bits argument is
    // ignored.
    if (item->GetAttributes())
        AttributesOf(item)->SetContribAttr(bits);
    payroll->GetPayrollItems()->Add(item);
    return item;
}

// The month-end run of a month, dated the 28th.
struct TRun {
    // The item is shared: NewPayroll builds its payrolls on it while the processor reaches it
    // through the frequency, so a change made here after construction is seen on both sides.
    IMY_PayrollFrequencyItemPtr Item = TMY_PayrollFrequencyItem::New();
    IPayrollProcessorPtr Processor;
    TRun(int year, int month)
    {
        Item->SetSeq(1);
        Item->SetPayrollYear(year);
        Item->SetPayrollMonth(month);
        // 31 lies on or beyond the last day of any month, so the same value serves whatever month
        // is asked for.
        Item->SetCutOffDay(31);
        Item->SetIsMonthEnd(true);
        Item->GetUTDContrib()->SetValue(100_cur);
        Item->SetEPFOption(1);
        Item->SetProcessDate(TDateTime::EncodeDate(year, month, 28));
        Item->SetCalcDateFrom(TDateTime::EncodeDate(year, month, 1));
        // The last calendar day without a time part, for June 2024 the 2024-06-30 that the
        // expected row heads show after the two process dates.
        Item->SetCalcDateTo(TDateTime::EndOfMonth(year, month).DateOnly());
        const IPayrollFrequencyPtr frequency = TPayrollFrequency::New(QStringLiteral("MONTHLY"));
        frequency->Add(Item);
        Processor = std::make_shared<TPayrollProcessor>(frequency);
        // Must name the Seq given to the item above; it is the one item in this frequency.
        Processor->SetFrequencySeq(1);
    }
};

// An employee in a few fields; the defaults give a resident with 2,600.00 + 300.00 = 2,900.00 and
// no extras. Tests initialise it by position, as in { "E002", 6400, 512.35, 3000, 100, 30 }, so
// moving or inserting a field silently gives those lists another meaning.
struct TEmployee {
    // A bare pointer that owns nothing: the characters must outlive the employee, which a literal
    // does and a temporary byte array doesn't.
    const char* Code = "E001";
    Currency Wages = 2600_cur;
    Currency Allowance = 300_cur;
    // Zero here, and in the zakat, relief and director's fee fields, means that NewPayroll adds no
    // such item at all, not an item of zero.
    Currency Bonus;
    Currency Zakat;
    Currency ZakatRelief;
    TSTD2009 Method = std_Computerized;
    bool Resident = true;
    bool SOCSOBorne = false;
    bool EISBorne = false;
    bool AutoRelief = false;
    Currency DirectorFee {};
};

// Builds the payroll of one employee for the class layer of the given year. Wages go in first and
// the allowance second, even when they are zero, and tests lean on both facts: one takes item 0 to
// be the wages, another expects exactly two items.
IMY_PayrollPtr NewPayroll(int year, const TRun& run, const TEmployee& e)
{
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetEmployee(QString::fromLatin1(e.Code));
    attribute->SetProject(QStringLiteral("P"));
    attribute->SetJob(QStringLiteral("J"));
    attribute->SetTask(QStringLiteral("T"));
    attribute->SetDOB(TDateTime::EncodeDate(1980, 5, 15));
    attribute->SetSOCSOCategory(1);
    attribute->SetEISType(1);
    attribute->SetDefaultEmployeeEPFRate(QStringLiteral("A"));
    attribute->SetDefaultEmployerEPFRate(QStringLiteral("A"));
    attribute->SetSTD2009(e.Method);
    attribute->SetTaxResident(e.Resident);
    attribute->SetTaxCategory(QStringLiteral("C1"));
    attribute->SetMaritalStatus(QStringLiteral("M"));
    attribute->SetEmployeeSOCSOBorneByEmployer(e.SOCSOBorne);
    attribute->SetEmployeeEISBorneByEmployer(e.EISBorne);
    attribute->SetCalcAutoTaxDeductionSOCSO(e.AutoRelief);
    attribute->SetCalcAutoTaxDeductionEIS(e.AutoRelief);
    // The wages stand twice, on the attribute and as an item of the payroll, each with its own
    // flags; a test that changes the flags of one has to change the other too.
    attribute->GetWages()->SetValue(e.Wages);
    AttributesOf(attribute->GetWages())->SetContribAttr(Normal);
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(year, attribute, run.Item);
    Add<TPI_Wages>(payroll, e.Wages, Normal);
    Add<TPI_Allowance>(payroll, e.Allowance, Normal);
    // EPF and PA without SOCSO, PCB or EIS. The key 501 identifies the bonus in the rows that
    // refer to it, and the pay year is the year of the run.
    if (!e.Bonus.IsZero()) {
        auto bonus = Add<TPI_Bonus>(payroll, e.Bonus, EPF | PA);
        bonus->SetTransKey(501);
        bonus->SetPayYear(year);
    }
    // Handled like the bonus but under its own key, 502, so that rows for the two payments can be
    // told apart.
    if (!e.DirectorFee.IsZero()) {
        auto fee = Add<TPI_Director>(payroll, e.DirectorFee, EPF | PA);
        fee->SetTransKey(502);
        fee->SetPayYear(year);
    }
    // Zakat taken from the pay is a deduction item marked by type, while zakat claimed as a relief
    // is a tax deduction marked by the code ZAKAT. Both carry no contribution flags, and the 2024
    // test expects them added together in one row.
    if (!e.Zakat.IsZero())
        Add<TPI_Deduction>(payroll, e.Zakat, 0)->SetDeductionType(dt_Zakat);
    if (!e.ZakatRelief.IsZero())
        Add<TPI_Tax_Deduction>(payroll, e.ZakatRelief, 0)->SetCode(QStringLiteral("ZAKAT"));
    return payroll;
}

// A new dataset at every call, so callers share neither rows nor a cursor. Without the statutory
// types only the ordinary MEAL allowance is left, which is what makes the borne contributions
// below unpayable.
IMemDataSetPtr AllowanceMaster(bool withStatutoryTypes)
{
    auto ds = TMemDataSet::New(QStringLiteral("Allowances"));
    TFieldDef code { QStringLiteral("Code"), TFieldType::String, 20 }, description { QStringLiteral("Description"), TFieldType::String, 160 };
    ds->AddFields({ code, description, TFieldDef { QStringLiteral("AllowanceType"), TFieldType::Integer },
        TFieldDef { QStringLiteral("ContribAttr"), TFieldType::Integer } });
    // Both branches spell out the vector type because a bare braced list can't be an operand of
    // the conditional operator.
    const std::vector<std::tuple<const char*, const char*, int>> rows = withStatutoryTypes
        ? std::vector<std::tuple<const char*, const char*, int>> { { "MEAL", "Meal", 1 }, { "SOCSOB", "SOCSO borne", 2 }, { "EISB", "EIS borne", 3 } }
        : std::vector<std::tuple<const char*, const char*, int>> { { "MEAL", "Meal", 1 } };
    for (const auto& [c, d, t] : rows) {
        ds->Append();
        ds->SetValue("Code", c);
        ds->SetValue("Description", d);
        ds->SetValue("AllowanceType", t);
        ds->SetValue("ContribAttr", PCB);
    }
    return ds;
}

// A past-year PCB visitor that stands in for the plug-in's until it is
// built: it prices each arrear bonus of the payroll at a tenth.
class TStubPastYear : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    // Takes every bonus it finds, without looking at its pay year, so the result is easy to
    // predict: 1,000.00 gives 100.00. Director's fees are left alone.
    void VisitPayroll(const IPayrollPtr& payroll) override
    {
        const IPayrollItemsPtr bonuses = payroll->GetPayrollItems()->Find<IPI_Bonus>();
        for (int i = 0; i < bonuses->Count(); ++i) {
            auto pcb = std::make_shared<TPI_PCB_Bonus>((bonuses->GetItem(i)->GetValue() / 10).ToCurrency());
            // The key of the bonus travels on as the reference of its PCB item; the 2009 test sees
            // it again as the 501 in its PB row.
            pcb->SetRefKey(IntfCast<IPI_Remuneration_Info>(bonuses->GetItem(i))->GetTransKey());
            // GetPCB_Bonus belongs to the 2009 interface, so this visitor suits payrolls from that
            // layer on; the 2008 sequence doesn't use it.
            IntfCast<IMY_Payroll_2009>(payroll)->GetPCB_Bonus()->Add(pcb);
        }
    }
};
// Handed to the PCB sub-processors of 2009 to 2015. It ignores the dataset factory, which the
// tests pass as null, and makes a new visitor at each call.
const TPCBPastYearVisitorFactory StubPastYear = [](const IDSFactoryPtr&) { return std::make_shared<TStubPastYear>(); };

// The lists of a run, by the name of what they hold.
struct TLists {
    // A sorted map, so All() lists the rows by name and not by the order in which the steps asked
    // for their lists.
    std::map<std::string, ISQLClausesPtr> ByName;
    // Creates a list the first time its name is used and returns the same one afterwards. That is
    // how two steps come to append to one list, such as "AL" or "TD". Reading through it also
    // creates, so a check that a list was never asked for has to use ByName.count.
    ISQLClausesPtr operator[](const std::string& name)
    {
        auto& list = ByName[name];
        if (!list)
            list = TSQLClauses::New();
        return list;
    }
    // Lists without rows contribute nothing, so an empty result means that no row was appended,
    // whether or not lists exist.
    std::vector<std::string> All() const
    {
        std::vector<std::string> out;
        for (const auto& [name, list] : ByName)
            for (int i = 0; i < list->Count(); ++i)
                out.push_back(name + ": " + Dump(list->Get(i)));
        return out;
    }
};

// The contribution, zakat, relief and PCB steps of a year's run, as its run
// visitor orders them.
std::vector<IVisitor_PayrollPtr> YearSequence(int year, TRun& run, TLists& l, const IDSPtr& allowanceMaster)
{
    std::vector<IVisitor_PayrollPtr> steps;
    const bool monthEnd = run.Item->GetIsMonthEnd();
    // Created before the year is looked at because every year has this step; what differs is its
    // place after that year's EPF step.
    auto socso = std::make_shared<TPayroll_Sub_Processor_SOCSO>(nullptr, allowanceMaster, l["SO"], l["AL"]);
    // The 2008 layer is complete in itself and returns early: no EIS, zakat or relief steps, so
    // "ZA" is never created. Its PCB step writes bonus and fee rows to one list, kept here under
    // the name "PB/PD".
    if (year == 2008) {
        steps = { std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2008>(),
            std::make_shared<TPayroll_Sub_Processor_EPF_2008>(RunKey, l["EP"], l["EW"], l["EB"], l["ED"]), socso,
            std::make_shared<TPayroll_Sub_Processor_PCB_2008>(l["PC"], l["PB/PD"], RunKey) };
        return steps;
    }
    // The rules visitor goes first in each year's sequence, ahead of the EPF step. Up to 2015 the
    // EPF step also takes the "EB" and "ED" lists.
    if (year <= 2011)
        steps = { std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2009>(),
            std::make_shared<TPayroll_Sub_Processor_EPF_2009>(RunKey, l["EP"], l["EW"], l["EA"], l["EB"], l["ED"]) };
    else if (year == 2012)
        steps = { std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2012>(),
            std::make_shared<TPayroll_Sub_Processor_EPF_2012>(RunKey, l["EP"], l["EW"], l["EA"], l["EB"], l["ED"]) };
    else if (year <= 2015)
        steps = { std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2013>(),
            std::make_shared<TPayroll_Sub_Processor_EPF_2012>(RunKey, l["EP"], l["EW"], l["EA"], l["EB"], l["ED"]) };
    else {
        // From 2016 the EPF class stays the same while the rules still change: 2016 and 2017 use
        // those of 2013, 2018 has its own, and 2019 onwards share one set. A run of 2024 therefore
        // pairs the 2019 rules with the 2016 EPF step.
        IVisitor_PayrollPtr rules;
        if (year <= 2017)
            rules = std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2013>();
        else if (year == 2018)
            rules = std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2018>();
        else
            rules = std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2019>();
        // No "EB" or "ED" is asked for here, which is why the 2024 test can require that "EB"
        // doesn't exist.
        steps = { rules, std::make_shared<TPayroll_Sub_Processor_EPF_2016>(RunKey, l["EP"], l["EW"], l["EA"]) };
    }
    steps.push_back(socso);
    // Shares the "AL" list with the SOCSO step and comes after it, so where the employer bears
    // both, the SOCSO allowance is row 0 and the EIS allowance row 1.
    if (year >= 2018)
        steps.push_back(std::make_shared<TPayroll_Sub_Processor_EIS_2018>(nullptr, RunKey, allowanceMaster, l["IE"], l["IR"], l["AL"]));
    steps.push_back(std::make_shared<TPayroll_Sub_Processor_Zakat>(RunKey, l["ZA"]));
    // The SOCSO relief starts in 2016 and the EIS relief in 2022, both writing to "TD" in that
    // order. From 2018 to 2021 the sequence thus has an EIS contribution but no EIS relief.
    if (year >= 2016)
        steps.push_back(std::make_shared<TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016>(run.Processor, l["TD"]));
    if (year >= 2022)
        steps.push_back(std::make_shared<TPayroll_Sub_Processor_TaxDeduction_EIS_2022>(run.Processor, l["TD"]));
    // PCB closes the sequence. Up to 2015 the step takes the "PB" and "PD" lists and the past-year
    // factory; from 2016 it has neither. The upper bounds matter in this chain: 2019 takes the
    // 2016 class, 2022 the 2020 class and 2024 the 2023 class.
    if (year <= 2011)
        steps.push_back(std::make_shared<TPayroll_Sub_Processor_PCB_2009>(nullptr, RunKey, l["PC"], l["PA"], l["PB"], l["PD"], l["TX"],
            l["XC"], l["RC"], monthEnd, StubPastYear));
    else if (year == 2012)
        steps.push_back(std::make_shared<TPayroll_Sub_Processor_PCB_2012>(nullptr, RunKey, l["PC"], l["PA"], l["PB"], l["PD"], l["TX"],
            l["XC"], l["RC"], monthEnd, StubPastYear));
    else if (year <= 2015)
        steps.push_back(std::make_shared<TPayroll_Sub_Processor_PCB_2013>(nullptr, RunKey, l["PC"], l["PA"], l["PB"], l["PD"], l["TX"],
            l["XC"], l["RC"], monthEnd, StubPastYear));
    else if (year <= 2019)
        steps.push_back(std::make_shared<TPayroll_Sub_Processor_PCB_2016>(nullptr, RunKey, l["PC"], l["PA"], l["TX"], l["XC"], l["RC"], monthEnd));
    else if (year <= 2022)
        steps.push_back(std::make_shared<TPayroll_Sub_Processor_PCB_2020>(nullptr, RunKey, l["PC"], l["PA"], l["TX"], l["XC"], l["RC"], monthEnd));
    else
        steps.push_back(std::make_shared<TPayroll_Sub_Processor_PCB_2023>(nullptr, RunKey, l["PC"], l["PA"], l["TX"], l["XC"], l["RC"], monthEnd));
    return steps;
}

// The amounts by which two ways of computing a payroll are compared. FiguresOf fills them by
// position and Describe prints them in the same order, so a new field has to be added in all three
// places.
struct TFigures {
    Currency EPFEmployee, EPFNormal, EPFEmployer, SOCSOEmployee, SOCSOEmployer, EISEmployee, EISEmployer, Zakat, PCBNormal, PCBAdditional;
    bool operator==(const TFigures&) const = default;
};

TFigures FiguresOf(const IMY_PayrollPtr& p)
{
    TFigures f { p->GetEPF_Employee()->GetValue(), p->GetEPF_Employee_Normal()->GetValue(), p->GetEPF_Employer()->GetValue(),
        p->GetSOCSO_Employee()->GetValue(), p->GetSOCSO_Employer()->GetValue(), p->GetEIS_Employee()->GetValue(),
        p->GetEIS_Employer()->GetValue(), Currency(), p->GetPCB_Normal()->GetValue(), Currency() };
    // Zakat and additional PCB are on the 2009 interface. A payroll that lacks it, as one of 2008
    // may, keeps zero for both, and the two sides still compare alike.
    if (const auto my = Supports<IMY_Payroll_2009>(p)) {
        f.Zakat = my->GetZakat()->GetValue();
        f.PCBAdditional = my->GetPCB_Additional()->GetValue();
    }
    return f;
}

// One line of amounts, so that a failed comparison shows all of them and the odd one can be found
// by its place.
std::string Describe(const TFigures& f)
{
    QStringList s;
    for (Currency c : { f.EPFEmployee, f.EPFNormal, f.EPFEmployer, f.SOCSOEmployee, f.SOCSOEmployer, f.EISEmployee, f.EISEmployer, f.Zakat,
             f.PCBNormal, f.PCBAdditional })
        s << c.ToString();
    return s.join(u' ').toStdString();
}

// Renders every row again and checks its amounts. It uses EXPECT, so one run reports every
// offending row, with its list name.
void ExpectWholeSen(const TLists& lists)
{
    for (const auto& [name, list] : lists.ByName)
        for (int i = 0; i < list->Count(); ++i)
            for (const TVariant& v : RenderSQL(list->Get(i)).Params) {
                // Values bound as another kind, such as keys, dates or decimals, are passed over;
                // an amount is checked only if it is bound as currency.
                if (v.GetKind() == TVariant::Kind::Currency) {
                    // Raw counts hundredths of a sen, so one sen is 100 units: 12.50 is 125000 and
                    // passes, 12.505 is 125050 and fails. The remainder is also 0 for whole
                    // negative amounts, which many rows carry.
                    EXPECT_EQ(v.AsCurrency().Raw() % 100, 0) << name << ": " << Dump(list->Get(i));
                }
            }
}

} // namespace

// Each year's sub-processors give the EPF, SOCSO, EIS, zakat and PCB of the
// year's calculator chain on the same payroll (the automatic reliefs off:
// the chain has no relief step), and every amount they write is whole sen.
TEST(PayRunSubProcessorsByYear, SequenceComputesWhatTheChainComputes)
{
    // Chosen around the years where YearSequence changes class, such as 2011, 2012 and 2013, or
    // 2015 and 2016. A new year layer needs its first year here, and the last year of the layer
    // before it.
    const int years[] = { 2008, 2009, 2011, 2012, 2013, 2015, 2016, 2018, 2019, 2020, 2022, 2023, 2024 };
    // In turn: the plain defaults; a bonus with zakat both deducted and claimed; the formula
    // method with an odd wage; and a non-resident. With 13 years that makes 52 comparisons.
    const TEmployee employees[] = {
        {},
        { "E002", 6400_cur, 512.35_cur, 3000_cur, 100_cur, 30_cur },
        { "E003", 9876.55_cur, 0_cur, 0_cur, 0_cur, 0_cur, std_Formula },
        { "E004", 4200_cur, 100_cur, 0_cur, 0_cur, 0_cur, std_Computerized, false },
    };
    for (int year : years)
        for (const TEmployee& e : employees) {
            TRun run(year, 6);
            // The visitors write their results into the payroll, so the chain and the sequence
            // each get their own, built from the same run and employee.
            const IMY_PayrollPtr chained = NewPayroll(year, run, e);
            chained->Accept(NewPayrollProcessorFactory_MY(year)->NewPayrollCalculators());
            const IMY_PayrollPtr sequenced = NewPayroll(year, run, e);
            TLists lists;
            for (const IVisitor_PayrollPtr& step : YearSequence(year, run, lists, AllowanceMaster(true)))
                sequenced->Accept(step);
            // Compared as text, so a failure prints both rows of figures next to the year and the
            // employee code.
            EXPECT_EQ(Describe(FiguresOf(sequenced)), Describe(FiguresOf(chained))) << year << " " << e.Code;
            ExpectWholeSen(lists);
        }
}

// A month-end 2024 run of an employee whose SOCSO and EIS the employer
// bears, with zakat deducted and claimed as a relief, and the automatic
// reliefs on: the rows of every list, exactly.
TEST(PayRunSubProcessorsByYear, RowsOfA2024Run)
{
    TRun run(2024, 6);
    TEmployee e;
    e.Zakat = 100_cur;
    e.ZakatRelief = 30_cur;
    // With all three on, each borne contribution shows up in several lists: as a contribution, as
    // an allowance paid to the employee and as a relief.
    e.SOCSOBorne = e.EISBorne = e.AutoRelief = true;
    const IMY_PayrollPtr payroll = NewPayroll(2024, run, e);
    TLists l;
    for (const IVisitor_PayrollPtr& step : YearSequence(2024, run, l, AllowanceMaster(true)))
        payroll->Accept(step);
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    // The values that the entry rows for this run and employee begin with; the checks below append
    // what is particular to each list.
    const std::string head = "0, 2024-06-28, 2024-06-28, 2024-06-30, 1, E001, P, J, T";
    EXPECT_EQ(Values(l["EP"]->Get(0)), head + ", EE, EPF, 11, " + my->GetEPF_Employee()->GetValue().ToString().toStdString());
    EXPECT_EQ(Values(l["EP"]->Get(1)), head + ", ER, EPF, 13, " + my->GetEPF_Employer()->GetValue().ToString().toStdString());
    EXPECT_EQ(my->GetEPF_Employee()->GetValue(), 319_cur); // 11 % of 2,900.00, to the ringgit above
    const std::string socso = my->GetSOCSO_Employee()->GetValue().ToString().toStdString();
    // ASSERT and not EXPECT, because the lines after it fetch rows by index and must not run when
    // one is missing.
    ASSERT_EQ(l["SO"]->Count(), 2);
    EXPECT_EQ(Values(l["SO"]->Get(0)), head + ", SE, SOCSO, 1, " + socso);
    EXPECT_EQ(Values(l["SO"]->Get(1)), head + ", SR, SOCSO, 1, " + my->GetSOCSO_Employer()->GetValue().ToString().toStdString());
    ASSERT_EQ(l["AL"]->Count(), 2);
    // The code, description and type come from the allowance master, and the amount is the
    // employee's SOCSO share, written twice.
    EXPECT_EQ(Values(l["AL"]->Get(0)), head + ", SOCSOB, SOCSO borne, 2, 1, 60, " + socso + ", " + socso + ", 4, ");
    const std::string eis = my->GetEIS_Employee()->GetValue().ToString().toStdString();
    EXPECT_EQ(Values(l["AL"]->Get(1)), head + ", EISB, EIS borne, 3, 1, 60, " + eis + ", " + eis + ", 4, ");
    // In this row form the employee's share is stored negative, whereas the "SO", "AL" and "TD"
    // rows above and below show it positive.
    EXPECT_EQ(Values(l["IE"]->Get(0)), "0, 9, 0, IE, E001, P, J, T, -" + eis + ", 0");
    // One row for both kinds of zakat: 100 deducted from the pay plus 30 claimed as a relief, with
    // the sign turned, is -130.
    EXPECT_EQ(Values(l["ZA"]->Get(0)), "0, 9, 0, ZA, E001, P, J, T, -130, 0");
    ASSERT_EQ(l["TD"]->Count(), 2);
    EXPECT_EQ(Values(l["TD"]->Get(0)), head + ", TD.8000, SOCSO contribution, " + socso + ", 1");
    // Same code as the SOCSO relief, told apart by the last value, which goes on from 1 to 2
    // although another step wrote the first row.
    EXPECT_EQ(Values(l["TD"]->Get(1)), head + ", TD.8000, EIS contribution, " + eis + ", 2");
    EXPECT_EQ(Values(l["PC"]->Get(0)), head + ", PCB, C1, " + my->GetPCB_Normal()->GetValue().ToString().toStdString());
    // 26 characters reach just past the "T" of the task, so the amounts of these four lists are
    // left open here.
    for (const char* type : { "PA", "TX", "XC", "RC" })
        EXPECT_EQ(Values(l[type]->Get(0)).substr(0, 26), std::string("0, 9, 0, ") + type + ", E001, P, J, T") << type;
    // Asked of the map itself, since l["EB"] would create the very list whose absence is checked.
    EXPECT_EQ(l.ByName.count("EB"), 0u);
    ExpectWholeSen(l);

    // The posted entry rows become PT_TRANS rows once numbered.
    IntfCast<IValueInt64>(IntfCast<ISQLInsertClause>(l["EP"]->Get(0))->GetValue("TransKey"))->SetValue(7001);
    // The third value is the key 7001 set on the entry row just before, and -319 is that row's
    // amount with its sign turned. Setting the key changes the row itself, so this has to come
    // after the checks above that expect it to start with 0.
    EXPECT_EQ(Values(PostEntrySQL("EE", RunKey, l["EP"]->Get(0))), "0, 9, 7001, EE, E001, P, J, T, -319, 0");
}

// A 2009 run: a bonus of the pay year counts in the additional PCB; the
// arrears of earlier years reach the PB rows through the past-year visitor.
TEST(PayRunSubProcessorsByYear, RowsOfA2009RunWithArrears)
{
    TRun run(2009, 6);
    TEmployee e;
    e.Bonus = 1000_cur;
    const IMY_PayrollPtr payroll = NewPayroll(2009, run, e);
    TLists l;
    for (const IVisitor_PayrollPtr& step : YearSequence(2009, run, l, AllowanceMaster(true)))
        payroll->Accept(step);
    ASSERT_EQ(l["PB"]->Count(), 1);
    EXPECT_EQ(Values(l["PB"]->Get(0)), "0, 9, 501, PB, E001, P, J, T, -100, 0");
    EXPECT_EQ(l["PD"]->Count(), 0);
    // The zakat step writes its row even when there is none, with an amount of 0.
    EXPECT_EQ(Values(l["ZA"]->Get(0)), "0, 9, 0, ZA, E001, P, J, T, 0, 0");
    ASSERT_EQ(l["EP"]->Count(), 2);
    EXPECT_EQ(l["EW"]->Count(), 1);
    EXPECT_EQ(l["EA"]->Count(), 1);
    ExpectWholeSen(l);
}

// A 2008 run: "EB" and "ED" postings from the EPF sub-processor, "PB" and
// "PD" rows from the PCB sub-processor for every bonus and director's fee,
// and no zakat at all.
TEST(PayRunSubProcessorsByYear, RowsOfA2008Run)
{
    TRun run(2008, 6);
    TEmployee e;
    e.Bonus = 2000_cur;
    e.DirectorFee = 1500_cur;
    const IMY_PayrollPtr payroll = NewPayroll(2008, run, e);
    TLists l;
    for (const IVisitor_PayrollPtr& step : YearSequence(2008, run, l, AllowanceMaster(true)))
        payroll->Accept(step);
    const IMY_Payroll_2008Ptr my = IntfCast<IMY_Payroll_2008>(payroll);
    EXPECT_EQ(Values(l["EB"]->Get(0)), "0, 9, 0, EB, E001, P, J, T, -" + my->GetEPF_Employee_Bonus()->GetValue().ToString().toStdString() + ", 0");
    // Without this, the row check above could not show that the bonus bore any EPF at all, since
    // it takes its expected amount from the payroll itself.
    EXPECT_TRUE(my->GetEPF_Employee_Bonus()->GetValue().Sign() > 0);
    EXPECT_EQ(Values(l["ED"]->Get(0)), "0, 9, 0, ED, E001, P, J, T, -" + my->GetEPF_Employee_Director()->GetValue().ToString().toStdString() + ", 0");
    EXPECT_TRUE(my->GetEPF_Employee_Director()->GetValue().Sign() > 0);
    // Bonus and fee share this list, in the order in which NewPayroll added them: 501 first, then
    // 502.
    ASSERT_EQ(l["PB/PD"]->Count(), 2);
    // Keyed by the payment each prices.
    EXPECT_EQ(Values(l["PB/PD"]->Get(0)).substr(0, 30), "0, 9, 501, PB, E001, P, J, T, ");
    // 30 characters end just before the amount, which is not pinned here.
    EXPECT_EQ(Values(l["PB/PD"]->Get(1)).substr(0, 30), "0, 9, 502, PD, E001, P, J, T, ");
    EXPECT_EQ(l.ByName.count("ZA"), 0u);
    EXPECT_EQ(l["PC"]->Count(), 1);
    ExpectWholeSen(l);
}

// A borne contribution without an allowance type to pay it as stops the
// employee before any of his rows is appended.
TEST(PayRunSubProcessorsByYear, BorneContributionWithoutAllowanceTypeIsRefusedFirst)
{
    // One contribution at a time is borne, so each refusal is seen by itself.
    for (bool socsoBorne : { true, false }) {
        TRun run(2024, 6);
        TEmployee e;
        e.SOCSOBorne = socsoBorne;
        e.EISBorne = !socsoBorne;
        const IMY_PayrollPtr payroll = NewPayroll(2024, run, e);
        TLists l;
        const IDSPtr master = AllowanceMaster(false);
        // The two step classes are different types, so both branches are turned into the common
        // visitor pointer to give the conditional one type.
        const IVisitor_PayrollPtr step = socsoBorne
            ? IVisitor_PayrollPtr(std::make_shared<TPayroll_Sub_Processor_SOCSO>(nullptr, master, l["SO"], l["AL"]))
            : IVisitor_PayrollPtr(std::make_shared<TPayroll_Sub_Processor_EIS_2018>(nullptr, RunKey, master, l["IE"], l["IR"], l["AL"]));
        // Caught by hand because the text of the message counts, not just that something is
        // thrown. An exception of another type passes through, and googletest reports it as a
        // failure.
        try {
            payroll->Accept(step);
            ADD_FAILURE() << "no refusal";
        } catch (const EUserError& error) {
            EXPECT_EQ(error.Message().toStdString(), QStringLiteral("Please ensure that at least one allowance type (%1) record is active in Maintain Allowance.")
                                           .arg(socsoBorne ? "SOCSO" : "EIS").toStdString());
        }
        // The lists exist by now, since they were created for the step's constructor; what must
        // hold is that none has a row.
        EXPECT_TRUE(l.All().empty());
        // Still just wages and allowance: the refusal comes before an allowance for the borne
        // share is put into the payroll.
        EXPECT_EQ(payroll->GetPayrollItems()->Count(), 2);
    }
}

// Pay runs of two companies build their lists on two threads at once: the
// catalogs they share were built when the package loaded, and both threads
// get the same lists as one thread alone.
TEST(PayRunSubProcessorsByYear, TwoThreadsBuildIdenticalLists)
{
    // Captures nothing and makes its own run, payrolls, masters and lists, so two calls at once
    // have in common only what the libraries themselves share.
    auto build = [] {
        std::vector<std::string> out;
        for (int i = 0; i < 60; ++i) {
            TRun run(2024, 6);
            TEmployee e;
            // Wages climb by 13.57 from 2,000.00 to 2,800.63 at i = 59, so the payrolls differ and
            // a row that strays from one to another would show.
            e.Wages = Currency::FromSen(200000 + 1357 * i);
            // Zakat for every third payroll and a bonus for every fourth, so those at multiples of
            // 12 have both and others have one or neither.
            e.Zakat = i % 3 ? Currency() : 50_cur;
            e.Bonus = i % 4 ? Currency() : 1000_cur;
            const IMY_PayrollPtr payroll = NewPayroll(2024, run, e);
            TLists l;
            for (const IVisitor_PayrollPtr& step : YearSequence(2024, run, l, AllowanceMaster(true)))
                payroll->Accept(step);
            // One list stands in for all eleven parameters, so the order of the rows across the
            // kinds is compared as well.
            auto remuneration = TSQLClauses::New();
            payroll->Accept(std::make_shared<TPayroll_Sub_Processor_Remuneration_2009>(RunKey, remuneration, remuneration, remuneration,
                remuneration, remuneration, remuneration, remuneration, remuneration, remuneration, remuneration, remuneration));
            for (const auto& row : l.All())
                out.push_back(row);
            for (int k = 0; k < remuneration->Count(); ++k)
                out.push_back(Dump(remuneration->Get(k)));
        }
        return out;
    };
    const std::vector<std::string> alone = build();
    std::vector<std::string> a, b;
    // Each thread writes to a vector of its own, and these are read only after both joins, so the
    // comparison needs no lock and the assertions stay on the main thread.
    std::thread first([&] { a = build(); });
    std::thread second([&] { b = build(); });
    first.join();
    second.join();
    EXPECT_EQ(a, alone);
    EXPECT_EQ(b, alone);
}

// ---- Figures of a loaded run ----

namespace {
// Builds a dataset as a query might have returned it. The column type follows from the field name,
// so a test that brings in a new amount or integer field has to extend the conditions below, or
// the column will hold text.
IMemDataSetPtr Rows(const QStringList& fields, const std::vector<std::vector<TVariant>>& rows)
{
    auto ds = TMemDataSet::New(QStringLiteral("Loaded"));
    for (const QString& f : fields) {
        TFieldDef d { f, TFieldType::String, 40 };
        if (f == u"Amount" || f.startsWith(u"YTD_")) {
            d.DataType = TFieldType::Decimal;
            d.Precision = 18;
            d.Scale = 2;
        } else if (f == u"ContribAttr" || f == u"Attr" || f == u"PayYear")
            d.DataType = TFieldType::Integer;
        ds->AddField(d);
    }
    for (const auto& row : rows) {
        ds->Append();
        // Values are placed by position, so each row must follow the order of the field list; a
        // shorter row leaves its last fields unset.
        for (size_t i = 0; i < row.size(); ++i)
            ds->SetValue(int(i), row[i]);
    }
    return ds;
}
} // namespace

// The month's earlier runs: contributions become positive to-date amounts
// (two runs add up), bases stay as read, a fixed item is found by code (none:
// nothing), a levy of either code is filed under "LEVY"; rows of another
// employee, before or after, are left to him.
TEST(PayRunLoadInfo, ToDateContributionsOfEarlierRuns)
{
    TRun run(2024, 6);
    const IMY_PayrollPtr payroll = NewPayroll(2024, run, TEmployee {});
    const auto attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    auto fixed = std::make_shared<TPI_Allowance>(100_cur);
    fixed->SetCode("MEAL");
    attribute->GetFixedAllowance()->Add(fixed);
    // Sorted by employee, with E000 before and E002 after the one under test. The lower-case
    // "e001" and "se" are meant to match too, and "NONE" is an allowance code the employee doesn't
    // have.
    const IMemDataSetPtr ds = Rows({ "Employee", "PIType", "PICode", "Amount" },
        { { "E000", "SE", "", -9_cur }, { "E001", "SE", "", -12.5_cur }, { "e001", "se", "", -1_cur }, { "E001", "WS", "", 1000_cur },
            { "E001", "AL", "MEAL", 40_cur }, { "E001", "AL", "NONE", 40_cur }, { "E001", "TD", "DEPARTURE.LEVY", -20_cur },
            { "E001", "XC", "", -300_cur }, { "E002", "SE", "", -7_cur } });
    payroll->Accept(NewPayrollProcessorFactory_MY(2024)->NewPayroll_LoadInfo_ToDateContrib(ds));
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    // 12.50 + 1.00 from the two rows of E001, with the sign turned. The 9 of E000 and the 7 of
    // E002 must not get in.
    EXPECT_EQ(my->GetSOCSO_Employee()->GetToDateContrib()->GetValue(), 13.5_cur);
    EXPECT_EQ(my->GetToDate_RE_Wages_SOCSO()->GetValue(), 1000_cur);
    // 40 and not 80: the row with the code "NONE" must not fall to the one fixed item there is.
    EXPECT_EQ(fixed->GetToDateContrib()->GetValue(), 40_cur);
    EXPECT_EQ(my->GetCurrentMonth_Prev_Tax_Deduction_Levy()->GetValueOf("LEVY"), 20_cur);
    EXPECT_EQ(my->GetTax_Exempted_Compensation()->GetToDateContrib()->GetValue(), 300_cur);
}

// The earlier months: deductions stored negative become positive, opening
// balances are taken as stored, an exempt compensation counts in both
// totals, a departure levy stays under its own code, and an allowance of the
// month's earlier runs counts only where its contribution flags put it.
TEST(PayRunLoadInfo, YearToDateFigures)
{
    TRun run(2024, 6);
    const IMY_PayrollPtr payroll = NewPayroll(2024, run, TEmployee {});
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(2024);
    payroll->Accept(factory->NewPayroll_LoadInfo_YTD_Tax_Deduction(
        Rows({ "Employee", "PICode", "Amount" }, { { "E001", "DEPARTURE.LEVY", -50_cur }, { "E001", "TD.8000", -19.75_cur } })));
    // Opening balances come in positive and keep their sign, unlike the deductions loaded just
    // before.
    payroll->Accept(factory->NewPayroll_LoadInfo_YTD_Opening_Balance(
        Rows({ "Employee", "PIType", "PICode", "Amount" }, { { "E001", "XC", "", 1000_cur }, { "E001", "PC", "", 400_cur } })));
    // One row for each outcome: PCB leads to the normal list, PA to the additional one, and EPF
    // alone to neither.
    payroll->Accept(factory->NewPayroll_LoadInfo_ToDate_Allowance_TaxCode(Rows({ "Employee", "TaxCode", "Amount", "ContribAttr" },
        { { "E001", "TA.1", 10_cur, PCB }, { "E001", "TA.2", 20_cur, PA }, { "E001", "TA.3", 30_cur, EPF } })));
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    EXPECT_EQ(my->GetYTD_Tax_Deduction_Levy()->GetValueOf("DEPARTURE.LEVY"), 50_cur);
    EXPECT_EQ(my->GetYTD_Tax_Deduction()->GetValueOf("TD.8000"), 19.75_cur);
    EXPECT_EQ(my->GetYTD_Tax_Exempted()->GetValue(), 1000_cur);
    EXPECT_EQ(my->GetYTD_Tax_Exempted_Compensation()->GetValue(), 1000_cur);
    EXPECT_EQ(my->GetYTD_PCB_Normal()->GetValue(), 400_cur);
    EXPECT_EQ(my->GetCurrentMonth_Prev_Allowance_TaxCode_Normal()->GetValueOf("TA.1"), 10_cur);
    EXPECT_EQ(my->GetCurrentMonth_Prev_Allowance_TaxCode_Additional()->GetValueOf("TA.2"), 20_cur);
    // The total of 2 shows that "TA.3" was filed nowhere, which looking up the other two codes
    // couldn't.
    EXPECT_EQ(my->GetCurrentMonth_Prev_Allowance_TaxCode_Normal()->Count() + my->GetCurrentMonth_Prev_Allowance_TaxCode_Additional()->Count(), 2);
}

// ---- The lists of a whole month-end run ----

namespace {

// Every statement of the lists in order: its text, then each value with
// its kind, so a value bound as another type shows too.
std::string TypedDump(const std::vector<ISQLClausesPtr>& lists)
{
    std::string out;
    for (size_t n = 0; n < lists.size(); ++n)
        for (int i = 0; i < lists[n]->Count(); ++i) {
            const TSQLStatement s = RenderSQL(lists[n]->Get(i));
            QStringList values;
            // The kind is written as its enum number, so renumbering TVariant::Kind changes the
            // recorded digest even where every row is the same.
            for (const TVariant& v : s.Params)
                values << QStringLiteral("%1:%2").arg(int(v.GetKind())).arg(v.IsNull() ? QStringLiteral("<null>") : v.AsString());
            // The number in front is the place of the list in the vector, so a row that moves to
            // another list shows. Each statement ends in a line break, which lets the test count
            // statements by counting them.
            out += std::to_string(n) + ' ' + (s.Text + QStringLiteral(" | ") + values.join(QStringLiteral(", "))).toStdString() + '\n';
        }
    return out;
}

// Overtime rows of every other employee: one priced by the default rate of
// hours, one of a given amount, one of days without a code.
IMemDataSetPtr OvertimeRows(int employees)
{
    auto ds = TMemDataSet::New(QStringLiteral("PT_OT"));
    auto def = [](const char* name, TFieldType type, int size, int scale) {
        // A precision is given to decimal columns only; for the others it is 0.
        return TFieldDef { QString::fromLatin1(name), type, size, type == TFieldType::Decimal ? 18 : 0, scale };
    };
    ds->AddFields({ def("Employee", TFieldType::String, 30, 0), def("Code", TFieldType::String, 20, 0), def("UnitType", TFieldType::String, 1, 0),
        def("WorkUnit", TFieldType::Decimal, 0, 8), def("Rate", TFieldType::Decimal, 0, 8), def("PayRate", TFieldType::Decimal, 0, 4),
        def("Amount", TFieldType::Decimal, 0, 2), def("ContribAttr", TFieldType::Integer, 0, 0), def("TransKey", TFieldType::BigInt, 0, 0),
        def("Project", TFieldType::String, 20, 0), def("Job", TFieldType::String, 20, 0), def("Task", TFieldType::String, 20, 0) });
    // Runs on through all employees: six of them give nine rows, keyed 301 to 309.
    int64_t key = 301;
    // Steps by two, so E000, E002 and E004 have overtime and those between have none.
    for (int i = 0; i < employees; i += 2) {
        const auto add = [&](TVariant code, const char* unit, const char* rate, Currency amount) {
            ds->Append();
            // Padded to three digits, as in E002; it must match the codes that the test gives its
            // employees.
            ds->SetValue("Employee", QStringLiteral("E%1").arg(i, 3, 10, QChar(u'0')));
            ds->SetValue("Code", code);
            ds->SetValue("UnitType", unit);
            ds->SetValue("WorkUnit", TBcd(4));
            ds->SetValue("Rate", TBcd::Parse(QString::fromLatin1(rate)));
            ds->SetValue("PayRate", Currency());
            ds->SetValue("Amount", amount);
            ds->SetValue("ContribAttr", Normal);
            ds->SetValue("TransKey", key++);
            ds->SetValue("Project", "P");
            ds->SetValue("Job", "J");
            ds->SetValue("Task", "T");
        };
        // A zero amount with a zero pay rate leaves the pricing to the overtime step, while the
        // next row brings its own 85.00.
        add(TVariant(QStringLiteral("OT")), "H", "1.5", Currency());
        add(TVariant(QStringLiteral("OT2")), "H", "2", 85_cur);
        add(TVariant(), "D", "1", Currency());
    }
    return ds;
}

} // namespace

// Six payrolls of a 2024 month end through every step of the run, the
// overtime, remuneration and employee rows with them (resident or not, the
// three methods, a bonus, zakat, overtime or none): the lists are the
// ones recorded when the rows were first built this way, statement for
// statement, value for value and kind for kind.
TEST(PayRunSubProcessorsByYear, ListsOfAMonthEndRunAsRecorded)
{
    TRun run(2024, 6);
    const IMemDataSetPtr overtime = OvertimeRows(6);
    std::vector<ISQLClausesPtr> lists;
    // Appends a new list and returns the pointer by value. A reference into the vector would
    // dangle as soon as the next call made it grow.
    const auto list = [&lists] { return lists.emplace_back(TSQLClauses::New()); };
    // Created before the steps, so it is list 0 in the dump; creating it later would renumber the
    // lists and change the digest.
    const ISQLClausesPtr trans = list();
    // One set of steps serves all six payrolls, so each list collects the rows of the employees in
    // turn. The overtime step comes before the contribution rules. Unlike in YearSequence, SOCSO
    // and EIS have separate lists here for the allowances and reliefs.
    const std::vector<IVisitor_PayrollPtr> steps {
        std::make_shared<TPayroll_Sub_Processor_Overtime>(nullptr, RunKey, overtime, nullptr, 2024, 6, 31, list(), trans),
        std::make_shared<TVisitor_MY_Payroll_Contribution_Rules_2019>(),
        std::make_shared<TPayroll_Sub_Processor_EPF_2016>(RunKey, list(), list(), list()),
        std::make_shared<TPayroll_Sub_Processor_SOCSO>(nullptr, AllowanceMaster(true), list(), list()),
        std::make_shared<TPayroll_Sub_Processor_EIS_2018>(nullptr, RunKey, AllowanceMaster(true), list(), list(), list()),
        std::make_shared<TPayroll_Sub_Processor_Zakat>(RunKey, list()),
        std::make_shared<TPayroll_Sub_Processor_TaxDeduction_SOCSO_2016>(run.Processor, list()),
        std::make_shared<TPayroll_Sub_Processor_TaxDeduction_EIS_2022>(run.Processor, list()),
        std::make_shared<TPayroll_Sub_Processor_PCB_2023>(nullptr, RunKey, list(), list(), list(), list(), list(), true),
        std::make_shared<TPayroll_Sub_Processor_Remuneration_2009>(RunKey, list(), list(), list(), list(), list(), list(), list(),
            list(), list(), list(), list()),
        std::make_shared<TPayroll_Sub_Processor_PT_Info>(RunKey, list(), QStringLiteral("BANK"), 1, TDateTime::EncodeDate(2024, 6, 28)),
        std::make_shared<TPayroll_Sub_Processor_PT_Info_Child>(RunKey, list()),
    };
    // Taken by i % 3, so each method is used for two of the six payrolls.
    const TSTD2009 methods[] = { std_Computerized, std_TableFormula, std_Formula };
    for (int i = 0; i < 6; ++i) {
        // A named local, because the employee keeps only a pointer to these characters and needs
        // them until the end of the loop body.
        const QByteArray code = QStringLiteral("E%1").arg(i, 3, 10, QChar(u'0')).toLatin1();
        TEmployee e;
        e.Code = code.constData();
        // From 1,800.00 in steps of 1,234.57 up to 7,972.85 for the last employee.
        e.Wages = Currency::FromSen(180000 + 123457 * i);
        e.Allowance = Currency::FromSen(4050 * i);
        // Two months' wages for i = 1 and i = 4; the second of these is also the non-resident.
        e.Bonus = i % 3 == 1 ? e.Wages * 2 : Currency();
        e.Zakat = i == 2 ? 75_cur : Currency();
        e.Method = methods[i % 3];
        e.Resident = i != 4;
        e.SOCSOBorne = e.EISBorne = e.AutoRelief = i == 5;
        const IMY_PayrollPtr payroll = NewPayroll(2024, run, e);
        const auto attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
        attribute->SetWorkingDayPerMonth(26_cur);
        attribute->SetWorkingHourPerDay(8_cur);
        // The overtime is priced on the wages.
        AttributesOf(attribute->GetWages())->SetContribAttr(Normal | 32);
        // Item 0 is the wages, as NewPayroll adds them first. SetContribAttr is given the full set
        // of flags again, with the extra bit, on the item as on the attribute, and both must be
        // done before the steps run.
        AttributesOf(payroll->GetPayrollItems()->GetItem(0))->SetContribAttr(Normal | 32);
        for (const IVisitor_PayrollPtr& step : steps)
            payroll->Accept(step);
    }
    const std::string dump = TypedDump(lists);
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(dump), QCryptographicHash::Sha256).toHex();
    // Checked apart from the digest, since the count tells whether rows were gained or lost, or
    // merely changed.
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 175);
    // Any difference in text, order, value or kind changes the digest, which by itself can't tell
    // where, so a failure prints the whole dump to compare with an earlier one.
    EXPECT_EQ(digest.toStdString(), "8c44f96b1d87d9d18c4bffa4fca25419e05e017e2cabd16b6bbca211d5d2b5aa") << dump;
}
