#include "DataSnap.Module.h"

#include <QtCore/QRegularExpression>

#include "DataAccess.Catalog.h"
#include "DataSnap.CodeCheck.h"
#include "DataSnap.Captions.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Errors.h"
#include "DataSnap.Locks.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.RuleFactory.h"
#include "DataSnap.StdRules.h"
#include "DB.Delta.h"
#include "DB.RowLock.h"

namespace {

ISQLClausePtr DataSnapKeyCondition(const TDSPDelta& delta, const QStringList& keys, const QString& version)
{
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    for (const auto& k : keys)
        where->Add(std::make_shared<TSQLEqualsPredicate>(CheckSQLIdentifier(k), SQLParam(delta.OldValue(k))));
    if (!version.isEmpty()) {
        const TVariant read = delta.OldValue(version);
        if (read.IsNull())
            where->Add(std::make_shared<TSQLNullPredicate>(version));
        else
            where->Add(std::make_shared<TSQLEqualsPredicate>(version, SQLParam(read)));
    }
    return where;
}

// Runs the statement of one row. A row another user changed at the same
// moment (the database's update conflict, met after waiting for their
// transaction) is refused like a row changed since it was read.
template <class F>
int64_t DataSnapExecuteRow(const IDBConnectionPtr& c, const ISQLClausePtr& clause, F refuse)
{
    try {
        return c->Execute(clause);
    } catch (const EDBError& e) {
        if (e.IsLockConflict())
            refuse();
        throw;
    }
}

// A value the client would read back otherwise than it sent it: a null for
// a value or the other way round, or another text. Same kind and value read
// the same, so only values that differ are put into text (formatting every
// date and time of every row was most of a large apply).
bool DataSnapReadsOtherwise(const TVariant& now, const TVariant& sent)
{
    if (now.IsNull() != sent.IsNull())
        return true;
    if (now == sent)
        return false;
    return now.AsString() != sent.AsString();
}

// The rows of a table the request's parameters select: a parameter that
// names a column of the table (a code, a key) keeps the rows holding its
// value; the others select nothing here.
IDSPtr DataSnapOpenByKey(const IDBConnectionPtr& c, const QString& table, const TDBParams& params)
{
    auto s = TSQLSelectClause::New();
    s->AddAllFields().AddFrom(std::make_shared<TSQLTableClause>(table));
    if (!params.Names().isEmpty()) {
        auto where = std::make_shared<TSQLAndBooleanExpr>();
        bool any = false;
        for (const auto& def : c->GetFieldDefs(table))
            for (const auto& n : params.Names())
                if (n.compare(def.Name, Qt::CaseInsensitive) == 0) {
                    where->Add(std::make_shared<TSQLEqualsPredicate>(CheckSQLIdentifier(def.Name), SQLParam(*params.Find(n))));
                    any = true;
                }
        if (any)
            s->SetWhere(where);
    }
    return c->Open(s);
}

// Two values of a stored row read alike: nulls, the same kind and value, or
// the same text but for trailing blanks (a CHAR column's).
bool DataSnapSameStored(const TVariant& a, const TVariant& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull();
    if (a == b)
        return true;
    // A flag shown as a Boolean and stored as a number.
    const auto flag = [](const TVariant& v) { return v.GetKind() == TVariant::Kind::Boolean; };
    const auto number = [](const TVariant& v) { return v.GetKind() == TVariant::Kind::Integer || v.GetKind() == TVariant::Kind::Int64; };
    if ((flag(a) && number(b)) || (number(a) && flag(b)))
        return (a.AsInt64() != 0) == (b.AsInt64() != 0);
    // Numbers of two kinds (an amount and a decimal, a count as either
    // width) by value.
    const auto decimal = [&](const TVariant& v) {
        return number(v) || v.GetKind() == TVariant::Kind::Currency || v.GetKind() == TVariant::Kind::Bcd;
    };
    if (decimal(a) && decimal(b))
        return a.AsBcd() == b.AsBcd();
    QString x = a.AsString(), y = b.AsString();
    while (x.endsWith(u' '))
        x.chop(1);
    while (y.endsWith(u' '))
        y.chop(1);
    return x == y;
}

// A field of the client's rows holds the column's values as stored (a rule
// that shows a column otherwise, a number as a Boolean, retypes its field).
bool DataSnapSameKind(TFieldType field, TFieldType column)
{
    const auto text = [](TFieldType t) { return t == TFieldType::String || t == TFieldType::FixedChar; };
    return field == column || (text(field) && text(column));
}

// The refusal of a row changed or deleted since it was read, naming it by
// its code where it has one, else by its key.
// In the words of what the user works on (TRefusalCaptions::Changed).
[[noreturn]] void RefuseChanged(const IDBConnectionPtr& c, const TDSPDelta& delta, const QString& table, const QStringList& keys)
{
    const QString record = delta.HasField(QStringLiteral("Code")) ? delta.OldValue(QStringLiteral("Code")).AsString().trimmed()
                                                                   : (keys.isEmpty() || !delta.HasField(keys.first()) ? QString() : delta.OldValue(keys.first()).AsString());
    throw ERecordChanged(TRefusalCaptions::Changed(c, table, delta), table, record);
}

const QString kDataSnapEmployeeTable = QStringLiteral("HR_EMP");
const QString kDataSnapEmployeeKey = QStringLiteral("Code");

// The codes of the employees the view of HR_EMP holds, read from the view
// itself (its name is the session's, as SY_VIEW records it).
QSet<QString> DataSnapPermittedEmployees(const IDBConnectionPtr& c, const QString& view)
{
    QSet<QString> codes;
    for (IDSPtr rows = c->Open(QStringLiteral("SELECT Code FROM %1").arg(CheckSQLIdentifier(view))); !rows->Eof(); rows->Next())
        codes.insert(rows->Field(0)->AsString().trimmed());
    return codes;
}

} // namespace

IDataItemPtr TDSPModule::NewDataItem()
{
    return TDataAccessFactory::NewDataItem(GetDataAccessName());
}

