/*
 * Holds the client's side of a server module: Open fetches the records into memory datasets, the
 * caller edits them, and ApplyUpdates sends the changes as a delta and takes back what the server
 * set. The broker must be given before Open, which also makes the server module, binds the nested
 * datasets to fields of the main one and starts the change log. Masters and details go through one
 * recursive routine that builds the delta and notes where each row came from. The optional
 * parameters live across calls: Open fills them, and each apply sends and refreshes them.
 */
#include "DataSnap.Client.h"

#include "DataSnap.Client.Delta.h"

#include "DataSnap.ResStr.h"

namespace {

const QString kMainDataSet = QStringLiteral("Main");

// Fields that hold nested datasets are left out, as their changes travel as detail deltas of their
// own.
TFieldDefs ClientDeltaFields(const IMemDataSet& ds)
{
    TFieldDefs defs;
    for (const auto& f : ds.FieldDefs())
        if (f.DataType != TFieldType::DataSet)
            defs.push_back(f);
    return defs;
}

// Two nulls are the same, but a null and an empty text are not. Values of different kinds count as
// the same when they read alike, such as the number 5 and the text "5".
bool ClientSameValue(const TVariant& a, const TVariant& b)
{
    if (a.IsNull() || b.IsNull())
        return a.IsNull() == b.IsNull();
    // The same kind and value read the same; only values that differ are
    // put into text (a sheet's save compares some two hundred).
    return a == b || a.AsString() == b.AsString();
}

// Where each delta row came from, to take back what the server set.
struct TClientDeltaRow {
    // Row is a record number in Rows, so no row may be added, removed or sorted between building
    // the delta and taking the values back.
    TDSPDeltaPtr Delta;
    int DeltaRow;
    IMemDataSetPtr Rows;
    int Row;
};

// Adds the deleted rows, then walks the live ones and calls itself for each changed detail. It
// moves the dataset's current row, so callers must note the row first and go back to it.
void ClientBuildDelta(const IMemDataSetPtr& ds, const TDSPDeltaPtr& delta, std::vector<TClientDeltaRow>& rows)
{
    const TFieldDefs defs = ClientDeltaFields(*ds);
    // The fields found once (each reads the current row), and where the
    // delta keeps each.
    std::vector<IDSFieldPtr> fields;
    // Runs parallel to defs and fields: entry i of each speaks of the same column.
    std::vector<int> deltaAt;
    fields.reserve(defs.size());
    deltaAt.reserve(defs.size());
    for (const auto& f : defs) {
        fields.push_back(ds->FieldByName(f.Name));
        deltaAt.push_back(delta->IndexOf(f.Name));
    }
    std::vector<QString> details;
    for (const auto& f : ds->FieldDefs())
        if (f.DataType == TFieldType::DataSet)
            details.push_back(f.Name);
    // A deleted row sends old values only and gets no entry in rows, as no row is left to take
    // anything back.
    for (int d = 0; d < ds->DeletedCount(); ++d) {
        delta->Append(TUpdateKind::Delete);
        for (const auto& f : defs)
            delta->SetOldValue(f.Name, ds->DeletedValue(d, f.Name));
    }
    // The walk must also meet changed rows that a filter would hide. The filter is not put back
    // afterwards.
    if (ds->Filtered())
        ds->ClearFilter();
    for (int r = 0; r < ds->RecordCount(); ++r) {
        ds->SetRecNo(r);
        const TUpdateStatus status = ds->UpdateStatus();
        std::vector<QString> changedDetails;
        for (const QString& name : details)
            if (ds->Detail(name)->HasChanges())
                changedDetails.push_back(name);
        if (status == TUpdateStatus::Unmodified && changedDetails.empty())
            continue;
        if (status == TUpdateStatus::Inserted) {
            delta->Append(TUpdateKind::Insert);
            for (size_t i = 0; i < defs.size(); ++i) {
                // Nulls of a new row are not sent, so the delta tells a column left empty from one
                // that was filled.
                const TVariant v = fields[i]->AsVariant();
                if (!v.IsNull())
                    delta->SetNewValueAt(deltaAt[i], v);
            }
        } else {
            // An unchanged master of changed details goes as an update that
            // changes nothing, so its rules see the details' changes.
            delta->Append(TUpdateKind::Update);
            // All old values go along, but a new value only where it differs. If Amount went from
            // 100 to 120 and Code stayed, both old values are sent and 120 is the only new one.
            for (size_t i = 0; i < defs.size(); ++i) {
                const TVariant old = ds->OldValue(defs[i].Name), now = fields[i]->AsVariant();
                delta->SetOldValueAt(deltaAt[i], old);
                if (!ClientSameValue(old, now))
                    delta->SetNewValueAt(deltaAt[i], now);
            }
        }
        rows.push_back({ delta, delta->Row(), ds, r });
        for (const auto& name : changedDetails) {
            // Detail and AddDetail work on the current row. Both cursors are therefore set back
            // after each detail, so that the next one hangs on the same master.
            const int at = delta->Row();
            const auto detail = ds->Detail(name);
            ClientBuildDelta(detail, delta->AddDetail(name, ClientDeltaFields(*detail)), rows);
            delta->SetRow(at);
            ds->SetRecNo(r);
        }
    }
}

} // namespace

