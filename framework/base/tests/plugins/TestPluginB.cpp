// A second test package whose catalog holds a name that the first one also
// holds: catalogs are private to their package.

#include "InterfacedClass.Catalog.h"
#include "TestPlugin.Intf.h"

namespace {

class TShared : public TInterfacedObjectEx, public virtual ITestGreeter {
public:
    QString Greet() const override { return QStringLiteral("shared-b"); }
};

const std::vector<QString> kNames { "Test.Beta", "Test.Shared" };

const TRegistrationUnit kReg(
    [] { TInterfacedClassCatalog::Register(kNames, { TInterfacedClassOf<TShared>(), TInterfacedClassOf<TShared>() }); },
    [] { TInterfacedClassCatalog::UnRegister(kNames); });

} // namespace
