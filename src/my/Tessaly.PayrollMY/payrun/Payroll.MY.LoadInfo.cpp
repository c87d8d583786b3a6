/*
 * Turns database rows into payroll state through field readers that tolerate NULL. The run visitor
 * puts a frequency item on the payroll and the employee visitor an attribute; the fixed item,
 * child and snapshot visitors read these objects back and add to them, so they have to come later.
 * Datasets of many employees are searched by code, while single rows are read where the dataset
 * stands. TVisitor_MY_Payroll_LoadInfo runs such a sequence against the database for one employee
 * of a stored run, and TVisitor_MY_Payroll_LoadItem separately rebuilds the pay items stored for
 * him.
 */
#include "Payroll.MY.LoadInfo.h"

#include "DataAccess.Catalog.h"
#include "DataAccess.Items.h"

#include "Payroll.Contrib.MY.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.h"
#include "SQL.Clauses.h"

namespace {

// A column the dataset lacks is treated like a NULL one, so a visitor can read datasets that do
// not carry all its columns. The readers below do the same and give the default value of their
// type.
QString RowText(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsString() : QString();
}

int RowInt(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

Currency RowMoney(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

TBcd RowBcd(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsBcd() : TBcd();
}

TDateTime RowDate(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return f && !f->IsNull() ? f->AsDate() : TDateTime();
}

// Tells a missing value from a real zero or empty text, which the readers above cannot. Callers
// use it to keep an earlier value or to see an open end of a date range.
bool RowIsNull(const IDS& row, const char* field)
{
    const IDSFieldPtr f = row.FindField(QLatin1String(field));
    return !f || f->IsNull();
}

// The amount of a fixed row: work units at the rate, to the nearest sen
// (half up), as the same row entered on a pay sheet is priced. A pay item
// cuts its value to the sen, so the rounding has to happen here: a rate of
// 223.45678912 pays 223.46, not 223.45.
Currency RowAmount(const TBcd& rate, const TBcd& units)
{
    return (Exact(rate) * Exact(units)).ToCurrency(2, TRoundingMode::HalfAwayFromZero);
}

IMY_PayrollAttributePtr AttributeOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
}

void SetItemContribAttr(const IPayrollItemPtr& item, int bits)
{
    // An item that does not offer IMY_PayrollItemAttributes is left as it is, without an error.
    if (const auto attributes = Supports<IMY_PayrollItemAttributes>(item->GetAttributes()))
        attributes->SetContribAttr(bits);
}

// The rows of the employee in a dataset whose employee column is "Code".
template <class Fn>
void ForEachCodeRow(const IDSPtr& ds, const QString& employee, Fn fn)
{
    if (!ds || ds->IsEmpty())
        return;
    const auto mem = IntfCast<IMemDataSet>(ds);
    const std::vector<int> rows = mem->Bucket(QStringLiteral("Code"), employee);
    for (int row : rows) {
        // The callback gets the dataset itself, placed on the row, so it has to take its values
        // before it returns. Afterwards the dataset stays on the last row visited; its earlier
        // position is not restored.
        mem->SetRecNo(row);
        fn(*mem);
    }
}

} // namespace

void TVisitor_MY_Payroll_LoadInfo_Emp::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IDS& row = *FDS;
    const IMY_PayrollAttributePtr a = TMY_PayrollAttribute::New();
    a->SetEmployee(RowText(row, "Employee"));
    a->SetGender(RowText(row, "Gender"));
    a->SetDOB(RowDate(row, "DOB"));
    a->SetMaritalStatus(RowText(row, "MaritalStatus"));
    a->SetWifeWorking(RowInt(row, "SpouseWorking") == 1);
    a->SetSpouseDisabled(RowInt(row, "SpouseDisabled") == 1);
    a->SetDisabled(RowInt(row, "Disabled") == 1);
    a->SetTaxResident(RowInt(row, "TaxResident") == 1);
    a->SetProject(RowText(row, "Project"));
    a->SetJob(RowText(row, "Job"));
    a->SetTask(RowText(row, "Task"));
    // One integer column holds the five switches set below; a NULL is read as 0 before it is
    // unpacked.
    const TMY_Payroll_ContributionAttr attr(RowInt(row, "Attr"));
    a->SetPensionPublicSector(attr.PensionPublicSector);
    a->SetCalcAutoTaxDeductionSOCSO(attr.CalcAutoTaxDeductionSOCSO);
    a->SetCalcAutoTaxDeductionEIS(attr.CalcAutoTaxDeductionEIS);
    a->SetEmployeeSOCSOBorneByEmployer(attr.EmployeeSOCSOBorneByEmployer);
    a->SetEmployeeEISBorneByEmployer(attr.EmployeeEISBorneByEmployer);
    a->SetDefaultEmployeeEPFRate(RowText(row, "EE_EPFRate"));
    a->SetDefaultEmployerEPFRate(RowText(row, "ER_EPFRate"));
    a->SetSOCSOCategory(RowInt(row, "SOCSOType"));
    a->SetSTD2009(TSTD2009(RowInt(row, "STD2009")));
    a->SetEISType(RowInt(row, "EISType"));
    a->SetEISCategory(RowInt(row, "EISCategory"));
    a->SetWorkingDayPerMonth(RowMoney(row, "WorkingDayPerMonth"));
    a->SetWorkingHourPerDay(RowMoney(row, "WorkingHourPerDay"));
    a->SetWagesAsOTContrib(RowInt(row, "WagesAsOTContrib"));
    a->SetTaxCategory(RowText(row, "TaxCategory"));
    // The number of children is derived from the category text, so the category has to be set
    // first. TVisitor_MY_Payroll_LoadInfo_Child sets both again when the category is empty.
    a->SetChildren(TPCBCategory::ChildrenOf(a->GetTaxCategory()));
    a->SetJoinDate(RowDate(row, "JoinDate"));
    a->SetResignDate(RowDate(row, "ResignDate"));
    a->SetLeaveGroup(RowText(row, "LeaveGroup"));
    const IPayrollItemPtr wages = a->GetWages();
    IntfCast<IPICode>(wages)->SetCode(RowText(row, "WagesType"));
    const auto w = IntfCast<IPI_Wages>(wages);
    w->SetDescription(RowText(row, "WA_Description"));
    w->SetUOM(RowText(row, "WA_UOM"));
    // The Wages column is read twice: the rate keeps it as a TBcd, and the item's value below
    // takes it as Currency.
    w->SetRate(RowBcd(row, "Wages"));
    wages->SetValue(RowMoney(row, "Wages"));
    SetItemContribAttr(wages, RowInt(row, "WA_Contrib"));
    // This replaces any attribute the payroll had, together with the fixed items and children
    // collected in it. Visiting the employee row after those visitors would lose their work.
    aPayroll->SetPayrollAttr(a);
}

