/*
 * Adds fields to payroll data sets that are not plain columns, and takes them back on writing. The
 * simple rules add a PCB amount, an overtime rate or a GUID and clear its provider flags on the
 * way back. The EA and EC forms share one set of rules, told apart by a form catalogue that gives
 * the blob column, the year parameter and the layout. On reading, the year picks the layout, the
 * layout gives the fields, and the XML in the blob fills them; on writing, the fields are gathered
 * back into XML.
 */
#include "Payroll.DSPRule.Fields.h"

#include <QtCore/QUuid>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include "DB.FieldDefs.h"
#include "DataSnap.Locks.h"
#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Tax.BorangEC.h"

namespace {

// Missing, null and non-numeric values all give 0, so callers have one value for "no year". " 2023
// " gives 2023.
int FieldsParamYear(const TVariant* v)
{
    if (!v || v->IsNull())
        return 0;
    bool ok = false;
    const int year = v->AsString().trimmed().toInt(&ok);
    return ok ? year : 0;
}

} // namespace

int PayrollEAYear(const TDBParams& params)
{
    return TPayrollFormCatalog::EA.Year(params);
}

// The layout comes from a function of the year, as a form's fields can differ from one year to the
// next. This entry and the next are what set EA apart from EC in the shared rules.
const TPayrollFormCatalog TPayrollFormCatalog::EA { "EAInfo", "EAYear", [](int year) -> std::shared_ptr<IBorangLayout> { return TBorangEAFactory::New(year); } };
const TPayrollFormCatalog TPayrollFormCatalog::EC { "ECInfo", "ECYear", [](int year) -> std::shared_ptr<IBorangLayout> { return TBorangECFactory::New(year); } };

int TPayrollFormCatalog::Year(const TDBParams& params) const
{
    return FieldsParamYear(params.Find(QLatin1String(YearParam)));
}

// Turns the layout's fields into data set fields. Reading and writing both go through here, so
// they agree on names and types for a given year.
TFieldDefs TPayrollFormCatalog::LayoutFields(int year) const
{
    TFieldDefs defs;
    Layout(year)->ForEach([&](const TBorangField& f) {
        switch (f.DataType) {
        case TFieldType::Decimal:
            // For a decimal the layout's Size is the number of decimals, not a length. A field
            // with Precision 0 and Size 2 becomes a decimal of 18 digits with 2 decimals.
            defs.push_back({ f.Name, TFieldType::Decimal, 0, f.Precision > 0 ? f.Precision : 18, f.Size });
            break;
        case TFieldType::Date:
            defs.push_back({ f.Name, TFieldType::Date });
            break;
        case TFieldType::String:
            defs.push_back({ f.Name, TFieldType::String, f.Size });
            break;
        case TFieldType::Integer: // the numbered rows of the EC form
            defs.push_back({ f.Name, TFieldType::Integer });
            break;
        default:
            // A layout with a type not handled above fails at once; otherwise its field would
            // silently be missing from the form.
            throw EUserError(QStringLiteral("Not implemented"));
        }
    });
    return defs;
}

// ---- Catalogue -----------------------------------------------------------

QByteArray TPayrollCatalogXML::Save() const
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeStartElement(QStringLiteral("Catalog"));
    w.writeAttribute(QStringLiteral("Year"), QString::number(Year));
    for (const auto& [name, value] : Entries) {
        w.writeStartElement(QStringLiteral("Item"));
        w.writeAttribute(QStringLiteral("Name"), name);
        w.writeAttribute(QStringLiteral("Value"), value);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return bytes;
}

