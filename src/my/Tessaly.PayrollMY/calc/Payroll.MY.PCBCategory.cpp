#include "Payroll.MY.PCBCategory.h"

#include <algorithm>
#include <map>

#include <QtCore/QHash>

#include "DB.Connection.h"
#include "Errors.h"
#include "SQL.Clauses.h"

QString TPCBCategory::GetTaxCategory(const QString& /*gender*/, const QString& maritalStatus, Currency children, bool wifeWorking)
{
    const QString suffix = children > Currency() ? QStringLiteral("A") + children.ToString() : QString();
    if (maritalStatus.compare(u"M", Qt::CaseInsensitive) == 0)
        return (wifeWorking ? QStringLiteral("C3.K") : QStringLiteral("C2.K")) + suffix;
    if (maritalStatus.compare(u"S", Qt::CaseInsensitive) == 0 && children.IsZero())
        return QStringLiteral("C1");
    return QStringLiteral("C3.K") + suffix;
}

int TPCBCategory::TaxCategoryOf(const QString& code)
{
    const qsizetype at = code.indexOf(u'C');
    if (at < 0)
        return 1;
    const QChar c = at + 1 < code.size() ? code.at(at + 1) : QChar();
    if (c < u'0' || c > u'9')
        throw EConvertError(QStringLiteral("'%1' is not a valid PCB category").arg(code));
    return c.unicode() - u'0';
}

Currency TPCBCategory::ChildrenOf(const QString& code)
{
    const qsizetype at = code.indexOf(u"KA");
    if (at < 0)
        return Currency();
    return Currency::Parse(QStringView(code).mid(at + 2));
}

TTaxCategoryData::TTaxCategoryData(QString employee, int year, int month)
    : FEmployee(std::move(employee))
{
    for (auto& item : FItems) {
        item = TTaxCategoryItem(year * 100 + month);
        if (--month < 1) {
            month = 12;
            --year;
        }
    }
}

TTaxCategoryItem& TTaxCategoryData::GetData(int index)
{
    if (index < 1 || index > int(FItems.size()))
        throw EArgumentOutOfRange(QStringLiteral("Tax category month index out of bounds (%1)").arg(index));
    return FItems[size_t(index - 1)];
}

const TTaxCategoryItem& TTaxCategoryData::GetData(int index) const
{
    return const_cast<TTaxCategoryData*>(this)->GetData(index);
}

const TTaxCategoryItem* TTaxCategoryData::Latest() const
{
    const auto found = std::find_if(FItems.begin(), FItems.end(), [](const TTaxCategoryItem& item) { return !item.TaxCategory().isEmpty(); });
    return found == FItems.end() ? nullptr : &*found;
}

TTaxCategoryItem* TTaxCategoryData::DataOf(int period)
{
    // Item 1 is the window's last month: the item of a period is as many
    // places on as the months it lies before that one.
    const int month = period % 100;
    if (month < 1 || month > 12)
        return nullptr;
    const int last = FItems.front().Month();
    const int back = (last / 100 * 12 + last % 100) - (period / 100 * 12 + month);
    if (back < 0 || back >= int(FItems.size()) || FItems[size_t(back)].Month() != period)
        return nullptr;
    return &FItems[size_t(back)];
}

void TTaxCategoryData::Take(int period, int64_t prKey, bool isMonthEnd, const QString& taxCategory)
{
    TTaxCategoryItem* item = DataOf(period);
    if (!item)
        return;
    if (isMonthEnd)
        item->SetPRKey(prKey).SetIsMonthEnd(true).SetTaxCategory(taxCategory);
    else if (!item->IsMonthEnd() && item->PRKey() < prKey)
        item->SetPRKey(prKey).SetTaxCategory(taxCategory);
}