const IDSPRulesPtr& TDSPModule::Rules()
{
    if (!FRules) {
        FAccess = Access();
        IDSPRulesPtr rules = TDSPRules::New();
        DoCreateServices(*rules);
        if (!FModuleKey.isEmpty())
            TDSPRuleFactory::AddRules(FModuleKey, *rules);
        // The employee of a row is taken before anything else of the apply,
        // unless the module takes him itself, in its own place among the
        // rows it takes (a pay month before its employees).
        IDSPRulesPtr employees = TDSPRules::New();
        for (const auto& e : FAccess.EmployeeFields()) {
            bool taken = false;
            for (int i = 0; i < rules->Count() && !taken; ++i)
                if (const auto* lock = dynamic_cast<const TDSPRule_LockRows*>(rules->Get(i).get()))
                    taken = lock->Serves(e.DataSet) && lock->Takes(kDataSnapEmployeeTable, kDataSnapEmployeeKey, e.Field);
            if (!taken)
                employees->Add(std::make_shared<TDSPRule_LockRows>(e.DataSet, e.Field, kDataSnapEmployeeTable, kDataSnapEmployeeKey));
        }
        if (employees->Count() > 0) {
            employees->Add(rules);
            rules = employees;
        }
        FRules = rules;
    }
    return FRules;
}

void TDSPModule::ForgetFoundCodes()
{
    if (!FRules)
        return;
    for (int i = 0; i < FRules->Count(); ++i)
        if (auto* check = dynamic_cast<TDSPRule_CheckAnalysisCode*>(FRules->Get(i).get()))
            check->ForgetFound();
}

QString TDSPModule::ModuleName() const
{
    return FModuleKey.isEmpty() ? GetDataAccessName() : FModuleKey;
}

bool TDSPModule::AcceptEmployee(const QString& dataSet, const IDS& source) const
{
    if (FOutside)
        return false;
    if (!FPermitted)
        return true;
    const QString field = FAccess.EmployeeFieldOf(dataSet);
    if (field.isEmpty())
        return true;
    const IDSFieldPtr f = source.FindField(field);
    if (!f || f->IsNull())
        return true;
    const QString code = f->AsString().trimmed();
    return code.isEmpty() || FPermitted->contains(code);
}

void TDSPModule::FileRules()
{
    const IDSPRulesPtr& rules = Rules();
    if (FRulesFiled == rules->Count())
        return;
    FRulesByDataSet.clear();
    FReadRules.clear();
    FRulesFiled = rules->Count();
    // A dataset's rules mostly come one after another: its name is folded
    // once for the run of them (a pay sheet's module has some four hundred).
    const QString* id = nullptr;
    std::vector<TFiledRule>* filed = nullptr;
    for (int i = 0; i < FRulesFiled; ++i) {
        TDSPRule* rule = rules->Get(i).get();
        if (!id || rule->ID() != *id) {
            id = &rule->ID();
            filed = &FRulesByDataSet[id->toCaseFolded()];
        }
        auto* read = dynamic_cast<TDSPRule_Read*>(rule);
        filed->push_back({ rule, read, dynamic_cast<TDSPRule_Write*>(rule) });
        if (read)
            FReadRules.push_back(read);
    }
}

const TDSPModule::TServingRules& TDSPModule::ServingRules(const QString& dataSet)
{
    const IDSPRulesPtr& rules = Rules();
    TServingRules& serving = FServing[dataSet];
    if (serving.Count != rules->Count()) {
        FileRules();
        serving = TServingRules();
        serving.Count = rules->Count();
        if (const auto filed = FRulesByDataSet.find(dataSet.toCaseFolded()); filed != FRulesByDataSet.end())
            for (const TFiledRule& f : filed->second) {
                if (!f.Rule->Serves(dataSet))
                    continue;
                serving.All.push_back(f.Rule);
                if (f.Read)
                    serving.Read.push_back(f.Read);
                if (f.Write)
                    serving.Write.push_back(f.Write);
            }
    }
    return serving;
}

TFieldDefs TDSPModule::ReadFields(const QString& dataSet, const TFieldDefs& source)
{
    TFieldDefs fields = source;
    for (auto* r : ServingRules(dataSet).Read)
        r->OnCreateFields(source, fields);
    if (FAccess.HasFieldRights())
        std::erase_if(fields, [&](const TFieldDef& f) {
            return f.DataType == TFieldType::DataSet ? !FAccess.MayReadDataSet(FReader, f.Name) : !FAccess.MayReadField(FReader, dataSet, f.Name);
        });
    return fields;
}

void TDSPModule::RefuseUnreadable(const TDSPDelta& delta, const TDataSnapSessionPtr& session) const
{
    if (!FAccess.HasFieldRights())
        return;
    if (delta.RowCount() > 0 && !FAccess.MayReadDataSet(session, delta.Name()))
        FAccess.RefuseField(delta.Name(), QString());
    auto& rows = const_cast<TDSPDelta&>(delta);
    const TFieldDefs& defs = delta.FieldDefs();
    for (size_t i = 0; i < defs.size(); ++i)
        if (!FAccess.MayReadField(session, delta.Name(), defs[i].Name))
            for (int r = 0; r < rows.RowCount(); ++r) {
                rows.SetRow(r);
                if (rows.IsAssignedAt(int(i)))
                    FAccess.RefuseField(delta.Name(), defs[i].Name);
            }
    for (int r = 0; r < rows.RowCount(); ++r) {
        rows.SetRow(r);
        for (const QString& detail : rows.DetailNames())
            RefuseUnreadable(*rows.Detail(detail), session);
        rows.SetRow(r);
    }
}

bool TDSPModule::AcceptRow(const QString& dataSet, const IDS& source)
{
    if (!AcceptEmployee(dataSet, source))
        return false;
    for (auto* r : ServingRules(dataSet).Read)
        if (!r->AcceptRecord(source))
            return false;
    return true;
}

