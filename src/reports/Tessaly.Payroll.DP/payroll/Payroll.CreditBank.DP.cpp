/*
 * Lists the net pays credited to bank accounts through one payment method, and tells which
 * employees of the run are left out. Process fills T_Emp, lets CountNotListed write its texts into
 * the parameters, copies the credits into T_Trans and reads "Main" from there with the method's
 * charge. NetPayRows builds the common select for the credits and for the left-out employees, so
 * both obey the same selection. The parameters carry results as well as choices, and therefore
 * have to be complete before PublishParams.
 */
#include "Payroll.CreditBank.DP.h"

#include <QtCore/QHash>
#include <algorithm>

#include "Payroll.ResStr.Reports.h"
#include "Payroll.WorkTables.h"

void TDP_Payroll_CreditBank::CreateParams(TDataProcessorParams& params)
{
    TDP_PayrollRunPayment::CreateParams(params);
    // TotalBankCharge, NotListed, Movable and Offer are results that Process writes over. The run,
    // the method and NetPayGreaterThanZero are choices, and by default only positive net pays are
    // taken.
    params.Add(QStringLiteral("PRKey"), TValueInt64::New(0))
        .Add(QStringLiteral("PaymentMethod"), TValueString::New())
        .Add(QStringLiteral("TotalBankCharge"), TValueCurrency::New(Currency()))
        .Add(QStringLiteral("NetPayGreaterThanZero"), TValueBoolean::New(true))
        .Add(QStringLiteral("NotListed"), TValueString::New())
        .Add(QStringLiteral("Movable"), TValueString::New())
        .Add(QStringLiteral("Offer"), TValueString::New());
    AddListParams(params, { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" });
    params.Add(QStringLiteral("SortBy"), TValueString::New());
}

void TDP_Payroll_CreditBank::DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollRunPayment::DefineTables(broker, connection);
    // BankAccNo is needed twice: as the AccountNo of the listing, and in CountNotListed to see who
    // could be paid by transfer.
    DefineSelectionTables(connection, { "Employee", "Branch", "Department", "Group", "Category", "Project", "Job", "Task" },
        { "Name", "Branch", "Department", "HRGroup", "Category", "NewIC", "Passport", "BankAccNo" });
    T_Trans = TempTable().Take(connection, PayrollWork::CreditBankLines);
}

void TDP_Payroll_CreditBank::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDP_PayrollRunPayment::Process(broker, connection);
    // Has to come before CountNotListed and the credits, since both join T_Emp through NetPayRows.
    FillEmployees(connection, { "Employee", "Branch", "Department", "Group", "Category" });

    // The net-pay rows of the employees paid by transfer through the method;
    // the employees of the run paid otherwise are counted for the note.
    CountNotListed(connection);
    const auto credits = NetPayRows({ "A.PRKey", "A.Employee", "A.Amount", "A.Project", "A.Job", "A.Task", "B.PaymentMethod" },
        { std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PaymentMethod"), TValueString::New(GetParams().AsString(QStringLiteral("PaymentMethod")))),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PayType"), TValueInteger::New(kPayTypeTransfer)) });
    const auto insert = std::make_shared<TSQLInsertClause>(T_Trans);
    // The same seven columns in the same order as the fields of the credits select, because the
    // insert matches them by position.
    for (const char* column : { "PRKey", "Employee", "Amount", "Project", "Job", "Task", "PaymentMethod" })
        insert->AddColumn(QLatin1String(column));
    insert->SetSelect(credits);
    connection->Execute(insert);

    // A method without a charge charges nothing: its empty charge would
    // otherwise blank every net pay with the charge.
    const auto select = TSQLSelectClause::New();
    for (const char* field : { "A.Employee", "B.Name", "B.Branch", "B.Department", "B.HRGroup", "B.Category", "A.Project", "A.Job", "A.Task" })
        select->AddField(QLatin1String(field));
    select->AddField(IdentityColumn(QStringLiteral("B")), QStringLiteral("NRIC"))
        .AddField(QStringLiteral("B.BankAccNo"), QStringLiteral("AccountNo"))
        .AddField(QStringLiteral("COALESCE(D.BankCharge, 0)"), QStringLiteral("BankCharge"))
        .AddField(QStringLiteral("A.Amount"), QStringLiteral("NetPay"))
        .AddField(QStringLiteral("A.Amount + COALESCE(D.BankCharge, 0)"), QStringLiteral("NetPayWithBankCharge"));
    const auto emp = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("%s A"), QStringList { T_Trans }),
        std::make_shared<TSQLTableClause>(QStringLiteral("%s B"), QStringList { T_Emp }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), QStringLiteral("B.Code")));
    // PaymentMethod was copied into T_Trans for this join. It is an inner join, so a method
    // without a PR_PM record leaves Main empty.
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(emp, std::make_shared<TSQLTableClause>(QStringLiteral("PR_PM D")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PaymentMethod"), QStringLiteral("D.Code"))));
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    const IDSPtr rows = connection->Open(select);
    main->CopyFrom(*rows);
    SortMain(main);

    // The charge over the listing: the method's charge per credit times the
    // credits, exact in money.
    const IMemDataSetPtr paymentMethod = OpenPaymentMethod(connection);
    // A method that is not found counts as a charge of zero instead of reading a field of an empty
    // data set.
    const Currency charge = paymentMethod->IsEmpty() ? Currency() : paymentMethod->FieldByName(QStringLiteral("BankCharge"))->AsCurrency();
    // A charge of 0.50 over 40 rows gives 20.00. Main's rows are counted because each of them
    // carries the charge in its own BankCharge column, so the total agrees with the listing.
    GetParams().Set(QStringLiteral("TotalBankCharge"), TValueCurrency::New(charge * int64_t(main->RecordCount())));

    GetDataItems().Add(QStringLiteral("Main"), main);
    PublishParams();
    GetDataItems().Add(QStringLiteral("Process"), OpenProcess(connection));
    GetDataItems().Add(QStringLiteral("PaymentMethod"), paymentMethod);
    RunBanks(broker);
    const IMemDataSetPtr employee = EmployeeDetail(connection);
    GetDataItems().Add(QStringLiteral("Employee"), employee);
    PublishEmployeeBanks(employee);
    PublishMethodBanks(paymentMethod);
}

// The run's net-pay rows (positive ones only where asked) of the employees
// and projects, jobs and tasks chosen, with their PT_INFO row (B) and T_Emp
// row (C), meeting the further conditions.
ISQLSelectClausePtr TDP_Payroll_CreditBank::NetPayRows(std::initializer_list<const char*> fields, std::initializer_list<ISQLClausePtr> conditions)
{
    // Fields and conditions passed in must use the aliases of this select: A for the net-pay row,
    // B for PT_INFO and C for T_Emp. D, E and F are taken by the filters at the end.
    const auto select = TSQLSelectClause::New();
    for (const char* field : fields)
        select->AddField(QLatin1String(field));
    const auto info = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_INFO B")),
        std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey")),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.Employee"), QStringLiteral("B.Employee")) }));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(info, std::make_shared<TSQLTableClause>(QStringLiteral("%s C"), QStringList { T_Emp }),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), QStringLiteral("C.Code"))));
    const auto where = std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), TValueInt64::New(GetParams().AsInt64(QStringLiteral("PRKey")))),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PIType"), TValueString::New(QStringLiteral("NP"))) });
    for (const ISQLClausePtr& c : conditions)
        where->Add(c);
    // The comparison is strict, so a net pay of 0.00 is left out too. As CountNotListed uses this
    // select as well, such an employee is not reported as left out either.
    if (GetParams().AsBoolean(QStringLiteral("NetPayGreaterThanZero")))
        where->Add(std::make_shared<TSQLGreaterThanPredicate>(QStringLiteral("A.Amount"), TValueCurrency::New(Currency())));
    select->SetWhere(where);
    AddSQLFilter(select, QStringLiteral("Project"), QStringLiteral("D"), QStringLiteral("A.Project"));
    AddSQLFilter(select, QStringLiteral("Job"), QStringLiteral("E"), QStringLiteral("A.Job"));
    AddSQLFilter(select, QStringLiteral("Task"), QStringLiteral("F"), QStringLiteral("A.Task"));
    return select;
}

