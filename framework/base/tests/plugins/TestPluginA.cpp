// A test package serving two interfaced classes and one data item.

#include "DataAccess.Catalog.h"
#include "InterfacedClass.Catalog.h"
#include "TestPlugin.Intf.h"

namespace {

// Answers with the text it was built with; the derived classes differ only in that text.
class TGreeter : public TInterfacedObjectEx, public virtual ITestGreeter {
public:
    explicit TGreeter(QString text = QString())
        : FText(std::move(text))
    {
    }
    QString Greet() const override { return FText; }

private:
    QString FText;
};

class TAlpha : public TGreeter {
public:
    TAlpha() : TGreeter("alpha") {}
};

class TShared : public TGreeter {
public:
    // Differs from the text the second package gives under the same name, so a caller can tell
    // whose class it got.
    TShared() : TGreeter("shared-a") {}
};

class TDataItem_Alpha : public TDataItem {
};

// Both lists stand above kReg because objects in one file are built top to bottom and destroyed in
// reverse, so they are alive whenever kReg's procedures need them.
const std::vector<QString> kNames { "Test.Alpha", "Test.Shared" };
const std::vector<QString> kDataItems { "Test.Alpha.DI" };

const TRegistrationUnit kReg(
    [] {
        TInterfacedClassCatalog::Register(kNames, { TInterfacedClassOf<TAlpha>(), TInterfacedClassOf<TShared>() });
        TDataItemFactoryCatalog::Register(kDataItems, { std::make_shared<TDataItemFactory_Class<TDataItem_Alpha>>() });
    },
    [] {
        TInterfacedClassCatalog::UnRegister(kNames);
        TDataItemFactoryCatalog::UnRegister(kDataItems);
    });

} // namespace