void TVisitor_MY_Payroll_LoadInfo_ProcessInfo::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IDS& row = *FDS;
    const IMY_PayrollFrequencyItemPtr item = TMY_PayrollFrequencyItem::New();
    const auto contrib = TPayroll_Contrib_MY::New(RowInt(row, "ContribAttr"));
    item->SetCalcEPF(contrib->GetEPF());
    item->SetCalcSOCSO(contrib->GetSOCSO());
    item->SetCalcPCB(contrib->GetPCB_Normal());
    // EIS is taken straight from bit 128 of the column, not through the contribution object: 130
    // has the bit set, 127 has not.
    item->SetCalcEIS((RowInt(row, "ContribAttr") & 128) != 0);
    // Only the low four bits are kept, so the option lies between 0 and 15; a stored 35 gives 3.
    item->SetEPFOption(RowInt(row, "ContribAttrEx") & 15);
    const TDateTime from = RowDate(row, "DateFrom"), to = RowDate(row, "DateTo");
    // A null date gives day 0, which no calendar date has, so a missing bound stays distinct from
    // a real day.
    item->SetDayFrom(from.IsNull() ? 0 : from.Day());
    item->SetDayTo(to.IsNull() ? 0 : to.Day());
    item->GetUTDContrib()->SetValue(RowMoney(row, "UTDContrib"));
    item->SetCalcDateFrom(from);
    item->SetCalcDateTo(to);
    item->SetProcessDate(RowDate(row, "ProcDate"));
    item->SetIsMonthEnd(RowInt(row, "IsMonthEnd") == 1);
    item->SetPayrollYear(RowInt(row, "PayYear"));
    item->SetPayrollMonth(RowInt(row, "PayMonth"));
    item->SetCutOffDay(RowInt(row, "CutOffDay"));
    item->SetAttr(RowInt(row, "Attr"));
    aPayroll->SetFrequency(item);
}

