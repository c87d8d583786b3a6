#pragma once
// What tests of lookup packages read back: the keys a lookup lists, in its
// order, and a field of the row of a key.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DB.Connection.h"
#include "Lookup.Catalog.h"
#include "Lookup.Prop.h"

inline QStringList LookupKeysOf(ILookupProp& prop, const IMemDataSetPtr& rows)
{
    QStringList keys;
    for (rows->First(); !rows->Eof(); rows->Next())
        keys.append(rows->FieldByName(prop.KeyField())->AsString().trimmed());
    return keys;
}

inline QStringList LookupKeysOf(const ILookupPropPtr& prop, const IDataSnapBrokerPtr& broker)
{
    return LookupKeysOf(*prop, prop->Rows(broker));
}

// The field of the first row whose key is the key; null when none.
inline TVariant LookupFieldOf(ILookupProp& prop, const IMemDataSetPtr& rows, const QString& key, const QString& field)
{
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName(prop.KeyField())->AsString().trimmed() == key)
            return rows->FieldByName(field)->AsVariant();
    return TVariant();
}

// A user script filed under its kind (with a sub-type when given), written
// straight into the company's store tables; its GUID.
inline QString LookupTestScript(const IDBConnectionPtr& db, const QString& description, const QString& text, const QString& kind,
    const TVariant& subType = TVariant())
{
    static int next = 0;
    ++next;
    const QString guid = QStringLiteral("{5CB1D000-0000-4000-8000-%1}").arg(next, 12, 10, QLatin1Char('0'));
    db->Execute(QStringLiteral("INSERT INTO SY_DIY (AutoKey, GUID, Description, DIYType, DataVer, Data) VALUES (?, ?, ?, 4, 1, ?)"),
        { db->NextValue(QStringLiteral("SY_DIY")), guid, description, text.toUtf8() });
    db->Execute(QStringLiteral("INSERT INTO SY_DIY_OBJECT (AutoKey, ObjectID, DIYType, SubType, GUID) VALUES (?, ?, 4, ?, ?)"),
        { db->NextValue(QStringLiteral("SY_DIY_OBJECT")), kind, subType, guid });
    return guid;
}

// Checks that the package serves each key of a name list: a form (".LF")
// comes with a caption, a property is made. The keys the package is known not
// to serve yet must fail with the not-found message instead. Answers how many
// keys were served.
inline int ExpectLookupKeysServed(const std::vector<QString>& names, const QStringList& notServed = {})
{
    int served = 0;
    for (const auto& key : names) {
        if (notServed.contains(key)) {
            EXPECT_THROW(TLookupFactory::NewLP(key), Exception) << key.toStdString();
            continue;
        }
        if (key.endsWith(QLatin1String(".LF"))) {
            std::unique_ptr<TLookupForm> form(TLookupFactory::NewLF(key, nullptr));
            EXPECT_FALSE(form->Caption().isEmpty()) << key.toStdString();
        } else {
            EXPECT_NO_THROW(TLookupFactory::NewLP(key)) << key.toStdString();
        }
        ++served;
    }
    return served;
}