// Sorts the run's net-pay rows into listed and left out, then words the note. With three paid by
// transfer through the method, one by cheque who has an account and one in cash who has none, the
// count is 2, there are two groups, and Movable holds the one code.
void TDP_Payroll_CreditBank::CountNotListed(const IDBConnectionPtr& connection)
{
    const QString method = GetParams().AsString(QStringLiteral("PaymentMethod")).trimmed();
    // The run's employees left out, by the method and the way the run paid
    // them, in the order of their names; those of them with a bank
    // account paid by cash or cheque are the ones this method may take.
    struct TLeftOut {
        QString Method;
        // Holds the pay type after it has been reduced to transfer, cheque or cash, so other
        // values do not form groups of their own.
        int PayType;
        QStringList Names;
    };
    // A vector keeps the groups in the order they are first met, which with the sorted rows is the
    // order of their first names.
    std::vector<TLeftOut> groups;
    QStringList movable;
    int count = 0;
    // The loop reads these fields by position, 0 to 4, so their order must not change. No
    // condition is passed, because the whole selection is needed to find those left out.
    const auto select = NetPayRows({ "B.Employee", "B.PaymentMethod", "B.PayType", "C.Name", "C.BankAccNo" }, {});
    select->AddOrderBy(QStringLiteral("C.Name"));
    for (const IDSPtr rows = connection->Open(select); !rows->Eof(); rows->Next()) {
        const QString of = rows->Field(1)->AsString().trimmed();
        const int payType = rows->Field(2)->AsInteger();
        // Mirrors the two conditions of the credits select in Process: whoever meets both is in
        // the listing and is not counted.
        if (of == method && payType == kPayTypeTransfer)
            continue;
        ++count;
        // Cash and no pay type read alike: neither writes a bank file.
        const int way = payType == kPayTypeTransfer || payType == kPayTypeCheque ? payType : kPayTypeCash;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const TLeftOut& g) { return g.Method == of && g.PayType == way; });
        // Inserting may move the vector's storage, so the iterator is taken anew from insert
        // before the name is added.
        if (group == groups.end())
            group = groups.insert(groups.end(), { of, way, {} });
        group->Names << rows->Field(3)->AsString().trimmed();
        // An employee paid by transfer through another method is left out of the listing but is
        // not offered, as he already gets his pay in a bank. Movable takes codes, while the groups
        // take names.
        if (payType != kPayTypeTransfer && !rows->Field(4)->AsString().trimmed().isEmpty())
            movable << rows->Field(0)->AsString().trimmed();
    }
    QString note;
    if (count > 0) {
        // The methods by their names, as the clerk knows them.
        QHash<QString, QString> names;
        // The descriptions are read only when somebody is left out. Codes are trimmed on both
        // sides so that padded values still match.
        for (const IDSPtr rows = connection->Open(QStringLiteral("SELECT Code, Description FROM PR_PM")); !rows->Eof(); rows->Next())
            names.insert(rows->Field(0)->AsString().trimmed(), rows->Field(1)->AsString().trimmed());
        QStringList said;
        for (const TLeftOut& g : groups) {
            // The chosen method gets a wording of its own, another method its description, and one
            // with no description or no record its bare code.
            const QString methodName = g.Method == method ? LoadResString(rc_CreditBank_ThisMethodWhenRun)
                : names.value(g.Method).isEmpty()        ? g.Method
                                                         : names.value(g.Method);
            // Ten names at most: a whole office paid otherwise is told so.
            constexpr int kNamed = 10;
            QString who = g.Names.mid(0, kNamed).join(QStringLiteral(", "));
            // With 13 names the first ten are written out and the remaining 3 are given as a
            // number.
            if (g.Names.size() > kNamed)
                who = FormatResString(rc_CreditBank_AndMore, { who, int(g.Names.size()) - kNamed });
            const TResStr& way = g.PayType == kPayTypeTransfer ? rc_CreditBank_PaidByTransferElsewhere
                : g.PayType == kPayTypeCheque                  ? rc_CreditBank_PaidByCheque
                                                               : rc_CreditBank_PaidInCash;
            said << FormatResString(way, { who, methodName });
        }
        const QString change = LoadResString(rc_CreditBank_ChooseOnPaySheet);
        // The text for one employee takes no count, so its arguments start with the list, while
        // the other takes the count first.
        note = count == 1 ? FormatResString(rc_CreditBank_NotListedOne, { said.join(QStringLiteral("; ")), change })
                          : FormatResString(rc_CreditBank_NotListedMany, { count, said.join(QStringLiteral("; ")), change });
    }
    // The three results are set even when nobody is left out; the texts are then empty and replace
    // those of an earlier execution.
    GetParams().Set(QStringLiteral("NotListed"), TValueString::New(note));
    GetParams().Set(QStringLiteral("Movable"), TValueString::New(movable.join(u',')));
    // The offer depends on Movable, not on the count: a note about employees without an account
    // comes with an empty offer.
    GetParams().Set(QStringLiteral("Offer"),
        TValueString::New(movable.isEmpty() ? QString() : FormatResString(rc_CreditBank_Offer, { int(movable.size()) })));
}
