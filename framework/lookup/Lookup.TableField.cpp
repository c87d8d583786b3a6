#include "Lookup.TableField.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

#include "App.Session.h"
#include "DataSnap.Connections.h"
#include "DB.Connection.h"
#include "Dialog.Service.h"
#include "Grid.View.h"
#include "SQL.Clauses.h"

// Every grid of every screen that offers a table's fields takes the same
// columns: their captions spelled, labelled and measured once.
struct TTableFieldColumnsMade {
    struct TColumn {
        TGridColumn Column; // without its lookup, which reads the grid's own rows
        QString Folded;     // its field's name, as names compare
        size_t Field;
    };
    struct TEntry {
        QString GridKey, FontKey;
        std::vector<QString> DefNames;
        std::vector<TColumn> Columns;
    };
    std::vector<TEntry> Entries;
};

namespace {

// Keys compare as codes are stored and typed: trailing blanks do not count.
QString TableFieldKeyText(const TVariant& key)
{
    QString text = key.AsString();
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// The referenced table's rows, read once, when a value of one of its
// columns is first asked (the columns come hidden, and most grids never
// show one): one vector of values per field of Defs.
class TTableFieldRows {
public:
    TTableFieldRows(IDataSnapBrokerPtr broker, QString table, QString keyField, TFieldDefs defs)
        : FBroker(std::move(broker))
        , FTable(std::move(table))
        , FKeyField(std::move(keyField))
        , Defs(std::move(defs))
    {
    }
    // The field's value in the row of the key; null where no row has it.
    TVariant Value(size_t field, const TVariant& key)
    {
        if (key.IsNull())
            return TVariant();
        Read();
        const auto it = FRowOfKey.constFind(TableFieldKeyText(key));
        return it == FRowOfKey.constEnd() ? TVariant() : FValues[field][size_t(*it)];
    }

private:
    void Read()
    {
        if (FRead)
            return;
        FRead = true;
        FValues.assign(Defs.size(), {});
        try {
            auto select = TSQLSelectClause::New();
            select->AddField(QStringLiteral("*"));
            select->AddFrom(std::make_shared<TSQLTableClause>(FTable));
            const IDSPtr read = DataSnapReadConnection(*FBroker)->Open(select);
            std::vector<IDSFieldPtr> fields;
            for (const TFieldDef& def : Defs)
                fields.push_back(read->FieldByName(def.Name));
            const IDSFieldPtr key = read->FieldByName(FKeyField);
            int row = 0;
            for (read->First(); !read->Eof(); read->Next(), ++row) {
                FRowOfKey.insert(TableFieldKeyText(key->AsVariant()), row);
                for (size_t f = 0; f < fields.size(); ++f)
                    FValues[f].push_back(fields[f]->AsVariant());
            }
            read->Close();
        } catch (const std::exception& e) {
            // Asked while a grid paints: the columns stay empty and the user
            // is told once.
            FRowOfKey.clear();
            FValues.assign(Defs.size(), {});
            TDialogs::ShowException(e);
        }
    }

    IDataSnapBrokerPtr FBroker;
    QString FTable, FKeyField;
    bool FRead = false;
    QHash<QString, int> FRowOfKey;
    std::vector<std::vector<TVariant>> FValues; // per field, per row

public:
    const TFieldDefs Defs;
};

// Holds the controller of the package that handed it out.
// The width a column needs for its caption in header, whose font's key is
// fontKey. Measured once per caption and font: every page of a screen adds
// the same tables' fields, each caption shaped anew otherwise.
int TableFieldCaptionWidth(const QHeaderView& header, const QString& fontKey, const QString& caption)
{
    static QHash<QString, int> advances;
    const QString key = fontKey + QChar(0x1f) + caption;
    auto it = advances.constFind(key);
    if (it == advances.constEnd())
        it = advances.insert(key, header.fontMetrics().horizontalAdvance(caption));
    return *it + 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
}

class TCreateColumns_TableFieldColumns : public TInterfacedObjectEx, public virtual ICreateColumns {
public:
    TCreateColumns_TableFieldColumns(QString table, QString group, QString tableKey, QStringList leftOut, IDataSnapBrokerPtr broker,
        TTableFieldSpelling spelling, QString gridKey, std::shared_ptr<TTableFieldColumnsMade> made)
        : FTable(std::move(table))
        , FGroup(std::move(group))
        , FTableKey(std::move(tableKey))
        , FLeftOut(std::move(leftOut))
        , FBroker(std::move(broker))
        , FSpelling(std::move(spelling))
        , FGridKey(std::move(gridKey))
        , FMade(std::move(made))
    {
    }

    void Apply(TGridView& view) override
    {
        TGridModel* model = view.Model();
        TESSALY_ASSERT(model != nullptr, "Lookup.TableField: the grid has no model");
        const IDataSnapBrokerPtr broker = FBroker ? FBroker : TAppSession::Broker();
        if (!broker || !TDataSnapConnections::Of(*broker))
            throw EUserError(QStringLiteral("No company is open to read %1 from").arg(FTable));
        const auto rows = std::make_shared<TTableFieldRows>(broker, FTable, FTableKey, TDataSnapConnections::Of(*broker)->GetFieldDefs(FTable));

        TGridColumns columns = model->Columns();
        // Only a column of this group's can be one of these again.
        const QString prefix = FGroup + QLatin1Char('.');
        QSet<QString> present;
        for (const TGridColumn& c : columns)
            if (c.FieldName.startsWith(prefix, Qt::CaseInsensitive))
                present.insert(c.FieldName.toCaseFolded());
        const int keyColumn = model->ColumnOf(FGridKey);
        auto at = keyColumn < 0 ? columns.end() : columns.begin() + keyColumn + 1;
        TGridColumns added;
        for (const TTableFieldColumnsMade::TColumn& made : Made(*view.Table()->horizontalHeader(), rows->Defs)) {
            if (!present.isEmpty() && present.contains(made.Folded))
                continue;
            TGridColumn c = made.Column;
            c.Lookup = [rows, f = made.Field](const TVariant& key) { return rows->Value(f, key); };
            added.push_back(std::move(c));
        }
        columns.insert(at, added.begin(), added.end());
        model->SetColumns(std::move(columns));
    }

private:
    // The columns for the table's definition as it is now, in the header's
    // font: made once and kept while neither changes.
    const std::vector<TTableFieldColumnsMade::TColumn>& Made(const QHeaderView& header, const TFieldDefs& defs)
    {
        const QString fontKey = header.font().key();
        const auto sameDefs = [&defs](const std::vector<QString>& names) {
            if (names.size() != defs.size())
                return false;
            for (size_t f = 0; f < defs.size(); ++f)
                if (names[f] != defs[f].Name)
                    return false;
            return true;
        };
        for (const auto& e : FMade->Entries)
            if (e.GridKey == FGridKey && e.FontKey == fontKey && sameDefs(e.DefNames))
                return e.Columns;
        std::erase_if(FMade->Entries, [&](const TTableFieldColumnsMade::TEntry& e) { return e.GridKey == FGridKey && e.FontKey == fontKey; });
        TTableFieldColumnsMade::TEntry& e = FMade->Entries.emplace_back();
        e.GridKey = FGridKey;
        e.FontKey = fontKey;
        for (size_t f = 0; f < defs.size(); ++f) {
            const TFieldDef& def = defs[f];
            e.DefNames.push_back(def.Name);
            if (def.Name.compare(FTableKey, Qt::CaseInsensitive) == 0 || FLeftOut.contains(def.Name, Qt::CaseInsensitive))
                continue;
            TGridColumn c;
            c.FieldName = FGroup + QLatin1Char('.') + def.Name;
            QString spelled = FSpelling ? FSpelling(FTable, def.Name) : QString();
            // A name nobody spelled comes in the database's capitals.
            if (spelled.isEmpty() && !def.Name.isEmpty())
                spelled = def.Name.left(1).toUpper() + def.Name.mid(1).toLower();
            c.Caption = FGroup + QLatin1Char(' ') + TableFieldLabel(spelled);
            c.Width = TableFieldCaptionWidth(header, fontKey, c.Caption);
            // A field the user shows is read whole (a name, an address),
            // whatever the caption's width.
            c.FitText = true;
            c.Visible = false;
            c.KeyField = FGridKey;
            c.LookupDef = def;
            QString folded = c.FieldName.toCaseFolded();
            e.Columns.push_back({ std::move(c), std::move(folded), f });
        }
        return e.Columns;
    }

    QString FTable, FGroup, FTableKey;
    QStringList FLeftOut;
    IDataSnapBrokerPtr FBroker;
    TTableFieldSpelling FSpelling;
    QString FGridKey;
    std::shared_ptr<TTableFieldColumnsMade> FMade;
};

} // namespace

QString TableFieldLabel(const QString& name)
{
    QString out;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        const QChar before = i > 0 ? name[i - 1] : QChar();
        const QChar after = i + 1 < name.size() ? name[i + 1] : QChar();
        // A word starts at a capital after a small letter or a digit, at the
        // last capital of a run before a small letter ("HRGroup"), and at a
        // digit after a letter.
        const bool starts = i > 0
            && ((c.isUpper() && (before.isLower() || before.isDigit())) || (c.isUpper() && before.isUpper() && after.isLower())
                || (c.isDigit() && before.isLetter()));
        if (starts)
            out += QLatin1Char(' ');
        out += c;
    }
    return out;
}