TPayrollCatalogXML TPayrollCatalogXML::Load(const QByteArray& bytes)
{
    TPayrollCatalogXML c;
    // A blank blob is a form not filled in yet and gives an empty catalogue, not an error.
    if (bytes.trimmed().isEmpty())
        return c;
    QXmlStreamReader r(bytes);
    if (r.readNextStartElement() && r.name() == QLatin1String("Catalog")) {
        c.Year = r.attributes().value(QLatin1String("Year")).toInt();
        while (r.readNextStartElement()) {
            if (r.name() == QLatin1String("Item"))
                c.Entries.emplace_back(r.attributes().value(QLatin1String("Name")).toString(), r.attributes().value(QLatin1String("Value")).toString());
            // Needed after an Item as well as after an unknown element: it moves past the end tag,
            // where the next readNextStartElement would otherwise stop and end the loop after the
            // first entry.
            r.skipCurrentElement();
        }
    } else if (!r.hasError())
        r.raiseError(QStringLiteral("not a catalogue"));
    // Tested after the loop, because broken or cut-off XML also just ends the loop; without it a
    // partial catalogue would pass as complete.
    if (r.hasError())
        throw EUserError(QStringLiteral("Catalog: %1").arg(r.errorString()));
    return c;
}

// The text form that TextValue reads back. Dates use the ISO form, as in 2024-03-31, which does
// not depend on regional settings; a time of day is lost.
QString TPayrollCatalogXML::ValueText(const TVariant& value)
{
    switch (value.GetKind()) {
    case TVariant::Kind::DateTime:
        return value.AsDateTime().ToDate().toString(Qt::ISODate);
    case TVariant::Kind::Bcd:
        return value.AsBcd().ToString(true);
    case TVariant::Kind::Currency:
        return value.AsCurrency().ToString();
    default:
        return value.AsString();
    }
}

// Reads a stored text by the type the layout gives the field. On false the value is left as it
// was: "2024-02-30" for a date or "12a" for an integer fails this way. Types without a case of
// their own are taken as text.
bool TPayrollCatalogXML::TextValue(const QString& text, const TFieldDef& def, TVariant& value)
{
    switch (def.DataType) {
    case TFieldType::Decimal: {
        TBcd bcd;
        if (!TBcd::TryParse(text, bcd))
            return false;
        value = TVariant(bcd);
        return true;
    }
    case TFieldType::Date:
    case TFieldType::DateTime: {
        const QDate d = QDate::fromString(text, Qt::ISODate);
        if (!d.isValid())
            return false;
        value = TVariant(TDateTime::FromDate(d));
        return true;
    }
    case TFieldType::Integer: {
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok)
            return false;
        value = TVariant(n);
        return true;
    }
    default:
        value = TVariant(text);
        return true;
    }
}

// ---- PCB amount, overtime pay rate, GUID -----------------------------------

IDSPRulesPtr TDSPRule_PCBAmount::New(const QString& id)
{
    // The two rules belong together: one adds the field on reading, the other keeps it out of the
    // update on writing.
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_PCBAmount_Read>(id));
    rules->Add(std::make_shared<TDSPRule_PCBAmount_Write>(id));
    return rules;
}

void TDSPRule_PCBAmount_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    AddFieldDefOnce(fields, { QStringLiteral("PCBAmount"), TFieldType::Decimal, 0, 18, 2 });
}

void TDSPRule_PCBAmount_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // The field was added by the read rule, so with its flags cleared it takes no part in the
    // statement that updates the table.
    delta.ClearProviderFlags(QStringLiteral("PCBAmount"));
}

void TDSPRule_Overtime_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    // The calculated rate follows the precision and scale of PayRate, so it rounds like the stored
    // one; 18 digits with 8 decimals serve only when the source has no such field.
    TFieldDef def { QStringLiteral("Calc_PayRate"), TFieldType::Decimal, 0, 18, 8 };
    if (const TFieldDef* payRate = FindFieldDef(source, QStringLiteral("PayRate"))) {
        def.Precision = payRate->Precision;
        def.Scale = payRate->Scale;
    }
    AddFieldDefOnce(fields, def);
}

void TDSPRule_Overtime_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    delta.ClearProviderFlags(QStringLiteral("Calc_PayRate"));
}

