#include "BO.h"

#include <atomic>

#include "BO.Catalog.h"
#include "DB.FieldDefs.h"
#include "Format.h"
#include "Errors.h"
#include "Options.h"

// --- Data store -------------------------------------------------------------

IDataStorePtr TDataStore::New(const IMemDataSetPtr& rows) { return std::make_shared<TDataStore>(rows); }

TDataStore::TDataStore(IMemDataSetPtr rows)
    : FRows(std::move(rows))
{
}

TDataStore::TDataStore(const IDataStorePtr& master, QString field)
    : FMaster(master)
    , FField(std::move(field))
{
}

IMemDataSetPtr TDataStore::Rows() const
{
    if (FRows)
        return FRows;
    const auto rows = FMaster->Rows();
    if (rows->IsEmpty() || rows->Eof())
        return rows->DetailTemplate(FField);
    return rows->Detail(FField);
}

namespace {

// The nested datasets among a dataset's fields, in order.
QStringList DataStoreDetailNames(const IMemDataSetPtr& rows)
{
    QStringList names;
    for (const auto& def : rows->FieldDefs())
        if (def.DataType == TFieldType::DataSet)
            names << def.Name;
    return names;
}

bool DataStorePlainName(const QString& name)
{
    for (const QChar c : name)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Whether a detail's name reads as the name asked in capitals: two names of
// plain letters do exactly when they are equal but for case, which needs no
// capitals made (a pay sheet finds some forty details by name).
bool DataStoreSameName(const QString& detail, const QString& name, const QString& upper, bool plain)
{
    if (plain && DataStorePlainName(detail))
        return detail.compare(name, Qt::CaseInsensitive) == 0;
    return detail.toUpper() == upper;
}

} // namespace

QStringList TDataStore::DetailNames() const { return DataStoreDetailNames(Rows()); }

IDataStorePtr TDataStore::Detail(const QString& name)
{
    const QString upper = name.toUpper();
    if (auto it = FDetails.find(upper); it != FDetails.end())
        if (auto store = it.value().lock())
            return store;
    const IMemDataSetPtr rows = Rows();
    const QStringList names = DataStoreDetailNames(rows);
    const bool plain = DataStorePlainName(name);
    for (const auto& detail : names)
        if (DataStoreSameName(detail, name, upper, plain)) {
            auto store = std::make_shared<TDataStore>(Self<IDataStore>(this), detail);
            FDetails.insert(upper, store);
            return store;
        }
    // A detail kept inside a group: a nested dataset whose one row carries
    // the detail (a pay sheet groups its details so). A group's details are
    // read from the rows its store would read; the store is made for the
    // group that holds the detail only.
    const bool master = !rows->IsEmpty() && !rows->Eof();
    for (const auto& group : names) {
        const IMemDataSetPtr groupRows = master ? rows->Detail(group) : rows->DetailTemplate(group);
        if (!DataStoreDetailNames(groupRows).contains(name, Qt::CaseInsensitive))
            continue;
        auto store = Detail(group)->Detail(name);
        FDetails.insert(upper, store);
        return store;
    }
    return nullptr;
}

QString TDataStore::DetailBOKey(const QString& name) const { return FDetailKeys.value(name.toUpper()); }

void TDataStore::SetDetailBOKey(const QString& name, const QString& boKey) { FDetailKeys.insert(name.toUpper(), boKey); }

// --- Rules ------------------------------------------------------------------

class TBO::TRuleList : public IRules {
public:
    using TValueRules = std::shared_ptr<const std::vector<TRule_ValuePtr>>;
    void Add(const TRule_BOPtr& rule) override { BORules.push_back(rule); }
    // A field's list is never changed in place: a setter walking it keeps
    // the list it began with, as a copy would.
    void Add(const QString& field, const TRule_ValuePtr& rule) override
    {
        TValueRules& slot = ValueRules[field.toUpper()];
        auto next = slot ? std::make_shared<std::vector<TRule_ValuePtr>>(*slot) : std::make_shared<std::vector<TRule_ValuePtr>>();
        next->push_back(rule);
        slot = std::move(next);
        ByName.clear();
        ++Added;
    }
    // Found once per spelling of the name: an object sets its few fields
    // thousands of times.
    TValueRules For(const QString& field) const
    {
        if (const auto known = ByName.constFind(field); known != ByName.constEnd())
            return known.value();
        const TValueRules rules = ValueRules.value(field.toUpper());
        ByName.insert(field, rules);
        return rules;
    }
    std::vector<TRule_BOPtr> BORules;
    QHash<QString, TValueRules> ValueRules;
    // What For found, by the name as asked; emptied when a rule is added.
    mutable QHash<QString, TValueRules> ByName;
    // Field rules added so far: a list For gave stands while this stays.
    uint64_t Added = 0;
};

// --- Business object --------------------------------------------------------

TBO::TBO(IDataStorePtr store)
    : FStore(std::move(store))
{
    TESSALY_ASSERT(FStore != nullptr, "A business object needs a data store");
}

TBO::TRuleList& TBO::Rules()
{
    if (!FRules) {
        FRules = std::make_shared<TRuleList>();
        CreateRules(*FRules);
    }
    return *FRules;
}

void TBO::ForEachRule(const std::function<void(TRule_BO&)>& fn)
{
    if (RulesDisabled())
        return;
    // A copy: a rule may not add rules, but it may run another event.
    const auto rules = Rules().BORules;
    for (const auto& r : rules)
        fn(*r);
}

QString TBO::FieldName(const QString& field) const
{
    const auto f = Rows()->FindField(field);
    if (!f)
        throw EUserError(QStringLiteral("Field '%1' not found").arg(field));
    return f->Def().Name;
}

bool TBO::HasRow() const
{
    const auto rows = Rows();
    return !rows->IsEmpty() && !rows->Eof();
}

std::vector<TRule_ValuePtr> TBO::FieldRules(const QString& field)
{
    const auto rules = Rules().For(field);
    return rules ? *rules : std::vector<TRule_ValuePtr>();
}

void TBO::AddProperty(const IInterfacePtr& property)
{
    FProperties.push_back(property);
    if (auto controller = Supports<IPackageController>(property))
        SetPackageController(controller);
}

void TBO::BeginUpdate()
{
    if (++FUpdating == 1 && FState == TState::Browse && HasRow())
        Edit();
}

void TBO::EnableRules()
{
    if (FRulesDisabled > 0)
        --FRulesDisabled;
}

void TBO::EndUpdate()
{
    if (FUpdating == 0)
        return;
    if (--FUpdating == 0)
        Post();
}

bool TBO::IsEmpty() const { return Rows()->IsEmpty(); }

bool TBO::IsFilled() const { return HasRow(); }

IBOPtr TBO::Find(const QString& name)
{
    if (name.compare(QStringLiteral("Main"), Qt::CaseInsensitive) == 0)
        return FMasterBO.lock();
    // Names of another length never read alike (a pay sheet asks among some
    // forty details).
    for (const auto& [n, bo] : FDetails)
        if (n.size() == name.size() && n.compare(name, Qt::CaseInsensitive) == 0)
            return bo;
    const auto store = FStore->Detail(name);
    if (!store)
        return nullptr;
    auto bo = NewDetailBO(name, store);
    if (!bo)
        return nullptr;
    if (auto t = std::dynamic_pointer_cast<TBO>(bo))
        t->FMasterBO = Self<IBO>(this);
    FDetails.emplace_back(name, bo);
    return bo;
}

IBOPtr TBO::NewDetailBO(const QString& name, const IDataStorePtr& store)
{
    const QString key = FStore->DetailBOKey(name);
    if (!key.isEmpty()) {
        if (auto bo = TBOFactory::New(key, store))
            return bo;
        throw EUserError(QStringLiteral("Business object %1 not found").arg(key));
    }
    return std::make_shared<TBO>(store);
}

IValuePtr TBO::GetValues(const QString& field)
{
    const TVariant v = GetFieldValue(field);
    switch (v.GetKind()) {
    case TVariant::Kind::Null:
        return std::make_shared<TAnyValue>();
    case TVariant::Kind::Boolean:
        return TValueBoolean::New(v.AsBoolean());
    case TVariant::Kind::Integer:
        return TValueInteger::New(v.AsInteger());
    case TVariant::Kind::Int64:
        return TValueInt64::New(v.AsInt64());
    case TVariant::Kind::Currency:
        return TValueCurrency::New(v.AsCurrency());
    case TVariant::Kind::Bcd:
        return TValueBCD::New(v.AsBcd());
    case TVariant::Kind::DateTime:
        return TValueDate::New(v.AsDateTime());
    case TVariant::Kind::String:
        return TValueString::New(v.AsString());
    case TVariant::Kind::Bytes:
        return TValueBlob::New(v.AsBytes());
    }
    return std::make_shared<TAnyValue>();
}

void TBO::SetValues(const QString& field, const IValuePtr& value) { SetFieldValue(field, value ? value->AsVariant() : TVariant()); }

bool TBO::GetVisible(const QString& field) const { return !FHidden.contains(field.toUpper()); }

void TBO::SetVisible(const QString& field, bool visible)
{
    if (visible)
        FHidden.remove(field.toUpper());
    else
        FHidden.insert(field.toUpper());
}

bool TBO::IsNull(const QString& field) const { return GetFieldValue(field).IsNull(); }

bool TBO::Modified() const { return FState != TState::Browse || Rows()->HasChanges(); }

TVariant TBO::GetFieldValue(const QString& field) const
{
    const auto rows = Rows();
    const auto f = rows->FindField(field);
    if (!f)
        throw EUserError(QStringLiteral("Field '%1' not found").arg(field));
    if (rows->IsEmpty() || rows->Eof())
        return TVariant();
    return f->AsVariant();
}

void TBO::SetFieldValue(const QString& field, const TVariant& value)
{
    IMemDataSetPtr rows = Rows();
    // The field by position: its name is looked up once for the read of the
    // old value, the write and the read of the value taken.
    int at = rows->FieldIndex(field);
    if (at < 0)
        throw EUserError(QStringLiteral("Field '%1' not found").arg(field));
    IDSFieldPtr f = rows->Field(at);
    const QString name = f->Def().Name;
    if (rows->IsEmpty() || rows->Eof())
        throw EUserError(QStringLiteral("Cannot set '%1': there is no current record").arg(name));
    if (FState == TState::Browse)
        Edit();
    const auto rules = RulesDisabled() ? nullptr : Rules().For(name);
    const uint64_t added = rules ? Rules().Added : 0;
    TVariant v = value;
    if (rules)
        for (const auto& r : *rules)
            r->DoValidate(*this, name, v);
    // The edit's rules and the checks may have moved the rows the object
    // stands on (a detail's master row).
    if (IMemDataSetPtr now = Rows(); now != rows) {
        rows = std::move(now);
        f = rows->FieldByName(name);
        at = rows->FieldIndex(name);
    }
    const TVariant old = f->AsVariant();
    rows->SetValue(at, v);
    if (!rules)
        return;
    try {
        const TVariant taken = f->AsVariant();
        // The list as it stands now, as the checks may have added to it.
        const auto changing = Rules().Added == added ? rules : Rules().For(name);
        for (const auto& r : *changing)
            r->DoChange(*this, name, taken);
    } catch (...) {
        // A change a rule refuses does not stay.
        Rows()->SetValue(name, old);
        throw;
    }
}

QString BOValueText(IBO& bo, const QString& name, const TVariant& value)
{
    const auto store = bo.DataStore();
    const TFieldDef* def = store && store->Rows() ? FindFieldDef(store->Rows()->FieldDefs(), name) : nullptr;
    if (!def || value.IsNull())
        return value.AsString();
    if (def->DataType == TFieldType::Date || def->DataType == TFieldType::DateTime) {
        const TDateTime at = value.AsDateTime();
        return at.IsNull() ? QString() : at.ToDate().toString(TDisplayFormat::Date());
    }
    if (def->DataType == TFieldType::Decimal)
        if (const QString pattern = FieldDisplayFormat(*def, store->Rows()->FieldMetadata(def->Name)); !pattern.isEmpty())
            return FormatFloat(pattern, value.AsBcd().ToExact());
    return value.AsString();
}

QString TBO::GetDisplayText(const QString& field)
{
    const QString name = FieldName(field);
    QString text = BOValueText(*this, name, GetFieldValue(name));
    if (const auto rules = RulesDisabled() ? nullptr : Rules().For(name))
        for (const auto& r : *rules)
            r->DoGetDisplayText(*this, name, text);
    return text;
}

QString TBO::GetEditingText(const QString& field)
{
    const QString name = FieldName(field);
    QString text = GetFieldValue(name).AsString();
    if (const auto rules = RulesDisabled() ? nullptr : Rules().For(name))
        for (const auto& r : *rules)
            r->DoGetEditingText(*this, name, text);
    return text;
}

void TBO::AfterOpen()
{
    ForEachRule([this](TRule_BO& r) { r.DoAfterOpen(*this); });
}

void TBO::BeforeApplyUpdates()
{
    Post();
    ForEachRule([this](TRule_BO& r) { r.DoBeforeApplyUpdates(*this); });
}

void TBO::AfterApplyUpdates(bool applied)
{
    ForEachRule([this, applied](TRule_BO& r) { r.DoAfterApplyUpdates(*this, applied); });
}

// --- Row cursor -------------------------------------------------------------

void TBO::Browse()
{
    if (FState != TState::Browse)
        Post();
}

void TBO::First()
{
    Browse();
    Rows()->First();
}

void TBO::Next()
{
    Browse();
    Rows()->Next();
}

bool TBO::Eof() const { return Rows()->Eof(); }

int TBO::RecordCount() const { return Rows()->RecordCount(); }

// A change to a nested detail is a change to its master's row, so the
// master goes into edit first, as a nested dataset's master does: its
// before-edit rules then run while no detail row is half made. Rules that
// walk this detail leave it on the row the change is for.
void TBO::EditMaster()
{
    const IBOPtr master = FMasterBO.lock();
    const auto c = master ? Supports<IDataStoreController>(master) : nullptr;
    if (FState != TState::Browse || !c || c->IsInserting() || c->IsEditing() || !master->IsFilled())
        return;
    const int at = Rows()->RecNo();
    c->Edit();
    if (Rows()->RecNo() != at && at < Rows()->RecordCount())
        Rows()->SetRecNo(at);
}

void TBO::Append()
{
    Browse();
    EditMaster();
    ForEachRule([this](TRule_BO& r) { r.DoBeforeInsert(*this); });
    Rows()->Append();
    FState = TState::Insert;
    try {
        ForEachRule([this](TRule_BO& r) { r.DoNewBO(*this); });
        ForEachRule([this](TRule_BO& r) { r.DoAfterInsert(*this); });
    } catch (...) {
        Rows()->Cancel();
        FState = TState::Browse;
        throw;
    }
}

void TBO::Edit()
{
    if (FState != TState::Browse)
        return;
    if (!HasRow())
        throw EUserError(QStringLiteral("There is no current record to edit"));
    EditMaster();
    ForEachRule([this](TRule_BO& r) { r.DoBeforeEdit(*this); });
    Rows()->Edit();
    FState = TState::Edit;
}

void TBO::PostDetails()
{
    for (const auto& [name, bo] : FDetails)
        if (auto c = Supports<IDataStoreController>(bo))
            c->Post();
}

void TBO::CancelDetails()
{
    for (const auto& [name, bo] : FDetails)
        if (auto c = Supports<IDataStoreController>(bo))
            c->Cancel();
}

void TBO::Post()
{
    PostDetails();
    if (FState == TState::Browse)
        return;
    // A refusal leaves the row in edit, its values as entered.
    ForEachRule([this](TRule_BO& r) { r.DoBeforePost(*this); });
    Rows()->Post();
    FState = TState::Browse;
    ForEachRule([this](TRule_BO& r) { r.DoAfterPost(*this); });
}

void TBO::Cancel()
{
    CancelDetails();
    if (FState == TState::Browse)
        return;
    ForEachRule([this](TRule_BO& r) { r.DoBeforeCancel(*this); });
    Rows()->Cancel();
    FState = TState::Browse;
    FUpdating = 0;
    ForEachRule([this](TRule_BO& r) { r.DoAfterCancel(*this); });
}

void TBO::Delete()
{
    if (!HasRow())
        return;
    EditMaster();
    ForEachRule([this](TRule_BO& r) { r.DoBeforeDelete(*this); });
    if (FState != TState::Browse) {
        Rows()->Cancel();
        const bool inserted = FState == TState::Insert;
        FState = TState::Browse;
        if (inserted) { // the row went with the cancel
            ForEachRule([this](TRule_BO& r) { r.DoAfterDelete(*this); });
            return;
        }
    }
    Rows()->Delete();
    ForEachRule([this](TRule_BO& r) { r.DoAfterDelete(*this); });
}

void TBO::DeleteAll()
{
    Browse();
    Rows()->First();
    while (HasRow())
        Delete();
}

// --- Update hold --------------------------------------------------------------

TBOUpdateHold::TBOUpdateHold(IBO& bo)
    : FBO(dynamic_cast<TBO*>(&bo))
{
    if (FBO)
        ++FBO->FUpdating;
}

TBOUpdateHold::~TBOUpdateHold()
{
    // A cancel inside the hold has already ended every bracket.
    if (FBO && FBO->FUpdating > 0)
        --FBO->FUpdating;
}

// --- Provisional keys -------------------------------------------------------

int64_t TAutoKey::New()
{
    static std::atomic<int64_t> last { 0 };
    return --last;
}
