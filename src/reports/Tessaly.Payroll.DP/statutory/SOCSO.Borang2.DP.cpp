/*
 * Fills three work tables in an order that matters, then joins them into the form's rows. Process
 * puts the month's joiners in T_Emp first, because the wage and allowance selects both join to
 * that table. Allowances are then summed in memory by employee code, while the final select brings
 * the HR_EMP columns and the counted wage together. DefineTables must have run before Process,
 * since it sets the table names that the SQL uses.
 */
#include "SOCSO.Borang2.DP.h"

#include "DB.FieldDefs.h"
#include "Payroll.WorkTables.h"

namespace {
// The SOCSO bit of a contribution attribute.
constexpr int kBorang2SOCSOBit = 2;
} // namespace

// Adds to the base form's reach the two tables that Process joins beyond HR_EMP: the wage types
// and the fixed allowances.
TDBReach TDP_SOCSO_Borang2::Reach() const
{
    return TDP_SOCSO_EmployeeForm::Reach().Reads({ QStringLiteral("HR_WA"), QStringLiteral("HR_EMP_AL") });
}

void TDP_SOCSO_Borang2::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_SOCSO_EmployeeForm::DefineTables(broker, connection);
    // The names are kept in members because Process puts them into its SQL, through %s in the
    // table clauses and %1 in the plain select.
    T_Emp = TempTable().Take(connection, PayrollWork::SOCSOFormEmployees);
    T_Wages = TempTable().Take(connection, PayrollWork::SOCSOFormWages);
    T_Allowance = TempTable().Take(connection, PayrollWork::SOCSOFormAllowances);
}

void TDP_SOCSO_Borang2::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_SOCSO_EmployeeForm::Process(broker, connection);
    TDateTime first, last;
    MonthRange(first, last);

    // The joiners of the month.
    {
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("A.WagesType")).AddField(QStringLiteral("A.Wages"));
        select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")));
        AddSelection(select);
        // BETWEEN includes both ends, so joining on the first or the last day counts. A null
        // JoinDate matches nothing.
        select->SetWhere(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.JoinDate"), TValueDate::New(first), TValueDate::New(last)));
        auto insert = std::make_shared<TSQLInsertClause>(T_Emp);
        insert->AddColumn(QStringLiteral("Code")).AddColumn(QStringLiteral("WagesType")).AddColumn(QStringLiteral("Wages"));
        insert->SetSelect(select);
        connection->Execute(insert);
    }
    // Their wage, where the wage type counts for SOCSO.
    {
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("A.Wages"));
        // A joiner whose WagesType has no row in HR_WA gets no row in T_Wages; the left join
        // further down still keeps him on the form.
        select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("%s A"), QStringList { T_Emp }),
            std::make_shared<TSQLTableClause>(QStringLiteral("HR_WA B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.WagesType"), "B.Code")));
        select->SetWhere(StatutoryDP::BitIsOn(QStringLiteral("B.ContribAttr"), kBorang2SOCSOBit));
        auto insert = std::make_shared<TSQLInsertClause>(T_Wages);
        insert->AddColumn(QStringLiteral("Code")).AddColumn(QStringLiteral("Amount"));
        insert->SetSelect(select);
        connection->Execute(insert);
    }
    // Their fixed allowances that count for SOCSO in the month. One that
    // runs from before the month to after it, or started earlier and has no
    // end, is not counted: the form counts what changed in the month.
    {
        auto select = TSQLSelectClause::New();
        select->AddField(QStringLiteral("A.Code")).AddField(QStringLiteral("A.Rate")).AddField(QStringLiteral("A.WorkUnit"));
        select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP_AL A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), "B.Code")));
        // The SOCSO bit is required in each of the three date cases, so the OR is nested inside
        // the AND. For March, an allowance without dates counts, as does one from 10 March with no
        // end or one from January to 15 March; one from January to April does not.
        select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLOrBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                    std::make_shared<TSQLNullPredicate>(QStringLiteral("A.DateFrom")), std::make_shared<TSQLNullPredicate>(QStringLiteral("A.DateTo")) }),
                std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.DateFrom"), TValueDate::New(first), TValueDate::New(last)),
                std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.DateTo"), TValueDate::New(first), TValueDate::New(last)) }),
            StatutoryDP::BitIsOn(QStringLiteral("A.ContribAttr"), kBorang2SOCSOBit) }));
        auto insert = std::make_shared<TSQLInsertClause>(T_Allowance);
        insert->AddColumn(QStringLiteral("Code")).AddColumn(QStringLiteral("Rate")).AddColumn(QStringLiteral("WorkUnit"));
        insert->SetSelect(select);
        connection->Execute(insert);
    }

    // Several allowances of one employee add up under his code: rates 50 and 30 with work units 2
    // and 1 give 130. The sum stays Exact and is converted to Currency once, together with the
    // wage.
    std::map<QString, Exact> allowances;
    {
        const IDSPtr read = connection->Open(QStringLiteral("SELECT Code, Rate, WorkUnit FROM %1").arg(T_Allowance));
        for (read->First(); !read->Eof(); read->Next())
            allowances[read->Field(0)->AsString()] += read->Field(1)->AsVariant().AsBcd().ToExact() * read->Field(2)->AsVariant().AsBcd().ToExact();
    }

    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.*")).AddField(QStringLiteral("C.Amount"), QStringLiteral("WageForSOCSO"));
    // The inner join limits HR_EMP to the joiners. The outer join keeps a joiner without a counted
    // wage, whose WageForSOCSO is then null; an inner join here would lose him and his allowances.
    select->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(
        std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Code"), "B.Code")),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_Wages }), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Code"), "C.Code")));
    const IDSPtr read = connection->Open(select);
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    TFieldDefs fields = connection->GetFieldDefs(QStringLiteral("HR_EMP"));
    // Clears Required on the copied definitions, so the rows in memory are not bound by the
    // columns HR_EMP insists on.
    for (auto& f : fields)
        f.Required = false;
    main->AddFields(fields);
    main->AddField(NewFieldDef(QStringLiteral("RE_Wages"), TFieldType::Decimal, 0, 4));
    const auto code = read->FieldByName(QStringLiteral("Code"));
    const auto wage = read->FieldByName(QStringLiteral("WageForSOCSO"));
    for (read->First(); !read->Eof(); read->Next()) {
        // A null wage starts the total at zero. A wage of 2000 with allowances of 130 gives 2130;
        // an uncounted wage with the same allowances gives 130; with neither, the employee is
        // listed with 0.
        Exact total = wage->AsVariant().IsNull() ? Exact() : wage->AsVariant().AsBcd().ToExact();
        if (const auto it = allowances.find(code->AsString()); it != allowances.end())
            total += it->second;
        // The select has no RE_Wages column, so the total is set separately, after the row is
        // copied and before it is posted.
        main->AppendFrom(*read);
        main->SetValue(QStringLiteral("RE_Wages"), total.ToCurrency());
        main->Post();
    }
    PublishForm(main);
}
