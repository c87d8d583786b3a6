#pragma once
// What a lookup shows for a stored key, for a grid column or a label beside
// a code field: "Head Office" for the branch "HQ". The text is the lookup's
// list field where it shows another field than its key, else the first
// column its form shows besides the key (a code table's "Description", an
// employee's "Name"). A key the lookup does not list (an inactive code)
// shows as it is stored.
//
//   const auto branches = TLookupTexts::Of("Branch.LP", broker);
//   branches->Text("HQ");   // "Head Office"

#include <map>

#include "Grid.Column.h"
#include "Lookup.Form.h"
#include "Lookup.Prop.h"

class TLookupTexts {
public:
    // The lookup's rows, read once now through the broker.
    TLookupTexts(ILookupProp& prop, const IDataSnapBrokerPtr& broker);
    // The texts of the lookup of the key; nothing when no package of the
    // build serves the key or there is no company.
    static std::shared_ptr<const TLookupTexts> Of(const QString& lookupKey, const IDataSnapBrokerPtr& broker, const TLookupParams& params = {});
    // The field of the lookup's rows a key is shown by.
    static QString TextField(ILookupProp& prop, const TLookupColumns& columns);

    // The text of the key; the key itself when no row holds it.
    QString Text(const QString& key) const;
    // Whether a row holds the key.
    bool Contains(const QString& key) const;
    size_t Count() const { return FTexts.size(); }

private:
    std::map<QString, QString> FTexts;
};
using TLookupTextsPtr = std::shared_ptr<const TLookupTexts>;

// A grid column of a code field shows the texts for its codes (read only,
// sorted by what it shows); nothing given leaves it showing the codes.
void LookupTextColumn(TGridColumn& column, const TLookupTextsPtr& texts, int size = 100);