void TNestedDataSet::SetDataSetField(const IMemDataSetPtr& master, const QString& field)
{
    // Called only for its refusal, and before the assignments, so a wrong field leaves an earlier
    // binding as it was.
    master->DetailTemplate(field); // refuses a field that is no nested dataset
    FMaster = master;
    FField = field;
}

IMemDataSetPtr TNestedDataSet::Rows() const
{
    // The link does not keep the master alive; once the master is gone, there are no rows to give.
    const auto master = FMaster.lock();
    if (!master)
        return nullptr;
    // Past the last row no master record exists to own details, so the template stands in and
    // callers still find the fields.
    return master->Eof() ? master->DetailTemplate(FField) : master->Detail(FField);
}

TDataSnapClient::TDataSnapClient(QString key)
    : FKey(std::move(key))
{
}

std::optional<QStringList> TDataSnapClient::ReadTables() const
{
    return FServer ? FServer->ReadTables() : std::nullopt;
}

TDSPModulePtr TDataSnapClient::NewServerModule() const
{
    return TDSPModuleFactory::New(DefaultServiceName());
}

TNestedDataSetPtr TDataSnapClient::AddDataSet(const QString& name)
{
    auto d = std::make_shared<TNestedDataSet>(name);
    FNested.push_back(d);
    // The dataset is only listed at this point. It has rows once SetupNestedDataSet finds a field
    // of its name in the main dataset.
    return d;
}

void TDataSnapClient::SetupNestedDataSet()
{
    // A dataset the server withheld from this user (amounts of pay without
    // the right to see them) stays unbound: the client has none of it.
    for (const auto& d : FNested)
        if (FMain->FindField(d->Name()))
            d->SetDataSetField(FMain, d->Name());
}

void TDataSnapClient::Open(const TDBParams& params)
{
    if (!FBroker)
        throw EUserError(QStringLiteral("Client module %1 has no broker").arg(FKey));
    // Made once and kept, so later calls of Open work with the same server module.
    if (!FServer)
        FServer = NewServerModule();
    if (!FServer)
        RaiseResString(rc_ServiceNotFound, { DefaultServiceName() });
    // Runs once per client: a dataset added through AddDataSet would be listed twice if a second
    // Open ran it again.
    if (!FCreated) {
        DoCreateDataSets();
        FCreated = true;
    }
    std::vector<TDSPProperty> properties;
    // Fetched before any member is replaced, so a request that throws leaves the earlier rows and
    // parameters in place.
    auto main = FServer->GetRecords(*FBroker, params, &properties);
    FParams = params;
    FProperties = std::move(properties);
    // Starts afresh on each Open and keeps only the properties marked for the delta; ApplyUpdates
    // sends these back.
    FOptional = TDBParams();
    for (const auto& p : FProperties)
        if (p.InDelta)
            FOptional.Set(p.Name, p.Value);
    FMain = main;
    SetDataSetProperties(kMainDataSet, FMain);
    SetupNestedDataSet();
    for (const auto& d : FNested) {
        const auto master = d->MasterDataSet();
        if (!master)
            continue;
        const auto tmpl = master->DetailTemplate(d->DataSetField());
        SetDataSetProperties(d->Name(), tmpl);
        // The rows read before the make-up show their fields the same way.
        const int at = master->Eof() ? -1 : master->RecNo();
        for (master->First(); !master->Eof(); master->Next()) {
            const auto rows = master->Detail(d->DataSetField());
            // Only metadata that is set gets copied, so an empty entry in the template does not
            // wipe what a row's dataset has.
            for (const auto& f : tmpl->FieldDefs())
                if (const QString m = tmpl->FieldMetadata(f.Name); !m.isEmpty())
                    rows->SetFieldMetadata(f.Name, m);
        }
        if (at >= 0)
            master->SetRecNo(at);
    }
    FMain->SetLogChanges(true);
    // The rows as opened become the base that later changes are measured against, so nothing done
    // during the set-up counts as an edit.
    FMain->MergeChangeLog();
    FMain->First();
}

