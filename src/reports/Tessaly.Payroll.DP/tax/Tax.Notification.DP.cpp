/*
 * Supplies the building blocks of a monthly notification: box rules that tell which pay lines feed
 * which box, the filter that picks a month's employees, and builders for the datasets a form
 * publishes. SelectInMonth fills T_Emp and PumpEveryEmployee copies that table into T_Trans, so
 * the two have to run in that order. The main dataset takes its field definitions from the pivot
 * of T_Trans. The country list is linked to a source over the employees, and EmployeeSource looks
 * up the "Employee" item, which must be published before it is called.
 */
#include "Tax.Notification.DP.h"

#include "Country.Catalog.h"
#include "DB.FieldDefs.h"
#include "Payroll.DP.TaxReturns.h"
#include "Payroll.Statutory.DP.h"

namespace NotifyBox {

const TTaxFormBoxRule B_1 { "B_1", { "WA", "OT", "UL" }, {}, kTaxFormTaxBits };
// It carries the same box name as B_1, so both rules feed one box. It is a rule of its own because
// its filter is meant for DE lines alone and must not touch WA, OT or UL.
const TTaxFormBoxRule B_1_PIType_DE { "B_1", { "DE" }, {}, kTaxFormTaxBits, false, kTaxFormDeductionNotZakat };
const TTaxFormBoxRule B_2 { "B_2", { "PL" }, {}, kTaxFormTaxBits };
const TTaxFormBoxRule B_3 { "B_3", { "CO" }, {}, kTaxFormTaxBits };
const TTaxFormBoxRule B_3_PIType_DT { "B_3", { "DT" }, {}, kTaxFormTaxBits, false, kTaxFormDirectorFeeOfYear };
const TTaxFormBoxRule B_3_PIType_BO { "B_3", { "BO" }, {}, kTaxFormTaxBits, false, kTaxFormBonusOfYear };
const TTaxFormBoxRule B_5 { "B_5", { "RC" } };
const TTaxFormBoxRule B_6 { "B_6", { "AL" }, {}, kTaxFormTaxBits };
const TTaxFormBoxRule D_2 { "D_2", { "PC", "PA" } };
// DE lines are divided by filter: zakat comes here, the rest goes to B_1 through B_1_PIType_DE. A
// change to one filter has to be matched in the other, or a deduction lands in both boxes or in
// neither.
const TTaxFormBoxRule D_3 { "D_3", { "DE" }, {}, 0, false, kTaxFormDeductionZakat };
const TTaxFormBoxRule D_4 { "D_4", { "EW", "EA" } };

TTaxFormBoxRule Benefits(const char* box, std::vector<const char*> codes)
{
    return { box, { "TB" }, std::move(codes), 4 };
}

TTaxFormBoxRule Renamed(const TTaxFormBoxRule& rule, const char* box)
{
    // The change is made on a copy because the rules above are constants shared by several forms.
    // Renamed(B_2, "X") yields the PL lines under "X" and leaves B_2 as it was.
    TTaxFormBoxRule r = rule;
    r.Box = box;
    return r;
}

} // namespace NotifyBox

QString TDP_TaxNotification::GetTitle()
{
    return PayrollReturnsDP::MonthTitle(Month(), Year());
}

void TDP_TaxNotification::AddNotificationParams(TDataProcessorParams& params, bool listsFirst, const QString& groupParam)
{
    // Exactly one of the two tests on listsFirst holds, so the lists are added once, either before
    // or after the year and month.
    if (listsFirst)
        AddSelectionParams(params, groupParam);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    if (!listsFirst)
        AddSelectionParams(params, groupParam);
}

int TDP_TaxNotification::Year() { return GetParams().AsInteger(QStringLiteral("Year")); }

int TDP_TaxNotification::Month() { return GetParams().AsInteger(QStringLiteral("Month")); }

void TDP_TaxNotification::MonthRange(TDateTime& first, TDateTime& last)
{
    StatutoryDP::MonthRange(Year(), Month(), first, last);
}

void TDP_TaxNotification::SelectInMonth(const IDBConnectionPtr& connection, const QString& dateColumn, std::optional<bool> leavers)
{
    TDateTime first, last;
    // The range is worked out before SelectEmployees is called, so a month that is none stops the
    // run while T_Emp is still unfilled.
    MonthRange(first, last);
    SelectEmployees(connection, [&](const ISQLSelectClausePtr& select) {
        // BETWEEN takes in both ends: for February 2024 the 1st and the 29th both count. A null
        // date satisfies no range, so an employee without a ResignDate is never picked by that
        // column.
        const auto where = std::make_shared<TSQLAndBooleanExpr>();
        where->Add(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.") + CheckSQLIdentifier(dateColumn), TValueDate::New(first),
            TValueDate::New(last)));
        // This asks whether a choice was given, not what it is: false also enters here and selects
        // those who stay. Only an absent value leaves the mark out of the condition.
        if (leavers) {
            // A mark never set is no mark: NOT on a null would leave the
            // employee out of both forms.
            const ISQLClausePtr leaving = TSQLClauseFactory::NewPredicate_IsBitOn(QStringLiteral("COALESCE(A.ResignAttr, 0)"), kTaxNotifyLeaveMY);
            where->Add(*leavers ? leaving : std::make_shared<TSQLNotBooleanExpr>(leaving));
        }
        select->SetWhere(where);
    });
}

