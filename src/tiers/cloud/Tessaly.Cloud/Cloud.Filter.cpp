/*
 * Turns the chosen filter values into a set of comma-joined keys and tests a record with one set
 * lookup. The constructor settles the lists, and Build must run before Match, which finds nothing
 * in an unfilled set. Both must form keys in the same field order and leave a field empty where
 * its list is empty.
 */
#include "Cloud.Filter.h"

#include "App.Session.h"
#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Errors.h"
#include "SQL.Clauses.h"

IValueListPtr CloudFilterValues(const QStringList& values)
{
    const auto list = std::make_shared<TValueList>();
    for (const QString& v : values)
        list->AddString(v);
    return list;
}

TFilterStrings::TFilterStrings(IValueListPtr type, IValueListPtr employee, IValueListPtr branch, IValueListPtr department, IValueListPtr hrGroup,
    IValueListPtr category, IValueListPtr project, IValueListPtr job, IValueListPtr task, IDataSnapBrokerPtr broker)
    : FLists { std::move(type), GetView(employee, broker), std::move(branch), std::move(department), std::move(hrGroup), std::move(category),
        std::move(project), std::move(job), std::move(task) }
{
    // A null list becomes an empty one, so Build and Match can use each list without a null test.
    for (auto& l : FLists)
        if (!l)
            l = TValueList::New();
}

IValueListPtr TFilterStrings::GetView(const IValueListPtr& list, const IDataSnapBrokerPtr& given)
{
    if (list && list->Count() > 0)
        return list;
    const IDataSnapBrokerPtr broker = given ? given : TAppSession::Broker();
    const auto session = broker ? broker->GetSession() : nullptr;
    // With no restriction to apply, an empty list goes back as it is and a null one becomes empty,
    // so the result is never null.
    if (!session || !session->IsRestricted())
        return list ? list : TValueList::New();
    // The builder's statement reads the user's view in place of HR_EMP.
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("Code"));
    select->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("HR_EMP")));
    const auto codes = std::make_shared<TValueList>();
    for (const IDSPtr rows = DataSnapReadConnection(*broker)->Open(select); !rows->Eof(); rows->Next())
        codes->AddString(rows->Field(0)->AsString());
    return codes;
}

void TFilterStrings::Build()
{
    FStrings.clear();
    QStringList keys;
    bool first = true;
    for (const IValueListPtr& list : FLists) {
        const QStringList values = list->AsStrings();
        if (first) {
            // An empty first list starts with one empty key; with no key at all the product would
            // stay empty. Type A with employees E1 and E2 and seven empty lists gives
            // "A,E1,,,,,,," and "A,E2,,,,,,,".
            keys = values.isEmpty() ? QStringList { QString() } : values;
            first = false;
            continue;
        }
        QStringList next;
        for (const QString& k : keys) {
            if (values.isEmpty())
                next << k + u',';
            else
                for (const QString& v : values)
                    next << k + u',' + v;
        }
        keys = std::move(next);
    }
    for (const QString& k : keys) {
        // A comma inside a value can make two combinations equal: type "A,B" with employee "C" and
        // type "A" with employee "B,C" both begin "A,B,C".
        if (FStrings.contains(k))
            throw EDuplicateKey(k);
        FStrings.insert(k);
    }
}

bool TFilterStrings::Match(const QString& type, const QString& employee, const QString& branch, const QString& department, const QString& hrGroup,
    const QString& category, const QString& project, const QString& job, const QString& task) const
{
    const QString* fields[] = { &type, &employee, &branch, &department, &hrGroup, &category, &project, &job, &task };
    QString key;
    for (size_t i = 0; i < FLists.size(); ++i) {
        if (i > 0)
            key += u',';
        // The lists are counted again here, so a list that is filled or emptied after Build no
        // longer fits the keys.
        if (FLists[i]->Count() > 0)
            key += *fields[i];
    }
    return FStrings.contains(key);
}
