#pragma once
// Visitable elements: Accept hands the element to the visitor interface that
// belongs to it. A visitor that lacks that interface is an interface-cast error.

#include "Intf.h"

class IElement : public virtual IInterface {
public:
    virtual void Accept(const IInterfacePtr& visitor) = 0;
};
using IElementPtr = std::shared_ptr<IElement>;

// The visitor interface IV of a visitor object, or the interface-cast error.
template <class IV>
std::shared_ptr<IV> VisitorOf(const IInterfacePtr& visitor)
{
    return IntfCast<IV>(visitor);
}

// The generic visitor of a plain record type T (records that are not
// interfaces, such as the rows of a calculation run).
template <class T>
class IVisitor : public virtual IInterface {
public:
    virtual void Visit(T& item) = 0;
};

// Lets a plain record be visited through IElement: Accept hands the wrapped
// record to the visitor's IVisitor<T>.
template <class T>
class TElement : public TInterfacedObject, public virtual IElement {
public:
    explicit TElement(T& item)
        : FItem(item)
    {
    }
    void Accept(const IInterfacePtr& visitor) override { VisitorOf<IVisitor<T>>(visitor)->Visit(FItem); }

private:
    T& FItem;
};