TTaxCategoryDataList TTaxCategoryDB::Get(const IDBConnectionPtr& connection, int year, int month, const QString& tempTable)
{
    const int last = year * 100 + month;
    const int first = (month == 12 ? year : year - 1) * 100 + (month == 12 ? 1 : month + 1);

    const auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("A.PRKey"))
        .AddField(QStringLiteral("A.PayYear * 100 + A.PayMonth"), QStringLiteral("PayMonth"))
        .AddField(QStringLiteral("A.IsMonthEnd"))
        .AddField(QStringLiteral("B.Employee"))
        .AddField(QStringLiteral("B.TaxCategory"));
    const ISQLClausePtr window
        = std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.PayYear * 100 + A.PayMonth"), TValueInteger::New(first), TValueInteger::New(last));
    if (tempTable.isEmpty()) {
        select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_Process A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("PT_Info B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey"))));
        select->SetWhere(window);
    } else {
        // Each run and employee's row by PT_INFO's index on PRKey and
        // Employee: joined inside, the engine read the window's rows of
        // everyone and looked each up in C (1.6 s for 2,000 of 50,000).
        select->AddFrom(std::make_shared<TSQLLeftOuterJoinClause>(
            std::make_shared<TSQLTableClause>(QStringLiteral("PT_Process A CROSS JOIN %s C"), QStringList { tempTable }),
            std::make_shared<TSQLTableClause>(QStringLiteral("PT_Info B")),
            std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
                std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey")),
                std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), QStringLiteral("C.Code")) })));
        select->SetWhere(std::make_shared<TSQLAndBooleanExpr>(
            std::initializer_list<ISQLClausePtr> { window, std::make_shared<TSQLNullPredicate>(QStringLiteral("B.PRKey"), true) }));
    }
    // In key order, so that of two month-end runs of one month (which a pay
    // run does not make) the later one wins, whatever order the database uses.
    select->AddOrderBy(QStringLiteral("A.PRKey"));

    TTaxCategoryDataList result;
    // A year of runs has a row per employee and month: each field is found
    // once, and the employees by hash.
    QHash<QString, TTaxCategoryData*> byEmployee;
    const IDSPtr ds = connection->Open(select);
    const IDSFieldPtr employeeField = ds->FieldByName(QStringLiteral("Employee")), payMonth = ds->FieldByName(QStringLiteral("PayMonth")),
                      prKeyField = ds->FieldByName(QStringLiteral("PRKey")), categoryField = ds->FieldByName(QStringLiteral("TaxCategory")),
                      monthEnd = ds->FieldByName(QStringLiteral("IsMonthEnd"));
    for (; !ds->Eof(); ds->Next()) {
        const QString employee = employeeField->AsString();
        TTaxCategoryData*& data = byEmployee[employee];
        if (!data) {
            result.push_back(std::make_unique<TTaxCategoryData>(employee, year, month));
            data = result.back().get();
        }
        data->Take(payMonth->AsInteger(), prKeyField->AsInt64(), monthEnd->AsInteger() == 1, categoryField->AsString());
    }
    return result;
}

