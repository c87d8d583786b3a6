#pragma once
// The pick list of countries (an employee's nationality): the two-letter
// ISO 3166 code stored, the country's English name shown, by name. The list
// is Qt's own table of territories, so it needs no company.

#include "Lookup.Form.h"
#include "Lookup.Prop.h"

class TLP_Country : public TLookupProp_DS {
public:
    QString View() const override { return QStringLiteral("Country.LF"); }
    IMemDataSetPtr DS(const IDataSnapBrokerPtr& broker) override;
};

class TLF_Country : public TLookupForm {
public:
    explicit TLF_Country(QWidget* owner);
};

// The lookups the framework serves itself, by key (no package file names
// them): "Country.LP", "System.DocNo.LP" and their forms.
namespace FrameworkLookups {
bool Serves(const QString& key);
ILookupPropPtr NewLP(const QString& key);
TLookupForm* NewLF(const QString& key, QWidget* owner);
} // namespace FrameworkLookups