// The shared walk of the fixed item kinds: the dates are checked here, and AddItem of the derived
// class builds the item and chooses its list. The payroll must already carry its attribute, which
// names the employee, and its frequency item, which gives the calculation dates.
void TVisitor_MY_Payroll_LoadInfo_FixedItems::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr attribute = AttributeOf(aPayroll);
    const IPayrollFrequencyItemPtr run = aPayroll->GetFrequency();
    const int64_t first = run->GetCalcDateFrom().Days(), last = run->GetCalcDateTo().Days();
    ForEachCodeRow(FDS, attribute->GetEmployee(), [&](const IDS& row) {
        if (!RowIsNull(row, "DateFrom") || !RowIsNull(row, "DateTo")) {
            // An open end becomes the smallest or largest int64, so the comparisons below need no
            // special case. A row from 10 March without an end date is taken by a run of 1 to 31
            // March, because the 31st lies within it.
            const int64_t from = RowIsNull(row, "DateFrom") ? std::numeric_limits<int64_t>::min() : RowDate(row, "DateFrom").Days();
            const int64_t to = RowIsNull(row, "DateTo") ? std::numeric_limits<int64_t>::max() : RowDate(row, "DateTo").Days();
            // Only the two end days of the run are compared. A row valid from 10 to 20 March is
            // taken by a run of 16 to 31 March, whose first day lies within it, but not by a run
            // of 1 to 31 March.
            const bool firstIn = first >= from && first <= to, lastIn = last >= from && last <= to;
            if (!firstIn && !lastIn)
                return;
        }
        AddItem(attribute, row);
    });
}

void TVisitor_MY_Payroll_LoadInfo_FixedAllowance::AddItem(const IMY_PayrollAttributePtr& aAttribute, const IDS& aRow) const
{
    const TBcd rate = RowBcd(aRow, "Rate"), units = RowBcd(aRow, "WorkUnit");
    // The value is worked out from rate and units, not read from a stored amount: 12.345 for 3
    // units is 37.035 and becomes 37.04. The unrounded rate and the units are kept on the item as
    // well.
    const auto item = std::make_shared<TPI_Allowance>(RowAmount(rate, units));
    SetItemContribAttr(item, RowInt(aRow, "ContribAttr"));
    item->SetCode(RowText(aRow, "PICode"));
    item->SetDescription(RowText(aRow, "Description"));
    item->SetAllowanceType(TAllowanceType(RowInt(aRow, "AllowanceType")));
    item->SetRate(rate);
    item->SetWorkUnit(units);
    item->SetTaxCode(RowText(aRow, "TaxCode"));
    aAttribute->GetFixedAllowance()->Add(item);
}