TDSPModule::TReadPlan TDSPModule::ReadPlan(const QString& dataSet, const IDS& source, const IMemDataSet& dest)
{
    TReadPlan plan;
    const TFieldDefs defs = dest.FieldDefs();
    const auto* memDest = dynamic_cast<const TMemDataSet*>(&dest);
    const auto* memSource = dynamic_cast<const TMemDataSet*>(&source);
    if (memDest && memSource) {
        // A memory dataset holds a name once, whatever its case: the field a
        // name finds in dest is the one at its own position, and in source
        // the one of that name, mostly the one after the field found last
        // (dest's fields are source's in order, a rule's added among them).
        const TFieldDefs from = source.FieldDefs();
        // Names of another length never read alike.
        const auto same = [&](int j, const QString& name) {
            const QString& n = from[size_t(j)].Name;
            return n.size() == name.size() && (n == name || n.compare(name, Qt::CaseInsensitive) == 0);
        };
        int last = -1;
        for (int i = 0; i < int(defs.size()); ++i) {
            const TFieldDef& def = defs[size_t(i)];
            // A field a rule retyped (hours shown as a time) is the rule's to fill.
            if (def.DataType == TFieldType::DataSet)
                continue;
            int at = -1;
            if (last + 1 < int(from.size()) && same(last + 1, def.Name))
                at = last + 1;
            else
                for (int j = 0; j < int(from.size()) && at < 0; ++j)
                    if (same(j, def.Name))
                        at = j;
            if (at < 0)
                continue;
            last = at;
            if (from[size_t(at)].DataType != def.DataType)
                continue;
            plan.Positions.emplace_back(i, at);
        }
        plan.Source = memSource;
        plan.Rules = ServingRules(dataSet).Read;
        return plan;
    }
    for (int i = 0; i < int(defs.size()); ++i) {
        const TFieldDef& def = defs[size_t(i)];
        // A field a rule retyped (hours shown as a time) is the rule's to fill.
        if (def.DataType == TFieldType::DataSet)
            continue;
        auto f = source.FindField(def.Name);
        if (!f || f->DataType() != def.DataType)
            continue;
        // The field the name finds in dest (the first of two names that
        // differ only in case).
        int at = i;
        if (const IDSFieldPtr named = dest.FindField(def.Name); named != dest.Field(i))
            for (int j = 0; j < int(defs.size()); ++j)
                if (dest.Field(j) == named)
                    at = j;
        plan.Columns.emplace_back(at, std::move(f));
    }
    plan.Rules = ServingRules(dataSet).Read;
    return plan;
}

void TDSPModule::ReadRow(const TReadPlan& plan, const IDS& source, IMemDataSet& dest)
{
    dest.Append();
    // The source's fields read its current row.
    for (const auto& [at, f] : plan.Columns)
        dest.SetValue(at, f->AsVariant());
    for (const auto& [at, from] : plan.Positions)
        dest.SetValue(at, *plan.Source->Value(from));
    for (auto* r : plan.Rules)
        r->OnRead(source, dest);
}

void TDSPModule::ReadRow(const QString& dataSet, const IDS& source, IMemDataSet& dest)
{
    ReadRow(ReadPlan(dataSet, source, dest), source, dest);
}

void TDSPModule::ReadTree(const QString& dataSet, IMemDataSet& source, const IMemDataSetPtr& dest)
{
    const auto readable = [&](const QString& detail) { return FAccess.MayReadDataSet(FReader, detail); };
    if (dest->FieldCount() == 0) {
        dest->AddFields(ReadFields(dataSet, source.FieldDefs()));
        for (const auto& f : source.FieldDefs())
            if (f.DataType == TFieldType::DataSet && readable(f.Name))
                ReadTree(f.Name, *source.DetailTemplate(f.Name), dest->DetailTemplate(f.Name));
    }
    const TReadPlan plan = ReadPlan(dataSet, source, *dest);
    QStringList details;
    for (const auto& f : source.FieldDefs())
        if (f.DataType == TFieldType::DataSet && readable(f.Name))
            details << f.Name;
    for (source.First(); !source.Eof(); source.Next()) {
        if (!AcceptEmployee(dataSet, source))
            continue;
        ReadRow(plan, source, *dest);
        for (const QString& detail : details)
            ReadTree(detail, *source.Detail(detail), dest->Detail(detail));
    }
    source.First();
    dest->First();
}

IMemDataSetPtr TDSPModule::GetRecords(const IDataSnapBroker& broker, const TDBParams& params, std::vector<TDSPProperty>* properties)
{
    Rules();
    const TDataSnapSessionPtr session = broker.GetSession();
    // Rights and restrictions as the administrator left them by now.
    if (session)
        session->Refresh(TDataSnapConnections::Of(broker));
    FAccess.CheckRead(ModuleName(), session);
    // A user restricted to some employees reads the tables of employees
    // through his views, and whatever else the read reads of an employee's
    // is held to them here.
    const IDBConnectionPtr c = DataSnapReadConnection(broker);
    // The read's statements share one transaction, which reads as each of
    // them would in its own (read committed: each sees what others
    // committed before it ran), rather than each cursor starting and ending
    // one of its own (some fifty for a pay sheet). Its rows are all in
    // memory when it ends.
    const IDBTransactionPtr reading = c->InTransaction() ? nullptr : c->StartTransaction();
    FPermitted.reset();
    FOutside = false;
    FReader = session;
    if (session && session->IsRestricted() && !FAccess.EmployeeFields().empty())
        FPermitted = DataSnapPermittedEmployees(TDataSnapConnections::Of(broker), session->EmployeeView());
    // A request of another employee than his reads as though the company
    // had none.
    if (const TVariant* employee = FAccess.EmployeeParam().isEmpty() ? nullptr : params.Find(FAccess.EmployeeParam()); employee && session)
        FOutside = !TDSPLocks::EmployeesOutside(TDataSnapConnections::Of(broker), session.get(), { *employee }).isEmpty();
    struct TForget {
        TDSPModule& Module;
        ~TForget()
        {
            Module.FPermitted.reset();
            Module.FOutside = false;
            Module.FReader.reset();
        }
    } forget { *this };
    if (!FItem)
        FItem = NewDataItem();
    if (!FItem)
        RaiseResString(rc_DataSetNotServed, { GetDataAccessName() });
    // Every read rule, those of the nested datasets too, learns the read's
    // connection first: a rule that looks rows up (a child's name) reads
    // through it.
    FileRules();
    for (auto* r : FReadRules)
        r->BeforeGetRecords(c, params);

    IMemDataSetPtr main;
    if (auto filled = Supports<IDataItem_DataSet>(FItem)) {
        // The request's parameters stay on the dataset with those its item
        // added while filling it (the pay year of a run).
        main = TDataAccess::Fill(c, filled, params);
        // The rows go through the read rules (the fields they add, the
        // values they compute), and a tree of datasets (a master with groups
        // of details) through those of each of its datasets, named by its
        // field.
        auto read = TMemDataSet::New(QStringLiteral("Main"));
        // What the item worked out for another's employee stays with it.
        read->Params() = FOutside ? params : main->Params();
        ReadTree(QString(), *main, read);
        main = read;
    } else {
        IDSPtr source;
        if (auto table = Supports<IDataTable>(FItem))
            // A root table without filter fields of its own is selected by
            // whatever columns the request names.
            source = table->GetLinkField().isEmpty() && table->GetFilterFields().isEmpty()
                ? DataSnapOpenByKey(c, table->GetTableName(), params)
                : TDataAccess::Open(c, table, params);
        else
            source = TDataAccess::Open(c, IntfCast<IDataQuery>(FItem), params);
        main = TMemDataSet::New(QStringLiteral("Main"));
        main->Params() = params;
        main->AddFields(ReadFields(QString(), source->FieldDefs()));
        std::vector<IDataTablePtr> details;
        for (int i = 0; i < FItem->Count(); ++i)
            if (auto d = Supports<IDataTable>(FItem->GetItem(i)); d && FAccess.MayReadDataSet(session, d->GetName())) {
                details.push_back(d);
                main->AddDetail(d->GetName())->AddFields(ReadFields(d->GetName(), c->GetFieldDefs(d->GetTableName())));
            }
        for (; !source->Eof(); source->Next()) {
            if (!AcceptRow(QString(), *source))
                continue;
            ReadRow(QString(), *source, *main);
            for (const auto& d : details) {
                auto rows = TDataAccess::Open(c, d, source->FieldByName(d->GetMasterField())->AsVariant());
                auto dest = main->Detail(d->GetName());
                for (; !rows->Eof(); rows->Next())
                    if (AcceptRow(d->GetName(), *rows))
                        ReadRow(d->GetName(), *rows, *dest);
            }
        }
    }
    main->First();
    std::vector<TDSPProperty> handed;
    for (auto* r : ServingRules(QString()).Read)
        r->OnGetDataSetProperties(main, params, handed);
    if (properties)
        *properties = std::move(handed);
    if (reading)
        reading->Commit();
    return main;
}