void TTaxCategoryDB::InsertAllMonths(const IDBConnectionPtr& connection, const QString& table, int year, int month, const QString& tempTable)
{
    const int last = year * 100 + month;
    const int first = (month == 12 ? year : year - 1) * 100 + (month == 12 ? 1 : month + 1);

    // The window's runs by month, each month's in the order Get prefers
    // them: month ends first, then the later key first. A run that is no
    // month end under a key of 0 or less is never chosen (an empty month
    // has key 0), and a pay month outside 1 to 12 has no item.
    struct TRun {
        int64_t Key;
        bool MonthEnd;
    };
    std::map<int, std::vector<TRun>> runs;
    for (const IDSPtr ds = connection->Open(QStringLiteral("SELECT PRKey, PayYear * 100 + PayMonth AS Period, PayMonth, IsMonthEnd FROM PT_PROCESS "
                                                           "WHERE PayYear * 100 + PayMonth BETWEEN ? AND ?"),
             { first, last });
         !ds->Eof(); ds->Next()) {
        const int payMonth = ds->Field(2)->AsInteger();
        const TRun run { ds->Field(0)->AsInt64(), ds->Field(3)->AsInteger() == 1 };
        if (payMonth >= 1 && payMonth <= 12 && (run.MonthEnd || run.Key > 0))
            runs[ds->Field(1)->AsInteger()].push_back(run);
    }

    // Each run's rows go in one statement: those of the employees that no
    // run preferred in the same month has (a run's rows are one per
    // employee; codes equal only to the database, by trailing blanks, are
    // other employees), and of a category that is not empty. A month of
    // one run, the usual case, copies that run's rows as they stand.
    // Of some employees, each one's row is found by PT_INFO's index on
    // PRKey and Employee: joined inside, the engine read every row of the
    // run and looked each up in the employees' table (2,000 of 50,000: 12 x
    // 0.26 s, all the year's rows written and most deleted again).
    const QString insert = tempTable.isEmpty()
        ? QStringLiteral("INSERT INTO %1 (PRKey, PayMonth, Employee, TaxCategory) "
                         "SELECT A.PRKey, A.PayYear * 100 + A.PayMonth, B.Employee, B.TaxCategory "
                         "FROM PT_PROCESS A INNER JOIN PT_INFO B ON A.PRKey = B.PRKey WHERE A.PRKey = ? AND CHAR_LENGTH(B.TaxCategory) > 0")
              .arg(CheckSQLIdentifier(table))
        : QStringLiteral("INSERT INTO %1 (PRKey, PayMonth, Employee, TaxCategory) "
                         "SELECT A.PRKey, A.PayYear * 100 + A.PayMonth, B.Employee, B.TaxCategory "
                         "FROM PT_PROCESS A CROSS JOIN %2 K LEFT OUTER JOIN PT_INFO B ON A.PRKey = B.PRKey AND B.Employee = K.Code "
                         "WHERE A.PRKey = ? AND B.PRKey IS NOT NULL AND CHAR_LENGTH(B.TaxCategory) > 0")
              .arg(CheckSQLIdentifier(table), CheckSQLIdentifier(tempTable));
    for (auto& [period, ofMonth] : runs) {
        std::sort(ofMonth.begin(), ofMonth.end(), [](const TRun& a, const TRun& b) { return a.MonthEnd != b.MonthEnd ? a.MonthEnd : a.Key > b.Key; });
        QStringList preferred;
        TDBParams params;
        for (const TRun& run : ofMonth) {
            QString sql = insert;
            if (!preferred.isEmpty())
                sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM PT_INFO H WHERE H.PRKey IN (%1) AND H.Employee = B.Employee "
                                      "AND CHAR_LENGTH(H.Employee) = CHAR_LENGTH(B.Employee))")
                           .arg(preferred.join(QStringLiteral(", ")));
            // This run's key first, then the keys preferred to it.
            std::vector<TVariant> values { TVariant(run.Key) };
            values.insert(values.end(), params.Positional().begin(), params.Positional().end());
            connection->Execute(sql, TDBParams(std::move(values)));
            preferred << QStringLiteral("?");
            params.Add(TVariant(run.Key));
        }
    }
}

void TTaxCategoryDB::InsertLatestMonth(const IDBConnectionPtr& connection, const QString& table, int year, int month, const QString& tempTable)
{
    // Chosen here from one read of the year, as Get chooses, and written
    // through one prepared insert: the same choice made inside the database
    // by window functions sorted the year's rows twice, six times the
    // engine's insert of them at 2,000 employees.
    const TTaxCategoryDataList data = Get(connection, year, month, tempTable);
    const TSQLInsertShape shape(CheckSQLIdentifier(table), { QStringLiteral("PRKey"), QStringLiteral("PayMonth"), QStringLiteral("Employee"), QStringLiteral("TaxCategory") });
    const IDBStatementPtr insert = connection->Prepare(shape.GetText());
    for (const auto& employee : data)
        if (const TTaxCategoryItem* item = employee->Latest())
            insert->Execute({ TVariant(item->PRKey()), TVariant(item->Month()), TVariant(employee->Employee()), TVariant(item->TaxCategory()) });
}