void TVisitor_MY_Payroll_LoadInfo_FixedDeduction::AddItem(const IMY_PayrollAttributePtr& aAttribute, const IDS& aRow) const
{
    const TBcd rate = RowBcd(aRow, "Rate"), units = RowBcd(aRow, "WorkUnit");
    const auto item = std::make_shared<TPI_Deduction>(RowAmount(rate, units));
    item->SetCode(RowText(aRow, "PICode"));
    SetItemContribAttr(item, RowInt(aRow, "ContribAttr"));
    item->SetDescription(RowText(aRow, "Description"));
    item->SetDeductionType(TDeductionType(RowInt(aRow, "DeductionType")));
    item->SetDeductionAttr(TDeductionAttribute(RowInt(aRow, "DeductionAttr")));
    item->SetWorkUnit(units);
    item->SetRate(rate);
    aAttribute->GetFixedDeduction()->Add(item);
}

void TVisitor_MY_Payroll_LoadInfo_FixedTaxBenefit::AddItem(const IMY_PayrollAttributePtr& aAttribute, const IDS& aRow) const
{
    // A benefit takes its stored Amount as it stands; there is no rate or unit to price, unlike
    // the two kinds above.
    const auto item = std::make_shared<TPI_Tax_Benefit>(RowMoney(aRow, "Amount"));
    item->SetCode(RowText(aRow, "PICode"));
    item->SetDescription(RowText(aRow, "Description"));
    item->SetRef1(RowText(aRow, "Ref1"));
    item->SetRef2(RowText(aRow, "Ref2"));
    SetItemContribAttr(item, RowInt(aRow, "ContribAttr"));
    aAttribute->GetFixedTaxBenefit()->Add(item);
}

void TVisitor_MY_Payroll_LoadInfo_PT_Info::VisitPayroll(const IPayrollPtr& aPayroll)
{
    // Without a snapshot row the attribute keeps what the employee row gave it, and the payroll
    // information is not touched.
    if (FDS->Eof())
        return;
    const IDS& row = *FDS;
    const IMY_PayrollAttributePtr a = AttributeOf(aPayroll);
    a->SetEmployee(RowText(row, "Employee"));
    a->SetJoinDate(RowDate(row, "JoinDate"));
    // The default rate texts the run worked from ("A" or the employee's own);
    // the EE_ and ER_ columns hold the rates it resolved, written as bare
    // numbers, which read as texts would be fixed amounts.
    if (!RowIsNull(row, "DF_EE_EPFRate"))
        a->SetDefaultEmployeeEPFRate(RowText(row, "DF_EE_EPFRate"));
    if (!RowIsNull(row, "DF_ER_EPFRate"))
        a->SetDefaultEmployerEPFRate(RowText(row, "DF_ER_EPFRate"));
    a->SetSOCSOCategory(RowInt(row, "SOCSOType"));
    // A NULL keeps the value already on the attribute, as with the two EPF defaults above. The
    // columns read without such a check replace it even when NULL, with 0, false or an empty text.
    if (!RowIsNull(row, "STD2009"))
        a->SetSTD2009(TSTD2009(RowInt(row, "STD2009")));
    a->SetTaxCategory(RowText(row, "TaxCategory"));
    a->SetEISType(RowInt(row, "EISType"));
    a->SetEISCategory(RowInt(row, "EISCategory"));
    a->SetChildren(TPCBCategory::ChildrenOf(a->GetTaxCategory()));
    a->SetTaxResident(RowInt(row, "TaxResident") == 1);
    // The two amounts belong to the payroll's information object and not to the attribute, so a
    // later change of attribute does not affect them.
    const auto info = IntfCast<IMY_PayrollInfo>(aPayroll->GetPayrollInfo());
    info->SetRE_Normal_EPF(RowMoney(row, "RE_Normal_EPF"));
    info->SetRE_Normal_PCB(RowMoney(row, "RE_Normal_PCB"));
}

void TVisitor_MY_Payroll_LoadInfo_PT_Info_Child::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr a = AttributeOf(aPayroll);
    TChildArray children = a->GetQualifyChildren();
    // The walk runs from the current row to the end and compares no employee code, so the dataset
    // has to be limited to one employee and stand on its first row.
    for (; !FDS->Eof(); FDS->Next()) {
        const IDSFieldPtr key = FDS->FindField(QStringLiteral("RefKey"));
        // No birth date is read from these rows, so the child gets an empty one; a missing or NULL
        // RefKey gives key 0.
        children.push_back(TChild::New(TDateTime(), RowText(*FDS, "TaxCode"), RowMoney(*FDS, "Rate"), key && !key->IsNull() ? key->AsInt64() : 0));
    }
    a->SetQualifyChildren(children);
}