IDSPRulesPtr TDSPRule_GUID::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_GUID_Read>(id));
    rules->Add(std::make_shared<TDSPRule_GUID_Write>(id));
    return rules;
}

void TDSPRule_GUID_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    // 38 characters is the length of the braced form: 32 hex digits, 4 hyphens and 2 braces.
    AddFieldDefOnce(fields, { QStringLiteral("GUID"), TFieldType::String, 38 });
}

void TDSPRule_GUID_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    // Made anew for each row on each read, so it identifies a row only within the data set it came
    // with and must not be kept as a lasting key.
    dest.SetValue(QStringLiteral("GUID"), TVariant(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()));
}

void TDSPRule_GUID_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    delta.ClearProviderFlags(QStringLiteral("GUID"));
}

// ---- EA ------------------------------------------------------------------

void TDSPRule_EA_GetProperties::OnGetDataSetProperties(const IMemDataSetPtr& dataSet, const TDBParams& params, std::vector<TDSPProperty>& properties)
{
    TDSPRule_Read::OnGetDataSetProperties(dataSet, params, properties);
    const TVariant* employee = params.Find(QStringLiteral("Employee"));
    const QString code = employee && !employee->IsNull() ? employee->AsString() : QString();
    // The code travels as Base64 of its UTF-8 bytes, so characters outside Latin-1 survive: "A01"
    // goes out as "QTAx". EAParamsEmployee undoes this when the parameters come back, so the two
    // must change together.
    properties.push_back({ QStringLiteral("Employee"), TVariant(QString::fromLatin1(code.toUtf8().toBase64())), true });
    const TVariant* year = params.Find(QLatin1String(FForm.YearParam));
    // The property is added even when the year is missing, with a null value.
    properties.push_back({ QLatin1String(FForm.YearParam), year ? *year : TVariant(), true });
}

namespace {

// The employee the form's parameters name (Base64); empty when none.
QString EAParamsEmployee(const TDSPDelta& delta)
{
    const TVariant* employee = delta.OptionalParams().Find(QStringLiteral("Employee"));
    const QByteArray encoded = employee && !employee->IsNull() ? employee->AsString().toLatin1() : QByteArray();
    // Decoding is strict: a text that is not valid Base64 gives an empty code instead of a garbled
    // one.
    const auto decoded = QByteArray::fromBase64Encoding(encoded, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(*decoded) : QString();
}

} // namespace

void TDSPRule_EA_Params_Write::DoLock(const IDBConnectionPtr& broker, TDSPDelta& delta, TDSPLocks& locks)
{
    // A new row's field holds the client's placeholder until the
    // parameters' employee replaces it: it is taken only where they name none.
    const QString employee = EAParamsEmployee(delta);
    // Locks the employee the row will really be written for.
    if (!employee.isEmpty())
        locks.Add(QStringLiteral("HR_EMP"), QStringLiteral("Code"), TVariant(employee));
    // An update or delete also takes the base class's locks on the row's own employee; an insert
    // with a named employee skips them.
    if (delta.Kind() != TUpdateKind::Insert || employee.isEmpty())
        TDSPRule_LockRows::DoLock(broker, delta, locks);
}

void TDSPRule_EA_Params_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    // Employee and year come from the parameters the form was opened with, whatever the client put
    // in the row. The propagate option below is set because the row now differs from what was
    // sent.
    delta.SetNewValue(QStringLiteral("Employee"), TVariant(EAParamsEmployee(delta)));
    delta.SetNewValue(QLatin1String(FForm.YearParam), TVariant(FForm.Year(delta.OptionalParams())));
    options |= kDSPPropagateChanges;
}

IDSPRulesPtr TDSPRule_EAInfo::New(const QString& id)
{
    // The EA and EC sets use the same two classes; only the catalogue passed in differs.
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_EAInfo_Read>(id, TPayrollFormCatalog::EA));
    rules->Add(std::make_shared<TDSPRule_EAInfo_Write>(id, TPayrollFormCatalog::EA));
    return rules;
}