std::optional<QStringList> TDSPModule::ReadTables() const
{
    const auto table = Supports<IDataTable>(FItem);
    if (!table || Supports<IDataItem_DataSet>(FItem))
        return std::nullopt;
    QStringList tables { table->GetTableName() };
    for (int i = 0; i < FItem->Count(); ++i)
        if (auto d = Supports<IDataTable>(FItem->GetItem(i)))
            tables << d->GetTableName();
    return tables;
}

const TFieldDefs& TDSPModule::ColumnDefs(const IDBConnectionPtr& c, const QString& table)
{
    const QString key = table.toUpper();
    auto it = FColumnDefs.find(key);
    if (it == FColumnDefs.end())
        it = FColumnDefs.insert(key, c->GetFieldDefs(table));
    return it.value();
}

const QHash<QString, TFieldDef>& TDSPModule::Columns(const IDBConnectionPtr& c, const QString& table)
{
    const QString key = table.toUpper();
    auto it = FColumns.find(key);
    if (it == FColumns.end()) {
        QHash<QString, TFieldDef> columns;
        for (const auto& def : ColumnDefs(c, table))
            columns.insert(def.Name.toUpper(), def);
        it = FColumns.insert(key, columns);
    }
    return it.value();
}

TDSPModule::TStoredShape TDSPModule::StoredShape(const IDBConnectionPtr& c, const QString& dataSet, const IDataTablePtr& table, const QString& updateTable)
{
    TStoredShape shape;
    shape.Table = table ? table->GetTableName() : updateTable;
    QString ruleTable;
    QStringList ruleKeys;
    for (TDSPRule* r : ServingRules(dataSet).All) {
        shape.Keys << r->KeyFields();
        shape.MasterFields << r->MasterFields();
        shape.RefusesUpdates = shape.RefusesUpdates || r->Refuses(TUpdateKind::Update);
        shape.RefusesDeletes = shape.RefusesDeletes || r->Refuses(TUpdateKind::Delete);
        if (!r->VersionField().isEmpty())
            shape.Version = r->VersionField();
        if (r->JudgesStoredRows()) {
            shape.ByRules = true;
            ruleTable = r->StoredTable();
            ruleKeys = r->StoredKeyFields();
        } else if (ruleTable.isEmpty() && !r->StoredTable().isEmpty()) {
            ruleTable = r->StoredTable();
            ruleKeys = r->StoredKeyFields();
        }
    }
    // The rule that judges the rows itself names where they are.
    if (shape.ByRules) {
        shape.Table = ruleTable;
        shape.Keys = ruleKeys;
        shape.Version.clear();
        if (!shape.Table.isEmpty() && Columns(c, shape.Table).isEmpty())
            shape.Table.clear();
        return shape;
    }
    if (shape.Table.isEmpty())
        shape.Table = ruleTable;
    if (shape.Keys.isEmpty() && !ruleKeys.isEmpty() && shape.Table.compare(ruleTable, Qt::CaseInsensitive) == 0)
        shape.Keys = ruleKeys;
    if (!shape.Table.isEmpty() && Columns(c, shape.Table).isEmpty())
        shape.Table.clear();
    // A table that keeps a row version is judged by it, whether or not a
    // rule of the module moves it.
    if (shape.Version.isEmpty() && !shape.Table.isEmpty() && Columns(c, shape.Table).contains(QStringLiteral("ROWVER"))) {
        shape.Version = QStringLiteral("RowVer");
        shape.VersionUnmoved = true;
    }
    if (!shape.Version.isEmpty() && (shape.Table.isEmpty() || !Columns(c, shape.Table).contains(shape.Version.toUpper())))
        shape.Version.clear();
    return shape;
}

