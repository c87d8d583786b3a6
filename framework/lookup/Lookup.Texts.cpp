#include "Lookup.Texts.h"

#include <memory>

#include "Lookup.Catalog.h"
#include "Lookup.Edit.h"

QString TLookupTexts::TextField(ILookupProp& prop, const TLookupColumns& columns)
{
    const QString key = prop.KeyField();
    if (prop.ListField().compare(key, Qt::CaseInsensitive) != 0)
        return prop.ListField();
    for (const auto& c : columns)
        if (c.Visible && !c.Check && c.Field.compare(key, Qt::CaseInsensitive) != 0)
            return c.Field;
    return key;
}

TLookupTexts::TLookupTexts(ILookupProp& prop, const IDataSnapBrokerPtr& broker)
{
    // A lookup without a form of its own shows its list field.
    const std::unique_ptr<TLookupForm> form(prop.View().isEmpty() ? nullptr : NewLookupFormFor(prop, nullptr));
    const QString textField = TextField(prop, form ? form->Columns() : TLookupColumns());
    const IMemDataSetPtr rows = prop.Rows(broker);
    if (!rows->FindField(prop.KeyField()) || !rows->FindField(textField))
        return;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const auto key = rows->FieldByName(prop.KeyField());
        const auto text = rows->FieldByName(textField);
        if (!key->IsNull())
            FTexts.emplace(key->AsString().trimmed(), text->IsNull() ? QString() : text->AsString());
    }
}

TLookupTextsPtr TLookupTexts::Of(const QString& lookupKey, const IDataSnapBrokerPtr& broker, const TLookupParams& params)
{
    if (!broker || !TLookupFactory::IsRegistered(lookupKey))
        return nullptr;
    const ILookupPropPtr prop = TLookupFactory::NewLP(lookupKey);
    prop->Params() = params;
    return std::make_shared<const TLookupTexts>(*prop, broker);
}

QString TLookupTexts::Text(const QString& key) const
{
    const auto it = FTexts.find(key.trimmed());
    return it == FTexts.end() ? key : it->second;
}

bool TLookupTexts::Contains(const QString& key) const { return FTexts.count(key.trimmed()) > 0; }

void LookupTextColumn(TGridColumn& column, const TLookupTextsPtr& texts, int size)
{
    if (!texts)
        return;
    column.KeyField = column.FieldName;
    column.LookupDef = { column.FieldName, TFieldType::String, size };
    column.Lookup = [texts](const TVariant& key) { return key.IsNull() ? TVariant() : TVariant(texts->Text(key.AsString())); };
}
