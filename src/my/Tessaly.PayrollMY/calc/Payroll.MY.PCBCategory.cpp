#include "Payroll.MY.PCBCategory.h"

#include <map>

#include "DB.Intf.h"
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

TTaxCategoryItem* TTaxCategoryData::DataOf(int period)
{
    for (auto& item : FItems)
        if (item.Month() == period)
            return &item;
    return nullptr;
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
    ISQLClausePtr from = std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_Process A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_Info B")), std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey")));
    if (!tempTable.isEmpty())
        from = std::make_shared<TSQLInnerJoinClause>(from, std::make_shared<TSQLTableClause>(QStringLiteral("%s C"), QStringList { tempTable }),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), QStringLiteral("C.Code")));
    select->AddFrom(from);
    select->SetWhere(std::make_shared<TSQLBetweenPredicate>(QStringLiteral("A.PayYear * 100 + A.PayMonth"), TValueInteger::New(first), TValueInteger::New(last)));
    // In key order, so that of two month-end runs of one month (which a pay
    // run does not make) the later one wins, whatever order the database uses.
    select->AddOrderBy(QStringLiteral("A.PRKey"));

    TTaxCategoryDataList result;
    std::map<QString, TTaxCategoryData*> byEmployee;
    for (const IDSPtr ds = connection->Open(select); !ds->Eof(); ds->Next()) {
        const QString employee = ds->FieldByName(QStringLiteral("Employee"))->AsString();
        TTaxCategoryData*& data = byEmployee[employee];
        if (!data) {
            result.push_back(std::make_unique<TTaxCategoryData>(employee, year, month));
            data = result.back().get();
        }
        TTaxCategoryItem* item = data->DataOf(ds->FieldByName(QStringLiteral("PayMonth"))->AsInteger());
        if (!item)
            continue;
        const int64_t prKey = ds->FieldByName(QStringLiteral("PRKey"))->AsInt64();
        const QString category = ds->FieldByName(QStringLiteral("TaxCategory"))->AsString();
        if (ds->FieldByName(QStringLiteral("IsMonthEnd"))->AsInteger() == 1)
            item->SetPRKey(prKey).SetIsMonthEnd(true).SetTaxCategory(category);
        else if (!item->IsMonthEnd() && item->PRKey() < prKey)
            item->SetPRKey(prKey).SetTaxCategory(category);
    }
    return result;
}