TFieldDefs TDSPRule_EAInfo::LayoutFields(int year)
{
    return TPayrollFormCatalog::EA.LayoutFields(year);
}

IDSPRulesPtr TDSPRule_ECInfo::New(const QString& id)
{
    auto rules = TDSPRules::New();
    rules->Add(std::make_shared<TDSPRule_EAInfo_Read>(id, TPayrollFormCatalog::EC));
    rules->Add(std::make_shared<TDSPRule_EAInfo_Write>(id, TPayrollFormCatalog::EC));
    return rules;
}

void TDSPRule_EAInfo_Read::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params)
{
    TDSPRule_Read::BeforeGetRecords(broker, params);
    // Year and fields are fixed here before the records are read, and OnCreateFields and OnRead
    // then rely on them.
    FYear = FForm.Year(params);
    FFields = FForm.LayoutFields(FYear);
}

void TDSPRule_EAInfo_Read::OnCreateFields(const TFieldDefs& source, TFieldDefs& fields)
{
    TDSPRule_Read::OnCreateFields(source, fields);
    // One field per layout entry; a name the data set already has is not added twice.
    for (const auto& def : FFields)
        AddFieldDefOnce(fields, def);
}

void TDSPRule_EAInfo_Read::OnRead(const IDS& source, IMemDataSet& dest)
{
    TDSPRule_Read::OnRead(source, dest);
    const auto blob = source.FindField(QLatin1String(FForm.Column));
    // A query without the blob column, or a row without a saved form, leaves the layout fields
    // null.
    if (!blob || blob->IsNull())
        return;
    for (const auto& [name, text] : TPayrollCatalogXML::Load(blob->AsVariant().AsBytes()).Entries) {
        const TFieldDef* def = FindFieldDef(FFields, name);
        TVariant value;
        // Entries that the year's layout does not know, that are empty, or whose text does not fit
        // the field's type are passed over, so one odd entry does not stop the rest of the form
        // from loading.
        if (def && !text.isEmpty() && TPayrollCatalogXML::TextValue(text, *def, value))
            dest.SetValue(def->Name, value);
    }
}

void TDSPRule_EAInfo_Write::OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    TDSPRule_Write::OnUpdateData(broker, delta);
    // The layout fields live inside the blob and have no columns of their own, so they are kept
    // out of the update. The year must be the one the form was opened with, or the names would not
    // match.
    for (const auto& def : FForm.LayoutFields(FForm.Year(delta.OptionalParams())))
        delta.ClearProviderFlags(def.Name);
}

// Gathers the layout fields into a new catalogue and puts it in the blob column. The column is
// replaced as a whole, so whatever is not gathered here is not in the saved form.
void TDSPRule_EAInfo_Write::Write(TDSPDelta& delta, int& options) const
{
    const int year = FForm.Year(delta.OptionalParams());
    TPayrollCatalogXML catalog;
    // The year saved is the one the layout states for itself, not the parameter.
    catalog.Year = FForm.Layout(year)->GetYear();
    for (const auto& def : FForm.LayoutFields(year)) {
        if (!delta.HasField(def.Name))
            continue;
        const TVariant v = delta.Value(def.Name);
        // Empty fields are not saved; on reading, a missing entry leaves its field null. A zero is
        // a value and is kept.
        if (v.IsNull() || (def.DataType == TFieldType::String && v.AsString().isEmpty()))
            continue;
        catalog.Entries.emplace_back(def.Name, TPayrollCatalogXML::ValueText(v));
    }
    delta.SetNewValue(QLatin1String(FForm.Column), TVariant(catalog.Save()));
    options |= kDSPPropagateChanges;
}

void TDSPRule_EAInfo_Write::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    // Runs before the row is written, so the blob goes to the database with the same insert.
    Write(delta, options);
}

void TDSPRule_EAInfo_Write::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeUpdate(broker, delta, applied, options);
    Write(delta, options);
}