std::vector<TDSPModule::TStoredRows> TDSPModule::StoredRows(const IDBConnectionPtr& c)
{
    Rules();
    if (!FItem)
        FItem = NewDataItem();
    const IDataTablePtr main = Supports<IDataTable>(FItem);
    // Every dataset the module knows by name: the data item's tables, then
    // those its rules serve.
    QStringList names { QString() };
    std::function<void(const IDataItemPtr&)> walk = [&](const IDataItemPtr& item) {
        for (int i = 0; item && i < item->Count(); ++i) {
            const IDataItemPtr d = item->GetItem(i);
            if (!names.contains(d->GetName(), Qt::CaseInsensitive))
                names << d->GetName();
            walk(d);
        }
    };
    walk(FItem);
    for (int i = 0; i < FRules->Count(); ++i)
        if (!names.contains(FRules->Get(i)->ID(), Qt::CaseInsensitive))
            names << FRules->Get(i)->ID();
    std::vector<TStoredRows> out;
    if (ChecksOnly())
        return out;
    for (const QString& name : names) {
        const IDataTablePtr table = name.isEmpty() ? main : FItem ? Supports<IDataTable>(FItem->Find(name)) : nullptr;
        const TServingRules& serving = ServingRules(name);
        const bool manual = std::any_of(serving.All.begin(), serving.All.end(), [](TDSPRule* r) { return r->ManualApplied(); });
        // Written by the framework (a table of the data item, the main
        // dataset's update table) or by a rule of its own.
        const bool framework = !manual && (table || (name.isEmpty() && !GetUpdateTableName().isEmpty()));
        const bool rules = std::any_of(serving.Write.begin(), serving.Write.end(), [](TDSPRule_Write* r) {
            return !r->Refuses(TUpdateKind::Insert) && !r->Refuses(TUpdateKind::Update) && !r->Refuses(TUpdateKind::Delete);
        });
        const TStoredShape shape = StoredShape(c, name, table, name.isEmpty() && !main ? GetUpdateTableName() : QString());
        if ((!framework && !rules) || (shape.RefusesUpdates && shape.RefusesDeletes))
            continue;
        out.push_back({ name, shape.Table, shape.Keys, shape.ByRules });
    }
    return out;
}

std::vector<TDSPModule::TReachPart> TDSPModule::Reach(const IDBConnectionPtr& c)
{
    Rules();
    if (!FItem)
        FItem = NewDataItem();
    const TDSPAccess access = Access();
    // The dataset's table and the fields kept to some, by dataset.
    std::vector<TReachPart> parts;
    parts.reserve(16);
    const auto partOf = [&](bool writers, const QStringList& also) -> TReachPart& {
        for (TReachPart& p : parts)
            if (p.Writers == writers && p.AlsoAny == also)
                return p;
        parts.push_back({ writers, also, {}, {} });
        return parts.back();
    };
    const auto part = [&](bool writers, const QStringList& also) -> TDBReach& { return partOf(writers, also).Reach; };
    std::vector<std::pair<QString, QString>> tables; // dataset, table
    QStringList queried; // the relations of the queries, read for their rows
    std::function<void(const QString&, const IDataItemPtr&)> walk = [&](const QString& name, const IDataItemPtr& item) {
        if (!item)
            return;
        if (const auto t = Supports<IDataTable>(item); t && !Supports<IDataItem_DataSet>(item))
            tables.emplace_back(name, t->GetTableName());
        if (const auto q = Supports<IDataQuery>(item)) {
            static const QRegularExpression relation(QStringLiteral("\\b(?:FROM|JOIN)\\s+([A-Za-z_][A-Za-z0-9_$]*)"), QRegularExpression::CaseInsensitiveOption);
            for (auto it = relation.globalMatch(RenderSQL(q->GetSelect()).Text); it.hasNext();)
                if (const QString r = it.next().captured(1).toUpper(); !Columns(c, r).isEmpty() && !queried.contains(r))
                    queried << r;
        }
        for (int i = 0; i < item->Count(); ++i)
            walk(item->GetItem(i)->GetName(), item->GetItem(i));
    };
    walk(QString(), FItem);
    // What a query reads of the tables it names: its rows, and of the
    // columns some readers are kept from none but its update table's; of a
    // table the module says it reads for its keys alone, those.
    for (const QString& r : queried) {
        const TDBReach::TTable* declared = access.RulesRead().Find(r);
        if (declared && declared->KeysOnly)
            part(false, {}).ReadsKeys({ r });
        else
            part(false, {}).Reads({ r });
    }
    const auto keptTo = [&](const QString& dataSet) -> QStringList {
        for (const TDSPAccess::TFieldRight& f : access.FieldRights())
            if (f.Fields.isEmpty() && f.DataSet.compare(dataSet, Qt::CaseInsensitive) == 0)
                return f.Rights;
        return {};
    };
    part(false, {}).Add(access.RulesRead());
    part(true, {}).Add(access.RulesWrite());
    if (access.HoldsEmployeeRows()) {
        part(false, {}).Reads({ QStringLiteral("HR_EMP") });
        part(true, {}).Holds({ QStringLiteral("HR_EMP") });
    }
    // A dataset's table is read whole but for the columns kept to holders
    // of some rights, which those of its readers and writers reach.
    const auto columnsOf = [&](const QString& dataSet, const QString& table) {
        QStringList all, kept;
        for (const TFieldDef& f : ColumnDefs(c, table))
            all << f.Name.toUpper();
        for (const TDSPAccess::TFieldRight& f : access.FieldRights()) {
            if (f.Fields.isEmpty() || f.DataSet.compare(dataSet, Qt::CaseInsensitive) != 0)
                continue;
            QStringList these;
            for (const QString& field : f.Fields)
                if (all.contains(field.toUpper()))
                    these << field.toUpper();
            if (these.isEmpty())
                continue;
            kept << these;
            for (const bool writers : { false, true }) {
                TReachPart& p = partOf(writers, f.Rights);
                p.Reach.Columns(table, these);
                p.Keeps[table.toUpper()] << these;
            }
        }
        for (const QString& k : kept)
            all.removeAll(k);
        return all;
    };
    for (const auto& [dataSet, table] : tables) {
        if (Columns(c, table).isEmpty())
            continue;
        part(false, keptTo(dataSet)).Columns(table, columnsOf(dataSet, table));
    }
    if (tables.empty() && !GetUpdateTableName().isEmpty() && !Columns(c, GetUpdateTableName()).isEmpty())
        part(false, {}).Columns(GetUpdateTableName(), columnsOf(QString(), GetUpdateTableName()));
    for (const TStoredRows& stored : StoredRows(c)) {
        if (stored.Table.isEmpty())
            continue;
        const TServingRules& serving = ServingRules(stored.DataSet);
        QString privileges = QStringLiteral("S");
        const auto refuses = [&](TUpdateKind kind) {
            return std::any_of(serving.All.begin(), serving.All.end(), [&](TDSPRule* r) { return r->Refuses(kind); });
        };
        if (!refuses(TUpdateKind::Insert))
            privileges += u'I';
        if (!refuses(TUpdateKind::Update))
            privileges += u'U';
        if (!refuses(TUpdateKind::Delete))
            privileges += u'D';
        part(true, keptTo(stored.DataSet)).Writes({ stored.Table }, privileges);
    }
    std::erase_if(parts, [](const TReachPart& p) { return p.Reach.IsEmpty(); });
    return parts;
}