TCreateColumns_TableField::TCreateColumns_TableField(
    QString table, QString group, QString keyField, QStringList leftOut, IDataSnapBrokerPtr broker, TTableFieldSpelling spelling)
    : FTable(std::move(table))
    , FGroup(std::move(group))
    , FKeyField(std::move(keyField))
    , FLeftOut(std::move(leftOut))
    , FBroker(std::move(broker))
    , FSpelling(std::move(spelling))
    , FMade(std::make_shared<TTableFieldColumnsMade>())
{
}

ICreateColumnsPtr TCreateColumns_TableField::New(const QString& keyField)
{
    return std::make_shared<TCreateColumns_TableFieldColumns>(FTable, FGroup, FKeyField, FLeftOut, FBroker, FSpelling, keyField, FMade);
}

const QString& TCreateColumns_TableField_Factory_Catalog::Kind() { return PackageKind::TableFieldColumns; }

void TCreateColumns_TableField_Factory_Catalog::Register(const std::vector<QString>& names, const QString& packageFileName)
{
    TPackageNames::Register(Kind(), names, packageFileName);
}

void TCreateColumns_TableField_Factory_Catalog::UnRegister(const std::vector<QString>& names)
{
    TPackageNames::UnRegister(Kind(), names);
}

bool TCreateColumns_TableField_Factory_Catalog::IsRegistered(const QString& name)
{
    return TPackageNames::Find(Kind(), name) != nullptr;
}

ICreateColumnsPtr TCreateColumns_TableField_Factory_Catalog::New(const QString& name, const QString& keyField)
{
    const auto addOn = TPackageNames::Find(Kind(), name);
    if (!addOn)
        return nullptr;
    const auto fn = addOn->Package().Export<TNewCreateColumnsExport>("New");
    if (!fn)
        return nullptr;
    ICreateColumnsPtr result;
    fn(name, keyField, result);
    return result;
}