void TDP_TaxNotification::PumpEveryEmployee(const IDBConnectionPtr& connection)
{
    // With Col null the row belongs to no box and adds nothing to any sum; it is there so that the
    // pivot has a row to form for the employee. T_Emp must be filled by now.
    connection->Execute(QStringLiteral("INSERT INTO %1 (Employee, Col, Amount) SELECT Code, NULL, NULL FROM %2")
                            .arg(CheckSQLIdentifier(T_Trans), CheckSQLIdentifier(T_Emp)));
}

IMemDataSetPtr TDP_TaxNotification::NewNotificationMain(const IDS& pivot, const std::vector<TFieldDef>& fields, const QStringList& boxes)
{
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    for (const QString& name : { QStringLiteral("Employee"), QStringLiteral("Name") }) {
        TFieldDef d = pivot.FieldByName(name)->Def();
        // d is a copy of the definition, so lifting the requirement leaves the pivot's own field
        // unchanged.
        d.Required = false;
        main->AddField(d);
    }
    for (const TFieldDef& d : fields)
        main->AddField(d);
    for (const QString& box : boxes)
        main->AddField(pivot.FieldByName(box)->Def());
    return main;
}

IMemDataSetPtr TDP_TaxNotification::OpenChildren(const IDBConnectionPtr& connection, const IDataSourcePtr& master, const QStringList& taxCodes)
{
    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("A.DOB")).AddField(QStringLiteral("A.Rate")).AddField(QStringLiteral("A.TaxCode"));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP_CHILD A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }), std::make_shared<TSQLEqualsPredicate>("A.Code", "B.Code")));
    // Without codes no condition is added, so children with no tax code come too. With codes, IN
    // never matches a null, and those children drop out.
    if (!taxCodes.isEmpty())
        select->SetWhere(std::make_shared<TSQLINPredicate>(QStringLiteral("A.TaxCode"), taxCodes));
    // The join gives its rows in no set order: each employee's children
    // eldest first, so a form lists them the same way every time.
    select->AddOrderBy(QStringLiteral("A.Code")).AddOrderBy(QStringLiteral("A.DOB"));
    return OpenDetail(connection, select, master, QStringLiteral("Code"));
}

TDP_TaxNotification::TChildRelief TDP_TaxNotification::ChildReliefOf(const TTaxCategoryResolver& resolver, IDS& children)
{
    TChildRelief relief;
    // The walk starts at the first row wherever the cursor stood and leaves it at the end, so a
    // caller that reads the rows afterwards must go back to the first.
    for (children.First(); !children.Eof(); children.Next()) {
        const IChildPtr child = TTaxCategoryResolver::ChildOf(children.FieldByName(QStringLiteral("DOB"))->AsDateTime(),
            children.FieldByName(QStringLiteral("TaxCode"))->AsString(), children.FieldByName(QStringLiteral("Rate"))->AsCurrency());
        // Children are put to the resolver one at a time, since a single call for all would give
        // the units but not how many children earned them. Units of 1, 0 and 4 make Count 2 and
        // Units 5.
        const Currency units = resolver.ChildUnits({ child });
        if (units.IsZero())
            continue;
        ++relief.Count;
        relief.Units += units;
    }
    return relief;
}

IDataSourcePtr TDP_TaxNotification::EmployeeSource()
{
    return TDataSourceFactory::New(GetDataItems().Get(QStringLiteral("Employee")));
}

void TDP_TaxNotification::PublishNationality(const IDataSourcePtr& employees, bool withA3)
{
    const IMemDataSetPtr nationality = TMemDataSet::New(QStringLiteral("Nationality"));
    nationality->AddField(NewFieldDef(QStringLiteral("Code"), TFieldType::String, 2));
    // The field exists only under this flag, so the loop below has to test the same flag before it
    // sets a value.
    if (withA3)
        nationality->AddField(NewFieldDef(QStringLiteral("A3"), TFieldType::String, 3));
    nationality->AddField(NewFieldDef(QStringLiteral("Name"), TFieldType::String, 100));
    for (const TCountry& c : TCountryCatalog::GetInstance().ToArray()) {
        nationality->Append();
        nationality->SetValue(QStringLiteral("Code"), c.Code);
        if (withA3)
            nationality->SetValue(QStringLiteral("A3"), c.A3);
        nationality->SetValue(QStringLiteral("Name"), c.Name);
        nationality->Post();
    }
    nationality->First();
    LinkDetail(nationality, employees, QStringLiteral("Nationality"), QStringLiteral("Code"));
    GetDataItems().Add(QStringLiteral("Nationality"), nationality);
}