void TVisitor_MY_Payroll_LoadInfo_Child::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const IMY_PayrollAttributePtr a = AttributeOf(aPayroll);
    TChildArray children;
    ForEachCodeRow(FDS, a->GetEmployee(), [&](const IDS& row) {
        const IDSFieldPtr key = row.FindField(QStringLiteral("AutoKey"));
        children.push_back(TChild::New(RowDate(row, "DOB"), RowText(row, "TaxCode"), RowMoney(row, "Rate"), key && !key->IsNull() ? key->AsInt64() : 0));
    });
    if (a->GetTaxCategory().isEmpty()) {
        // The pay year selects both the processor factory and the child-relief rule, so the
        // frequency item must be on the payroll by now.
        const int year = aPayroll->GetFrequency()->GetPayrollYear();
        const ITaxDeductChild_CalculatorPtr calculator = NewPayrollProcessorFactory_MY(year)->NewTaxDeductChild_Calculator(year);
        const TChildArray qualifying = calculator->GetQualifyChildren(children);
        const Currency count = calculator->GetNumberOfChildren(qualifying);
        a->SetTaxCategory(TPCBCategory::GetTaxCategory(a->GetGender(), a->GetMaritalStatus(), count, a->GetWifeWorking()));
        a->SetChildren(TPCBCategory::ChildrenOf(a->GetTaxCategory()));
        // The test uses the number the new category holds, not the count from the calculator. If
        // the category allows no children, the list on the attribute is not set, even when some
        // children qualified.
        if (!a->GetChildren().IsZero())
            a->SetQualifyChildren(qualifying);
    } else {
        // The rows gathered above are not used in this case; the category alone decides the list.
        a->SetQualifyChildren(TChildGenerator::Execute(a->GetChildren()));
    }
}

TVisitor_MY_Payroll_LoadItem::TVisitor_MY_Payroll_LoadItem(IDBBrokerPtr aBroker, int64_t aPRKey, QString aEmployee)
    : FBroker(std::move(aBroker))
    , FEmployee(std::move(aEmployee))
    , FPRKey(aPRKey)
{
}

void TVisitor_MY_Payroll_LoadItem::VisitPayroll(const IPayrollPtr& aPayroll)
{
    // Items of these types must not be loaded: the computation makes them anew, and the stored
    // ones would stand beside the new ones.
    static const QStringList computed { "GP", "GD", "GN", "AJ", "NP", "EE", "EW", "EA", "EB", "ED", "ER", "SE", "SR", "PC", "PA", "ZA", "TX", "IE",
        "IR", "WF", "AF", "BF", "DF", "WS", "WP", "AP", "WI",
        // The run writes these two as well; they are computed again too.
        "XC", "RC" };
    auto select = TSQLSelectClause::New();
    for (const char* column : { "PIType", "PICode", "Amount", "ContribAttr" })
        select->AddField(QLatin1String(column));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_Trans")));
    // Both conditions are needed, because a run's key alone would bring in the items of its other
    // employees.
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PRKey"), TValueInt64::New(FPRKey)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Employee"), TValueString::New(FEmployee)) }));
    for (const IDSPtr ds = FBroker->Open(select); !ds->Eof(); ds->Next()) {
        // Trimming lets a type padded with blanks, as a fixed-width column returns it, match the
        // list and the catalog.
        const QString type = RowText(*ds, "PIType").trimmed();
        if (computed.contains(type, Qt::CaseInsensitive))
            continue;
        TPayrollItemClass itemClass;
        // A type that is neither in the list nor in the catalog stops the load, so that a stored
        // amount is not silently left out.
        if (!TMY_Payroll::GetPayrollItemCatalog()->TryGetValue(type, itemClass))
            throw EUserError(QStringLiteral("Pay item type %1 has no item class").arg(type));
        // The sign is dropped: an Amount of -50.00 creates an item of 50.00. What kind of item it
        // is follows from its class.
        const IPayrollItemPtr item = itemClass.Create(RowMoney(*ds, "Amount").Abs());
        SetItemContribAttr(item, RowInt(*ds, "ContribAttr"));
        if (const auto code = Supports<IPICode>(item))
            code->SetCode(RowText(*ds, "PICode"));
        aPayroll->GetPayrollItems()->Add(item);
    }
}

