// A test package whose registration repeats a name: it must fail to load.

#include "InterfacedClass.Catalog.h"
#include "TestPlugin.Intf.h"

namespace {

class TOne : public TInterfacedObjectEx, public virtual ITestGreeter {
public:
    QString Greet() const override { return QStringLiteral("one"); }
};

const std::vector<QString> kNames { "Broken.One", "Broken.Two", "Broken.One" };

const TRegistrationUnit kReg(
    [] { TInterfacedClassCatalog::Register(kNames, { TInterfacedClassOf<TOne>(), TInterfacedClassOf<TOne>(), TInterfacedClassOf<TOne>() }); },
    [] { TInterfacedClassCatalog::UnRegister(kNames); });

} // namespace
