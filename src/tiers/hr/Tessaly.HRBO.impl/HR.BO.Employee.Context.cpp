/*
 * Answers questions about a business object's company by asking the company's database. The two
 * table defaults go through KeptValuesOf, which takes a name, the tables involved and a loader.
 * The session count and the loan balance run a new query on each call through the broker of the
 * object. An object with no company gets an empty string or a zero instead of an error, so a
 * caller cannot tell that case from a company with nothing set.
 */
#include "HR.BO.Employee.Context.h"

#include "App.Clock.h"
#include "App.DocNo.h"
#include "BO.Binding.h"
#include "DataSnap.Connections.h"
#include "DataSnap.OPF.h"
#include "HR.BO.Default.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "SQL.Clauses.h"

// The list is built once, on first use, and the reference stays valid until the program ends. A
// new code table needs one more pair here, and its name must match the field literal the employee
// uses.
const std::vector<std::pair<QString, THR_BOContext::TDefaultOf>>& THR_BOContext::CodeTableDefaults()
{
    static const std::vector<std::pair<QString, TDefaultOf>> fields {
        { "Branch", &TBO_HR_Default::NewBranch },
        { "Department", &TBO_HR_Default::NewDepartment },
        { "HRGroup", &TBO_HR_Default::NewHRGroup },
        { "Category", &TBO_HR_Default::NewCategory },
        { "Project", &TBO_HR_Default::NewProject },
        { "Job", &TBO_HR_Default::NewJob },
        { "Task", &TBO_HR_Default::NewTask },
        { "Race", &TBO_HR_Default::NewRace },
    };
    return fields;
}

QString THR_BOContext::DefaultWorkOT(IBO& bo)
{
    // Attendance has no binding of its overtime rules yet: their table is
    // read directly, the value bound, and kept as the other defaults are.
    const auto code = KeptValuesOf(bo, QStringLiteral("default overtime"), { QStringLiteral("TA_OT") }, [](const IDBConnectionPtr& c) {
        auto select = std::make_shared<TSQLSelectClause>();
        select->AddField(QStringLiteral("Code")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("TA_OT")));
        select->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("IsDefault"), TValueInteger::New(1)));
        // The order settles which rule wins when several are marked as default: with OT1 and OT2
        // both marked, OT1 is taken.
        select->AddOrderBy(QStringLiteral("Code"));
        const auto rows = c->Open(select);
        return std::vector<TVariant> { TVariant(rows->Eof() ? QString() : rows->FieldByName(QStringLiteral("Code"))->AsString()) };
    });
    return code ? code->front().AsString() : QString();
}

int64_t THR_BOContext::DefaultDocNoSet(IBO& bo, const QString& docType)
{
    // The upper case makes "iv" and "IV" share one kept entry. The loader still gets docType as
    // the caller wrote it.
    const auto key = KeptValuesOf(bo, QStringLiteral("default number set\n") + docType.toUpper(), { QStringLiteral("SY_DOCNO") },
        [&](const IDBConnectionPtr& c) { return std::vector<TVariant> { TVariant(TDocNo_NextNo::DefaultSetKey(c, docType)) }; });
    return key ? key->front().AsInt64() : 0;
}


int THR_BOContext::AttendanceSessionDays(IBO& bo, const QString& code)
{
    const auto broker = BrokerOf(bo);
    if (!broker)
        return 0;
    auto select = std::make_shared<TSQLSelectClause>();
    select->AddField(std::make_shared<TSQLField_Aggregate>(QStringLiteral("COUNT"), TSQLOperand("AutoKey")), QString())
        .AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("TA_CALENDAR")));
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Employee"), TValueString::New(code)),
        std::make_shared<TSQLNullPredicate>(QStringLiteral("Session"), true),
        std::make_shared<TSQLNotEqualsPredicate>(QStringLiteral("Session"), TValueString::New(QString())) }));
    // COUNT without grouping returns one row even when nothing matches, so field 0 can be read
    // without testing Eof.
    return DataSnapReadConnection(*broker)->Open(select)->Field(0)->AsInteger();
}

Currency THR_BOContext::LoanBalance(IBO& bo, const QString& code)
{
    const auto broker = BrokerOf(bo);
    if (!broker)
        return Currency();
    auto select = std::make_shared<TSQLSelectClause>();
    // Debits raise the debt and credits lower it: a debit of 1000 with credits of 200 and 300
    // gives 500.
    select->AddField(std::make_shared<TSQLField_Aggregate_Sum>(TSQLOperand("B.DR - B.CR")), QString())
        .AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_LO A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("HR_LO_TRANS B")),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.AutoKey"), QStringLiteral("B.ParentKey"))));
    select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.IsActive"), TValueInteger::New(1)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), TValueString::New(code)) }));
    const IDSPtr sum = DataSnapReadConnection(*broker)->Open(select);
    // SUM over no rows gives one row holding null, so the null test is what turns an employee
    // without active loans into zero.
    return sum->Eof() || sum->Field(0)->IsNull() ? Currency() : sum->Field(0)->AsCurrency();
}