TVisitor_MY_Payroll_LoadInfo::TVisitor_MY_Payroll_LoadInfo(IDBBrokerPtr aBroker, int64_t aPRKey, QString aEmployee)
    : FBroker(std::move(aBroker))
    , FEmployee(std::move(aEmployee))
    , FPRKey(aPRKey)
{
}

IDSPtr TVisitor_MY_Payroll_LoadInfo::Open(const QString& name, const TDBParams& params) const
{
    // The name must resolve to an item that offers IDataQuery; its select is then run with the
    // caller's parameters. The fixed item visitors need an in-memory dataset back, as
    // TDBBroker::Open returns, since they cast it to IMemDataSet.
    const IDataQueryPtr query = Supports<IDataQuery>(TDataAccessFactory::NewDataItem(name));
    if (!query)
        throw EKeyNotFound(name);
    return FBroker->Open(query->GetSelect(), params);
}

void TVisitor_MY_Payroll_LoadInfo::VisitPayroll(const IPayrollPtr& aPayroll)
{
    const TDBParams run = TDBParams().Set(QStringLiteral("PRKey"), FPRKey);
    const TDBParams employee = TDBParams().Set(QStringLiteral("Code"), FEmployee);
    const TDBParams both = TDBParams().Set(QStringLiteral("Code"), FEmployee).Set(QStringLiteral("PRKey"), FPRKey);
    // Each step opens its dataset, lets the payroll accept a visitor made for it, and closes it
    // before the next one is opened. A visitor must therefore finish reading within its visit. If
    // one throws, the later steps do not run and the payroll stays partly filled.
    const auto step = [&](const QString& name, const TDBParams& params, auto makeVisitor) {
        const IDSPtr ds = Open(name, params);
        aPayroll->Accept(makeVisitor(ds));
        ds->Close();
    };
    // The run comes first because the fixed items compare its calculation dates and the last step
    // needs its pay year.
    step(QStringLiteral("Payroll.LoadInfo.ProcessInfo"), run,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_ProcessInfo>(ds); });
    // The employee row has to precede the fixed items and the snapshot, which write into the
    // attribute it creates.
    step(QStringLiteral("Payroll.LoadInfo.EmpInfo"), employee,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(ds); });
    step(QStringLiteral("Payroll.LoadInfo.FixedAllowance"), employee,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedAllowance>(ds); });
    step(QStringLiteral("Payroll.LoadInfo.FixedDeduction"), employee,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedDeduction>(ds); });
    // The snapshot follows the employee row so that the values the run worked from win over the
    // present master data.
    step(QStringLiteral("Payroll.LoadInfo.PT_Info"), both,
        [](const IDSPtr& ds) { return std::make_shared<TVisitor_MY_Payroll_LoadInfo_PT_Info>(ds); });
    // The year is known only once the first step has set the frequency item. It selects the
    // factory that makes the to-date visitor.
    const int year = aPayroll->GetFrequency()->GetPayrollYear();
    step(QStringLiteral("Payroll.LoadInfo.ToDateContrib"), both,
        [year](const IDSPtr& ds) { return NewPayrollProcessorFactory_MY(year)->NewPayroll_LoadInfo_ToDateContrib(ds); });
}