void TDSPModule::RefuseChangedRow(const IDBConnectionPtr& c, const TDSPDelta& delta, const QString& table, const QStringList& keys)
{
    for (const TDSPRule_Write* r : ServingRules(delta.Name()).Write)
        r->RefuseChangedRow(c, delta);
    RefuseChanged(c, delta, table, keys);
}

TDSPModule::TStoredRead TDSPModule::StoredRead(const IDBConnectionPtr& c, TDSPDelta& delta, const TStoredShape& shape)
{
    TStoredRead read;
    read.Columns = ColumnDefs(c, shape.Table);
    // The client's fields, as it sent them: what it says it read.
    read.Sent = int(delta.FieldDefs().size());
    for (const TFieldDef& def : read.Columns)
        delta.AddField(def);
    QStringList names, where;
    for (const TFieldDef& def : read.Columns)
        names << CheckSQLIdentifier(def.Name);
    for (const QString& k : shape.Keys)
        where << CheckSQLIdentifier(k) + QStringLiteral(" = ?");
    // A table without a version is taken as it is read: nothing else
    // tells a row changed between this read and the write.
    // Opened by its text, so that the connection's prepared statement
    // serves every save of the table, not one compiled a save.
    // Reached through a view, the row is taken by a no-op update first.
    const bool byUpdate = shape.Version.isEmpty() && TDBRowLock::ByUpdate(c, shape.Table);
    read.Read = QStringLiteral("SELECT %1 FROM %2 WHERE %3%4")
                    .arg(names.join(QStringLiteral(", ")), CheckSQLIdentifier(shape.Table), where.join(QStringLiteral(" AND ")),
                        shape.Version.isEmpty() && !byUpdate ? QStringLiteral(" WITH LOCK") : QString());
    if (byUpdate)
        read.Lock = QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3")
                        .arg(CheckSQLIdentifier(shape.Table), CheckSQLIdentifier(shape.Keys.front()), where.join(QStringLiteral(" AND ")));
    for (const TFieldDef& def : read.Columns)
        read.At.push_back(delta.IndexOf(def.Name));
    read.Version = shape.Version.isEmpty() ? -1 : delta.IndexOf(shape.Version);
    return read;
}

std::vector<TVariant> TDSPModule::StoredKey(const TDSPDelta& delta, const TStoredShape& shape, const TStoredRead& read)
{
    std::vector<TVariant> key;
    for (const QString& k : shape.Keys) {
        const int i = delta.IndexOf(k);
        if (i < 0 || i >= read.Sent || delta.OldValue(k).IsNull())
            RaiseResString(rc_ChangeNamesNoRow, { shape.Table, k });
        key.push_back(delta.OldValue(k));
    }
    return key;
}

std::vector<TVariant> TDSPModule::ReadStoredRow(const IDBConnectionPtr& c, const TDSPDelta& delta, const TStoredShape& shape, const TStoredRead& read,
    std::vector<TVariant> key)
{
    if (!read.Lock.isEmpty())
        c->Execute(read.Lock, TDBParams(key));
    const IDSPtr rows = c->Open(read.Read, TDBParams(std::move(key)));
    if (rows->Eof())
        RefuseChangedRow(c, delta, shape.Table, shape.Keys);
    std::vector<TVariant> values;
    values.reserve(read.Columns.size());
    for (size_t i = 0; i < read.Columns.size(); ++i)
        values.push_back(rows->Field(int(i))->AsVariant());
    rows->Close();
    return values;
}

void TDSPModule::JudgeStoredRow(const IDBConnectionPtr& c, TDSPDelta& delta, const TStoredShape& shape, const TStoredRead& read, const std::vector<TVariant>& values)
{
    const TFieldDefs& columns = read.Columns;
    const std::vector<int>& at = read.At;
    // What the client left out is the stored row's (a refusal names the row
    // by it too).
    for (size_t i = 0; i < columns.size(); ++i)
        if (at[i] >= read.Sent)
            delta.SetOldValueAt(at[i], values[i]);
    // The row the client read: its version; where the table keeps none, the
    // values it changes (an update) or those it read (a delete) are still
    // stored.
    if (!shape.Version.isEmpty()) {
        const size_t v = size_t(std::find(at.begin(), at.end(), read.Version) - at.begin());
        if (read.Version >= read.Sent || !DataSnapSameStored(values[v], delta.OldValue(shape.Version)))
            RefuseChangedRow(c, delta, shape.Table, shape.Keys);
    }
    if (shape.Version.isEmpty() || shape.VersionUnmoved)
        for (size_t i = 0; i < columns.size(); ++i) {
            const int f = at[i];
            if (f >= read.Sent || !delta.IsWrittenAt(f) || !DataSnapSameKind(delta.FieldDefs()[size_t(f)].DataType, columns[i].DataType))
                continue;
            const TVariant said = delta.OldValue(columns[i].Name);
            const bool judged = delta.Kind() == TUpdateKind::Update ? delta.IsChanged(columns[i].Name) : !said.IsNull();
            if (judged && !DataSnapSameStored(values[i], said))
                RefuseChangedRow(c, delta, shape.Table, shape.Keys);
        }
    for (size_t i = 0; i < columns.size(); ++i)
        if (at[i] < read.Sent && DataSnapSameKind(delta.FieldDefs()[size_t(at[i])].DataType, columns[i].DataType))
            delta.SetOldValueAt(at[i], values[i]);
}

void TDSPModule::TakeMasterLinks(const IDBConnectionPtr& c, TDSPDelta& delta, const TStoredShape& shape, const IDataTablePtr& table, TDSPDelta* master,
    TDSPDelta* root)
{
    // The master's value of the link (and the main row's of the fields the
    // rules name), as stored and as given.
    struct TShared {
        QString Field, OwnerField;
        TDSPDelta* Owner;
    };
    std::vector<TShared> shared;
    if (master && table && !table->GetLinkField().isEmpty() && !table->GetMasterField().isEmpty())
        shared.push_back({ table->GetLinkField(), table->GetMasterField(), master });
    if (root && root != &delta)
        for (const QString& f : shape.MasterFields)
            shared.push_back({ f, f, root });
    for (const TShared& s : shared) {
        if (!delta.HasField(s.Field) || !s.Owner->HasField(s.OwnerField))
            continue;
        const TVariant stored = s.Owner->Kind() == TUpdateKind::Insert ? TVariant() : s.Owner->OldValue(s.OwnerField);
        const TVariant owner = s.Owner->Value(s.OwnerField);
        for (int row = 0; row < delta.RowCount(); ++row) {
            delta.SetRow(row);
            if (delta.Kind() == TUpdateKind::Insert) {
                delta.SetNewValue(s.Field, owner);
                continue;
            }
            if (!DataSnapSameStored(delta.OldValue(s.Field), stored) || (delta.IsAssigned(s.Field) && !DataSnapSameStored(delta.NewValue(s.Field), owner)))
                RefuseChangedRow(c, delta, shape.Table.isEmpty() ? delta.Name() : shape.Table, shape.Keys);
        }
    }
}

