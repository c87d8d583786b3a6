#pragma once
// The contribution formats the return screens offer: for each kind of return
// (EPF, SOCSO, EIS, CP39) an ordered list of pairs (display name, ID of the
// write form that produces that format). The program fills the lists when it
// starts and empties them when it stops; the return screens list the display
// names in registration order and open the form beside the chosen one.

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Intf.h"

class IExport_Contrib_Catalog : public virtual IInterface {
public:
    // Calls aProc once per pair (display name, form ID), in list order.
    virtual void Iterate(const std::function<void(const QString& aKey, const QString& aValue)>& aProc) const = 0;
    // Appends the pairs in array order; arrays of different length fail an
    // assertion before anything is appended. A name may be listed twice.
    virtual void Register(const std::vector<QString>& aKeys, const std::vector<QString>& aValues) = 0;
    // For each name, in array order, removes the first pair with exactly that
    // name (letter case counts); an absent name is ignored.
    virtual void UnRegister(const std::vector<QString>& aKeys) = 0;
};
using IExport_Contrib_CatalogPtr = std::shared_ptr<IExport_Contrib_Catalog>;

class TExport_Contrib_Catalog : public TInterfacedObject, public virtual IExport_Contrib_Catalog {
public:
    // The process-wide list of each kind, created empty on first use.
    static IExport_Contrib_CatalogPtr EPF();
    static IExport_Contrib_CatalogPtr SOCSO();
    static IExport_Contrib_CatalogPtr EIS();
    static IExport_Contrib_CatalogPtr CP39();

    void Iterate(const std::function<void(const QString& aKey, const QString& aValue)>& aProc) const override;
    void Register(const std::vector<QString>& aKeys, const std::vector<QString>& aValues) override;
    void UnRegister(const std::vector<QString>& aKeys) override;

private:
    std::vector<std::pair<QString, QString>> FCatalog;
};
