#pragma once
// Data items: the objects that hold the statements of one entity over its
// tables. The catalog of a package maps data-item names (".DI") to factories.

#include "Intf.h"

class IDataItem : public virtual IInterface {
};
using IDataItemPtr = std::shared_ptr<IDataItem>;

class IDataItemFactory : public virtual IInterface {
public:
    virtual IDataItemPtr New() = 0;
};
using IDataItemFactoryPtr = std::shared_ptr<IDataItemFactory>;

// A factory that builds T with its plain constructor.
template <class T>
class TDataItemFactory_Class : public TInterfacedObject, public virtual IDataItemFactory {
public:
    IDataItemPtr New() override { return std::make_shared<T>(); }
};