void TDSPModule::TakeDetailRows(const IDBConnectionPtr& c, TDSPDelta& delta, TDSPDelta* root)
{
    for (int row = 0; row < delta.RowCount(); ++row) {
        delta.SetRow(row);
        for (const QString& detailName : delta.DetailNames()) {
            const IDataTablePtr detailTable = FItem ? Supports<IDataTable>(FItem->Find(detailName)) : nullptr;
            const TDSPDeltaPtr detail = delta.Detail(detailName);
            TakeStoredRows(c, *detail, detailTable, &delta, root ? root : &delta, QString());
            delta.SetRow(row);
        }
    }
}

void TDSPModule::TakeStoredRows(const IDBConnectionPtr& c, TDSPDelta& delta, const IDataTablePtr& table, TDSPDelta* master, TDSPDelta* root,
    const QString& updateTable)
{
    const TStoredShape shape = StoredShape(c, delta.Name(), table, updateTable);
    std::optional<TStoredRead> read;
    for (int row = 0; row < delta.RowCount(); ++row) {
        delta.SetRow(row);
        const TUpdateKind kind = delta.Kind();
        // A new row has none stored; a change its rules refuse is left to
        // their words; the rule that judges the rows itself reads them.
        if (kind == TUpdateKind::Insert || (kind == TUpdateKind::Update && shape.RefusesUpdates)
            || (kind == TUpdateKind::Delete && shape.RefusesDeletes) || shape.ByRules)
            continue;
        if (!shape.Known()) {
            // A row that only carries its details' changes changes nothing
            // of its own; a check keeps nothing it is sent.
            bool changes = kind == TUpdateKind::Delete;
            for (int f = 0; !changes && f < int(delta.FieldDefs().size()); ++f)
                changes = delta.IsAssignedAt(f);
            if (!changes || ChecksOnly())
                continue;
            RaiseResString(rc_ChangeOfRowsNotKept, { ModuleName(), delta.Name().isEmpty() ? ModuleName() : delta.Name() });
        }
        if (!read)
            read = StoredRead(c, delta, shape);
        JudgeStoredRow(c, delta, shape, *read, ReadStoredRow(c, delta, shape, *read, StoredKey(delta, shape, *read)));
    }
    TakeMasterLinks(c, delta, shape, table, master, root);
    TakeDetailRows(c, delta, root);
}

// What the apply of one delta works out once for all its rows: the position
// each field's value is read at (the one its name finds: the first of two
// names that differ only in case), whether the table has the field as a
// column, and the text of each shape of insert met so far (the fields it
// writes), so that a row of a shape met before is bound to its text.
struct TDSPModule::TWritePlan {
    std::vector<int> At;
    std::vector<bool> Column;
    std::unordered_map<std::vector<bool>, QString> Inserts;
};

void TDSPModule::DefaultWrite(const IDBConnectionPtr& c, TDSPDelta& delta, const QString& table, const QStringList& keys, const QString& version,
    TWritePlan& plan)
{
    const auto& columns = Columns(c, table);
    const TFieldDefs& defs = delta.FieldDefs();
    if (plan.Column.size() != defs.size()) {
        plan.Column.assign(defs.size(), false);
        for (size_t i = 0; i < defs.size(); ++i)
            plan.Column[i] = columns.contains(defs[i].Name.toUpper());
    }
    const auto written = [&](size_t i) { return plan.Column[i] && delta.IsWrittenAt(int(i)); };
    const auto refuse = [&] { RefuseChanged(c, delta, table, keys); };
    const QString ver = !version.isEmpty() && columns.contains(version.toUpper()) && delta.HasField(version) ? version : QString();
    switch (delta.Kind()) {
    case TUpdateKind::Insert: {
        std::vector<bool> shape(defs.size(), false);
        std::vector<TVariant> values;
        values.reserve(defs.size());
        for (size_t i = 0; i < defs.size(); ++i)
            if (delta.IsAssignedAt(plan.At[i]) && written(i)) {
                shape[i] = true;
                values.push_back(delta.NewValueAt(plan.At[i]));
            }
        auto text = plan.Inserts.find(shape);
        if (text == plan.Inserts.end()) {
            auto ins = std::make_shared<TSQLInsertClause>(table);
            for (size_t i = 0; i < defs.size(); ++i)
                if (shape[i])
                    ins->AddValue(defs[i].Name, SQLParam(delta.NewValueAt(plan.At[i])));
            text = plan.Inserts.emplace(std::move(shape), RenderSQL(ins).Text).first;
        }
        c->Execute(text->second, TDBParams(std::move(values)));
        break;
    }
    case TUpdateKind::Update: {
        auto upd = std::make_shared<TSQLUpdateClause>(table);
        bool any = false;
        for (size_t i = 0; i < defs.size(); ++i)
            if (written(i) && delta.IsChanged(defs[i].Name)) {
                upd->AddValue(defs[i].Name, SQLParam(delta.NewValueAt(plan.At[i])));
                any = true;
            }
        if (!any)
            return;
        upd->SetWhere(DataSnapKeyCondition(delta, keys, ver));
        if (DataSnapExecuteRow(c, upd, refuse) == 0)
            refuse();
        break;
    }
    case TUpdateKind::Delete: {
        auto del = std::make_shared<TSQLDeleteClause>(table);
        del->SetWhere(DataSnapKeyCondition(delta, keys, ver));
        if (DataSnapExecuteRow(c, del, refuse) == 0)
            refuse();
        break;
    }
    }
}

