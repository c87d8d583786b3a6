// A lookup package for the catalog's tests: one form and two properties,
// one of which the program names but the package does not serve.

#include "Lookup.Catalog.h"

namespace {

class TLP_Test_Colour : public TLookupProp_DS {
public:
    QString View() const override { return QStringLiteral("Colour.LF"); }
    IMemDataSetPtr DS(const IDataSnapBrokerPtr&) override
    {
        auto rows = TMemDataSet::New();
        rows->AddField(TextField(QStringLiteral("Code"), 10));
        for (const char* code : { "RED", "BLUE" }) {
            rows->Append();
            rows->SetValue(QStringLiteral("Code"), QString::fromLatin1(code));
            rows->Post();
        }
        return rows;
    }
};

class TLF_Test_Colour : public TLookupForm {
public:
    explicit TLF_Test_Colour(QWidget* owner)
        : TLookupForm(owner, QStringLiteral("Colour"), { { QStringLiteral("Code"), QStringLiteral("Code") } })
    {
    }
};

const TRegistrationUnit kTestLookupsUnit(
    [] {
        TLookupCatalog::RegisterLF({ "Colour.LF" }, { &NewLookupFormOf<TLF_Test_Colour> });
        TLookupCatalog::RegisterLP({ "Colour.LP" }, { &NewLookupPropOf<TLP_Test_Colour> });
    },
    [] { TLookupCatalog::UnRegister({ "Colour.LF", "Colour.LP" }); });

} // namespace