IMemDataSetPtr TDataSnapClient::GetDataSet(const QString& name) const
{
    if (name.compare(kMainDataSet, Qt::CaseInsensitive) == 0)
        return FMain;
    for (const auto& d : FNested)
        if (d->Name().compare(name, Qt::CaseInsensitive) == 0)
            return d->Rows();
    return nullptr;
}

QStringList TDataSnapClient::DataSetNames() const
{
    QStringList names { kMainDataSet };
    // Before the first Open every declared name is given; afterwards only those the server really
    // sent.
    for (const auto& d : FNested)
        if (!FMain || d->IsBound())
            names << d->Name();
    return names;
}

void TDataSnapClient::ForgetFoundCodes()
{
    if (FServer)
        FServer->ForgetFoundCodes();
}

void TDataSnapClient::ApplyUpdates()
{
    if (!FMain || !FMain->HasChanges())
        return;
    // Ends an edit in progress, so that the delta reads its values.
    FMain->Post();
    const int current = FMain->Eof() ? -1 : FMain->RecNo();
    auto delta = TDSPDelta::New(QString(), ClientDeltaFields(*FMain));
    std::vector<TClientDeltaRow> rows;
    ClientBuildDelta(FMain, delta, rows);
    // The user stays on the row being edited, whether the server accepts
    // the changes or refuses them.
    const auto back = [&] {
        if (current >= 0 && current < FMain->RecordCount())
            FMain->SetRecNo(current);
    };
    // Needed before the server is asked, since a refusal that throws leaves the method there. The
    // call at the end is needed as well, because taking values back moves the row again.
    back();
    for (const auto& name : FOptional.Names())
        delta->OptionalParams().Set(name, *FOptional.Find(name));
    FServer->ApplyUpdates(*FBroker, *delta);
    // The server may have changed or added parameters; the next apply starts from these.
    for (const auto& name : delta->OptionalParams().Names())
        FOptional.Set(name, *delta->OptionalParams().Find(name));
    for (const auto& r : rows) {
        r.Delta->SetRow(r.DeltaRow);
        if (r.Delta->Returned().empty())
            continue;
        r.Rows->SetRecNo(r.Row);
        // A returned field the client does not have is passed over, as is a nested dataset, whose
        // rows have entries of their own.
        for (const auto& [field, value] : r.Delta->Returned())
            if (const auto f = r.Rows->FindField(field); f && f->DataType() != TFieldType::DataSet)
                r.Rows->SetValue(field, value);
    }
    // Comes after the returned values are written, so they do not count as pending changes. When
    // the server refuses by throwing, this is not reached and the changes stay pending for another
    // try.
    FMain->MergeChangeLog();
    back();
}

TVariant TDataSnapClient::OptionalParam(const QString& name) const
{
    // An unknown name gives a null value, the same as a parameter that is null.
    const TVariant* value = FOptional.Find(name);
    return value ? *value : TVariant();
}

TDSPDeltaPtr ClientChangesOf(const IMemDataSetPtr& main)
{
    auto delta = TDSPDelta::New(QString(), ClientDeltaFields(*main));
    const int current = main->Eof() ? -1 : main->RecNo();
    // Filled because the builder asks for it, then dropped: nothing is taken back here, and the
    // change log is left alone.
    std::vector<TClientDeltaRow> rows;
    ClientBuildDelta(main, delta, rows);
    if (current >= 0 && current < main->RecordCount())
        main->SetRecNo(current);
    return delta;
}

void TDataSnapClient::CancelUpdates()
{
    if (FMain)
        FMain->CancelUpdates();
}

void TMetadataToField::Makeup(const IMemDataSetPtr& dataSet, const QString& field, const QString& metadata)
{
    // A field that is absent, such as one in a dataset the server withheld, is passed over without
    // an error.
    if (dataSet && dataSet->FindField(field))
        dataSet->SetFieldMetadata(field, metadata);
}