void TDSPModule::ApplyDataSet(const IDBConnectionPtr& c, TDSPDelta& delta, const IDataTablePtr& table, TDSPDelta* master, const IDataTablePtr& masterTable,
    const QString& updateTable)
{
    const QString name = delta.Name();
    const TServingRules& serving = ServingRules(name);
    const auto writers = serving.Write;
    QStringList keys;
    QString version;
    bool manual = false;
    for (TDSPRule* r : serving.All) {
        keys << r->KeyFields();
        manual = manual || r->ManualApplied();
        if (!r->VersionField().isEmpty())
            version = r->VersionField();
    }
    // A new detail row belongs to the master row it came with.
    if (master && table && !table->GetLinkField().isEmpty())
        for (int r = 0; r < delta.RowCount(); ++r) {
            delta.SetRow(r);
            if (delta.Kind() == TUpdateKind::Insert && delta.HasField(table->GetLinkField()))
                delta.SetNewValue(table->GetLinkField(), master->Value(table->GetMasterField()));
        }

    // The fields by position: a delta of thousands of rows asks each of
    // them several times a row.
    const TFieldDefs defs = delta.FieldDefs();
    TWritePlan plan;
    plan.At.reserve(defs.size());
    for (const auto& f : defs)
        plan.At.push_back(delta.IndexOf(f.Name));

    // What the client itself gave, row by row: a value a rule derives from
    // others (an option set's integer) goes back to the client, a value a
    // rule only converts (a flag stored as a number) does not.
    std::vector<std::vector<bool>> given(size_t(delta.RowCount()));
    for (int r = 0; r < delta.RowCount(); ++r) {
        delta.SetRow(r);
        given[size_t(r)].reserve(defs.size());
        for (const int at : plan.At)
            given[size_t(r)].push_back(delta.IsAssignedAt(at));
    }
    for (auto* r : writers)
        r->OnUpdateData(c, delta);
    for (auto* r : writers)
        r->DoBeforeApplyUpdates(c, delta);
    const QString writeTable = table ? table->GetTableName() : updateTable;
    std::vector<std::pair<bool, TVariant>> sent;
    sent.reserve(defs.size());
    for (int row = 0; row < delta.RowCount(); ++row) {
        delta.SetRow(row);
        bool applied = false;
        int options = 0;
        // The values before the row's rules, to tell the values they set.
        sent.clear();
        for (const int at : plan.At)
            sent.emplace_back(delta.IsAssignedAt(at), delta.NewValueAt(at));
        for (auto* r : writers)
            switch (delta.Kind()) {
            case TUpdateKind::Insert: r->DoBeforeInsert(c, delta, applied, options); break;
            case TUpdateKind::Update: r->DoBeforeUpdate(c, delta, applied, options); break;
            case TUpdateKind::Delete: r->DoBeforeDelete(c, delta, applied, options); break;
            }
        if (!applied && !manual && (table || !updateTable.isEmpty()))
            DefaultWrite(c, delta, writeTable, keys, version, plan);
        if (options & kDSPPropagateChanges)
            for (size_t i = 0; i < defs.size(); ++i) {
                const int at = plan.At[i];
                if (delta.IsAssignedAt(at) && (!given[size_t(row)][i] || !sent[i].first || DataSnapReadsOtherwise(delta.NewValueAt(at), sent[i].second)))
                    delta.SetReturned(defs[i].Name, delta.NewValueAt(at));
            }
        for (const auto& detailName : delta.DetailNames()) {
            IDataTablePtr detailTable = FItem ? Supports<IDataTable>(FItem->Find(detailName)) : nullptr;
            auto detail = delta.Detail(detailName);
            detail->SetSession(delta.Session());
            ApplyDataSet(c, *detail, detailTable, &delta, table);
        }
        delta.SetRow(row);
        for (auto* r : writers)
            switch (delta.Kind()) {
            case TUpdateKind::Insert: r->DoAfterInsert(c, delta, options); break;
            case TUpdateKind::Update: r->DoAfterUpdate(c, delta, options); break;
            case TUpdateKind::Delete: r->DoAfterDelete(c, delta, options); break;
            }
    }
    for (auto* r : writers)
        r->DoAfterApplyUpdates(c, delta);
    (void)masterTable;
}

void TDSPModule::CollectLocks(const IDBConnectionPtr& c, TDSPDelta& delta, TDSPLocks& locks)
{
    const auto writers = ServingRules(delta.Name()).Write;
    for (int row = 0; row < delta.RowCount(); ++row) {
        delta.SetRow(row);
        for (auto* r : writers)
            r->DoLock(c, delta, locks);
        for (const auto& detailName : delta.DetailNames())
            CollectLocks(c, *delta.Detail(detailName), locks);
        delta.SetRow(row);
    }
}

void TDSPModule::ApplyUpdates(const IDataSnapBroker& broker, TDSPDelta& delta)
{
    Rules();
    const auto session = broker.GetSession();
    if (session)
        session->Refresh(TDataSnapConnections::Of(broker));
    FAccess.CheckWrite(ModuleName(), session);
    // A user the database holds to his views writes through them.
    const IDBConnectionPtr c = DataSnapWriteConnection(broker);
    if (!FItem)
        FItem = NewDataItem();
    delta.SetSession(session.get());
    RefuseUnreadable(delta, session);
    const bool own = !c->InTransaction();
    auto tx = c->StartTransaction();
    const IDataTablePtr table = Supports<IDataTable>(FItem);
    try {
        // What the company holds of the rows changed comes first: the rules
        // judge it, never what the client says the rows held.
        TakeStoredRows(c, delta, table, nullptr, nullptr, table ? QString() : GetUpdateTableName());
        // The rows the rules lock come before everything else, so that what
        // the rules then check and write is what another writer of them
        // committed.
        TDSPLocks locks;
        CollectLocks(c, delta, locks);
        locks.RefuseOutsideRestriction(c, session.get());
        locks.Take(c);
        ApplyDataSet(c, delta, table, nullptr, nullptr, table ? QString() : GetUpdateTableName());
    } catch (const EDeltaShape&) {
        RaiseResString(rc_ChangesNotOfTheModule, { ModuleName() });
    } catch (const std::out_of_range&) {
        RaiseResString(rc_ChangesNotOfTheModule, { ModuleName() });
    }
    // A check keeps nothing: its transaction goes back.
    if (ChecksOnly())
        return;
    tx->Commit();
    if (own)
        for (auto* r : ServingRules(delta.Name()).Write)
            try {
                r->DoAfterCommit(c, delta);
            } catch (const std::exception&) {
            }
}
